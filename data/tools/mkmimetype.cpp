// Build tool: writes the shared-mime-info description of the setup file type.
// Usage: tw_mkmimetype <output.xml>
#include "core/catalogue/SetupFileType.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tw_mkmimetype <output.xml>\n");
        return 2;
    }
    QSaveFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(tw::catalogue::setupMimeInfo()) < 0 || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
