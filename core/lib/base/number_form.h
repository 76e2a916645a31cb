#pragma once

#include "core/lib/base/cents.h"
#include "core/lib/base/single.h"
#include "core/lib/base/text.h"

namespace zu {

/// The shortest decimal form, of 7 significant digits at most: "12.5", "-3", ".2", "1E-09"; from 10000000
/// on, all the digits: "12345678".
Text BareNumber(Single value);

/// The plain number form: a blank or the minus sign, the digits of BareNumber, a blank.
Text PlainNumber(Single value);
/// A total in the plain number form, with all its digits.
Text PlainNumber(Cents amount);

/// The picture with its field ("###.##") replaced by the value: right-aligned, a half rounded away
/// from zero. A value that fills the field is kept by a blank from the picture's text before it, unless
/// that is an "=" or a sign of multiplication; one too wide for the field is written whole, kept by a
/// blank from the picture's text on either side.
Text Picture(TextView picture, Single value);
/// The same for a total, from its exact cents.
Text Picture(TextView picture, Cents amount);

/// The label followed by the picture.
Text Picture(TextView label, TextView picture, Single value);
Text Picture(TextView label, TextView picture, Cents amount);

}  // namespace zu
