#pragma once

#include "core/lib/office/office.h"

namespace zu::wages {

/// ZU-WAGES: brings the IKA day-wages up to date for the program that needs them.
Program WagesMain(Office& office);

}  // namespace zu::wages
