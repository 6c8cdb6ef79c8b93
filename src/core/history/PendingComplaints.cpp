/*
 * Remembers each applied change as the slots it moved and their old values, then checks these
 * against the setup being saved.
 */
#include "core/history/PendingComplaints.h"

namespace tw::history {

void PendingComplaints::applied(const SetupContent& before, const SetupContent& after, const QStringList& complaints)
{
    Applied a{complaints, after.ModIndex, after.ChassisIndex, {}};
    // Slots can only be compared between setups of the same mod and size; otherwise nothing is
    // recorded.
    if (before.ModIndex != after.ModIndex || before.SetupData.size() != after.SetupData.size())
        return;
    for (qsizetype slot = 0; slot < after.SetupData.size(); ++slot)
        if (before.SetupData[slot].Current != after.SetupData[slot].Current)
            a.before.emplace_back(slot, before.SetupData[slot].Current);
    // A change that moved no slot could never be found in a saved setup.
    if (!a.before.empty())
        m_applied.push_back(std::move(a));
}

bool PendingComplaints::carried(const Applied& applied, const SetupContent& content)
{
    if (content.ModIndex != applied.mod || content.ChassisIndex != applied.chassis)
        return false;
    // One moved slot is enough: after 2 became 3, a save with 2.5 still carries the change, one
    // with 2 does not.
    for (const auto& [slot, value] : applied.before)
        if (slot < content.SetupData.size() && content.SetupData[slot].Current != value)
            return true;
    return false;
}

QStringList PendingComplaints::takeFor(const SetupContent& saved)
{
    QStringList complaints;
    for (const Applied& applied : m_applied)
        if (carried(applied, saved))
            for (const QString& complaint : applied.complaints)
                if (!complaints.contains(complaint))
                    complaints << complaint;
    m_applied.clear();
    return complaints;
}

} // namespace tw::history
