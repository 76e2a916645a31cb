#pragma once

#include "dues/cost/form_header.h"
#include "dues/cost/minimum_cost.h"

namespace zu::cost {

/// The initial table of the analysis into sub-works, up to its page end.
void SubworkCostTable(LineWriter& out, const StudyBlock& study, const FormEngineer& engineer,
                      const CostFigures& cost);

}  // namespace zu::cost
