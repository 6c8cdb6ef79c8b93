// The small dialogs of the share commands: the code to copy with its "Include notes" box, the field a
// code is pasted into, and the QR code with Save as PNG.
#pragma once

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tw {

class Dialogs;
class ShareCommands;

class CopyShareCodeDialog : public QDialog
{
    Q_OBJECT
public:
    CopyShareCodeDialog(ShareCommands& commands, QWidget* parent);
    QCheckBox* includeNotes() const { return m_notes; }
    QLineEdit* codeField() const { return m_code; }
    // Puts the code on the clipboard and closes.
    void copy();

private:
    void showCode();

    ShareCommands& m_commands;
    QCheckBox* m_notes;
    QLineEdit* m_code;
    QLabel* m_length;
};

class PasteShareCodeDialog : public QDialog
{
    Q_OBJECT
public:
    PasteShareCodeDialog(ShareCommands& commands, const QString& text, QWidget* parent);
    QLineEdit* codeField() const { return m_code; }
    QPushButton* compareButton() const { return m_compare; }
    QPushButton* saveButton() const { return m_save; }

private:
    ShareCommands& m_commands;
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
