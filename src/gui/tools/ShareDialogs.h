// The small dialogs of the share commands: the code to copy with its "Include notes" box, the field a
// code is pasted into, and the QR code with Save as PNG.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tw {

class Dialogs;

// What the dialogs ask of the share commands behind them.
struct ShareActions
{
    std::function<QString()> currentNotes;
    std::function<std::optional<QString>(bool withNotes)> currentCode;
    std::function<QString(const QString& text)> describeCode;
    std::function<bool(const QString& text)> compareCode;
    std::function<bool(const QString& text)> saveCode;
};

class CopyShareCodeDialog : public QDialog
{
    Q_OBJECT
public:
    CopyShareCodeDialog(ShareActions commands, QWidget* parent);
    QCheckBox* includeNotes() const { return m_notes; }
    QLineEdit* codeField() const { return m_code; }
    // Puts the code on the clipboard and closes.
    void copy();

private:
    void showCode();

    ShareActions m_commands;
    QCheckBox* m_notes;
    QLineEdit* m_code;
    QLabel* m_length;
};

class PasteShareCodeDialog : public QDialog
{
    Q_OBJECT
public:
    PasteShareCodeDialog(ShareActions commands, const QString& text, QWidget* parent);
    QLineEdit* codeField() const { return m_code; }
    QPushButton* compareButton() const { return m_compare; }
    QPushButton* saveButton() const { return m_save; }

private:
    ShareActions m_commands;
    QLineEdit* m_code;
    QLabel* m_holds;
    QPushButton* m_compare;
    QPushButton* m_save;
};

class QrCodeDialog : public QDialog
{
    Q_OBJECT
public:
    QrCodeDialog(const QString& code, const QString& fileName, Dialogs& dialogs, const QString& folder,
                 QWidget* parent);
    QLabel* picture() const { return m_picture; }
    // The PNG Save writes, large enough to print.
    QImage pngImage() const;
    void saveAsPng();

private:
    QString m_code;
    QString m_fileName;
    Dialogs& m_dialogs;
    QString m_folder;
    QLabel* m_picture;
};

} // namespace tw
