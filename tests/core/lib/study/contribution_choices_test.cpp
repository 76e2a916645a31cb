/*
 * Checks how the choices about the municipality, KH, the owner's exemption and Tsmede change one
 * another in a study, and where the taxes menu and the forms menu part ways. Each row of a table
 * sets a starting state, applies one choice through one menu and compares the outcome. The
 * contribution rows compare all five fields at once, so a side effect on a neighbouring field
 * fails them too. Each run has a study of its own, and nothing passes from one to the next.
 */
#include "core/lib/study/contribution_choices.h"

#include <gmock/gmock.h>

#include <tuple>

namespace zu {
namespace {

// Municipality due, KH due, the budget exempt from KH, the municipality's share of KH, the owner's exemption.
using Choices = std::tuple<bool, bool, double, double, double>;

// The order of the tuple is also that of the brace lists in the table, so a change to it has to
// reach SetChoices, ChoicesOf and the rows together.
void SetChoices(StudyBlock& study, Choices choices) {
    std::tie(study.municipalityDue, study.khDue, study.khExemptBudget, study.khMunicipalityPercent,
             study.ownerExemption) = choices;
}

Choices ChoicesOf(const StudyBlock& study) {
    return {study.municipalityDue, study.khDue, study.khExemptBudget, study.khMunicipalityPercent,
            study.ownerExemption};
}

// An exemption of 1 stands for the whole budget, and 500 for a part. Turning on the municipality's
// contribution or a share ends the whole exemption in both menus, while a part survives on the
// taxes menu and drops to 0 on the forms menu.
TEST(ContributionChoices, FollowEachMenusRuleForTheOwnersExemption) {
    using Choice = void (*)(StudyBlock&, ContributionMenu);
    const struct {
        const char* name;
        Choices before;
        Choice choice;
        // Lifting an exemption differs too: the taxes menu turns both contributions on, the forms
        // menu leaves them as they were.
        Choices onTaxesMenu, onFormsMenu;
    } cases[] = {
        // clang-format off
        {"the municipality's on, with a part exemption", {false, true, 0, 0, 500}, SwitchMunicipality,
         {true, true, 0, 0, 500}, {true, true, 0, 0, 0}},
        {"the municipality's on, with the whole budget exempt", {false, false, 0, 0, 1}, SwitchMunicipality,
         {true, false, 0, 0, 0}, {true, false, 0, 0, 0}},
        {"the municipality's off ends the share", {true, true, 300, 40, 500}, SwitchMunicipality,
         {false, true, 300, 0, 500}, {false, true, 300, 0, 500}},
        {"KH on, with a part exemption", {true, false, 0, 0, 500}, SwitchKh,
         {true, true, 0, 0, 500}, {true, true, 0, 0, 0}},
        {"KH off ends the share and the part exempt from KH", {true, true, 300, 40, 0}, SwitchKh,
         {true, false, 0, 0, 0}, {true, false, 0, 0, 0}},
        {"a share", {false, false, 0, 0, 500}, [](StudyBlock& s, ContributionMenu m) { SetKhShare(s, 40, m); },
         {true, true, 0, 40, 500}, {true, true, 0, 40, 0}},
        {"a share, with the whole budget exempt", {false, false, 0, 0, 1},
         [](StudyBlock& s, ContributionMenu m) { SetKhShare(s, 40, m); },
         {true, true, 0, 40, 0}, {true, true, 0, 40, 0}},
        {"no share", {false, true, 0, 40, 500}, [](StudyBlock& s, ContributionMenu m) { SetKhShare(s, 0, m); },
         {false, true, 0, 0, 500}, {false, true, 0, 0, 500}},
        {"lifting the whole budget's exemption", {false, false, 0, 0, 1}, LiftOwnerExemption,
         {true, true, 0, 0, 0}, {false, false, 0, 0, 0}},
        {"lifting a part exemption", {false, true, 0, 0, 500}, LiftOwnerExemption,
         {true, true, 0, 0, 0}, {false, true, 0, 0, 0}},
        // clang-format on
    };
    for (const auto& [name, before, choice, onTaxesMenu, onFormsMenu] : cases) {
        for (const auto& [menu, expected] : {std::pair(ContributionMenu::Taxes, onTaxesMenu),
                                             std::pair(ContributionMenu::Forms, onFormsMenu)}) {
            StudyBlock study;
            SetChoices(study, before);
            choice(study, menu);
            EXPECT_EQ(ChoicesOf(study), expected)
                << name << (menu == ContributionMenu::Taxes ? ", taxes" : ", forms");
        }
    }
}

// Outside a demolition both menus toggle the flag. In a demolition the taxes menu returns false
// and leaves the flag alone, while the forms menu returns true and ends with it set, whatever it
// was before.
TEST(ContributionChoices, KeepTsmedeOnTheSupervisionOfADemolition) {
    const struct {
        bool demolition, before;
        ContributionMenu menu;
        bool taken, after;
    } cases[] = {
        {false, true, ContributionMenu::Taxes, true, false},
        {false, false, ContributionMenu::Taxes, true, true},
        {false, true, ContributionMenu::Forms, true, false},
        {false, false, ContributionMenu::Forms, true, true},
        {true, true, ContributionMenu::Taxes, false, true},
        {true, false, ContributionMenu::Taxes, false, false},
        {true, true, ContributionMenu::Forms, true, true},
        {true, false, ContributionMenu::Forms, true, true},
    };
    for (const auto& [demolition, before, menu, taken, after] : cases) {
        StudyBlock study;
        study.demolition = demolition;
        study.tsmedeOnSupervision = before;
        EXPECT_EQ(SwitchTsmedeOnSupervision(study, menu), taken);
        EXPECT_EQ(study.tsmedeOnSupervision, after) << demolition << before;
    }
}

}  // namespace
}  // namespace zu
