#pragma once

#include "core/lib/base/text.h"

namespace zu::forms {

/// A text on two lines. One that stays whole is all in `first`.
struct SplitText {
    Text first;
    Text second;

    bool isSplit() const { return !second.empty(); }
};

/// Breaks a text of more than 30 characters at its first blank from column 21 on.
SplitText SplitLongText(TextView text);

}  // namespace zu::forms
