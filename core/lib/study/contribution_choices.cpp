/*
 * Applies one menu choice at a time to the contribution fields of the study block, in place. The
 * two switches share SwitchContribution, and whatever makes a contribution due goes through
 * EndExemptionFor, except the lifting of the exemption itself.
 */
#include "core/lib/study/contribution_choices.h"

namespace zu {
namespace {

/// A contribution that is due again ends the owner's exemptions that exclude it on this menu.
void EndExemptionFor(StudyBlock& study, ContributionMenu menu) {
    if (menu == ContributionMenu::Forms || study.ownerExemption == wholeBudgetExempt) {
        study.ownerExemption = 0;
    }
}

// `due` refers to a field of `study` itself. Switching off drops the KH share, which needs both
// contributions.
void SwitchContribution(StudyBlock& study, bool& due, ContributionMenu menu) {
    due = !due;
    if (due) {
        EndExemptionFor(study, menu);
    } else {
        study.khMunicipalityPercent = 0;
    }
}

}  // namespace

void SwitchMunicipality(StudyBlock& study, ContributionMenu menu) {
    SwitchContribution(study, study.municipalityDue, menu);
}

void SwitchKh(StudyBlock& study, ContributionMenu menu) {
    study.khExemptBudget = 0;
    SwitchContribution(study, study.khDue, menu);
}

bool SwitchTsmedeOnSupervision(StudyBlock& study, ContributionMenu menu) {
    if (!study.demolition) {
        study.tsmedeOnSupervision = !study.tsmedeOnSupervision;
    } else if (menu == ContributionMenu::Forms) {
        study.tsmedeOnSupervision = true;
    } else {
        return false;
    }
    return true;
}

void SetKhShare(StudyBlock& study, Single percent, ContributionMenu menu) {
    study.khMunicipalityPercent = percent;
    // Ending the share stops here, so both contributions and the owner's exemption stay as they
    // were.
    if (percent == 0) return;
    study.municipalityDue = study.khDue = true;
    EndExemptionFor(study, menu);
}

void LiftOwnerExemption(StudyBlock& study, ContributionMenu menu) {
    study.ownerExemption = 0;
    if (menu == ContributionMenu::Taxes) study.municipalityDue = study.khDue = true;
}

}  // namespace zu
