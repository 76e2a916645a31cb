#pragma once

#include <compare>

namespace zu {

/// The number of an engineer in the engineers' file, from 1; 0 names nobody. The deletion of an engineer
/// renumbers every field of this type, so an ordinary number never passes for one: it becomes an engineer
/// only where a file or an answer is read.
class EngineerNumber {
public:
    constexpr EngineerNumber() = default;
    constexpr explicit EngineerNumber(int number) : number_(number) {}

    constexpr int value() const { return number_; }

    constexpr EngineerNumber& operator++() {
        ++number_;
        return *this;
    }
    constexpr auto operator<=>(const EngineerNumber&) const = default;

private:
    int number_ = 0;
};

inline constexpr EngineerNumber nobody;
inline constexpr EngineerNumber firstEngineer{1};

/// Who designs and who supervises one kind of study.
struct Assignment {
    EngineerNumber designer = nobody;
    EngineerNumber supervisor = nobody;

    /// The archives store an assignment as one number, 100 × designer + supervisor.
    static constexpr Assignment fromCode(int code) {
        if (code <= 0) return {};
        return {EngineerNumber(code / 100), EngineerNumber(code % 100)};
    }
    constexpr int code() const { return 100 * designer.value() + supervisor.value(); }

    constexpr bool namesAnybody() const { return designer != nobody || supervisor != nobody; }
    bool operator==(const Assignment&) const = default;
};

}  // namespace zu
