#pragma once

#include "core/lib/study/assignment.h"

// Studies know engineers by number, and the deletion of an engineer moves the later ones down by one.

namespace zu {

constexpr EngineerNumber Renumbered(EngineerNumber number, EngineerNumber deleted) {
    if (number == deleted) return nobody;
    return number > deleted ? EngineerNumber(number.value() - 1) : number;
}

constexpr Assignment Renumbered(Assignment assignment, EngineerNumber deleted) {
    return {Renumbered(assignment.designer, deleted), Renumbered(assignment.supervisor, deleted)};
}

}  // namespace zu
