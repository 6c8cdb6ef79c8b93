// Loading what the window shows: the starting setup (a launcher's file or the mod's default), the
// mod's data files into the state, and decoding the image into the table. Failures that the program
// cannot run past show their message and end the program.
#pragma once

#include "window/FormContext.h"

namespace tw {

class SetupLoader
{
public:
    explicit SetupLoader(FormContext& ctx) : m_ctx(ctx) {}

    void LoadStartingSetup();
    // Loads the setup data and gear data files of the current ModIndex into the state.
    void LoadModData();
    // Decodes the image into the Current column and sets the Asymmetric Adjust box from it.
    void DecodeSetup();

private:
    FormContext& m_ctx;
};

}  // namespace tw
