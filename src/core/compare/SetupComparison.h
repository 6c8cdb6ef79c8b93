// Two setups side by side: the rows both show or either shows, matched by quantity, in the window's
// order, with both texts, whether they differ and the signed difference where both are numbers. The
// compare window shows this, the main window's change marks use it against the document as last opened
// or saved, and `tunewright-cli diff` prints its differing rows.
#pragma once

#include "core/compare/ShownValues.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace tw::compare {

// What a side shows for a row that setup hides (a gear its car does not have, a wing it lacks).
inline const QString NotShownText = QStringLiteral("(not shown)");

struct ComparedRow
{
    int quantity = 0; // index into windowQuantities()
    QString caption;
    QString name; // the caption without its unit
    QString mine; // NotShownText where that side hides the row
    QString other;
    bool mineShown = true;
    bool otherShown = true;
    bool differs = false;
    // other - mine in the shown units and the decimals shown ("+2", "-0.25"); empty unless both
    // sides show the row as a number.
    QString difference;
};

struct Comparison
{
    std::vector<ComparedRow> rows; // the rows at least one side shows
    int differing = 0;
};

// mine and other as shownValues gives them (one row per quantity). Rows hidden on both sides are left
// out; a row hidden on one side only differs.
Comparison compareShown(const std::vector<ShownValue>& mine, const std::vector<ShownValue>& other,
                        const QLocale& locale);

} // namespace tw::compare
