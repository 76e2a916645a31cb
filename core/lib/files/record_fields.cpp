/*
 * Converts values to and from stored bytes: numbers go through an unsigned type of their own width
 * and are shifted byte by byte, so the result does not depend on the machine's byte order.
 */
#include "core/lib/files/record_fields.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "core/lib/base/code_page.h"

namespace zu {
namespace {

template <typename Unsigned>
Bytes LittleEndian(Unsigned bits) {
    Bytes bytes;
    for (std::size_t place = 0; place < sizeof bits; ++place) bytes += static_cast<char>(bits >> 8 * place);
    return bytes;
}

template <typename Unsigned>
Unsigned FromLittleEndian(BytesView bytes) {
    std::uint32_t bits = 0;
    for (std::size_t place = 0; place < sizeof(Unsigned); ++place) {
        // The cast to unsigned char keeps a byte such as 0xFE from being sign-extended over the
        // higher bits: FE FF gives 0xFFFE, which DecodeInteger returns as -2.
        bits |= std::uint32_t{static_cast<unsigned char>(bytes.at(place))} << 8 * place;
    }
    return static_cast<Unsigned>(bits);
}

}  // namespace

Bytes EncodeSingle(Single value) {
    return LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

float DecodeFloat(BytesView bytes) {
    return std::bit_cast<float>(FromLittleEndian<std::uint32_t>(bytes));
}

Bytes EncodeInteger(std::int16_t value) {
    return LittleEndian(static_cast<std::uint16_t>(value));
}

std::int16_t DecodeInteger(BytesView bytes) {
    return static_cast<std::int16_t>(FromLittleEndian<std::uint16_t>(bytes));
}

Bytes EncodeText(TextView text, int width) {
    return ToCodePage737(Fitted(text, width));
}

Text DecodeText(BytesView bytes) {
    Text text = FromCodePage737(bytes);
    // Blanking comes before trimming, so that control bytes at the end go away with the padding.
    std::ranges::replace_if(text, std::not_fn(IsPrintable), u' ');
    return Trimmed(text);
}

}  // namespace zu
