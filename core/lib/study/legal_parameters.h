#pragma once

#include "core/lib/study/study_block.h"

// The parameters of law 1337/83 in the words of their screen and of the fines sheet. One that is unset
// has no words.

namespace zu {

TextView InWords(LegalUseCategory category);
TextView InWords(LegalQuality quality);
TextView InWords(LegalOtherBuildings buildings);
TextView InWords(LegalConstructionAge age);
TextView InWords(LegalDeclarationTime time);

/// A building declared before 5-12-89 is valued by its volume, at the rates of that time.
inline bool IsValuedByVolume(const StudyBlock& study) {
    return study.legalDeclarationTime > LegalDeclarationTime::AfterDecember1989;
}

}  // namespace zu
