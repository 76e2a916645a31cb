#pragma once

#include "core/lib/study/study_block.h"

namespace zu {

/// In the order in which they are listed and printed.
inline constexpr auto allPermitForms = enumeratorsBetween<PermitForm::Application, PermitForm::FeeSummary>;

/// As the screens list it: filled with dots, so that all have one length.
TextView FormTitle(PermitForm form);

}  // namespace zu
