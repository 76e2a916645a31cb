/*
 * Sets up an office by typing scripted answers into the real programs, so that a benchmark can
 * start from a finished study; a run ends normally when the answers are used up at the central
 * menu.
 */
#include "bench/busy_office.h"

#include <stdexcept>

#include "suite/suite.h"
#include "tests/support/office_day.h"

namespace zu {

BusyOffice::BusyOffice() {
    NewStudy(office_.study);
    work(day::SetUpOffice());
}

void BusyOffice::fillArchive(int studies) const {
    // Copies what is there now, so calls multiply: 10 and then 10 again leave 100 times the first
    // content.
    const Bytes study = folder_.read("ARX-0");
    Bytes archive;
    for (int copy = 0; copy < studies; ++copy) archive += study;
    ReplaceFile(folder_ / "ARX-0", archive, Durability::OnDisk);
}

void BusyOffice::work(const Answers& answers) {
    terminal_.forget();
    terminal_.type(answers);
    try {
        RunPrograms(office_, Program::Menu);
    } catch (const InputEnded&) {
        if (IsCentralMenu(office_.console.frame())) return;
    }
    // Also reached when RunPrograms returns by itself, without asking for more input.
    throw std::runtime_error("the answers have gone astray:\n" + RowsOf(office_.console.frame()));
}

}  // namespace zu
