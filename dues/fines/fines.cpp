#include "dues/fines/fines.h"

namespace zu::fines {

Program FinesMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::fines
