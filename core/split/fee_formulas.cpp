/*
 * Turns the partial budget of one kind of study into its study and supervision fees. The budget
 * and λ give a coefficient, the coefficient gives two percentages from the curves of the fee
 * category, and the percentages give the fees. A static study in the split category goes through
 * this twice, once for each part of its budget, and the parts are added. Special cases then alter
 * the sum before it is stored in the study.
 */
#include "core/split/fee_formulas.h"

#include "core/lib/study/fee_constants.h"
#include "core/lib/study/fees.h"

namespace zu::split {
namespace {

/// What one budget earns in one fee category.
struct FeePart {
    // The reciprocal of the coefficient k from which both percentages are computed.
    Single cubeRoot;
    FeePercents percents;
    Fees fees;
};

/// The study keeps the percentage without this factor, while the fee has it.
Single BilledStudyPercent(const StudyKindRow& row, Single percent) {
    return row.studyOutOfSeatClass == OutOfSeatClass::Within40Km ? percent
                                                                 : Single(percent * outOfSeatStudyFactor);
}

Single SupervisionFee(const StudyKindRow& row, Single percent, Single budget) {
    // The fee is rounded before the out-of-seat factor is applied, so changing the order can
    // change the result.
    return WithOutOfSeatFactor(RoundToUnit(percent * budget * supervisionFactor / 100),
                               row.supervisionOutOfSeatClass);
}

FeePart ComputePart(const StudyBlock& study, StudyKind kind, Single category, Single budget) {
    FeeConstants constants = FeeConstantsOf(kind, category);
    // The seismic check raises the study curve alone; supervision keeps its percentage. The
    // constants are a local copy, so the factor does not build up over repeated calls.
    if (kind == StudyKind::Static && study.seismicCheck) {
        constants.study.base *= seismicFactor;
        constants.study.slope *= seismicFactor;
    }
    const Single k = FeeCoefficient(budget, study.lambda);
    const auto percentOn = [&](FeeCurve curve) {
        // The percentage is rounded before it meets the budget. With slope 2, base 1, k 0.5 and a
        // building factor of 1 it is 2 * 0.5 + 1 = 2 percent.
        return RoundToCents((curve.slope * k + curve.base) * study.buildingKindFactor);
    };
    const FeePercents percents = {percentOn(constants.study), percentOn(constants.supervision)};

    const StudyKindRow& row = study[kind];
    // This factor reaches the study fee but neither the supervision fee nor the stored percentage.
    const Single mechanicalFactor = IsMechanical(kind) ? study.mechanicalFeeFactor : Single(1);
    const Single studyFee =
        RoundToUnit(BilledStudyPercent(row, percents.study) * budget * mechanicalFactor / 100);
    return {1 / k, percents, {studyFee, SupervisionFee(row, percents.supervision, budget)}};
}

/// The quarter of a special foundation that is paid in the higher category.
Fees ComputeStaticRest(StudyBlock& study) {
    const StudyKindRow& row = study[StudyKind::Static];
    // The percentages of an earlier split are wiped first, so that none remain once the category
    // has changed.
    study.staticSplitStudyPercent = study.staticSplitSupervisionPercent = 0;
    if (row.feeCategory != splitStaticCategory) return {};
    const FeePart rest = ComputePart(study, StudyKind::Static, splitStaticRestCategory,
                                     row.kindBudget * (1 - splitStaticShare));
    study.staticSplitRoot = rest.cubeRoot;
    study.staticSplitStudyPercent = rest.percents.study;
    study.staticSplitSupervisionPercent = rest.percents.supervision;
    return rest.fees;
}

/// The architect of a change of use is paid for a share of the old use, the difference and the
/// alterations, and supervises the alterations only.
Fees ChangeOfUseFees(const StudyBlock& study, Single differenceFee) {
    const StudyKindRow& row = study[StudyKind::Architectural];
    const FeePercents percents = AlterationPercents(study);
    // The fee passed in was computed from the partial budget of the kind and stands for the
    // difference between the uses. The share of the old fee is added to it before rounding.
    const Single withOldUse = RoundToUnit(oldUseFactor * study.oldUseArchitectFee + differenceFee);
    return {
        RoundToUnit(BilledStudyPercent(row, percents.study) * study.modificationBudget / 100 + withOldUse),
        SupervisionFee(row, percents.supervision, study.modificationBudget)};
}

Fees ForSpecialCase(const StudyBlock& study, StudyKind kind, Fees fees) {
    // A change of use replaces the architect's fees altogether and skips the reductions below,
    // which still apply to the other kinds.
    if (study.specialCase == SpecialCase::ChangeOfUse && kind == StudyKind::Architectural) {
        return ChangeOfUseFees(study, fees.study);
    }
    fees.study = RoundToUnit(fees.study * ExistingBuildingFactor(study.specialCase, kind));
    if (study.specialCase == SpecialCase::ChangeOfSupervisor) fees.study = 0;
    // What is already built needs no supervision, except for landscaping.
    if (IsAlreadyBuilt(study.specialCase) && kind != StudyKind::Landscaping) fees.supervision = 0;
    if (kind == StudyKind::HeatingCosts) fees.supervision = 0;
    return fees;
}

}  // namespace

void ComputeKindFee(StudyBlock& study, StudyKind kind, bool withStudy, bool withSupervision) {
    StudyKindRow& row = study[kind];
    const bool split = kind == StudyKind::Static && row.feeCategory == splitStaticCategory;
    // The main part takes its share here and the static rest takes what remains. With a share of
    // 0.75, a budget of 1,000,000 is charged as 750,000 and 250,000, each with its own
    // coefficient.
    const Single share = split ? splitStaticShare : Single(1);
    FeePart part = ComputePart(study, kind, row.feeCategory, row.kindBudget * share);
    if (kind == StudyKind::Static) {
        const Fees rest = ComputeStaticRest(study);
        part.fees.study += rest.study;
        part.fees.supervision += rest.supervision;
    }
    // The special case is applied after the two static parts are joined, so that its factor covers
    // both.
    const Fees fees = ForSpecialCase(study, kind, part.fees);
    row.feeCubeRoot = part.cubeRoot;
    // These are the percentages of the main part. Those of the static rest are kept in separate
    // fields of the study.
    row.studyPercent = part.percents.study;
    row.supervisionPercent = part.percents.supervision;
    row.studyFee = withStudy ? fees.study : Single();
    row.supervisionFee = withSupervision ? fees.supervision : Single();
}

}  // namespace zu::split
