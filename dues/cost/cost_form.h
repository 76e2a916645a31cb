#pragma once

#include "dues/cost/form_header.h"
#include "dues/cost/minimum_cost.h"

namespace zu::cost {

/// What one form shows.
struct FormContent {
    const StudyBlock& study;
    const FormEngineer& engineer;
    const BuildingFigures& building;
    const FormFigures& figures;
};

/// Form Α, Β, Γ, Δ or Ε-ΣΤ, as the category of the figures requires, up to its page end.
void CostForm(LineWriter& out, const FormContent& form);

}  // namespace zu::cost
