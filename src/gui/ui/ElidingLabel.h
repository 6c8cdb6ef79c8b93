// A one-line label that shows its whole text where there is room and otherwise leaves out the middle
// ("/home/ann/…/Setups/Monza"), so that both ends of a path stay readable; the whole text is then its
// tooltip. It never asks for the width of its whole text, so it never holds its window wide.
#pragma once

#include <QLabel>

namespace tw {

class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What is drawn in the present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tw
