#pragma once

#include <cstring>

#include "platform/file.h"

namespace zu {

/// The bytes of a saved study, put together without the code under test. It begins as a slot in use with
/// nothing in it and none of the marks of later years. Records and their fields count from 1.
struct SlotBytes {
    SlotBytes() { number(15, 10, 9999); }

    SlotBytes& put(std::size_t record, std::size_t firstByte, BytesView content) {
        bytes.replace(48 * (record - 1) + firstByte - 1, content.size(), content);
        return *this;
    }

    SlotBytes& number(std::size_t record, std::size_t field, float value) {
        Bytes content(sizeof value, '\0');
        std::memcpy(content.data(), &value, sizeof value);
        return put(record, 4 * field - 3, content);
    }

    SlotBytes& assignment(std::size_t kind, int code) {
        return put(26, 2 * kind - 1, Bytes{static_cast<char>(code), static_cast<char>(code >> 8)});
    }

    SlotBytes& withEveryMark() { return number(17, 5, 1997).number(24, 10, 1616).put(26, 33, "HMER"); }

    Bytes bytes = Bytes(1920, '\0');
};

}  // namespace zu
