/*
 * Switches the contributions and keeps one rule between them: a KH share for the municipality
 * above zero needs both contributions due. Switching either off therefore clears the share, and
 * setting a share switches both on.
 */
#include "permit/data/contribution_choices.h"

namespace zu::data {
namespace {

void SwitchContribution(StudyBlock& study, bool& due) {
    due = !due;
    if (due) {
        study.ownerExemption = 0;
    } else {
        study.khMunicipalityPercent = 0;
    }
}

}  // namespace

void SwitchMunicipality(StudyBlock& study) {
    SwitchContribution(study, study.municipalityDue);
}

void SwitchKh(StudyBlock& study) {
    study.khExemptBudget = 0;
    SwitchContribution(study, study.khDue);
}

void SwitchTsmedeOnSupervision(StudyBlock& study) {
    study.tsmedeOnSupervision = !study.tsmedeOnSupervision || study.demolition;
}

void SetKhShare(StudyBlock& study, Single percent) {
    study.khMunicipalityPercent = percent;
    // A share of 0 leaves both contributions and the exemption as they were.
    if (percent == 0) return;
    study.municipalityDue = study.khDue = true;
    study.ownerExemption = 0;
}

}  // namespace zu::data
