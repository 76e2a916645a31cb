#pragma once

#include "core/lib/base/text.h"
#include "platform/file.h"

namespace zu {

/// Whether code page 737, the Greek code page of the data files and the printer, has this character
/// and it is no control character.
bool IsPrintable(char16_t character);

/// A character that the code page lacks becomes "?".
Bytes ToCodePage737(TextView text);
Text FromCodePage737(BytesView bytes);

/// The same for code page 1253, in which word processors expect plain Greek text.
Bytes ToCodePage1253(TextView text);
Text FromCodePage1253(BytesView bytes);

}  // namespace zu
