/*
 * Divides each category's day-wages between the phases with SplitIntoPhases and adds the results
 * up phase by phase. Rounding is done per category, before the adding.
 */
#include "dues/table/phase_split.h"

#include "core/lib/study/day_wage_rates.h"
#include "dues/lib/remainder.h"

namespace zu::table {
namespace {

ByPhase SplitIntoPhases(Single dayWages, const ByPhase& shares) {
    ByPhase split;
    // The last phase starts with everything and loses each rounded share, so the split adds up to
    // dayWages. In the fifth category 13 day-wages round to 10, 1, 1, 1 and 1, which leaves -1 for
    // SettleRemainder.
    split[Phase::OtherWorks] = dayWages;
    for (const Phase phase : enumeratorsBetween<Phase::ExcavationAndFrame, Phase::Paints>) {
        split[phase] = RoundToUnit(dayWages * shares[phase]);
        split[Phase::OtherWorks] -= split[phase];
    }
    SettleRemainder(split.rows);
    return split;
}

}  // namespace

ByPhase PhaseTotals(const StudyBlock& study) {
    ByPhase totals;
    for (const IkaCategory category : allIkaCategories) {
        const ByPhase split = SplitIntoPhases(study.dayWageTable[category].dayWages, phaseShares[category]);
        for (const Phase phase : enumeratorsBetween<Phase::ExcavationAndFrame, Phase::OtherWorks>) {
            totals[phase] += split[phase];
        }
    }
    return totals;
}

}  // namespace zu::table
