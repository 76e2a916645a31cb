#include "dues/cost/cost.h"

namespace zu::cost {

Program CostStart(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::cost
