#pragma once

#include "core/lib/base/single.h"
#include "core/lib/base/text.h"

namespace zu {

/// The shortest decimal form, of 7 significant digits at most: "12.5", "-3", ".2", "1.234568E+07".
Text BareNumber(Single value);

/// The plain number form: a blank or the minus sign, the digits of BareNumber, a blank.
Text PlainNumber(Single value);

/// The picture with its field ("###.##") replaced by the value: right-aligned, a half rounded away
/// from zero. A value too wide for the field is written whole.
Text Picture(TextView picture, Single value);

/// The plain number form, or the picture for an amount so large that the plain form has an exponent.
Text PlainOrPicture(TextView picture, Single value);

}  // namespace zu
