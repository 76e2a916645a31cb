#pragma once

#include "core/lib/office/office.h"

namespace zu::intro {

/// ZU-INTRO: loads the settings, shows the start screen and begins a new study.
Program IntroMain(Office& office);

}  // namespace zu::intro
