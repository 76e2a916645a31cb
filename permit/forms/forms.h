#pragma once

#include "core/lib/office/office.h"

namespace zu::forms {

/// ZU-FORMS: prints the chosen forms of a permit application.
Program FormsMain(Office& office);

}  // namespace zu::forms
