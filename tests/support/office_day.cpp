/*
 * Builds the lines that a test types to take the office program through a day's work. Nothing is
 * typed here: each step returns its answers, and the terminal's type adds an Enter to every one,
 * so an empty string is a bare Enter. Joined strings the steps together in order, and each step
 * relies on the one before having ended at the central menu.
 */
#include "tests/support/office_day.h"

namespace zu {

Answers Joined(std::initializer_list<Answers> parts) {
    Answers all;
    for (const Answers& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool IsCentralMenu(const Frame& frame) {
    return RowOf(frame, 1).find("Κ Ε Ν Τ Ρ Ι Κ Ο") != std::string::npos;
}

namespace day {

Answers KeepSettings() {
    return Joined(
        {{"1", "118", "1"},
         {"2", "97", "1"},
         {"4", "0.23", "1"},
         {"17", "1", "6", "6", "1", "50", "2", "40", "3", "16.5", "4", "1.5", "5", "20", "", "1", ""}});
}

Answers AddEngineer(const std::string& surname, const std::string& firstName) {
    // Answers(14) makes fourteen empty answers, which are fourteen bare Enters.
    return Joined({{"22", "3", surname, firstName, "ΝΙΚΟΛΑΟΣ", "ΠΟΛΙΤΙΚΟΣ ΜΗΧΑΝΙΚΟΣ", "ΣΤΑΔΙΟΥ 10"},
                   Answers(14),
                   {"1", "", "5"}});
}

Answers DescribeBuilding() {
    return Joined({{"13", "2", "240", "7", "80", "9", "60", "", "", "30", "10", "26", "50", "0", ""},
                   {"15", "1", "2", "3", "5", "7", ""}});
}

Answers GiveParticulars() {
    return Joined({{"11", "1", "1", "ΚΑΤΟΙΚΙΕΣ ΚΑΙ ΚΑΤΑΣΤΗΜΑ", "", "2", "1", "ΕΛΕΝΗ ΓΕΩΡΓΙΟΥ", ""},
                   {"3", "1", "1", "3", "", "2", "2", "17", "", "3", "5", "7", "", "", "5"}});
}

Answers KeepCostTables() {
    return Joined(
        {{"11.1", "6", "1", "400", "3", "350", "5", "150", "", "1"}, {"", "1", "2", "1000", "", "1", "6"}});
}

Answers PrintEverything() {
    return Joined(
        {{"16", "5", "16", "5.1", "18", "5"}, {"11.1", "", "1", "", "5.1", "5"}, {"11", "4", "8", "18", ""}});
}

Answers SaveNewStudy() {
    return {"21", "4", "", "8"};
}

// The engineers come before GiveParticulars, which shares the studies among them; saving comes
// last, to take in all the rest.
Answers SetUpOffice() {
    return Joined({KeepSettings(), AddEngineer("ΑΛΕΞΙΟΥ", "ΜΑΡΙΑ"), AddEngineer("ΒΛΑΧΟΣ", "ΠΕΤΡΟΣ"),
                   AddEngineer("ΔΗΜΟΥ", "ΑΝΝΑ"), DescribeBuilding(), GiveParticulars(), KeepCostTables(),
                   SaveNewStudy()});
}

}  // namespace day

}  // namespace zu
