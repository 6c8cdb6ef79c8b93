/*
 * Checks the list of setup file extensions and the MIME description made for them, which has to
 * name one type, its signature and one file pattern for each extension. The description is parsed
 * as XML, so its layout may change freely.
 */
#include "core/catalogue/SetupFileType.h"
#include "common/TestRegistry.h"
#include "core/catalogue/ModCatalogue.h"

#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace tw::catalogue;

class SetupFileTypeTest : public QObject
{
    Q_OBJECT

private slots:
    void everyModsExtensionsOnce()
    {
        const QStringList extensions = allSetupExtensions();
        // A set drops duplicates, so equal sizes mean that no extension is listed twice.
        QCOMPARE(extensions.size(), QSet<QString>(extensions.begin(), extensions.end()).size());
        for (const QString& e : extensions)
            QVERIFY2(QRegularExpression("^[a-z]{2}[1-3]$").match(e).hasMatch(), qPrintable(e));
        // A 1967 Lotus in each formula's first and third, a 1966 and a GT car; and the last car of every mod.
        for (const char* e : {"lo1", "be1", "ga1", "lo3"})
            QVERIFY2(extensions.contains(e), e);
        // The last car is the one a wrong car count would lose first.
        for (int mod = 0; mod < ModCount; ++mod)
            QVERIFY(extensions.contains(setupExtension(mod, chassisCount(mod) - 1, 0)));
    }

    void mimeInfoMatchesNamesAndSignature()
    {
        QXmlStreamReader xml(setupMimeInfo());
        QStringList globs;
        QString type;
        QString magic;
        while (!xml.atEnd()) {
            // Text, comments and end tags are passed over; the values needed are all attributes of
            // start tags.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = xml.attributes();
            if (xml.name() == u"mime-type")
                type = a.value("type").toString();
            else if (xml.name() == u"glob")
                globs << a.value("pattern").toString() + (a.value("case-sensitive") == u"true" ? " cs" : "");
            else if (xml.name() == u"match")
                magic =
                    a.value("offset").toString() + ' ' + a.value("type").toString() + ' ' + a.value("value").toString();
        }
        // The reader also reports its end after an error, so broken XML leaves the loop quietly
        // and has to be detected here, before the collected values are compared.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(type, QString("application/x-tunewright-setup"));
        QCOMPARE(magic, QString("0 string PGTS"));
        QCOMPARE(globs.size(), allSetupExtensions().size());
        // The " cs" was added above for patterns marked case-sensitive, so this checks the mark as
        // well.
        QVERIFY(globs.contains("*.lo1 cs"));
    }
};

TW_TEST(SetupFileTypeTest)
#include "SetupFileTypeTest.moc"
