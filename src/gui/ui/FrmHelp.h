// The help window: the user manual from the program's resources in a read-only scrolling text box, with
// its contents list beside it and a search line above. One window at a time; opening Help again brings
// the open one forward (at the section asked for), closing it discards it.
//
// The manual's sections are found in its text: a line followed by a line of "=" signs is a section, one
// followed by a line of "-" signs a subsection of it. Lines starting with "#" are notes to the manual's
// writers and are not shown.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;

namespace tw {

// The manual's bytes turned into text one byte per character (Latin-1), CR LF line ends as lines, the
// writers' notes left out.
QString helpTextFromBytes(const QByteArray& bytes);
// Reads the manual from a resource or file path; an empty text when it cannot be read.
QString loadHelpText(const QString& path);

struct HelpSection
{
    QString title;
    int level = 0;    // 0 a section, 1 a subsection
    int position = 0; // of the title's first character in the text
};
QList<HelpSection> helpSections(const QString& text);

class FrmHelp : public QWidget
{
    Q_OBJECT
public:
    explicit FrmHelp(const QString& manualPath, QWidget* parent = nullptr);

    // Shows the one help window (without owner, not modal), creating and loading it if none is open, at
    // the section of that title (any letter case) when one is named.
    static FrmHelp* showHelp(const QString& manualPath, const QString& section = QString());
    static FrmHelp* openInstance();

    // Scrolls the section to the top of the text box; false when the manual has none of that title.
    bool showSection(const QString& title);
    // Selects the next place the search text appears after the cursor, from the top again after the end.
    bool findNext();
    const QList<HelpSection>& sections() const { return m_sections; }

    QLineEdit* Search = nullptr;
    QTreeWidget* Contents = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    // The contents list stands beside a text box of the design size, so the manual's lines wrap no more
    // than they would without it.
    QSize designSize() const;
    // Splits the window's width between the contents and the text.
    void shareWidth();
    void fillContents();
    void showPosition(int position);

    QList<HelpSection> m_sections;
    int m_contentsWidth = 0;
    QSplitter* m_splitter = nullptr;
};

} // namespace tw
