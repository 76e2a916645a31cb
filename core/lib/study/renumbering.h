#pragma once

#include "core/lib/study/study_block.h"

// Studies know engineers by number, and the deletion of an engineer moves the later ones down by one.

namespace zu {

constexpr EngineerNumber Renumbered(EngineerNumber number, EngineerNumber deleted) {
    if (number == deleted) return nobody;
    return number > deleted ? number - 1 : number;
}

constexpr Assignment Renumbered(Assignment assignment, EngineerNumber deleted) {
    return {Renumbered(assignment.designer, deleted), Renumbered(assignment.supervisor, deleted)};
}

inline void RenumberEngineers(StudyBlock& study, EngineerNumber deleted) {
    for (StudyKindRow& row : study.studyKindTable) {
        row.engineerAssignment = Renumbered(row.engineerAssignment, deleted);
    }
    study.concreteEngineer = Renumbered(study.concreteEngineer, deleted);
}

}  // namespace zu
