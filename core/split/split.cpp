#include "core/split/split.h"

namespace zu::split {

Program SplitStart(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::split
