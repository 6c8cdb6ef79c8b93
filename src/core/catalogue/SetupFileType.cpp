/*
 * Collects the setup extensions from the catalogue and writes them, with the file signature, as
 * one XML description of the file type. setupMimeInfo emits the elements in nesting order through
 * a stream writer and takes its glob patterns from allSetupExtensions.
 */
#include "core/catalogue/SetupFileType.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/setup/SetupImage.h"

#include <QXmlStreamWriter>

namespace tw::catalogue {

QStringList allSetupExtensions()
{
    QStringList extensions;
    for (int mod = 0; mod < ModCount; ++mod)
        for (int chassis = 0; chassis < chassisCount(mod); ++chassis)
            for (int formula = 0; formula < formulas(mod).size(); ++formula)
                extensions << setupExtension(mod, chassis, formula);
    // Mods may share a chassis code, and the same code and formula give the same extension; the
    // sort then makes the result independent of catalogue order.
    extensions.removeDuplicates();
    extensions.sort();
    return extensions;
}

QByteArray setupMimeInfo()
{
    QByteArray xml;
    QXmlStreamWriter out(&xml);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeStartElement(QStringLiteral("mime-info"));
    out.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    out.writeStartElement(QStringLiteral("mime-type"));
    out.writeAttribute(QStringLiteral("type"), SetupMimeType);
    out.writeTextElement(QStringLiteral("comment"), QStringLiteral("Kvo setup file"));
    // An empty element needs no end call, but its attributes must be written before the next
    // element begins.
    out.writeEmptyElement(QStringLiteral("generic-icon"));
    out.writeAttribute(QStringLiteral("name"), QStringLiteral("application-x-generic"));
    out.writeStartElement(QStringLiteral("magic"));
    out.writeAttribute(QStringLiteral("priority"), QStringLiteral("50"));
    out.writeEmptyElement(QStringLiteral("match"));
    out.writeAttribute(QStringLiteral("type"), QStringLiteral("string"));
    out.writeAttribute(QStringLiteral("offset"), QStringLiteral("0"));
    out.writeAttribute(QStringLiteral("value"), QString::fromLatin1(format::Signature));
    // Closes magic; match is an empty element and has no end of its own.
    out.writeEndElement();
    // The simulator and Tunewright take the extension as written: x.BE1 is no 1966 setup.
    for (const QString& extension : allSetupExtensions()) {
        out.writeEmptyElement(QStringLiteral("glob"));
        out.writeAttribute(QStringLiteral("pattern"), "*." + extension);
        out.writeAttribute(QStringLiteral("case-sensitive"), QStringLiteral("true"));
    }
    // Closes mime-type, then mime-info.
    out.writeEndElement();
    out.writeEndElement();
    out.writeEndDocument();
    return xml;
}

} // namespace tw::catalogue
