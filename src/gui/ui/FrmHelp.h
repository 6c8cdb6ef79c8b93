// The help window: the user manual from the program's resources in a read-only scrolling text box.
// One window at a time; opening Help again brings the open one forward, closing it discards it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace tw {

// The manual's bytes turned into text one byte per character (Latin-1), CR LF line ends as lines.
QString helpTextFromBytes(const QByteArray& bytes);
// Reads the manual from a resource or file path; an empty text when it cannot be read.
QString loadHelpText(const QString& path);

class FrmHelp : public QWidget
{
    Q_OBJECT
public:
    explicit FrmHelp(const QString& manualPath, QWidget* parent = nullptr);

    // Shows the one help window (without owner, not modal), creating and loading it if none is open.
    static FrmHelp* showHelp(const QString& manualPath);
    static FrmHelp* openInstance();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* CloseButton = nullptr;
};

} // namespace tw
