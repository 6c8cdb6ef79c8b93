// Texts that must show whole: every entry of the main window's lists fits its closed box, at the design
// size and at every scale, and the mod-year dialog is wide enough for its title.
#include "FileWindow.h"

#include "common/TestRegistry.h"
#include "core/catalogue/ModCatalogue.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/FrmModYear.h"
#include "gui/ui/ScaledArea.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

// The room the closed box gives its text.
int textRoom(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

} // namespace

class ListFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyListEntryFitsItsBox_data()
    {
        QTest::addColumn<float>("scale");
        for (float scale : {1.0f, 0.6f, 0.67f, 0.75f, 1.5f, 2.0f})
            QTest::addRow("scale %g", double(scale)) << scale;
    }
    void everyListEntryFitsItsBox()
    {
        QFETCH(float, scale);
        FileWindow w;
        w.controls().scaledArea->applyScale({scale, scale, scale});
        QStringList clipped;
        const auto check = [&clipped](const QComboBox* box, const QString& text) {
            if (box->fontMetrics().horizontalAdvance(text) > textRoom(box))
                clipped << box->objectName() + ": " + text;
        };
        for (const QComboBox* box : w.form().findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                check(box, box->itemText(i));
        // Every mod's name and chassis, installed here or not.
        for (int16_t mod : catalogue::displayOrder()) {
            check(w.controls().Combo2, catalogue::modName(mod));
            for (const QString& chassis : catalogue::chassisNames(mod))
                check(w.controls().Combo3, chassis);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
    }

    void modYearDialogsShowTheirWholeTitle()
    {
        FileWindow w;
        const FrmModYear1 longFiles(&w.form());
        const FrmModYear2 shortFiles(&w.form());
        for (const FrmModYear* dialog :
             {static_cast<const FrmModYear*>(&longFiles), static_cast<const FrmModYear*>(&shortFiles)}) {
            QCOMPARE(dialog->windowTitle(), QString("Mod Year Selection"));
            QVERIFY(dialog->width() >= titleWidth(dialog->windowTitle()));
        }
    }
};

TW_TEST(ListFitTest)
#include "ListFitTest.moc"
