#include "permit/lib/tsmede_fees.h"

#include <cmath>

#include "core/lib/study/currency.h"
#include "core/lib/study/fees.h"
#include "permit/lib/billed_fees.h"

namespace zu {
namespace {

/// In euro: less than this is only the rounding of the out-of-seat fees and of the sums.
constexpr Single smallestRemainder = 5;

/// The fees of one engineer on which the fund draws. Who designs out of seat has that fee once.
Single TsmedeFeeOf(const StudyBlock& study, EngineerNumber engineer) {
    Single fee;
    bool outOfSeat = false;
    for (const StudyKind kind : allStudyKinds) {
        const StudyKindRow& row = study[kind];
        const Fees billed = BilledFees(study, kind);
        if (row.engineerAssignment.designer == engineer) {
            fee += billed.study;
            if (row.studyFee != 0 && row.studyOutOfSeatClass != OutOfSeatClass::Within40Km) outOfSeat = true;
        }
        if (row.engineerAssignment.supervisor == engineer && study.tsmedeOnSupervision) {
            fee += billed.supervision;
        }
    }
    if (outOfSeat) fee += OutOfSeatFee(1, study.lambda);
    return fee;
}

}  // namespace

TsmedeFees TsmedeFeesOf(const StudyBlock& study, int engineerCount) {
    TsmedeFees fees;
    Single namedFees;
    // The engineers are numbered from 1 without gaps.
    const EngineerNumber last(engineerCount);
    for (EngineerNumber engineer = firstEngineer; engineer <= last; ++engineer) {
        const Single fee = TsmedeFeeOf(study, engineer);
        if (fee == 0) continue;
        namedFees += fee;
        fees.engineers.emplace_back(engineer, fee);
    }

    Fees allFees = TotalFees(study);
    if (!study.tsmedeOnSupervision) allFees.supervision = 0;
    const Single remainder = allFees.supervision - namedFees + allFees.study;
    if (std::abs(remainder) >= smallestRemainder * CurrencyRate(study)) fees.remainder = remainder;
    return fees;
}

}  // namespace zu
