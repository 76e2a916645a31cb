#include "dues/table/table.h"

namespace zu::table {

Program DayWageTablesMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::table
