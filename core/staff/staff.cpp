#include "core/staff/staff.h"

namespace zu::staff {

Program StaffMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::staff
