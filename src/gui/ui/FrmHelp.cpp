/*
 * Shows a manual as plain text beside a contents tree built from its underlined headings.
 * Character positions tie the two together: helpSections counts them in the very text the box
 * receives, the tree items store them, and showPosition turns them back into a cursor. Typing,
 * Enter and the find-next key all search through findNext, which starts at the text cursor.
 * showHelp keeps a single window and reuses it while it is open.
 */
#include "gui/ui/FrmHelp.h"

#include "gui/ui/Resources.h"
#include "gui/ui/Twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tw {

namespace {

// At 15 twips to the pixel this is 640 by 480 pixels, the size without the contents tree.
const QSize OutsideSize = scaledPixels(QRect(0, 0, 9600, 7200), 1.0f, 1.0f).size();
constexpr int PositionRole = Qt::UserRole;
constexpr int ContentsMaxWidth = 280;

// The window deletes itself on closing and the QPointer then turns null, which is how showHelp
// knows to build a new one.
QPointer<FrmHelp>& instance()
{
    static QPointer<FrmHelp> help;
    return help;
}

// A heading's underline: only "=" or only "-", as long as the heading.
int underlineLevel(const QString& title, const QString& line)
{
    // The lengths must match to the character, trailing spaces included: "Setup" needs exactly
    // five marks. Blank and indented titles are refused.
    if (title.trimmed().isEmpty() || title.startsWith(' ') || line.size() != title.size())
        return -1;
    for (const auto& [mark, level] : {std::pair{QChar('='), 0}, std::pair{QChar('-'), 1}})
        if (line.count(mark) == line.size())
            return level;
    return -1;
}

} // namespace

QString helpTextFromBytes(const QByteArray& bytes)
{
    // A lone CR would also end a line in the text box, so a CR LF pair would show as two.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Lines starting with # are dropped here, before headings are located, so positions refer to
    // the text as shown.
    lines.removeIf([](const QString& line) { return line.startsWith('#'); });
    return lines.join('\n');
}

QString loadHelpText(const QString& path)
{
    ensureResources();
    QFile file(path);
    // A file that cannot be opened gives an empty text, which has no sections, and the window then
    // opens without its contents tree.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return helpTextFromBytes(file.readAll());
}

QList<HelpSection> helpSections(const QString& text)
{
    QList<HelpSection> sections;
    const QStringList lines = text.split('\n');
    int position = 0;
    // Stops before the last line, which has no line after it to be its underline; an empty text
    // therefore gives no sections.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const int level = underlineLevel(lines[i], lines[i + 1]);
        if (level >= 0)
            sections.append({lines[i], level, position});
        // The extra 1 is the line break: in "Intro", "=====", "Text" the lines start at 0, 6 and
        // 12.
        position += static_cast<int>(lines[i].size()) + 1;
    }
    return sections;
}

FrmHelp::FrmHelp(const QString& manualPath, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("FrmHelp");
    setWindowTitle("Tunewright Help");
    setAttribute(Qt::WA_DeleteOnClose);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    // The keyboard moves a cursor through the text, so a search goes on from where the reader is.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setAccessibleName("Tunewright Help");
    QFont font("Arial");
    font.setPointSizeF(12.0);
    Text1->setFont(font);

    Contents = new QTreeWidget(this);
    Contents->setObjectName("Contents");
    Contents->setAccessibleName("Contents");
    Contents->setHeaderHidden(true);
    Contents->setRootIsDecorated(true);

    Search = new QLineEdit(this);
    Search->setObjectName("Search");
    Search->setAccessibleName("Search the manual");
    Search->setPlaceholderText("Find in the manual (Enter for the next)");
    Search->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel("&Search:", this);
    searchLabel->setBuddy(Search);

    CloseButton = new QPushButton(QStringLiteral("&Close"), this);
    CloseButton->setObjectName("CloseButton");
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // A window, not a dialog: Escape needs its own shortcut to close it as every dialog closes.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        Search->setFocus();
        Search->selectAll();
    });
    auto* findAgain = new QShortcut(QKeySequence::FindNext, this);
    connect(findAgain, &QShortcut::activated, this, &FrmHelp::findNext);
    connect(Search, &QLineEdit::returnPressed, this, &FrmHelp::findNext);
    connect(Search, &QLineEdit::textEdited, this, [this] {
        // Typing searches from the top for what is typed so far.
        Text1->moveCursor(QTextCursor::Start);
        // Without the move to the start, the search would go on behind the match of the shorter
        // text and skip it: with "ge" found in "gear", typing "gea" would pass that word by.
        findNext();
    });
    connect(Contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The signal also comes with a null item when no entry is current any more.
        if (item)
            showPosition(item->data(0, PositionRole).toInt());
    });

    Text1->hide();
    const QString text = loadHelpText(manualPath);
    Text1->setPlainText(text);
    // Must use the same string as setPlainText, or the stored positions would point elsewhere in
    // the box.
    m_sections = helpSections(text);
    fillContents();

    m_splitter = new QSplitter(this);
    QSplitter* splitter = m_splitter;
    splitter->addWidget(Contents);
    splitter->addWidget(Text1);
    splitter->setStretchFactor(1, 1);
    Contents->resizeColumnToContents(0);
    // Wide enough for the longest title up to the maximum: a column of 200, a frame of 1 and an
    // indentation of 20 give 222.
    m_contentsWidth =
        std::min(ContentsMaxWidth, Contents->columnWidth(0) + 2 * Contents->frameWidth() + Contents->indentation());
    // A width of 0 stands for no contents: designSize then adds nothing and shareWidth leaves the
    // splitter alone.
    if (m_sections.isEmpty()) {
        Contents->hide();
        m_contentsWidth = 0;
    }
    splitter->setSizes({m_contentsWidth, OutsideSize.width()});
    auto* top = new QHBoxLayout;
    top->setContentsMargins(6, 6, 6, 0);
    top->addWidget(searchLabel);
    top->addWidget(Search, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    // Has to follow the measuring of the contents, whose width designSize adds.
    resize(designSize());
    Text1->show();
    setTabOrder(Search, Contents);
    setTabOrder(Contents, Text1);
}

QSize FrmHelp::designSize() const
{
    return OutsideSize + QSize(m_contentsWidth, 0);
}

void FrmHelp::shareWidth()
{
    if (m_contentsWidth == 0)
        return;
    // On a screen too narrow for both, the text keeps its design width and the contents take the rest,
    // down to a width where their first words still show.
    constexpr int ContentsMinWidth = 120;
    const int total = m_splitter->width() - m_splitter->handleWidth();
    // With contents of 222, a total of 800 gives them 160 and the text 640; a total of 700 gives
    // them the minimum of 120 and the text 580. The inner min keeps the lower bound from passing
    // the upper one when the contents are narrower than 120.
    const int contents =
        std::clamp(total - OutsideSize.width(), std::min(ContentsMinWidth, m_contentsWidth), m_contentsWidth);
    m_splitter->setSizes({contents, total - contents});
}

void FrmHelp::fillContents()
{
    QTreeWidgetItem* section = nullptr;
    for (const HelpSection& s : m_sections) {
        // A subheading goes under the latest main heading; one that comes before any main heading
        // becomes a top-level entry itself.
        auto* item = s.level == 0 || !section ? new QTreeWidgetItem(Contents) : new QTreeWidgetItem(section);
        if (s.level == 0)
            section = item;
        item->setText(0, s.title);
        item->setData(0, PositionRole, s.position);
    }
}

void FrmHelp::showPosition(int position)
{
    QTextCursor cursor(Text1->document());
    cursor.setPosition(position);
    // To the end first, so the heading then comes to the top of the box rather than its bottom.
    Text1->moveCursor(QTextCursor::End);
    Text1->setTextCursor(cursor);
    Text1->ensureCursorVisible();
}

// Goes to the first entry whose title matches without regard to letter case; with no match the
// reader's place is unchanged.
bool FrmHelp::showSection(const QString& title)
{
    QTreeWidgetItemIterator it(Contents);
    for (; *it; ++it)
        if ((*it)->text(0).compare(title, Qt::CaseInsensitive) == 0) {
            Contents->setCurrentItem(*it);
            // Selecting the entry scrolls through currentItemChanged, but that signal stays away
            // when the entry is already current, so the scroll is also made directly.
            showPosition((*it)->data(0, PositionRole).toInt());
            return true;
        }
    return false;
}

// Searches on from the cursor and wraps round to the start once. When nothing matches, the cursor
// is left at the top of the text; an empty search moves nothing.
bool FrmHelp::findNext()
{
    const QString wanted = Search->text();
    if (wanted.isEmpty())
        return false;
    if (Text1->find(wanted))
        return true;
    Text1->moveCursor(QTextCursor::Start);
    return Text1->find(wanted);
}

// manualPath counts only when a window is created; one already open keeps the text it loaded.
FrmHelp* FrmHelp::showHelp(const QString& manualPath, const QString& section)
{
    QPointer<FrmHelp>& help = instance();
    if (!help) {
        help = new FrmHelp(manualPath);
        help->show();
        // The design size is the outside size, frame included, once the frame is known.
        const QSize frameExtra = help->frameGeometry().size() - help->size();
        QSize size = help->designSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size());
        // resize() takes the size without the frame, so the frame's share comes off: 862 outside
        // with 8 of frame gives 854.
        help->resize(size - frameExtra);
        // Must follow the resize, since it divides the splitter's present width.
        help->shareWidth();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // move() places the frame's corner, so it is the frame that is centred, not the inner
            // area.
            QRect frame = help->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            help->move(frame.topLeft());
        }
    }
    if (!section.isEmpty())
        help->showSection(section);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

// Null when no help window is open; it never creates one.
FrmHelp* FrmHelp::openInstance()
{
    return instance();
}

} // namespace tw
