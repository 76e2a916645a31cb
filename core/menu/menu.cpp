#include "core/menu/menu.h"

namespace zu::menu {

Program MenuMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::menu
