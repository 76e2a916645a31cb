#include "core/lib/study/exemptions.h"

namespace zu {

void SetKhExemptBudget(StudyBlock& study, Single amount) {
    study.khExemptBudget = amount;
    if (amount != 0) study.khDue = true;
}

void SetOwnerExemption(StudyBlock& study, Single exemption) {
    study.ownerExemption = exemption;
    if (exemption != 0) study.khExemptBudget = 0;
    if (exemption == wholeBudgetExempt) {
        study.municipalityDue = study.khDue = false;
        study.khMunicipalityPercent = 0;
    }
}

}  // namespace zu
