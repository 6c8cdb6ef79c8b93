// Builds a setup file from a readable text source, so the shipped default setups and the demo files can
// be kept as text in the repository. A source holds one "key = value" line each: "format = short" or
// "format = long", optionally "symmetry = 0|1" (default 1), and "<slot> = <value>" for every slot the
// format stores (0..32 and 35..51, and the wings 33 and 34 in the long format). Blank lines and lines
// starting with '#' are ignored. Bytes that no line sets are zero apart from the signature and format bytes.
#pragma once

#include "core/setup/SetupImage.h"

#include <QString>
#include <stdexcept>

namespace tw {

class SetupSourceError : public std::runtime_error
{
public:
    explicit SetupSourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Throws SetupSourceError naming the line at fault.
SetupImage buildSetupImage(const QString& source);

} // namespace tw
