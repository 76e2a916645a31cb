/*
 * Prints one page of fines, by law 1337/83 or by the decree as the study's special case decides,
 * and names the program to run next.
 */
#include "dues/fines/fines.h"

#include "dues/fines/decree_sheet.h"
#include "dues/fines/law_sheet.h"

namespace zu::fines {
namespace {

void WarnOfMissingArea(Console& console) {
    console.tone();
    console.clear();
    console.waitForEnter(u"ΔΕΝ ΕΧΕΤΕ ΔΩΣΕΙ ΤΟ ΕΜΒΑΔΟΝ ΤΟΥ ΚΤΗΡΙΟΥ  ");
}

void PrintLawFines(Office& office) {
    const auto fines = ComputeLawFines(office.study);
    // Without an area there is nothing to value: the user is warned and no page is printed, but
    // FinesMain carries on.
    if (!fines) return WarnOfMissingArea(office.console);
    WriteLawSheet(office.printChannel, office.study, *fines);
    EndPrintPage(office.printChannel);
}

void PrintDecreeFines(PrintChannel& out, const StudyBlock& study) {
    WriteDecreeSheet(out, study, ComputeDecreeFines(study));
    EndPrintPage(out);
}

}  // namespace

Program FinesMain(Office& office) {
    if (office.study.specialCase == SpecialCase::Law1337) {
        PrintLawFines(office);
    } else {
        PrintDecreeFines(office.printChannel, office.study);
    }
    // The channel stays open on the way to the table and is closed only before the menu.
    if (office.study.ikaTableCopies != 0) return Program::Table;
    office.printChannel.close();
    return Program::Menu;
}

}  // namespace zu::fines
