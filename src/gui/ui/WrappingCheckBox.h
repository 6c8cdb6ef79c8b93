// A check box whose caption wraps onto a second line when it is wider than the box, as the edit
// options' captions must in their narrow design boxes. text() keeps the caption unchanged.
#pragma once

#include <QCheckBox>

namespace tw {

class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace tw
