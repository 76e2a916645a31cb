#include "core/wages/wages.h"

namespace zu::wages {

Program WagesMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::wages
