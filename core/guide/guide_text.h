#pragma once

#include <span>

#include "core/lib/base/text.h"

namespace zu::guide {

/// The user's manual, a line each. The front end's pages are laid out for its 487 lines.
std::span<const TextView> GuideText();

}  // namespace zu::guide
