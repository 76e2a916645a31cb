#pragma once

#include <concepts>
#include <cstddef>

#include "core/lib/base/typed_number.h"
#include "core/lib/files/study_slot.h"

// Where each field of a study lies in its slot. Saving, reading and renumbering all walk this one layout,
// each with a visitor that is called with a field and its place.

namespace zu::slot_layout {

inline constexpr std::size_t recordSize = 48;

struct Place {
    std::size_t offset;
    std::size_t width;
};

/// Records and the fields of one width within them count from 1.
constexpr Place PlaceOf(int record, std::size_t width = recordSize, int field = 1) {
    return {recordSize * static_cast<std::size_t>(record - 1) + width * static_cast<std::size_t>(field - 1),
            width};
}

constexpr Place NumberPlace(int record, int number) {
    return PlaceOf(record, 4, number);
}

// The records and the marks that are looked at without reading the study.
inline constexpr int noteLine1Record = 22;
inline constexpr int noteLine2Record = 23;
/// The last record of figures. Only texts follow it.
inline constexpr int assignmentRecord = 26;
inline constexpr int projectTitleRecord = 29;
inline constexpr int projectAddressRecord = 30;
inline constexpr int ownerNameRecord = 35;

struct Mark {
    Place place;
    Single value;
};

inline constexpr Mark inUseMark = {NumberPlace(15, 10), 9999};
inline constexpr Mark rulesOf1997Mark = {NumberPlace(17, 5), 1997};
inline constexpr Mark fuelGasMark = {NumberPlace(24, 10), 1616};
/// Older slots hold anything after the assignments, so a tag announces the day-wages there.
inline constexpr Place dayWagesTagPlace = NumberPlace(assignmentRecord, 9);
inline constexpr BytesView dayWagesTag = "HMER";

/// The fields that name an engineer, and that the deletion of one renumbers: the layout is their one list.
template <typename Field>
concept NamesAnEngineer = std::same_as<Field, EngineerNumber> || std::same_as<Field, Assignment>;

// A plain Single, bool, OutOfSeatClass or EngineerNumber is stored as a single. The other forms:

/// No field of the study: a mark, or a reserved number that is saved as 0.
inline constexpr struct NoField {
} mark, reserved;

/// "NAI" or "OXI". Any other text reads as `otherwise`.
struct InWords {
    bool& flag;
    bool otherwise = false;
};

/// A contribution is due unless the slot says that it is not.
inline InWords Due(bool& flag) {
    return {flag, true};
}

/// 2 for yes and 1 for no, after the two tables of day-wage rates.
struct RateTableNumber {
    bool& secondTable;
};

/// A place that older slots left unset: whatever is not from 1 to `largest` reads as 0.
struct Bounded {
    Single& value;
    double largest;
};

/// A field that came with a later generation, and reads as 0 in the slots before it.
template <typename Field>
struct Since {
    bool stored;
    Field& field;
};

template <typename Field>
Since(bool, Field&) -> Since<Field>;

/// The fields of a record share it equally: twelve numbers, or up to three texts.
template <typename... Fields>
void Record(auto& visit, int record, Fields&&... fields) {
    static_assert(sizeof...(fields) == 12 || sizeof...(fields) <= 3);
    int field = 0;
    (visit(PlaceOf(record, recordSize / sizeof...(fields), ++field), fields), ...);
}

/// The nine figures of a kind of study, and three other numbers that fill up their record.
void KindRecord(auto& visit, int record, StudyKindRow& row, auto&&... others) {
    Record(visit, record, row.kindBudget, row.studyFee, row.supervisionFee, row.feeCategory,
           row.studyOutOfSeatClass, row.supervisionOutOfSeatClass, row.studyPercent, row.supervisionPercent,
           row.feeCubeRoot, others...);
}

void Tables(auto& visit, StudyBlock& study, SlotGeneration generation) {
    for (const SpaceKind kind : allSpaceKinds) {
        const int number = NumberOf(kind);
        SpaceUseRow& space = study[kind];
        KindRecord(visit, number, study[static_cast<StudyKind>(number)], space.useCoefficient, space.useArea,
                   space.useBudget);
    }
    KindRecord(visit, 15, study[StudyKind::Topographical], mark,
               Bounded{study.khMunicipalityPercent, percentRange.most}, Bounded{study.ownerExemption, 1e10});
    if (generation.hasFuelGas) KindRecord(visit, 24, study[StudyKind::FuelGas], mark, reserved, reserved);
    for (const StudyKind kind : allStudyKinds) {
        visit(PlaceOf(assignmentRecord, 2, NumberOf(kind)), study[kind].engineerAssignment);
    }
}

void Figures(auto& visit, StudyBlock& study, SlotGeneration generation) {
    const auto since1997 = [&](auto& field) { return Since{generation.hasRulesOf1997, field}; };
    auto& fees = study.topoInsideFees;
    auto& areas = study.topoInsideAreas;
    auto& points = study.topoInsidePoints;

    Record(visit, 16, reserved, study.startingPrice, study.regionalPrice, study.regionalPriceDivisor,
           study.lambda, study.zonePrice, study.zoneCoefficient, study.modificationBudget,
           study.buildingKindFactor, study.outOfSeatCount, study.outOfSeatFee, study.mechanicalFeeFactor);
    Record(visit, 17, study.programmingStudyFee, study.programmingSupervisionFee, study.programmingPerMille,
           study.documentsPerMille, mark, since1997(study.housedTradesFinishes), study.programmingCancelled,
           RateTableNumber{study.housedTradesStructure}, study.budget, study.areaBudget,
           study.programmingBase, study.staticSplitRoot);
    Record(visit, 18, study.staticSplitStudyPercent, study.staticSplitSupervisionPercent,
           study.topoOutsideSurveyFee, study.topoOutsidePointsFee, fees[1], fees[2], fees[3], fees[4],
           fees[5], fees[6], study.topoOutsideArea, study.topoOutsidePoints);
    Record(visit, 19, areas[1], areas[2], areas[3], areas[4], points[1], points[2], study.scratchFlag,
           study.feesCapped, study.budgetChangeRefused, study.outOfSeatStudies, study.spareNumber,
           study.concreteEngineer);
    Record(visit, 20, InWords{study.reductionApplies}, InWords{study.specialFoundation},
           InWords{study.seismicCheck}, study.khExemptBudget, study.openSpaceArea, Due(study.municipalityDue),
           Due(study.khDue), Due(study.tsmedeOnSupervision), InWords{study.otherBuildingOnPlot},
           InWords{study.demolition}, Bounded{study.oldUseArchitectFee, 1e10}, study.specialCase);
    Record(visit, 25, study.basementArea, study.pilotisArea, study.halfSpaceArea, study.garageArea,
           study.metalConstruction, study.uncoveredArea, since1997(study.builtCoverage), study.maxCoverage,
           reserved, since1997(study.subtractFifth), since1997(study.dayWagesDeducted),
           study.additionalDayWages);
    visit(NumberPlace(assignmentRecord, 10), Since{generation.hasDayWages, study.workDayWages});
}

void Texts(auto& visit, StudyBlock& study) {
    auto& names = study.spaceUseNames;

    Record(visit, 21, study.buildingKind);
    Record(visit, noteLine1Record, study.noteLine1);
    Record(visit, noteLine2Record, study.noteLine2);
    Record(visit, 27, names[SpaceKind::Special1], names[SpaceKind::Special2]);
    Record(visit, 28, names[SpaceKind::Special3], names[SpaceKind::Special4]);
    Record(visit, projectTitleRecord, study.projectTitle);
    Record(visit, projectAddressRecord, study.projectAddress);
    Record(visit, 31, study.projectDistrict, study.projectMunicipality);
    Record(visit, 32, study.buildingBlock, study.prefecture, study.planningOffice);
    Record(visit, 33, study.projectPostcode, study.projectPoliceDept, study.protocolNumber);
    Record(visit, 34, study.contributionFund, study.applicationDate, study.futureFloors);
    Record(visit, ownerNameRecord, study.ownerName);
    Record(visit, 36, study.ownerStreet);
    Record(visit, 37, study.ownerDistrict, study.ownerMunicipality);
    Record(visit, 38, study.ownerPostcode, study.ownerPoliceDept, study.ikaOffice);
    Record(visit, 39, study.ownerTaxNumber, study.ownerTaxOffice, study.ownerPhone);
    Record(visit, 40, study.ownerIdNumber, study.ownerProfession, study.ownerFatherName);
}

void VisitFields(auto&& visit, StudyBlock& study, SlotGeneration generation = {}) {
    Tables(visit, study, generation);
    Figures(visit, study, generation);
    Texts(visit, study);
}

}  // namespace zu::slot_layout
