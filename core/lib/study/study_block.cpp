/*
 * Starts a study afresh and keeps values derived from others, such as the coefficients K and the
 * factor of the kind of work, stored in the block. Nothing refreshes these by itself: after a
 * change of zoneCoefficient or reductionApplies, KindCoefficients must run again. The remaining
 * functions sum or test the rows of the space kinds passed to them.
 */
#include "core/lib/study/study_block.h"

#include <algorithm>

namespace zu {
namespace {

constexpr StudyKindTable<int> standardFeeCategories = {{3, 4, 2, 2, 2, 2, 3, 2, 3, 3, 3, 3, 4, 5, 0, 2}};

/// K before the zone coefficient, from the smallest dwellings to the offices.
constexpr NumberedTable<Single, 8, SpaceKind> zonedCoefficients = {{1.05, 1, 1.05, 1.1, 1.15, 1, 0.75, 0.9}};
constexpr Single auxiliaryCoefficient = 0.5;

/// The factor of an addition's and of alterations' fees.
constexpr Single additionFactor = 1.3;
constexpr Single alterationsFactor = 1.5;

double SumOver(const StudyBlock& study, std::span<const SpaceKind> kinds, Single SpaceUseRow::*column) {
    Unrounded sum = 0;
    for (const SpaceKind kind : kinds) sum += study[kind].*column;
    return sum;
}

}  // namespace

void NewStudy(StudyBlock& study) {
    // The inherited part is copied out before the assignment overwrites the block; everything else
    // falls back to its initialiser.
    study = StudyBlock{InheritedValues(study)};
    for (const StudyKind kind : allStudyKinds) study[kind].feeCategory = standardFeeCategories[kind];
    for (const SpaceKind kind : allSpaceKinds) study.spaceUseNames[kind] = standardSpaceUseNames[kind];
    // Comes after the reset, since it reads the zoneCoefficient of 0.75 just restored: offices get
    // 0.9 × 0.75 = 0.675.
    KindCoefficients(study);
}

void KindCoefficients(StudyBlock& study) {
    // The special rows and the additional budget are left as they are.
    for (const SpaceKind kind : enumeratorsBetween<SpaceKind::DwellingsTo40, SpaceKind::Offices>) {
        study[kind].useCoefficient = zonedCoefficients[kind] * study.zoneCoefficient;
    }
    study[SpaceKind::Auxiliary].useCoefficient = AuxiliaryCoefficient(study);
}

Single AuxiliaryCoefficient(const StudyBlock& study) {
    // With Kz at 0.60 the reduction gives 0.30 instead of 0.50.
    return study.reductionApplies ? Single(study.zoneCoefficient * auxiliaryCoefficient)
                                  : auxiliaryCoefficient;
}

double AreaOf(const StudyBlock& study, std::span<const SpaceKind> kinds) {
    return SumOver(study, kinds, &SpaceUseRow::useArea);
}

double BudgetOf(const StudyBlock& study, std::span<const SpaceKind> kinds) {
    return SumOver(study, kinds, &SpaceUseRow::useBudget);
}

int CountWithArea(const StudyBlock& study, std::span<const SpaceKind> kinds) {
    return static_cast<int>(
        std::ranges::count_if(kinds, [&](SpaceKind kind) { return study[kind].useArea != 0; }));
}

bool HasSpecialUse(const StudyBlock& study, SpecialUse use) {
    // Unrecognised names count as SpecialUse::None, so asking for None is true as soon as one
    // special row has such a name.
    return std::ranges::any_of(specialSpaceKinds,
                               [&](SpaceKind kind) { return SpecialUseOf(study, kind) == use; });
}

TextView BuildingKindName(BuildingKind kind) {
    switch (kind) {
    case BuildingKind::Addition: return u"ΠΡΟΣΘΗΚΗ";
    case BuildingKind::Alterations: return u"ΔΙΑΡΥΘΜΙΣΕΙΣ";
    default: return u"NEA";
    }
}

void SetBuildingKind(StudyBlock& study, BuildingKind kind) {
    // Only the kind and its factor change here; fees already in the study stay as they were.
    study.buildingKind = kind;
    switch (kind) {
    case BuildingKind::New: study.buildingKindFactor = 1; break;
    case BuildingKind::Addition: study.buildingKindFactor = additionFactor; break;
    case BuildingKind::Alterations: study.buildingKindFactor = alterationsFactor; break;
    }
}

void ClearLegalParameters(StudyBlock& study) {
    study.legalUseCategory = LegalUseCategory::Unset;
    study.legalQuality = LegalQuality::Unset;
    study.legalOtherBuildings = LegalOtherBuildings::Unset;
    study.legalCompletion = 0;
    // Unset also makes IsValuedByVolume false, as it ranks below AfterDecember1989.
    study.legalDeclarationTime = LegalDeclarationTime::Unset;
    study.legalConstructionAge = LegalConstructionAge::Unset;
    study.legalVolumetricBudget = 0;
}

}  // namespace zu
