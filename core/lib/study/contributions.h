#pragma once

#include <algorithm>
#include <span>

#include "core/lib/study/study_block.h"

// The steps that the taxes sheet and the deposit note have in common. Each has its own brackets of KH
// and its own tests, and keeps those to itself.

namespace zu {

/// A survey, a modification within the same area and a change of supervisor build nothing new.
bool OwesOnBudget(const StudyBlock& study);

/// Only the first building on a plot enjoys the brackets of KH and the municipality's threshold.
bool PaysFlatKh(const StudyBlock& study);
bool PaysMunicipalityWithoutThreshold(const StudyBlock& study);

/// What is left of an amount once its exempt part is taken off. An exemption kept from an older archive, or
/// from before the budget fell, can be more than there is; then nothing is charged.
inline double LessExempt(double amount, double exempt) {
    return std::max(amount - exempt, 0.0);
}

/// The part of an amount that an exemption takes off, as a sheet shows it: an exemption that is more than
/// there is takes all of it, and no more.
inline double ExemptPart(double amount, double exempt) {
    return std::min(amount, exempt);
}

// The rates that the deposit note states in its text beside its figures.

inline constexpr Single flatKhPercent = 2;
/// The engineers' fund's share of the fees.
inline constexpr Single tsmedePercent = 3;
/// The Polytechnic's third of it: an engineer who pays the fund apart leaves only this on the note.
inline constexpr Single polytechnicPercent = 1;

/// The Technical Chamber's and the engineers' fund's per mille of the budget.
inline constexpr Single workTeePerMille = 0.25;
inline constexpr Single workTsmedePerMille = 1.5;

inline constexpr Single municipalityPercent = 0.5;

/// Of what goes to the Technical Chamber and the municipality.
inline constexpr Single publicFeePerMille = 5;

/// On what goes to the Technical Chamber and the engineers' fund.
inline constexpr Single stampDutyPercent = 2;
/// The duty of law 1041/80 on the budget.
inline constexpr Single budgetStampDutyPerMille = 2;
/// The farmers' insurance levy, on the two stamp duties.
inline constexpr Single ogaLevyPercent = 20;

/// Above `from` euro, KH is `base` euro and `percent` of the excess.
struct KhBracket {
    Single from;
    Single base;
    Single percent;
};

/// KH at the flat rate, unrounded, on the budget that neither exemption takes off.
Single FlatKh(const StudyBlock& study, Single budget);

/// The brackets of KH. They were set in drachmae (from 20000 to 200000 of budget, from 150 to 2150 of KH),
/// and these are their euro as the taxes sheet rounds them. The deposit note charges by the same brackets,
/// so that both print one figure.
inline constexpr KhBracket khBrackets[] = {{58.5, 0, 0.5}, {147, 0.44, 1}, {293, 1.9, 1.5}, {587, 6.31, 2}};

/// KH on the `charged` amount, unrounded, in the one of the rising `khBrackets` that `liable` falls into.
Single KhByBrackets(Single liable, Single charged, Single currencyRate);

/// What the owner pays on the budget.
struct BudgetContributions {
    Single khContribution;
    Single municipalityContribution;
    Single workTee;
    Single workTsmede;
};

/// The Technical Chamber's per mille of the budget that is not exempt, with its minimum where any is left.
Single WorkTee(const StudyBlock& study, Single taxableBudget);
/// The engineers' fund's per mille of the same.
Single WorkTsmede(const StudyBlock& study, Single taxableBudget);

/// The municipality's share of the budget that is not exempt, as a single, before it is rounded to the cent.
/// Of a first building it charges only what lies above the threshold, so a budget below it, or one that the
/// exemption takes below it, owes nothing.
Single MunicipalityBeforeRounding(const StudyBlock& study, Single taxableBudget);

/// Moves the municipality's share of KH over to it, and lets a wholly exempt owner off all four.
BudgetContributions AfterShareAndExemption(const StudyBlock& study, BudgetContributions owed);

/// Where the municipality takes 40 % of KH, it also collects its contribution itself.
bool PaysMunicipalityDirectly(const StudyBlock& study);

/// In the currency of the study.
double PublicFeeCap(const StudyBlock& study);
Single PublicFee(const StudyBlock& study, const BudgetContributions& owed);

/// The stamp duty on what goes to the Technical Chamber and the engineers' fund.
Single StampDuty(double teeAndTsmede);
Single BudgetStampDuty(const StudyBlock& study, Single taxableBudget);
/// The farmers' insurance levy on the two stamp duties.
Single OgaLevy(Single stampDuty, Single budgetStampDuty);

}  // namespace zu
