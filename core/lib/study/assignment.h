#pragma once

namespace zu {

/// The number of an engineer in the engineers' file, from 1.
using EngineerNumber = int;
inline constexpr EngineerNumber nobody = 0;

/// Who designs and who supervises one kind of study.
struct Assignment {
    EngineerNumber designer = nobody;
    EngineerNumber supervisor = nobody;

    /// The archives store an assignment as one number, 100 × designer + supervisor.
    static constexpr Assignment fromCode(int code) {
        return code > 0 ? Assignment{code / 100, code % 100} : Assignment{};
    }
    constexpr int code() const { return 100 * designer + supervisor; }

    constexpr bool namesAnybody() const { return designer != nobody || supervisor != nobody; }
    bool operator==(const Assignment&) const = default;
};

}  // namespace zu
