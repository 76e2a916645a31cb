#pragma once

#include <vector>

#include "core/lib/study/study_block.h"

namespace zu::fines {

/// A class of use of P.D. 267/1998, such as Β4, with its main spaces in m².
struct ClassArea {
    TextView name;
    Single area;
};

/// The lowest class has no subclasses.
inline constexpr TextView farmShedClass = u"Δ1";

/// The fines of an unauthorised building under P.D. 267/1998.
struct DecreeFines {
    /// The classes that have an area, in the order of the decree. The auxiliary spaces go with the first.
    std::vector<ClassArea> classes;
    Single auxiliaryArea;
    Single totalArea;

    /// In whole euro.
    Single conventionalValue;
    Single constructionFine;
    Single annualFine;
};

DecreeFines ComputeDecreeFines(const StudyBlock& study);

}  // namespace zu::fines
