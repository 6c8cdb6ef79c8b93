/*
 * Boils two setups down to one line by comparing them as the user sees them, not by their raw
 * numbers. changeSummary() turns both into shown values, keeps the rows that differ and folds a
 * right-hand change into the left-hand one just before it. The first ChangesNamed results are
 * written out and the rest are only counted.
 */
#include "core/history/ChangeSummary.h"

#include "core/compare/SetupComparison.h"

#include <QStringList>

namespace tw::history {

namespace {

struct Change
{
    QString name; // the caption without its unit
    QString before;
    QString after;
};

// A hidden value still yields a text, so a setting shown on only one side can be written as a
// change.
QString shownText(const compare::ShownValue& value)
{
    if (!value.shown)
        return compare::NotShownText;
    return value.labels.isEmpty() ? value.text : value.labels.first();
}

// "LF Camber" and "RF Camber" that changed alike: "LF/RF Camber".
std::optional<QString> pairedName(const Change& left, const Change& right)
{
    // Both prefixes are three characters with the space, which is why mid(3) yields the bare
    // caption. A merged name begins "LF/RF", not "LF ", so it cannot be merged again.
    static const QStringList pairs{QStringLiteral("LF/RF"), QStringLiteral("LR/RR")};
    for (const QString& pair : pairs) {
        const QString l = pair.left(2) + ' ';
        const QString r = pair.right(2) + ' ';
        if (left.name.startsWith(l) && right.name.startsWith(r) && left.name.mid(3) == right.name.mid(3) &&
            left.before == right.before && left.after == right.after)
            return pair + ' ' + left.name.mid(3);
    }
    return std::nullopt;
}

} // namespace

QString changeSummary(const SetupContent& before, const SetupContent& after, const compare::ShowOptions& options)
{
    const std::vector<compare::ShownValue> old = compare::shownValues(before, options);
    const std::vector<compare::ShownValue> now = compare::shownValues(after, options);
    const compare::Comparison comparison = compare::compareShown(old, now, options.locale);
    std::vector<Change> changes;
    for (const compare::ComparedRow& row : comparison.rows) {
        if (!row.differs)
            continue;
        // Both lists are indexed by quantity, so one index picks the same setting before and
        // after.
        const auto index = static_cast<size_t>(row.quantity);
        Change change{row.caption.section(QStringLiteral(", "), 0, 0), shownText(old[index]), shownText(now[index])};
        // Only the last change is tried, so a left and right value merge when no other differing
        // row stands between them.
        if (!changes.empty())
            if (const std::optional<QString> pair = pairedName(changes.back(), change)) {
                changes.back().name = *pair;
                continue;
            }
        changes.push_back(std::move(change));
    }
    if (changes.empty())
        return NoChangeSummary;
    QStringList parts;
    // The three texts go into one arg() call, so a percent sign inside a value is not taken for a
    // placeholder.
    for (size_t i = 0; i < changes.size() && i < ChangesNamed; ++i)
        parts << QStringLiteral("%1 %2 -> %3").arg(changes[i].name, changes[i].before, changes[i].after);
    if (changes.size() > ChangesNamed)
        parts << QStringLiteral("%1 more").arg(changes.size() - ChangesNamed);
    return parts.join(QStringLiteral(", "));
}

} // namespace tw::history
