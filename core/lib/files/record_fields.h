#pragma once

#include <cstdint>

#include "core/lib/base/single.h"
#include "core/lib/base/text.h"
#include "platform/file.h"

// The fields of the data files: little-endian numbers, and texts of fixed width in code page 737.

namespace zu {

Bytes EncodeSingle(Single value);
/// From the first four bytes. A damaged file may hold an infinity or no number at all, hence no Single.
float DecodeFloat(BytesView bytes);

Bytes EncodeInteger(std::int16_t value);
/// From the first two bytes.
std::int16_t DecodeInteger(BytesView bytes);

/// Padded with blanks or cut to `width`.
Bytes EncodeText(TextView text, int width);
/// Without its padding. Control bytes read as blanks.
Text DecodeText(BytesView bytes);

}  // namespace zu
