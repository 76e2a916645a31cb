#include "core/legal/legal.h"

namespace zu::legal {

Program LegalMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::legal
