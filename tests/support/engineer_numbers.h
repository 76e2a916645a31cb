#pragma once

#include <ostream>

#include "core/lib/study/assignment.h"

namespace zu {

/// An assignment as a test writes it, by the engineers' numbers; 0 is nobody.
constexpr Assignment Assigned(int designer, int supervisor) {
    return {EngineerNumber(designer), EngineerNumber(supervisor)};
}

inline void PrintTo(EngineerNumber number, std::ostream* out) {
    *out << number.value();
}

}  // namespace zu
