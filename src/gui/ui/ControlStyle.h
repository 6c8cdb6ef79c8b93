// The look every control of the window shares: the base font before scaling, the caption colours,
// and the two kinds of label (transparent captions and white, framed value boxes).
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QString>

class QLabel;
class QWidget;

namespace tw {

// Design font of every control before the resolution scaling multiplies it; chosen so the longest
// caption fits its 252-twip row and its design width.
constexpr double BaseFontPointSize = 7.5;
constexpr double ChartFontPointSize = 7.8;
inline const QString ControlFontFamily = QStringLiteral("Arial");

enum class CaptionColour { Normal, Desktop, Red };
QColor captionColour(CaptionColour which);

// Gives the widget its own Arial font at the base size (or the given size), bold if asked. The window's
// client area gets the base font once; only controls that differ from it need their own.
void setControlFont(QWidget* widget, double pointSize = BaseFontPointSize, bool bold = false);
// Text colour of the widget alone; its children keep the colour they inherit unless they have their own.
void setTextColour(QWidget* widget, const QColor& colour);

// A group whose caption has a colour of its own. The colour is given to the caption's painting only,
// so the controls inside keep the window's text colour without each needing a palette of its own.
class CaptionGroupBox : public QGroupBox
{
public:
    CaptionGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

enum class LabelKind { Caption, Value };
QLabel* makeLabel(QWidget* parent, const QString& objectName, LabelKind kind, const QString& text = QString());

} // namespace tw
