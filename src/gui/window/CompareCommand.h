// "Compare With..." of the File menu: picks a setup file with Open's dialog, opens it as Open does (the
// signature, the mod from its name and the mod-year question, the mod's tables) into a document of its
// own, and shows it in a compare window beside the main window. The setup being edited is not touched.
#pragma once

#include "core/document/SetupDocument.h"

#include <QObject>
#include <QString>

namespace tw {

class StartupForm;

class CompareCommand : public QObject
{
    Q_OBJECT
public:
    explicit CompareCommand(StartupForm& form);

    void MnuCompare_Click();
    // A compare window beside the main window with other as the other setup, titled "Compare - <title>".
    void showComparison(const SetupDocument& other, const QString& title);

private:
    StartupForm& m_form;
};

} // namespace tw
