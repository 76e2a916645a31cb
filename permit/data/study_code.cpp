/*
 * Decodes a typed study code and enters or removes an engineer in the study accordingly. Codes
 * that the kind of work rules out are refused first; then the whole part selects the concrete
 * engineer or a kind of study, and the decimal selects designer, supervisor or both, unless the
 * work leaves only one duty. Writing comes after the last check, so a refusal leaves the study as
 * it was.
 */
#include "permit/data/study_code.h"

#include <cmath>

namespace zu::data {
namespace {

/// The first decimal of a code.
enum class Duty { Both, Design, Supervision };

constexpr int concreteCode = 17;
// Kept as a Single like the typed code, so that 17.1 itself does not land above the limit through
// a difference in precision.
constexpr Single highestCode = 17.1;
constexpr Single highestDemolitionCode = 1.2;

std::optional<CodeRefusal> RefusalOf(const StudyBlock& study, Single code) {
    const double magnitude = std::abs(code);
    if (magnitude < 1 || magnitude > highestCode) return CodeRefusal::Malformed;
    if (study.demolition && magnitude > highestDemolitionCode) return CodeRefusal::DemolitionIsOnlySupervised;

    // The sign stays, so that a special case never stands in the way of a removal.
    const double kindNumber = std::floor(code);
    if (study.specialCase == SpecialCase::ChangeOfSupervisor) {
        if (kindNumber == NumberOf(StudyKind::HeatingCosts)) return CodeRefusal::HeatingCostsAreNotSupervised;
        if (kindNumber == NumberOf(StudyKind::Topographical)) return CodeRefusal::TopographyIsNotSupervised;
    }
    if (study.specialCase == SpecialCase::Survey && kindNumber > NumberOf(StudyKind::Static)) {
        return CodeRefusal::SurveyHasNoSuchStudy;
    }
    return std::nullopt;
}

/// Where the work has only a study or only a supervision of this kind, every code means that one.
std::optional<Duty> OnlyDutyOf(const StudyBlock& study, StudyKind kind) {
    const SpecialCase specialCase = study.specialCase;
    // A change of use with a modification budget lets its architectural study go on to the later
    // rules, so it can have a supervisor too.
    const bool hasAlterations = kind == StudyKind::Architectural && study.modificationBudget != 0;
    if (specialCase == SpecialCase::ChangeOfUse && !hasAlterations) return Duty::Design;
    if (study.demolition || specialCase == SpecialCase::ChangeOfSupervisor) return Duty::Supervision;
    if (specialCase == SpecialCase::Survey || specialCase == SpecialCase::LegalisationBefore1955) {
        return Duty::Design;
    }
    if (kind == StudyKind::HeatingCosts || kind == StudyKind::Topographical) return Duty::Design;
    return std::nullopt;
}

}  // namespace

std::optional<CodeRefusal> AssignByCode(StudyBlock& study, Single code, EngineerNumber engineer) {
    if (const auto refusal = RefusalOf(study, code)) return refusal;
    const EngineerNumber assignee = code < 0 ? nobody : engineer;
    const double magnitude = std::abs(code);
    const int number = static_cast<int>(magnitude);
    if (number == concreteCode) {
        study.concreteEngineer = assignee;
        return std::nullopt;
    }

    const auto kind = static_cast<StudyKind>(number);
    // The rounding absorbs the inexact decimal: 3.2 leaves about 0.2, which becomes 2,
    // Supervision. 3.3 becomes 3, beyond the enum, and is refused below unless OnlyDutyOf has
    // settled the duty.
    const auto typedDuty = static_cast<Duty>(RoundToUnit(10 * (magnitude - number)));
    const Duty duty = OnlyDutyOf(study, kind).value_or(typedDuty);
    if (duty > Duty::Supervision) return CodeRefusal::Malformed;
    Assignment& assignment = study[kind].engineerAssignment;
    if (duty != Duty::Supervision) assignment.designer = assignee;
    if (duty != Duty::Design) assignment.supervisor = assignee;
    return std::nullopt;
}

}  // namespace zu::data
