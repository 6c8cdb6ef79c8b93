// The handling clinic's complaints waiting for the next save. A complaint goes with the version saved
// while that setup still carries its change: some setting the change moved still differs from its value
// before it. Undoing the change (or stepping the values back by hand) drops the complaint, and so does
// a setup of another car. Each save takes what is pending, so the save after it records none.
#pragma once

#include "core/document/SetupDocument.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace tw::history {

class PendingComplaints
{
public:
    // The clinic turned before into after, answering complaints.
    void applied(const SetupContent& before, const SetupContent& after, const QStringList& complaints);
    // The complaints saved still carries, each once in the order they were applied; all are forgotten.
    QStringList takeFor(const SetupContent& saved);
    // Another setup became the document.
    void clear() { m_applied.clear(); }

private:
    struct Applied
    {
        QStringList complaints;
        int16_t mod = 0;
        int16_t chassis = 0;
        std::vector<std::pair<qsizetype, float>> before; // each slot the change moved, with its value before
    };
    static bool carried(const Applied& applied, const SetupContent& content);

    std::vector<Applied> m_applied;
};

} // namespace tw::history
