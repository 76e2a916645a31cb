#pragma once

#include "core/lib/office/office.h"

namespace zu::data {

/// ZU-DATA: the particulars of a permit application, its engineers and the choice of its forms.
Program DataMain(Office& office);

}  // namespace zu::data
