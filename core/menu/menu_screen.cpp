/*
 * Draws the central menu from the study, which it reads and does not change. Rows follow one
 * another from the cursor, so the order of the calls is the layout: heading with budgets,
 * parameters with their present values, then the budget items and the rest. The run mode decides
 * which notes stand beside the items. The item numbers are plain text here and have to agree with
 * the answers that the menu loop accepts.
 */
#include "core/menu/menu_screen.h"

namespace zu::menu {
namespace {

// Indexed by SpecialCase, so the texts must keep the order of its enumerators. The seventh, OXI,
// means "no" and matches answer 7 of the special cases list, which cancels a special case.
constexpr NumberedTable<TextView, 9, SpecialCase> specialCaseTexts = {{
    u"Αποτύπωση υπάρχοντος",
    u"Αλλαγής χρήσης",
    u"Νομιμοποίηση προ του 1955",
    u"Τροποποίηση μελέτης χωρίς αύξηση εμβαδού",
    u"Τροποποίηση μελέτης με αύξηση εμβαδού",
    u"Αλλαγή επιβλέποντος μηχανικού",
    u"OXI",
    u"Νομιμοποίηση με τον 1337/83",
    u"Αυθαίρετα με το Π.Δ.267 ΦΕΚ 195 21-8-98",
}};

void DrawHeading(Screen& screen, const StudyBlock& study) {
    screen.line(u"       Κ Ε Ν Τ Ρ Ι Κ Ο      M E N U                       ΠΡΟΥΠ=",
                Picture(u"##########", study.budget));
    // Leaves the row open: either the underline of the budget or the modification budget completes
    // it.
    screen.write(u"       ============================ ");
    if (study.modificationBudget == 0) return screen.line(u"                            ----------");
    // One field serves two purposes: under a change of use it holds the budget of the
    // rearrangements, otherwise that of a modified study.
    screen.line(study.specialCase == SpecialCase::ChangeOfUse ? u" Προϋπολογισμός διαρυθμίσεων="
                                                              : u" Προϋπ τροποποίησης μελέτης=",
                Picture(u"##########", study.modificationBudget));
}

void DrawParameters(Screen& screen, const StudyBlock& study) {
    screen.line(u"  1 ΕΝΙΑΙΑ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ.................ETA=", study.startingPrice);
    screen.line(u"  2 ΠΕΡΙΦΕΡΕΙΑΚΗ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ........... TA=", study.regionalPrice);
    screen.line(u"  3 ΤΙΜΗ ΖΩΝΗΣ (Aπό εφορεία).............. TZ=", study.zonePrice);
    screen.line(u"  4 ΣΥΝΤΕΛΕΣΤΗΣ λ.........................  λ=", study.lambda);
    screen.line(u"  5 ΜΕΙΩΤΙΚΟΣ ΣΥΝΤΕΛΕΣΤΗΣ 0.60...........:", YesNo(study.reductionApplies));
    // The row carries two items, and the yes or no at its end belongs to 6.1, not to 6.
    screen.line(u"  6 ΚΑΤΗΓΟΡΙΕΣ ΜΕΛΕΤΩΝ                 6.1 ΑΝΤΙΣΕΙΣΜΙΚΟΣ ΕΛΕΓΧΟΣ...",
                YesNo(study.seismicCheck));
    screen.line(u"  7 OΙΚΟΔΟΜΗ ΝΕΑ-ΠΡΟΣΘΗΚΗ-ΔΙΑΡΥΘΜΙΣΕΙΣ...:", BuildingKindName(study.buildingKind));
    screen.line(u"  8 ΠΕΡΙΠΤΩΣΗ ΕΙΔΙΚΗΣ ΘΕΜΕΛΙΩΣΗΣ.........:", YesNo(study.specialFoundation));
    screen.line(u"  9 ΕΙΔΙΚΕΣ ΠΕΡΙΠΤΩΣΕΙΣ: ", specialCaseTexts[study.specialCase]);
}

/// An item, and beside it a note in another colour.
void LineWithNote(Screen& screen, TextView item, TextView note, bool highlighted) {
    screen.write(item);
    screen.setColour(highlighted ? Colour::LightRed : Colour::White);
    screen.write(note);
    // White is restored before the row ends, so the rows drawn later do not take on the colour of
    // the note.
    screen.setColour(Colour::White);
    screen.line();
}

void DrawBudgetItems(Screen& screen, const StudyBlock& study) {
    constexpr TextView analytic = u" 12 ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΑΝΑΛΥΤΙΚΟΣ          ";
    constexpr TextView byArea = u" 13 ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΜΕ ΒΑΣΗ ΤΟ ΕΜΒΑΔΟΝ  ";
    constexpr TextView partial = u" 14 ΕΠΙΜΕΡΟΥΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΙ ΜΕΛΕΤΩΝ";
    // At the desk the forms are printed together after the program is left, so the notes say so
    // and the + switch is not shown. In the other modes the switch appears with its present state.
    if (study.runMode == RunMode::Desk) {
        LineWithNote(screen, analytic, u"         Υ Π Ο Μ Ν Η Μ Α", study.colourScreen);
        LineWithNote(screen, byArea, u"Τα έντυπα θα εκτυπωθούν ΟΛΑ ΜΑΖΙ στο", true);
        LineWithNote(screen, partial, u"   printer μετά την έξοδο από το πρόγραμμα", true);
    } else {
        screen.line(analytic);
        screen.line(byArea, u" + = Μία - μία σελίδα στο PRINTER...", YesNo(study.pausePerPage));
        screen.line(partial);
    }
}

}  // namespace

void DrawCentralMenu(Screen& screen, const StudyBlock& study) {
    screen.clear();
    DrawHeading(screen, study);
    DrawParameters(screen, study);
    screen.lines({
        u" 10 ΕΚΤΟΣ ΕΔΡΑΣ",
        u" 11 ΑΙΤΗΣΕΙΣ-ΔΗΛΩΣΕΙΣ-ΛΟΙΠΑ ΕΝΤΥΠΑ     11.1 ΚΟΣΤΟΣ ΑΝΕΓΕΡΣΗΣ- ΕΣΟΔΑ ΥΠΕΡΓΟΛΑΒΩΝ",
        u"",
    });
    DrawBudgetItems(screen, study);
    screen.lines({
        u"",
        u" 15 ΑΜΟΙΒΕΣ    ΣΤΗΝ ΟΘΟΝΗ               16 ΑΜΟΙΒΕΣ    ΣΤΟ PRINTER",
        u" 17 ΦΟΡΟΛΟΓΙΚΑ ΣΤΗΝ ΟΘΟΝΗ               18 ΦΟΡΟΛΟΓΙΚΑ ΣΤΟ PRINTER",
        u"",
    });
    // Leaving the program is what starts the printing at the desk, so the exit item stands out in
    // that mode.
    LineWithNote(screen, u" 19 ΜΗΔΕΝΙΣΜΟΣ ΤΡΕΧΟΥΣΗΣ ΜΕΛΕΤΗΣ        ", u"20 ΕΞΟΔΟΣ ΑΠΟ ΤΟ ΠΡΟΓΡΑΜΜΑ",
                 study.runMode == RunMode::Desk);
    screen.line(u" 21 ΑΡΧΕΙΟ ΜΕΛΕΤΩΝ                      22 ΑΡΧΕΙΟ ΜΗΧΑΝΙΚΩΝ");
}

}  // namespace zu::menu
