/*
 * Holds the suggested shares and turns a share table into costs. The shares are per mille and the
 * table index runs from 1 to 20. The two Lacks checks compare the study fees with the estimates
 * and change nothing.
 */
#include "dues/cost/subworks.h"

#include <numeric>

#include "dues/lib/remainder.h"

namespace zu::cost {
namespace {

// Each group's suggested shares hold 0 at this number and the next, so a share for either has to
// be entered.
constexpr int heatingSubwork = 18;
constexpr int liftSubwork = 19;

// clang-format off
constexpr AnalysisGroupTable<SubworkShares> indicativeShares = {{{
    {{0, 180, 50, 70, 100, 15,  60, 15, 40, 40, 20, 10, 10,  20,  0, 30, 30, 0, 0, 0}},
    {{0, 200, 50, 70, 100, 15, 100, 20, 40, 50,  0, 10, 10,  20,  0, 30, 30, 0, 0, 0}},
    {{0, 650,  0,  0,  30,  0,  50,  0,  0, 20,  0,  0,  0,   0,  0, 10, 20, 0, 0, 0}},
    {{0, 460,  0,  0,  30,  0, 100,  0,  0,  0,  0,  0,  0, 100,  0, 10, 20, 0, 0, 0}},
    {{0, 220, 40, 80,  80, 20,  40, 20, 45, 30,  0,  5,  5,  20, 10, 40, 45, 0, 0, 0}},
}}};
// clang-format on

}  // namespace

const SubworkShares& IndicativeShares(AnalysisGroup group) {
    return indicativeShares[group];
}

int SumOfShares(const SubworkShares& shares) {
    return std::accumulate(shares.begin(), shares.end(), 0);
}

bool LacksHeatingShare(const StudyBlock& study) {
    const bool heated =
        study[StudyKind::Heating].studyFee != 0 || study[StudyKind::AirConditioning].studyFee != 0;
    return heated && study.subworkTable.estimates[heatingSubwork] == 0;
}

bool LacksLiftShare(const StudyBlock& study) {
    return study[StudyKind::Lift].studyFee != 0 && study.subworkTable.estimates[liftSubwork] == 0;
}

BySubwork<Single> SplitIntoSubworks(Single minimumCost, const SubworkShares& estimates) {
    BySubwork<Single> costs;
    Single sum;
    for (int subwork = 1; subwork < subworkCount; ++subwork) {
        // Per mille over 10000 gives tens of euro: 180 of 123456 is 2222.208, rounded to 2222, so
        // 22220.
        costs[subwork] = RoundToUnit(estimates[subwork] * minimumCost / 10000) * 10;
        sum += costs[subwork];
    }
    // The last estimate is not read, so rounding differences end up here.
    costs[subworkCount] = RoundToUnit((minimumCost - sum) / 10) * 10;
    SettleRemainder(costs.rows);
    return costs;
}

}  // namespace zu::cost
