#pragma once

#include "core/lib/office/office.h"

namespace zu::legal {

/// ZU-LEGAL: the parameters of a legalisation under law 1337/83.
Program LegalMain(Office& office);

}  // namespace zu::legal
