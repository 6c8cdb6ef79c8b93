// Build tool: turns a readable setup source into a binary setup file.
// Usage: tw_mkdefault <source.txt> <output file>
#include "core/setup/SetupFile.h"
#include "core/setup/SetupSource.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, so two operands give a size of 3. A wrong count
    // exits with 2; a failure to read, parse or write exits with 1.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tw_mkdefault <source.txt> <output>\n");
        return 2;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // The image is built completely before the output path is touched, so an error in the source
    // leaves an existing output file as it was.
    try {
        const tw::SetupImage image = tw::buildSetupImage(QString::fromUtf8(source.readAll()));
        if (!tw::WriteSetupFile(args[2], image)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
    } catch (const tw::SetupSourceError& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args[1]), e.what());
        return 1;
    }
    return 0;
}
