#pragma once

#include "core/lib/office/office.h"
#include "dues/cost/building.h"
#include "dues/cost/form_header.h"

namespace zu::cost {

/// What the print menu settles. It is forgotten when the program ends.
struct PrintOrder {
    FormEngineer engineer;
    int costFormCopies = 1;
};

/// Prints each copy whole: the forms of the building, then the sub-work page.
void MinimumCostForms(Office& office, const StartingCosts& startingCosts, const PrintOrder& order);

}  // namespace zu::cost
