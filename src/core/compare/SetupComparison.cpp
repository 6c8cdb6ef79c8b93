/*
 * Pairs two lists of shown values by position and builds one row for each pair that at least one
 * side shows. compareShown judges difference by the shown texts, and differenceText adds the
 * signed number where both sides have one.
 */
#include "core/compare/SetupComparison.h"

#include <algorithm>
#include <cmath>

namespace tw::compare {

namespace {

QString differenceText(const ShownValue& mine, const ShownValue& other, const QLocale& locale)
{
    const int decimals = std::max(mine.decimals, other.decimals);
    // Both numbers carry at most these decimals, so rounding takes off only the binary noise.
    const double scale = std::pow(10.0, decimals);
    // With 1.25 and 1.5 at two decimals, 0.25 * 100 rounds to 25, giving "+0.25".
    const double difference = std::round((*other.number - *mine.number) * scale) / scale;
    // Zero returns before the sign is chosen, so it reads "0.00" and not "-0.00".
    if (difference == 0.0)
        return locale.toString(0.0, 'f', decimals);
    const QString magnitude = locale.toString(std::fabs(difference), 'f', decimals);
    return (difference > 0 ? locale.positiveSign() : locale.negativeSign()) + magnitude;
}

} // namespace

Comparison compareShown(const std::vector<ShownValue>& mine, const std::vector<ShownValue>& other,
                        const QLocale& locale)
{
    Comparison comparison;
    comparison.rows.reserve(mine.size());
    for (size_t i = 0; i < mine.size() && i < other.size(); ++i) {
        const ShownValue& a = mine[i];
        const ShownValue& b = other[i];
        if (!a.shown && !b.shown)
            continue;
        ComparedRow row;
        row.quantity = a.quantity;
        row.caption = a.caption;
        row.name = a.name;
        row.mineShown = a.shown;
        row.otherShown = b.shown;
        row.mine = a.shown ? a.text : NotShownText;
        row.other = b.shown ? b.text : NotShownText;
        // Values that differ by less than the shown decimals have equal texts and do not count.
        row.differs = a.shown != b.shown || a.text != b.text;
        if (a.shown && b.shown && a.number && b.number)
            row.difference = differenceText(a, b, locale);
        comparison.differing += row.differs ? 1 : 0;
        comparison.rows.push_back(std::move(row));
    }
    return comparison;
}

} // namespace tw::compare
