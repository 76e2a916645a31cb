#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace zu {

/// The number by which the screens, the forms and the files know an enumerator.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int NumberOf(Enum value) {
    return static_cast<int>(value);
}

/// The enumerators from `First` to `Last`, in order.
template <auto First, decltype(First) Last>
inline constexpr auto enumeratorsBetween = [] {
    std::array<decltype(First), NumberOf(Last) - NumberOf(First) + 1> values{};
    int number = NumberOf(First);
    for (auto& value : values) value = static_cast<decltype(First)>(number++);
    return values;
}();

/// A table whose rows count from 1, as they do on the screens and the forms. `Key` is the enumeration
/// that names the rows, where they have names. A key out of range throws.
template <typename Row, std::size_t Count, typename Key = int>
struct NumberedTable {
    std::array<Row, Count> rows{};

    constexpr Row& operator[](Key key) { return rows.at(static_cast<std::size_t>(key) - 1); }
    constexpr const Row& operator[](Key key) const { return rows.at(static_cast<std::size_t>(key) - 1); }

    static constexpr int size() { return Count; }
    constexpr auto begin() { return rows.begin(); }
    constexpr auto begin() const { return rows.begin(); }
    constexpr auto end() { return rows.end(); }
    constexpr auto end() const { return rows.end(); }

    bool operator==(const NumberedTable&) const = default;
};

}  // namespace zu
