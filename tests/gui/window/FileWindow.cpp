/*
 * Drives a started window for the file command tests and turns its whole state into text. The
 * constructor starts the form, put places setup files where the program looks for them, and open
 * runs the menu command with its dialogs answered in advance. A test calls shown before and after
 * a command and compares the two lists. withFloat and withInteger make altered setup files from
 * existing bytes.
 */
#include "FileWindow.h"

#include "gui/window/WindowHandlers.h"

#include "core/setup/SlotTable.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/PictureArea.h"
#include "gui/window/FormState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tw::test {

FileWindow::FileWindow(const SavedChoices& choices)
{
    // The choices have to be saved before the start, because the start is what takes them up.
    h.saveChoices(choices);
    h.start();
}

QByteArray FileWindow::defaultBytes(const QString& stem) const
{
    return h.program.read(stem + " Tunewright Default.kvdef");
}

QString FileWindow::put(const QString& name, const QByteArray& bytes, const QString& player, const QString& track) const
{
    return h.installation.putSetup(player, track, name, bytes);
}

void FileWindow::open(const QString& path, std::optional<ModYearAnswer> modYear)
{
    // The answers are queued before the command runs, since the dialogs come up inside
    // MnuOpen_Click and it returns only when they are answered.
    h.dialogs.expectOpenFile(path);
    // Without a modYear no answer is queued, so the caller is stating that the file opens without
    // that question.
    if (modYear)
        h.dialogs.expectModYear(modYear->dialog, modYear->choice);
    handlers().opening.MnuOpen_Click();
}

QStringList FileWindow::shown()
{
    const FormState& s = state();
    FormControls& c = controls();
    QStringList lines;
    // The whole image goes in as hex, so a changed byte shows up even if no label or list displays
    // it.
    lines << "image " + QString::fromLatin1(s.Document.Image.bytes().toHex());
    lines << QString("file %1 mod %2 chassis %3 formula %4 count %5 player %6 track %7 changed %8 asym %9")
                 .arg(s.Document.SetupFileName)
                 .arg(s.Document.ModIndex)
                 .arg(s.Document.ChassisIndex)
                 .arg(s.Document.FormulaIndex)
                 .arg(s.ChassisCount)
                 .arg(s.PlayerIndex)
                 .arg(s.TrackIndex)
                 .arg(s.Document.isModified())
                 .arg(s.Document.AsymmetricChecked);
    for (int slot = 0; slot < setupslots::SlotCount; ++slot)
        lines << QString("value %1 %2").arg(slot).arg(slotRow(s.Document.SetupData, slot).Current);
    // Entries without a label are skipped, but each line carries the array index, so a line still
    // names its label: Label3_14 is the front ride height caption. Visibility is asked relative to
    // the window, so it holds for a window that is not on screen.
    const auto labels = [&lines](const auto& array, const char* name) {
        for (size_t i = 0; i < array.size(); ++i)
            if (array[i])
                lines << QString("%1_%2 %3 %4")
                             .arg(name)
                             .arg(i)
                             .arg(array[i]->text())
                             .arg(array[i]->isVisibleTo(array[i]->window()));
    };
    labels(c.Label1, "Label1");
    labels(c.Label2, "Label2");
    labels(c.Label3, "Label3");
    lines << "Label4 " + c.Label4->text();
    std::vector<QComboBox*> combos(c.Combo1.begin(), c.Combo1.end());
    // The single combo boxes are appended to the Combo1 array in a fixed order, so that two calls
    // of shown line up line by line.
    combos.insert(combos.end(), {c.Combo2, c.Combo3, c.Combo4, c.Combo5, c.Combo6, c.Combo7});
    for (QComboBox* combo : combos) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Both the entries and the position are recorded, because a refilled list can keep its
        // position while its texts change. A list without a selection gives -1.
        lines << QString("%1 [%2] at %3").arg(combo->objectName(), items.join('|')).arg(combo->currentIndex());
    }
    for (QCheckBox* box : {c.AsymmetricCheck, c.FineCheck, c.RollBarConstTotal, c.SpringStiffnessProportional})
        lines << QString("%1 %2").arg(box->objectName()).arg(box->isChecked());
    for (QPushButton* wing : {c.CmdInc[setupslots::FrontWingSlot], c.CmdInc[setupslots::RearWingSlot]})
        lines << QString("%1 shown %2").arg(wing->objectName()).arg(wing->isVisibleTo(wing->window()));
    lines << QString("English %1").arg(c.OptUnits[0]->isChecked());
    // A chart is reduced to a hash of its pixels: a different drawing changes the line, though the
    // line cannot tell where it differs.
    for (const PictureArea* chart : {c.PictureChart, c.PictureChart2})
        lines << QString("%1 %2")
                     .arg(chart->objectName())
                     .arg(qHashBits(chart->image().constBits(), chart->image().sizeInBytes()));
    lines << QString("%1 %2").arg(c.Frame2->objectName(), c.Frame2->title());
    // The modified mark is added as a word because windowTitle returns the same text whether or
    // not the window is marked as modified.
    lines << "title " + form().windowTitle() + (form().isWindowModified() ? " modified" : "");
    return lines;
}

// The bytes are passed by value, so the caller's array stays as it was and can serve for several
// variants. The write goes through SetupImage, so the float is encoded the way the program itself
// does it.
QByteArray withFloat(QByteArray bytes, int offset, float value)
{
    SetupImage image(bytes);
    image.writeFloat(offset, value);
    return image.bytes();
}

QByteArray withInteger(QByteArray bytes, int offset, int32_t value)
{
    SetupImage image(bytes);
    image.writeInteger(offset, value);
    return image.bytes();
}

} // namespace tw::test
