/*
 * Checks how a typed code assigns or removes an engineer. The whole part picks the kind of study,
 * the decimal .1 the design and .2 the supervision, no decimal means the duties that the work has,
 * and a minus sign removes. Successful codes are compared on the whole study, and refused ones
 * must leave it untouched.
 */
#include "permit/data/study_code.h"

#include "tests/support/office_test.h"

namespace zu::data {
namespace {

using enum SpecialCase;

struct Work {
    SpecialCase specialCase = None;
    bool demolition = false;
    Single modificationBudget;
};

constexpr Work ordinary;
constexpr Work demolition = {.demolition = true};

/// Engineer 15 designs and engineer 55 supervises everything.
StudyBlock AssignedStudy(const Work& work) {
    StudyBlock study = FreshStudy();
    study.specialCase = work.specialCase;
    study.demolition = work.demolition;
    study.modificationBudget = work.modificationBudget;
    study.concreteEngineer = EngineerNumber(15);
    // Two different numbers in every row make a change to the wrong row or the wrong duty visible.
    for (StudyKindRow& row : study.studyKindTable) row.engineerAssignment = Assigned(15, 55);
    return study;
}

TEST(StudyCode, GivesTheDutiesThatTheWorkHas) {
    // With engineer 3, code 2 gives both duties, 1.1 the design and 16.2 the supervision; 4.16
    // counts as 4.2. The work can narrow this: a demolition turns 1.1 into supervision, a change
    // of supervisor leaves the designer alone, and a survey turns 2.2 into design. A change of use
    // gives kind 1 both duties once there is a modification budget.
    const struct {
        Work work;
        Single code;
        int kind;
        Assignment expected;
    } cases[] = {
        {ordinary, 2, 2, Assigned(3, 3)},
        {ordinary, 1.1, 1, Assigned(3, 55)},
        {ordinary, 16.2, 16, Assigned(15, 3)},
        {ordinary, 4.16, 4, Assigned(15, 3)},
        {ordinary, -2, 2, Assigned(0, 0)},
        {ordinary, -2.2, 2, Assigned(15, 0)},
        {ordinary, 10, 10, Assigned(3, 55)},
        {ordinary, 15.7, 15, Assigned(3, 55)},
        {demolition, 1.1, 1, Assigned(15, 3)},
        {demolition, 1.2, 1, Assigned(15, 3)},
        {{ChangeOfSupervisor}, 3, 3, Assigned(15, 3)},
        {{ChangeOfSupervisor}, -10, 10, Assigned(15, 0)},
        {{Survey}, 2.2, 2, Assigned(3, 55)},
        {{Survey}, -3.2, 3, Assigned(0, 55)},
        {{LegalisationBefore1955}, 5, 5, Assigned(3, 55)},
        {{ChangeOfUse}, 1, 1, Assigned(3, 55)},
        {{ChangeOfUse, false, 900}, 1, 1, Assigned(3, 3)},
        {{ChangeOfUse, false, 900}, 2.2, 2, Assigned(3, 55)},
    };
    for (const auto& [work, code, kind, assignment] : cases) {
        SCOPED_TRACE(testing::Message() << "code " << code << ", case " << NumberOf(work.specialCase));
        StudyBlock study = AssignedStudy(work);
        // Copied before the call and altered in one row, so a change to any other compared field
        // fails the case.
        StudyBlock expected = study;
        expected[static_cast<StudyKind>(kind)].engineerAssignment = assignment;
        EXPECT_EQ(AssignByCode(study, code, EngineerNumber(3)), std::nullopt);
        EXPECT_TRUE(study == expected);
    }
}

TEST(StudyCode, SeventeenIsTheConcreteConstruction) {
    for (const Single code : {17.0, 17.1, -17.0, -17.1}) {
        StudyBlock study = AssignedStudy(ordinary);
        EXPECT_EQ(AssignByCode(study, code, EngineerNumber(4)), std::nullopt) << code;
        EXPECT_EQ(study.concreteEngineer, code > 0 ? EngineerNumber(4) : nobody) << code;
    }
}

TEST(StudyCode, ARefusedCodeChangesNothing) {
    using enum CodeRefusal;
    // The fraction is not rounded up into the next kind: 16.99 is malformed and not 17. A number
    // as large as -1e30 fits no int, so it has to be refused before it is converted to a kind.
    const struct {
        Work work;
        Single code;
        CodeRefusal refusal;
    } cases[] = {
        {ordinary, 0.5, Malformed},
        {ordinary, 1.3, Malformed},
        {ordinary, 16.99, Malformed},
        {ordinary, 17.2, Malformed},
        {ordinary, -1e30, Malformed},
        {demolition, -2, DemolitionIsOnlySupervised},
        {demolition, 17, DemolitionIsOnlySupervised},
        {{ChangeOfSupervisor}, 10.1, HeatingCostsAreNotSupervised},
        {{ChangeOfSupervisor}, 15, TopographyIsNotSupervised},
        {{Survey}, 3, SurveyHasNoSuchStudy},
        {{Survey}, 17, SurveyHasNoSuchStudy},
    };
    for (const auto& [work, code, refusal] : cases) {
        StudyBlock study = AssignedStudy(work);
        EXPECT_EQ(AssignByCode(study, code, EngineerNumber(3)), refusal) << code;
        EXPECT_TRUE(study == AssignedStudy(work)) << code;
    }
}

}  // namespace
}  // namespace zu::data
