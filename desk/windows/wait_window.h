#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "desk/windows/window.h"

namespace zu::desk {

/// The busy pointer, for as long as this lives.
class BusyPointer {
public:
    BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer();
};

/// Asks for patience, under the busy pointer, for as long as it lives.
class WaitWindow : public Window {
public:
    /// While the work runs on the windows' own thread, they handle no events.
    enum class Windows { Still, Answering };

    WaitWindow(QWidget* owner, Lines lines, Windows windows = Windows::Still);

private:
    BusyPointer busy_;
};

/// Runs `work` on a thread of its own, while the windows go on answering but keep the user out. The wait
/// window stands once the work takes longer than a moment. Rethrows what the work throws. The work must end
/// by itself, since nothing can stop it.
void AwaitAside(QWidget* owner, Lines lines, const std::function<void()>& work);

/// As above; returns what `work` returns.
template <typename Work>
auto AwaitAside(QWidget* owner, Lines lines, Work work) -> decltype(work()) {
    if constexpr (std::is_void_v<decltype(work())>) {
        AwaitAside(owner, lines, std::function<void()>(std::move(work)));
    } else {
        std::optional<decltype(work())> result;
        AwaitAside(owner, lines, std::function<void()>([&] { result.emplace(work()); }));
        return std::move(*result);
    }
}

}  // namespace zu::desk
