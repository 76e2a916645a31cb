#include "dues/dues/dues.h"

namespace zu::dues {

Program DuesMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::dues
