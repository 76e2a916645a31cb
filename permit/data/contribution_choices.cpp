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
    if (percent == 0) return;
    study.municipalityDue = study.khDue = true;
    study.ownerExemption = 0;
}

bool SetKhExemptBudget(StudyBlock& study, Single amount) {
    if (amount != 0 && (amount < 0 || amount > study.budget)) return false;
    study.khExemptBudget = amount;
    if (amount != 0) study.khDue = true;
    return true;
}

bool SetOwnerExemption(StudyBlock& study, Single exemption) {
    if (exemption == wholeBudgetExempt) {
        study.municipalityDue = study.khDue = false;
        study.khMunicipalityPercent = study.khExemptBudget = 0;
    } else if (exemption != 0) {
        if (exemption < 1 || exemption > study.budget + study[StudyKind::Landscaping].kindBudget)
            return false;
        study.khExemptBudget = 0;
    }
    study.ownerExemption = exemption;
    return true;
}

}  // namespace zu::data
