#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/lib/base/numbered_table.h"
#include "core/lib/base/single.h"
#include "core/lib/base/text.h"
#include "core/lib/study/assignment.h"
#include "core/lib/study/space_kinds.h"
#include "core/lib/study/study_kinds.h"

namespace zu {

/// How the suite was started, which holds for every study until it ends.
enum class RunMode {
    /// Started from a terminal: the start screen is shown and every printout goes to the printer port.
    Plain = 0,
    /// Started by the front end: printouts go to print files, which the front end prints.
    Desk = 2,
};

/// The front end starts the suite with this argument, which alone gives RunMode::Desk. The run mode that
/// the front end also writes into the settings outlives that start, so the suite does not read it.
inline constexpr std::string_view deskArgument = "--desk";

enum class BuildingKind { New, Addition, Alterations };

enum class SpecialCase {
    Survey = 1,
    ChangeOfUse,
    LegalisationBefore1955,
    ModificationSameArea,
    ModificationMoreArea,
    ChangeOfSupervisor,
    None,
    /// An unauthorised building under law 1337/83.
    Law1337,
    /// An unauthorised building under P.D. 267/1998.
    Decree267,
};

/// How far from the engineer's seat the work lies.
enum class OutOfSeatClass { Within40Km, To75Km, To150Km, Beyond150Km };

/// The parameters of law 1337/83. Each is unset until ZU-LEGAL has been shown.
enum class LegalUseCategory { Unset, A, B, C };
enum class LegalQuality { Unset, Plain, Usual, Luxurious };
enum class LegalOtherBuildings { Unset, None, One, Several };
enum class LegalConstructionAge { Unset, UnderTenYears, OverTenYears };
enum class LegalDeclarationTime { Unset, AfterDecember1989, BeforeDecember1989, UnderTheLaw };

/// The categories of building by which IKA, the social insurance, counts day-wages.
enum class IkaCategory {
    Dwellings = 1,
    OfficesAndShops,
    OfficesAndShopsByHousedTrades,
    HotelsAndHospitals,
    Industries,
    PetrolStations,
    CarParks,
    FarmBuildings,
    RoofReplacement,
    Demolition,
};

/// The classes of space of the IKA tables.
enum class SpaceClass { Pilotis = 1, Basement, Garage, HalfBasement, Pools, Uncovered, Main };

template <typename Row>
using IkaCategoryTable = NumberedTable<Row, 10, IkaCategory>;
using BySpaceClass = NumberedTable<Single, 7, SpaceClass>;

struct DayWageRow {
    BySpaceClass areas;
    Single dayWages;

    bool operator==(const DayWageRow&) const = default;
};

/// Which column of indicative shares the analysis of the minimum cost takes.
enum class AnalysisGroup { Unset, Dwellings, OfficesAndShops, ConcreteHalls, SteelHalls, OtherBuildings };

/// The per-mille shares of the twenty sub-works of a construction.
using SubworkShares = NumberedTable<std::int16_t, 20>;

struct SubworkTable {
    SubworkShares indicative;
    SubworkShares estimates;

    bool operator==(const SubworkTable&) const = default;
};

enum class PermitForm {
    Application = 1,
    OwnersDeclaration,
    EngineersDeclarations,
    ConcreteDeclaration,
    FeeSheet,
    ControlSheet,
    DepositNote,
    InformationSheet,
    StaticDeclaration,
    ThermalDeclaration,
    FeeSummary,
};

template <typename Row>
using PermitFormTable = NumberedTable<Row, 11, PermitForm>;

/// The static category of a special foundation: 75 % of the budget in category 3 and 25 % in category 4.
inline constexpr Single splitStaticCategory = 3.4;

/// The tax office has no cheaper zone.
inline constexpr Single lowestZonePrice = 50;

/// The `ownerExemption` that stands for the whole budget.
inline constexpr Single wholeBudgetExempt = 1;

/// One kind of study of the project.
struct StudyKindRow {
    Single kindBudget;
    Single studyFee;
    Single supervisionFee;
    /// 1 to 5 or `splitStaticCategory`; 0 for the topographical study.
    Single feeCategory;
    OutOfSeatClass studyOutOfSeatClass = OutOfSeatClass::Within40Km;
    OutOfSeatClass supervisionOutOfSeatClass = OutOfSeatClass::Within40Km;
    Single studyPercent;
    Single supervisionPercent;
    /// The cube root by which the fee formula divides.
    Single feeCubeRoot;
    Assignment engineerAssignment;

    double totalFee() const { return studyFee + supervisionFee; }
    bool hasFee() const { return totalFee() != 0; }
    bool operator==(const StudyKindRow&) const = default;
};

/// One kind of space of the building: its coefficient K, its area in m² and its budget.
struct SpaceUseRow {
    Single useCoefficient;
    Single useArea;
    Single useBudget;

    bool operator==(const SpaceUseRow&) const = default;
};

/// What a new study inherits: the settings, and choices that belong to the sitting and not to the work.
struct InheritedValues {
    /// ETA, the uniform starting price per m².
    Single startingPrice;
    /// TA, the regional starting price, and its divisor C in the zone test.
    Single regionalPrice;
    Single regionalPriceDivisor;
    /// μTZ, the mean zone price of the region.
    Single meanZonePrice;
    /// λ, the unit of the fee formulas.
    Single lambda;

    Single meanDayWage;
    Single class8DayWage;
    Single ikaPercent;
    Single giftStampPercent;
    Single advancePercent;
    /// The advance is counted in whole stamps, rounded up.
    bool wholeStampAdvance = false;
    Single minimumStampDuty;

    RunMode runMode = RunMode::Plain;
    bool colourScreen = false;
    /// Latin keys give Greek letters in the line editor.
    bool greekInputMode = false;

    /// The menu answer that a program hands over with, as typed.
    Text workText;

    /// The folder of the study archives: empty for the current one, else ending in a separator.
    Text archiveArea;
    /// The name of the active study archive, after "ARX-".
    Text archiveName;

    PermitFormTable<bool> printForm;
    int depositCopies = 0;
    int infoCopies = 0;
    int ikaTableCopies = 0;

    IkaCategoryTable<DayWageRow> dayWageTable;
    SubworkTable subworkTable;

    bool operator==(const InheritedValues&) const = default;
};

/// The current study, which every program finds as the one before left it. NewStudy sets what the
/// initialisers here do not.
struct StudyBlock : InheritedValues {
    StudyKindTable<StudyKindRow> studyKindTable;
    SpaceKindTable<SpaceUseRow> spaceUseTable;
    SpaceKindTable<Text> spaceUseNames;

    StudyKindRow& operator[](StudyKind kind) { return studyKindTable[kind]; }
    const StudyKindRow& operator[](StudyKind kind) const { return studyKindTable[kind]; }
    SpaceUseRow& operator[](SpaceKind kind) { return spaceUseTable[kind]; }
    const SpaceUseRow& operator[](SpaceKind kind) const { return spaceUseTable[kind]; }

    // The work
    BuildingKind buildingKind = BuildingKind::New;
    Single buildingKindFactor = 1;
    SpecialCase specialCase = SpecialCase::None;
    bool demolition = false;
    bool seismicCheck = true;
    bool specialFoundation = false;
    bool metalConstruction = false;
    bool otherBuildingOnPlot = false;

    // The budget
    /// In a change of use, the budget of the new use less that of the old.
    Single budget;
    /// Not 0 when the budget was given by area.
    Single areaBudget;
    /// Δ: the alterations of a change of use, or the modification of a study.
    Single modificationBudget;
    /// TZ, the tax office's price of the zone, and Kz, the coefficient that follows from it.
    Single zonePrice;
    Single zoneCoefficient = 0.75;
    /// The reduction to 0.60 for small dwellings.
    bool reductionApplies = false;

    // Areas, in m²
    Single basementArea;
    Single pilotisArea;
    Single halfSpaceArea;
    Single garageArea;
    Single builtCoverage;
    Single maxCoverage;
    /// The plot less `builtCoverage`.
    Single uncoveredArea;
    /// What the landscaping study counts: `uncoveredArea`, at most `maxCoverage`.
    Single openSpaceArea;

    // Fees
    Single oldUseArchitectFee;
    /// 1.2 while the architectural category is above 3.
    Single mechanicalFeeFactor = 1;
    /// The fees have been scaled up to the minimum of 5000 × λ.
    bool feesCapped = false;
    Single outOfSeatStudies;
    Single outOfSeatCount;
    Single outOfSeatFee;
    /// The category-4 quarter of a static study of `splitStaticCategory`.
    Single staticSplitRoot;
    Single staticSplitStudyPercent;
    Single staticSplitSupervisionPercent;

    // The fee for time programming and the quantity-survey documents
    Single programmingBase;
    Single programmingStudyFee;
    Single programmingSupervisionFee;
    Single programmingPerMille;
    Single documentsPerMille;
    bool programmingCancelled = false;

    // The topographic fee, outside or inside the town plan; areas in stremmata (1000 m²)
    Single topoOutsideArea;
    Single topoOutsidePoints;
    Single topoOutsideSurveyFee;
    Single topoOutsidePointsFee;
    NumberedTable<Single, 4> topoInsideAreas;
    NumberedTable<Single, 2> topoInsidePoints;
    NumberedTable<Single, 6> topoInsideFees;

    // Day-wages
    /// Computed from the areas, or typed with an analytic budget or the alterations of a change of use.
    Single workDayWages;
    Single additionalDayWages;
    /// For work not done on sides that touch existing buildings.
    Single dayWagesDeducted;
    /// A ground-floor dwelling without a concrete frame.
    bool subtractFifth = false;
    /// The frame, or the finishes of shops and offices, come from workshops of housed trades.
    bool housedTradesStructure = false;
    bool housedTradesFinishes = false;

    // Contributions
    bool municipalityDue = true;
    bool khDue = true;
    bool tsmedeOnSupervision = true;
    bool independentTsmede = false;
    Single khExemptBudget;
    Single khMunicipalityPercent;
    /// 0 for none, `wholeBudgetExempt`, or the exempt amount.
    Single ownerExemption;

    // Law 1337/83
    LegalUseCategory legalUseCategory = LegalUseCategory::Unset;
    LegalQuality legalQuality = LegalQuality::Unset;
    LegalOtherBuildings legalOtherBuildings = LegalOtherBuildings::Unset;
    /// In percent.
    Single legalCompletion;
    LegalDeclarationTime legalDeclarationTime = LegalDeclarationTime::Unset;
    LegalConstructionAge legalConstructionAge = LegalConstructionAge::Unset;
    Single legalVolumetricBudget;

    // The minimum construction cost
    int commonSpaceFaces = 1;
    bool singleDwelling = false;
    Single luxuryZonePrice;
    AnalysisGroup analysisGroup = AnalysisGroup::Unset;

    // The particulars of the work
    Text projectTitle;
    Text projectAddress;
    Text projectDistrict;
    Text projectMunicipality;
    Text buildingBlock;
    Text prefecture;
    Text planningOffice;
    Text projectPostcode;
    Text projectPoliceDept;
    Text protocolNumber;
    Text contributionFund;
    Text applicationDate;
    Text futureFloors = Text(noFutureFloors);
    static constexpr TextView noFutureFloors = u"-0-";
    EngineerNumber concreteEngineer = nobody;

    // The particulars of the owner
    Text ownerName;
    Text ownerStreet;
    Text ownerDistrict;
    Text ownerMunicipality;
    Text ownerPostcode;
    Text ownerPoliceDept;
    Text ikaOffice;
    Text ownerTaxNumber;
    Text ownerTaxOffice;
    Text ownerPhone;
    Text ownerIdNumber;
    Text ownerProfession;
    Text ownerFatherName;

    // The archive
    /// The slot of the active archive that holds this study, 0 for none.
    int archiveSlot = 0;
    Text noteLine1;
    Text noteLine2;
    /// A slot has places for these three. They mean nothing, and are saved as they were read.
    Single spareNumber;
    Single scratchFlag;
    Single budgetChangeRefused;

    /// The printer stops after every page for a change of paper.
    bool pausePerPage = false;

    bool operator==(const StudyBlock&) const = default;
};

/// Discards the study and begins a new one, which keeps the InheritedValues.
void NewStudy(StudyBlock& study);

/// Sets the coefficients K of the dwellings, shops, offices and auxiliary spaces from Kz.
void KindCoefficients(StudyBlock& study);

/// K of the auxiliary spaces: their own, or under the reduction half of Kz, as they are then priced.
Single AuxiliaryCoefficient(const StudyBlock& study);

double AreaOf(const StudyBlock& study, std::span<const SpaceKind> kinds);
double BudgetOf(const StudyBlock& study, std::span<const SpaceKind> kinds);
/// How many of these kinds have an area.
int CountWithArea(const StudyBlock& study, std::span<const SpaceKind> kinds);

inline bool HasShopsOrOffices(const StudyBlock& study) {
    return CountWithArea(study, shopAndOfficeKinds) > 0;
}

inline bool HasNonDwellingMainUse(const StudyBlock& study) {
    return HasShopsOrOffices(study) || CountWithArea(study, specialSpaceKinds) > 0;
}

inline SpecialUse SpecialUseOf(const StudyBlock& study, SpaceKind kind) {
    return SpecialUseNamed(study.spaceUseNames[kind]);
}

/// Whether a special row bears the name of this use, with an area or without.
bool HasSpecialUse(const StudyBlock& study, SpecialUse use);

/// As the screens and the archives write it.
TextView BuildingKindName(BuildingKind kind);
/// Sets the kind of work and its fee factor.
void SetBuildingKind(StudyBlock& study, BuildingKind kind);

void ClearLegalParameters(StudyBlock& study);

}  // namespace zu
