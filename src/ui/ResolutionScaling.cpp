/*
 * Fits the main window to the screen from the design geometry stored on each control, not from the
 * control's present geometry. ResizeForResolution reads the screen size, computeResolutionScale
 * turns it into factors or a refusal, and applyResolutionScale carries the factors out. Positions
 * may be recomputed at will, but fonts are multiplied from their present size, so a second pass
 * would scale them again.
 */
#include "ui/ResolutionScaling.h"

#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "ui/ControlStyle.h"
#include "ui/FormControls.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace tw {

namespace {

constexpr double DesignWidth = 1280.0;
constexpr double DesignHeight = 1024.0;
constexpr int MinimumWidth = 800;
constexpr int SpecialWidth = 1024;
constexpr double SpecialWidthBoost = 1.2;

// Clamps before narrowing: a width of 40000 becomes 32767, where a plain cast would turn it
// negative and have the screen refused as too small.
int16_t toInt16(int value)
{
    return static_cast<int16_t>(std::clamp<int>(value, 0, std::numeric_limits<int16_t>::max()));
}

void scaleFont(QWidget* widget, float factor)
{
    QFont font = widget->font();
    font.setFamily(ControlFontFamily);
    // Relies on a font sized in points; pointSizeF() is -1 for one sized in pixels.
    font.setPointSizeF(font.pointSizeF() * factor);
    // Setting an unchanged font still reaches every child; at the design size nothing changes.
    if (font != widget->font())
        widget->setFont(font);
}

void scaleControl(QWidget* widget, const ResolutionScale& scale)
{
    // The others inherit the client area's font, scaled once.
    if (widget->testAttribute(Qt::WA_SetFont))
        scaleFont(widget, scale.font);
    // Lines come first because they carry no design rectangle; the code below would give them an
    // empty one.
    if (hasDesignLine(widget)) {
        widget->setGeometry(linePixels(designLine(widget), designLineWidth(widget), scale.x, scale.y));
        return;
    }
    QRect target = scaledPixels(designRect(widget), scale.x, scale.y);
    auto* combo = qobject_cast<QComboBox*>(widget);
    // The font must have been scaled by now, since the size hint is computed from it.
    if (combo && !hasFixedDesignHeight(combo))
        target.setHeight(combo->sizeHint().height()); // a drop-down's height follows its font
    widget->setGeometry(target);
}

} // namespace

ResolutionDecision computeResolutionScale(int16_t screenWidth, int16_t screenHeight)
{
    ResolutionDecision decision;
    if (screenWidth < MinimumWidth) {
        decision.refusalText = ScreenTooSmallMessage;
        decision.refusalIcon = MessageIcon::Information;
        return decision;
    }
    // The boost applies at exactly 1024 pixels. For 1024 x 768, x is 0.8 * 1.2 = 0.96, y is 0.75 *
    // 1.2 = 0.9 and the font factor is 0.93.
    const double boost = screenWidth == SpecialWidth ? SpecialWidthBoost : 1.0;
    ResolutionScale scale;
    scale.x = static_cast<float>(screenWidth / DesignWidth * boost);
    scale.y = static_cast<float>(screenHeight / DesignHeight * boost);
    const float sum = scale.x + scale.y;
    scale.font = sum / 2.0f;
    decision.scale = scale;
    return decision;
}

void applyResolutionScale(FormControls& controls, const ResolutionScale& scale, QSize screenPixels)
{
    scaleFont(controls.client, scale.font);
    for (QWidget* widget : controls.client->findChildren<QWidget*>()) {
        // The search is recursive and also finds widgets that were never placed in twips, such as
        // the inner parts of a combo box; those are left to their parents.
        if (hasDesignLine(widget) || !designRect(widget).isNull())
            scaleControl(widget, scale);
    }
    const QRect client = scaledPixels(QRect(0, 0, ClientWidthTwips, ClientHeightTwips), scale.x, scale.y);
    controls.client->setFixedSize(client.size());
    QMainWindow& window = *controls.window;
    // The client area has its fixed size by now, so the window can shrink or grow around it; only
    // then is the outer size right for centring.
    window.adjustSize();
    const QSize outer = window.frameGeometry().size();
    window.move((screenPixels.width() - outer.width()) / 2, (screenPixels.height() - outer.height()) / 2);
}

ResolutionScale ResizeForResolution(FormControls& controls, const Platform& platform, Dialogs& dialogs)
{
    if (controls.window->isMinimized())
        return ResolutionScale{};
    const QSize screen = platform.screenSizePixels();
    const ResolutionDecision decision = computeResolutionScale(toInt16(screen.width()), toInt16(screen.height()));
    if (!decision.scale) {
        dialogs.message(decision.refusalText, decision.refusalIcon);
        throw ProgramEnd{1};
    }
    applyResolutionScale(controls, *decision.scale, screen);
    return *decision.scale;
}

} // namespace tw
