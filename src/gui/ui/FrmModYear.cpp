#include "gui/ui/FrmModYear.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/ModYearChoices.h"
#include "gui/ui/ControlStyle.h"
#include "gui/ui/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tw {

namespace {

// The Cancel row below the group: a button of the mod buttons' size, right-aligned with the group.
constexpr int CancelGapTwips = 120;
constexpr int CancelWidthTwips = 1092;
constexpr int ButtonHeightTwips = 372;

// The window manager draws the title in about the application's font, bold, between the window's icon
// and its buttons: room for six line heights beside the text.
constexpr int TitleBarLineHeights = 6;

} // namespace

int titleWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + TitleBarLineHeights * metrics.height();
}

FrmModYear::FrmModYear(const char* name, ModYearDialog question, QSize clientTwips, const QString& message,
                       QRect labelTwips, QRect groupTwips, std::initializer_list<ModYearButton> buttons,
                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle("Mod Year Selection");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const int cancelTop = groupTwips.bottom() + 1 + CancelGapTwips;
    const QSize client(clientTwips.width(),
                       cancelTop + ButtonHeightTwips + clientTwips.height() - groupTwips.bottom() - 1);
    const QSize designed = scaledPixels(QRect(QPoint(0, 0), client), 1.0f, 1.0f).size();
    setFixedSize(std::max(designed.width(), titleWidth(windowTitle())), designed.height());
    setControlFont(this);

    Label1 = makeLabel(this, "Label1", LabelKind::Caption, message);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Label1, labelTwips.x(), labelTwips.y(), labelTwips.width(), labelTwips.height());

    Frame1 = new QGroupBox("Mod Year", this);
    Frame1->setObjectName("Frame1");
    placeTwips(Frame1, groupTwips.x(), groupTwips.y(), groupTwips.width(), groupTwips.height());

    auto choice = fileops::modYearChoices(question).begin();
    for (const ModYearButton& layout : buttons) {
        const int16_t mod = layout.shown ? *choice++ : layout.hiddenMod;
        auto* button = new QPushButton(catalogue::modName(mod), Frame1);
        button->setObjectName(QString("Command1_%1").arg(layout.index));
        button->setAutoDefault(false);
        placeTwips(button, layout.left, layout.top, 852, 372);
        // Buttons designed below the client area were never visible; keeping them hidden also keeps them
        // out of the keyboard's reach, so a short file cannot be taken for a 1966 or 1969 one.
        button->setVisible(layout.shown);
        Command1[layout.index] = button;
        m_modIndex[layout.index] = mod;
        connect(button, &QPushButton::clicked, this, [this, mod] {
            m_result = mod;
            accept();
        });
    }

    // Cancelling, like closing the dialog, leaves no result: the file is not opened.
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setAutoDefault(false);
    placeTwips(CancelButton, groupTwips.right() + 1 - CancelWidthTwips, cancelTop, CancelWidthTwips, ButtonHeightTwips);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int16_t FrmModYear::modIndexOf(int index) const
{
    return m_modIndex.at(index);
}

FrmModYear1::FrmModYear1(QWidget* parent)
    : FrmModYear("FrmModYear1", ModYearDialog::NewFormat, QSize(7488, 2508), ModYearNewFormatMessage,
                 QRect(360, 360, 6732, 612), QRect(360, 1200, 6732, 972),
                 {{0, 240, 360, true},
                  {1, 1320, 360, true},
                  {2, 2400, 360, true},
                  {5, 3480, 360, true},
                  {3, 4560, 360, true},
                  {4, 5640, 360, true}},
                 parent)
{
}

FrmModYear2::FrmModYear2(QWidget* parent)
    : FrmModYear("FrmModYear2", ModYearDialog::OldFormat, QSize(3240, 3144), ModYearOldFormatMessage,
                 QRect(360, 360, 2532, 1332), QRect(360, 1920, 2532, 972),
                 {{0, 240, 360, true},
                  {2, 1440, 360, true},
                  {1, 600, 3480, false, catalogue::Mod1966},
                  {3, 1680, 3480, false, catalogue::Mod1969}},
                 parent)
{
}

} // namespace tw
