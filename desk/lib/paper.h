#pragma once

#include "core/lib/base/text.h"

namespace zu::desk {

/// The paper codes of Windows, which the settings file keeps. It may hold others than these.
enum class Paper { PrintersOwn = 0, Letter = 1, A4 = 9 };

constexpr TextView PaperLabel(Paper paper) {
    switch (paper) {
    case Paper::A4: return u"  A4";
    case Paper::Letter: return u"11 in.";
    default: return u"";
    }
}

}  // namespace zu::desk
