#include "permit/data/data.h"

namespace zu::data {

Program DataMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::data
