/*
 * Checks how a study is laid out in the bytes of a slot, for reading and for saving. A slot has 40
 * records of 48 bytes; a record holds twelve floats, or texts side by side, or a mix of both.
 * TellTale builds a full slot whose contents name their places, and the tests read it through
 * Read, change single places of it, or save the study again and compare bytes. A bad figure either
 * reads as 0 or none, or makes the read refuse the whole slot, and the tests tell the two apart.
 */
#include "core/lib/files/study_slot.h"

#include <limits>

#include "core/lib/base/code_page.h"
#include "tests/support/office_test.h"
#include "tests/support/slot_bytes.h"

namespace zu {
namespace {

constexpr float noNumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// The slot is laid over a study at hand, and what a slot does not keep stays as it is in current.
// An empty result means that the slot was refused.
std::optional<StudyBlock> Read(const SlotBytes& slot, const StudyBlock& current = FreshStudy()) {
    return StudySlot(slot.bytes).readOver(current);
}

/// A slot in which each figure tells its place: 100 × record + number. A text tells it as "31b".
SlotBytes TellTale() {
    SlotBytes slot;
    // Record 18, number 11 thus holds 1811. The calls after the loops have to stay there, since
    // they write over places where such a number would be no flag, percentage or engineer.
    for (std::size_t record = 1; record <= 25; ++record) {
        for (std::size_t field = 1; field <= 12; ++field) {
            slot.number(record, field, static_cast<float>(100 * record + field));
        }
        // Numbers 5 and 6 are classes of distance, for which 105 and 106 would be out of range: 1
        // reads as To75Km and 3 as Beyond150Km.
        if (record <= 15 || record == 24) slot.number(record, 5, 1).number(record, 6, 3);
    }
    const std::pair<std::size_t, std::size_t> textsInRecord[] = {{22, 1}, {23, 1}, {29, 1}, {30, 1}, {31, 2},
                                                                 {32, 3}, {33, 3}, {34, 3}, {35, 1}, {36, 1},
                                                                 {37, 2}, {38, 3}, {39, 3}, {40, 3}};
    for (const auto& [record, count] : textsInRecord) {
        slot.put(record, 1, Bytes(48, ' '));
        for (std::size_t field = 0; field < count; ++field) {
            // Two texts start at bytes 1 and 25, three at 1, 17 and 33, so 31b lies at byte 25 of
            // record 31.
            slot.put(record, 1 + field * 48 / count, std::to_string(record) + "abc"[field]);
        }
    }
    for (std::size_t kind = 1; kind <= 16; ++kind) slot.assignment(kind, static_cast<int>(100 * kind + 99));
    slot.number(15, 10, 9999).number(15, 11, 35).number(16, 1, 0).number(19, 12, 7).withEveryMark();
    // The flags kept as figures are 0 for a no, except the one at record 17, number 8, which is 1
    // for a no and 2 for a yes.
    slot.number(17, 6, 0).number(17, 7, 0).number(17, 8, 1).number(19, 8, 0).number(26, 10, 2610);
    slot.number(24, 11, 0).number(24, 12, 0).number(25, 5, 0).number(25, 9, 0).number(25, 10, 0);
    // Record 20 mixes answers of 4 bytes with figures. The answers fill bytes 1 to 12 and 21 to
    // 40; numbers 4, 5 and 11 lie at bytes 13 to 20 and 41 to 44 and must keep their telltale
    // values, so these texts may not grow.
    slot.put(20, 1, "OXI OXI OXI ").put(20, 21, "OXI OXI OXI OXI OXI ").put(20, 45, "2   ");
    slot.put(21, 1, "\x8F\x90\x8E\x91\x87\x86\x89\x86" + Bytes(40, ' '));
    return slot.put(27, 1, Bytes(24, 'a') + Bytes(24, ' ')).put(28, 1, Bytes(24, 'c') + Bytes(24, 'd'));
}

TEST(StudySlot, FindsEveryFigureInItsPlace) {
    const StudyBlock s = Read(TellTale()).value();
    // The figures of a run must be listed in the order of the slot: eleven of them from 1602 end
    // at 1612.
    const auto expectRun = [](int place, std::initializer_list<Single> figures) {
        for (const Single figure : figures) EXPECT_EQ(figure, place++);
    };

    for (const StudyKind kind : allStudyKinds) {
        // FuelGas has its row in record 24, the other kinds in the record of their own number.
        const int record = kind == StudyKind::FuelGas ? 2400 : 100 * NumberOf(kind);
        expectRun(record + 1,
                  {s[kind].kindBudget, s[kind].studyFee, s[kind].supervisionFee, s[kind].feeCategory});
        expectRun(record + 7, {s[kind].studyPercent, s[kind].supervisionPercent, s[kind].feeCubeRoot});
        EXPECT_EQ(s[kind].studyOutOfSeatClass, OutOfSeatClass::To75Km);
        EXPECT_EQ(s[kind].supervisionOutOfSeatClass, OutOfSeatClass::Beyond150Km);
        EXPECT_EQ(s[kind].engineerAssignment, Assigned(NumberOf(kind), 99));
    }
    for (const SpaceKind kind : allSpaceKinds) {
        expectRun(100 * NumberOf(kind) + 10, {s[kind].useCoefficient, s[kind].useArea, s[kind].useBudget});
    }
    expectRun(1512, {s.ownerExemption});
    expectRun(1602, {s.startingPrice, s.regionalPrice, s.regionalPriceDivisor, s.lambda, s.zonePrice,
                     s.zoneCoefficient, s.modificationBudget, s.buildingKindFactor, s.outOfSeatCount,
                     s.outOfSeatFee, s.mechanicalFeeFactor});
    expectRun(1701, {s.programmingStudyFee, s.programmingSupervisionFee, s.programmingPerMille,
                     s.documentsPerMille});
    expectRun(1709, {s.budget, s.areaBudget, s.programmingBase, s.staticSplitRoot});
    expectRun(1801, {s.staticSplitStudyPercent, s.staticSplitSupervisionPercent, s.topoOutsideSurveyFee,
                     s.topoOutsidePointsFee});
    for (int item = 1; item <= 6; ++item) expectRun(1804 + item, {s.topoInsideFees[item]});
    expectRun(1811, {s.topoOutsideArea, s.topoOutsidePoints});
    for (int item = 1; item <= 4; ++item) expectRun(1900 + item, {s.topoInsideAreas[item]});
    expectRun(1905, {s.topoInsidePoints[1], s.topoInsidePoints[2], s.scratchFlag});
    expectRun(1909, {s.budgetChangeRefused, s.outOfSeatStudies, s.spareNumber});
    expectRun(2004, {s.khExemptBudget, s.openSpaceArea});
    expectRun(2011, {s.oldUseArchitectFee});
    expectRun(2501, {s.basementArea, s.pilotisArea, s.halfSpaceArea, s.garageArea});
    expectRun(2506, {s.uncoveredArea, s.builtCoverage, s.maxCoverage});
    expectRun(2511, {s.dayWagesDeducted, s.additionalDayWages});
    expectRun(2610, {s.workDayWages});
    EXPECT_EQ(s.khMunicipalityPercent, 35);
    EXPECT_EQ(s.concreteEngineer, EngineerNumber(7));
}

TEST(StudySlot, FindsEveryTextInItsPlace) {
    const StudyBlock s = Read(TellTale()).value();
    // Joined in the order of the slot, the texts spell out their places, so two swapped fields
    // show at once.
    Text all;
    for (const Text& text :
         {s.noteLine1,        s.noteLine2,           s.projectTitle,      s.projectAddress,
          s.projectDistrict,  s.projectMunicipality, s.buildingBlock,     s.prefecture,
          s.planningOffice,   s.projectPostcode,     s.projectPoliceDept, s.protocolNumber,
          s.contributionFund, s.applicationDate,     s.futureFloors,      s.ownerName,
          s.ownerStreet,      s.ownerDistrict,       s.ownerMunicipality, s.ownerPostcode,
          s.ownerPoliceDept,  s.ikaOffice,           s.ownerTaxNumber,    s.ownerTaxOffice,
          s.ownerPhone,       s.ownerIdNumber,       s.ownerProfession,   s.ownerFatherName}) {
        all += text;
    }

    EXPECT_EQ(all, u"22a23a29a30a31a31b32a32b32c33a33b33c34a34b34c35a36a37a37b38a38b38c39a39b39c40a40b40c");
    // A name that fills its 24 characters and is not a listed one comes back with three dots, as
    // its end may be lost.
    EXPECT_EQ(s.spaceUseNames[SpaceKind::Special1], Repeated(u'a', 24) + u"...");
    EXPECT_EQ(s.spaceUseNames[SpaceKind::Special2], u"");
    EXPECT_EQ(s.spaceUseNames[SpaceKind::Special4], Repeated(u'd', 24) + u"...");
    EXPECT_EQ(s.buildingKind, BuildingKind::Addition);
    EXPECT_EQ(s.specialCase, SpecialCase::ChangeOfUse);
}

TEST(StudySlot, GivesTheScreensTheWidthThatEachTextKeepsWhole) {
    // A record of 48 bytes holds one, two or three texts.
    const std::pair<Text StudyBlock::*, int> widths[] = {
        {&StudyBlock::noteLine2, 48},         {&StudyBlock::projectTitle, 48},
        {&StudyBlock::ownerMunicipality, 24}, {&StudyBlock::projectDistrict, 24},
        {&StudyBlock::buildingBlock, 16},     {&StudyBlock::ownerTaxNumber, 16},
        {&StudyBlock::futureFloors, 16},      {&StudyBlock::ownerFatherName, 16}};
    for (const auto& [field, width] : widths) {
        // The width is 48 divided by the number of texts in the record. Ω takes one byte in code
        // page 737, so a text of that many letters must come back whole.
        EXPECT_EQ(WidthOf(field), width);
        StudyBlock study = FreshStudy();
        study.*field = Repeated(u'Ω', WidthOf(field));
        EXPECT_EQ(StudySlot(StudySlot(study).bytes()).readOver(FreshStudy()).value().*field, study.*field);
    }
}

TEST(StudySlot, GivesBackTheWholeNameOfEverySpecialBuildingThatItKeepsOnly24CharactersOf) {
    StudyBlock study = FreshStudy();
    for (const TextView listed : specialBuildingNames) {
        // Special3 has the first half of record 28, hence the offset 48 × 27. Only 24 of the 27
        // characters are stored, and the other three have to come from the list of names.
        study.spaceUseNames[SpaceKind::Special3] = Left(listed, 27);
        const Bytes bytes(StudySlot(study).bytes());
        EXPECT_EQ(bytes.substr(48 * 27, 24), ToCodePage737(Left(listed, 24)));
        EXPECT_EQ(StudySlot(bytes).readOver(FreshStudy())->spaceUseNames[SpaceKind::Special3],
                  Left(listed, 27));
    }
    // The stored part ends at character 24, just before the closing bracket; the bracket and the
    // two dots are supplied on reading.
    study.spaceUseNames[SpaceKind::Special3] = Left(specialBuildingNames[29], 27);
    EXPECT_EQ(StudySlot(StudySlot(study).bytes()).readOver(FreshStudy())->spaceUseNames[SpaceKind::Special3],
              u"Αποθήκες (πλην αγροτικών)..");
}

TEST(StudySlot, SavesWhatItReadByteForByteWhicheverFlagIsSet) {
    // TellTale has all these flags off, so each case turns on a single one and a flag saved in the
    // wrong place changes the bytes.
    const std::pair<bool StudyBlock::*, SlotBytes> cases[] = {
        {&StudyBlock::housedTradesFinishes, TellTale().number(17, 6, 1)},
        {&StudyBlock::programmingCancelled, TellTale().number(17, 7, 1)},
        {&StudyBlock::housedTradesStructure, TellTale().number(17, 8, 2)},
        {&StudyBlock::feesCapped, TellTale().number(19, 8, 1)},
        {&StudyBlock::reductionApplies, TellTale().put(20, 1, "NAI")},
        {&StudyBlock::specialFoundation, TellTale().put(20, 5, "NAI")},
        {&StudyBlock::seismicCheck, TellTale().put(20, 9, "NAI")},
        {&StudyBlock::municipalityDue, TellTale().put(20, 21, "NAI")},
        {&StudyBlock::khDue, TellTale().put(20, 25, "NAI")},
        {&StudyBlock::tsmedeOnSupervision, TellTale().put(20, 29, "NAI")},
        {&StudyBlock::otherBuildingOnPlot, TellTale().put(20, 33, "NAI")},
        {&StudyBlock::demolition, TellTale().put(20, 37, "NAI")},
        {&StudyBlock::metalConstruction, TellTale().number(25, 5, 1)},
        {&StudyBlock::subtractFifth, TellTale().number(25, 10, 1)},
    };
    for (const auto& [flag, slot] : cases) {
        const StudyBlock study = Read(slot).value();
        EXPECT_TRUE(study.*flag);
        EXPECT_EQ(StudySlot(study).bytes(), slot.bytes);
    }
}

TEST(StudySlot, TakesSomeFiguresOnlyWithinTheirBounds) {
    // Each pair is a stored figure and what it reads as. A percentage of 100 passes and 150 does
    // not; for the amounts 0.5 is too small, 2e10 too large, and 1e10 passes, which a float holds
    // exactly. What is out of bounds reads as 0 without the slot being refused, even a NaN. The
    // exemption of 3111 is one more than 1709 + 1401 and still comes through whole.
    const struct {
        Single StudyBlock::*field;
        std::size_t record, number;
        std::vector<std::pair<float, double>> storedAndRead;
    } cases[] = {
        {&StudyBlock::khMunicipalityPercent,
         15,
         11,
         {{1, 40}, {0.5f, 0}, {100, 100}, {150, 0}, {infinity, 0}}},
        // The budget is 1709 and that of the landscaping 1401: an exemption that a budget has since fallen
        // below stays with the study.
        {&StudyBlock::ownerExemption,
         15,
         12,
         {{1, 1}, {0.5f, 0}, {10.5f, 10.5}, {3111, 3111}, {1e10f, 1e10}, {2e10f, 0}, {noNumber, 0}}},
        {&StudyBlock::oldUseArchitectFee, 20, 11, {{0.5f, 0}, {1e10f, 1e10}, {2e10f, 0}}},
    };
    for (const auto& [field, record, number, storedAndRead] : cases) {
        for (const auto& [stored, read] : storedAndRead) {
            EXPECT_EQ(Read(TellTale().number(record, number, stored)).value().*field, read) << stored;
        }
    }
    // This fee goes with special case 2, ChangeOfUse; under case 7 the stored 2011 is not taken.
    EXPECT_EQ(Read(TellTale().put(20, 45, "7"))->oldUseArchitectFee, 0);
}

TEST(StudySlot, ReadsWhatWouldIndexBeyondATableAsNone) {
    // Class 4 is one past Beyond150Km. 1e30 and -1e30 fit no int, and C++ leaves such a conversion
    // undefined, so the range has to be checked on the float.
    SlotBytes slot = TellTale().number(1, 5, 4).number(1, 6, -1e30f).number(19, 12, 1e30f).assignment(1, -5);
    const StudyBlock study = Read(slot.put(20, 45, "12").put(21, 1, "?")).value();

    EXPECT_EQ(study[StudyKind::Architectural].studyOutOfSeatClass, OutOfSeatClass::Within40Km);
    EXPECT_EQ(study[StudyKind::Architectural].supervisionOutOfSeatClass, OutOfSeatClass::Within40Km);
    EXPECT_EQ(study[StudyKind::Architectural].engineerAssignment, Assignment{});
    EXPECT_EQ(study.concreteEngineer, nobody);
    EXPECT_EQ(study.specialCase, SpecialCase::None);
    EXPECT_EQ(study.buildingKind, BuildingKind::New);
}

TEST(StudySlot, ABlankFlagIsANoButLetsNoContributionOff) {
    // Unanswered, the three contributions count as due, while the questions about the building
    // read as no.
    const StudyBlock study = Read(SlotBytes()).value();
    EXPECT_TRUE(study.municipalityDue && study.khDue && study.tsmedeOnSupervision);
    EXPECT_FALSE(study.demolition || study.seismicCheck || study.otherBuildingOnPlot);
}

TEST(StudySlot, IgnoresThePlacesThatAnOlderSlotNeverSet) {
    // The 0xFF bytes wipe out record 24 and the end of record 26, and the NaNs below stand for
    // leftovers in places never set. The read has to pass over them, although a NaN at record 17,
    // number 6 is enough to refuse an otherwise whole TellTale.
    SlotBytes slot = TellTale().put(24, 1, Bytes(48, '\xFF')).put(26, 33, Bytes(16, '\xFF')).put(20, 45, "7");
    const std::pair<std::size_t, std::size_t> unset[] = {{16, 1}, {17, 5}, {17, 6},  {20, 11},
                                                         {25, 7}, {25, 9}, {25, 10}, {25, 11}};
    for (const auto& [record, number] : unset) slot.number(record, number, noNumber);
    // Both flags are on in the study at hand, so the no expected for them shows that the read
    // resets them and does not keep the old answer.
    StudyBlock current = Read(TellTale().number(17, 6, 1).number(25, 10, 1)).value();
    current.commonSpaceFaces = 3;

    const StudyBlock study = Read(slot, current).value();

    // With record 24 wiped out, the budget of FuelGas comes from record 8, number 1, hence 801.
    EXPECT_EQ(study[StudyKind::FuelGas], (StudyKindRow{.kindBudget = 801, .feeCategory = 2}));
    EXPECT_FALSE(study.housedTradesFinishes || study.subtractFifth);
    EXPECT_EQ(study.dayWagesDeducted, 0);
    EXPECT_EQ(study.workDayWages, 0);
    EXPECT_EQ(study.additionalDayWages, 2512);
    EXPECT_EQ(study.commonSpaceFaces, 3);
}

TEST(StudySlot, RefusesFiguresThatAreCutOffOrNoNumbers) {
    // One place each for a budget, a class, a flag, an engineer, the row in record 24 and the last
    // record with figures.
    const std::pair<std::size_t, std::size_t> places[] = {{1, 1},   {2, 5},  {17, 6},
                                                          {19, 12}, {24, 2}, {26, 10}};
    for (const auto& [record, number] : places) {
        for (const float value : {noNumber, -infinity}) {
            EXPECT_FALSE(Read(TellTale().number(record, number, value))) << record << ", " << number;
        }
    }
    // The figures end with record 26, at byte 1248. One byte less refuses the study; exactly that
    // many are enough, and the owner's name, from record 35, is then empty.
    EXPECT_FALSE(StudySlot(TellTale().bytes.substr(0, 26 * 48 - 1)).readOver({}));
    EXPECT_EQ(StudySlot(TellTale().bytes.substr(0, 26 * 48)).readOver({}).value().ownerName, u"");
}

TEST(StudySlot, ADeletionRenumbersEveryEngineerOfTheStudyAndNothingElse) {
    // Figures in every place, and plain numbers that look like engineers.
    StudyBlock before = Read(TellTale()).value();
    // Plain counts that happen to equal an engineer's number: a renumbering that went by value and
    // not by place would turn them into 4.
    before.outOfSeatCount = before.outOfSeatStudies = before.spareNumber = 5;
    for (StudyKindRow& row : before.studyKindTable) row.engineerAssignment = Assigned(3, 5);
    before.concreteEngineer = EngineerNumber(5);

    StudyBlock expected = before;
    // Engineer 3 is gone and 5 moves down to 4, so the pair 3 and 5 becomes nobody and 4.
    for (StudyKindRow& row : expected.studyKindTable) row.engineerAssignment = Assigned(0, 4);
    expected.concreteEngineer = EngineerNumber(4);

    StudyBlock atHand = before;
    RenumberEngineers(atHand, EngineerNumber(3));
    EXPECT_TRUE(atHand == expected);

    StudySlot stored(before);
    // The change made directly on the bytes must give the same slot as saving the changed study,
    // or a study at hand and its stored copy would name different engineers.
    stored.renumberEngineers(EngineerNumber(3));
    EXPECT_EQ(stored.bytes(), StudySlot(expected).bytes());
}

}  // namespace
}  // namespace zu
