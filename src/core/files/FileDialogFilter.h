// The file dialogs' filter as the program writes it ("description|pattern|description|pattern", the
// patterns of one entry separated by ';', or a bare extension such as ".lo1") in Qt's form, one
// "description (pattern pattern ...)" per entry.
#pragma once

#include <QString>
#include <QStringList>

namespace tw {

QStringList toQtFilters(const QString& filter);

// The initial name of a file dialog taken apart: the directory to open in, and the name to offer
// (empty when the name part is a wild-card pattern, which the selected filter already expresses).
struct InitialName
{
    QString directory;
    QString fileName;
    QString pattern;
};
InitialName splitInitialName(const QString& initialName);

} // namespace tw
