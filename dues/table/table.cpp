/*
 * Prints the requested copies of the day-wage tables, a page for each sheet, then closes the
 * printer channel and returns to the menu.
 */
#include "dues/table/table.h"

#include "dues/table/phases_sheet.h"
#include "dues/table/rates_sheet.h"

namespace zu::table {

Program TableMain(Office& office) {
    StudyBlock& study = office.study;
    PrintChannel& out = office.printChannel;
    // The count in the study itself runs down to 0, so a later run prints nothing until it is set
    // again.
    for (; study.ikaTableCopies > 0; --study.ikaTableCopies) {
        WriteRatesSheet(out, study);
        EndPrintPage(out);
        // Table 2 has no division into phases. The continue still counts the copy down.
        if (study.housedTradesStructure) continue;
        WritePhasesSheet(out, study);
        EndPrintPage(out);
    }
    out.close();
    return Program::Menu;
}

}  // namespace zu::table
