#include "dues/table/phase_split.h"

#include "core/lib/study/day_wage_rates.h"

namespace zu::table {

ByPhase PhaseTotals(const StudyBlock& study) {
    ByPhase totals;
    for (const IkaCategory category : allIkaCategories) {
        const Single dayWages = study.dayWageTable[category].dayWages;
        Single left = dayWages;
        for (const Phase phase : enumeratorsBetween<Phase::ExcavationAndFrame, Phase::Paints>) {
            const Single share = RoundToUnit(dayWages * phaseShares[category][phase]);
            totals[phase] += share;
            left -= share;
        }
        totals[Phase::OtherWorks] += left;
    }
    return totals;
}

}  // namespace zu::table
