#include "core/guide/guide.h"

namespace zu::guide {

Program GuideMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::guide
