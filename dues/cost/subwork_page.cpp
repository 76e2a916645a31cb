/*
 * Prints the page that splits the minimum cost among the sub-works. The analysis group of the
 * study picks the table number, the description of the building and the form that the cost is said
 * to come from. The rows then set the indicative and estimated shares of the study beside the
 * costs already worked out in the cost figures. Nothing is computed here, so both must come from
 * the same state of the study.
 */
#include "dues/cost/subwork_page.h"

#include "core/lib/office/dash_line.h"

namespace zu::cost {
namespace {

// What differs between the groups in the heading of the page.
struct GroupTable {
    // The number of the table as printed in the title. The two kinds of hall share number 3.
    int number;
    /// The form that the cost comes from, and the picture that brings the cost under its column.
    TextView form;
    // The leading spaces make up for the length of the form name. The 6 characters of the first
    // with 8 spaces, the 2 of the second with 12, and the 7 of the last with 7 all come to 14, so
    // the digits start at the same place.
    TextView costPicture;
};

// Indexed by AnalysisGroup, so the rows have to keep its order: dwellings, offices and shops,
// concrete halls, steel halls, the rest.
constexpr AnalysisGroupTable<GroupTable> groupTables = {{{
    {1, u"Α ή Β)", u"        ############"},
    {2, u"Γ)", u"            ############"},
    {3, u"Δ)", u"            ############"},
    {3, u"Δ)", u"            ############"},
    {4, u"Ε ή ΣΤ)", u"       ############"},
}}};

// In the order of the sub-work numbers, read across: 1 and 2 stand on the first line. Dots fill up
// the shorter names so that the shares start in one column.
constexpr BySubwork<TextView> subworkNames = {{
    u"ΕΚΣΚΑΦΕΣ.....................................", u"ΦΕΡΩΝ ΟΡΓΑΝΙΣΜΟΣ (ΣΚΥΡΟΔΕΜΑΤΑ-ΤΟΙΧΟΠΟΙΙΕΣκλπ)",
    u"ΤΟΙΧΟΙ ΠΛΗΡΩΣΕΩΣ (ΕΣ ΧΩΡΙΣΜΑΤΑ ΚΑΙ ΕΞ ΤΟΙΧΟΙ)", u"ΕΠΙΧΡΙΣΜΑΤΑ..................................",
    u"ΔΑΠΕΔΑ - ΣΚΑΛΕΣ - ΠΟΔΙΕΣ - ΠΕΖΟΥΛΙΑ..........", u"ΕΠΕΝΔΥΣΕΙΣ ΤΟΙΧΩΝ (ΠΛΑΚΙΔΙΑ ΤΑΠΕΤΣΑΡΙΕΣ ΞΥΛΟ)",
    u"ΧΡΩΜΑΤΙΣΜΟΙ..................................", u"ΕΙΔΗ ΥΓΙΕΙΝΗΣ................................",
    u"ΞΥΛΟΥΡΓΙΚΑ ΕΣΩΤΕΡΙΚΑ (ΠΟΡΤΕΣ - ΝΤΟΥΛΑΠΕΣ)....", u"ΕΞΩΤΕΡΙΚΑ ΚΟΥΦΩΜΑΤΑ..........................",
    u"ΝΤΟΥΛΑΠΙΑ ΚΟΥΖΙΝΑΣ...........................", u"ΠΟΜΟΛΑ ΚΛΕΙΔΑΡΙΕΣ ΚΛΠ........................",
    u"ΥΑΛΟΠΙΝΑΚΕΣ..................................", u"ΜΟΝΩΣΕΙΣ ΔΩΜΑΤΟΣ - ΣΤΕΓΗ.....................",
    u"ΣΙΔΗΡΟΚΑΤΑΣΚΕΥΕΣ.............................", u"ΥΔΡΑΥΛΙΚΑ....................................",
    u"ΗΛΕΚΤΡΙΚΑ....................................", u"ΘΕΡΜΑΝΣΗ - ΚΛΙΜΑΤΙΣΜΟΣ.......................",
    u"ΑΝΕΛΚΥΣΤΗΡΑΣ.................................", u"ΛΟΙΠΕΣ ΕΡΓΑΣΙΕΣ..............................",
}};

void DescribeGroup(LineWriter& out, AnalysisGroup group) {
    switch (group) {
    case AnalysisGroup::Dwellings:
        return out.lines(
            {u"ΚΤΙΡΙΩΝ ΚΑΤΗΓΟΡΙΑΣ α και β", u"(ΚTHΡΙΑ ΜΕ ΚΥΡΙΑ ΧΡΗΣΗ ΚΑΤΟΙΚΙΑ ΚΑΙ ΜΟΝΟΚΑΤΟΙΚΙΕΣ)"});
    case AnalysisGroup::OfficesAndShops:
        return out.lines({u"ΚΤΙΡΙΩΝ ΚΑΤΗΓΟΡΙΑΣ γ", u"(ΚTHΡΙΑ ΓΡΑΦΕΙΩΝ - ΚΑΤΑΣΤΗΜΑΤΩΝ)"});
    // Both kinds of hall have the same description but for its last line, which names the material
    // of the frame.
    case AnalysisGroup::ConcreteHalls:
    case AnalysisGroup::SteelHalls:
        return out.lines({
            u"ΚΤΙΡΙΩΝ ΚΑΤΗΓΟΡΙΑΣ δ και ε",
            u"(ΣΤΑΘΜΟΙ ΑΥΤΟΚΙΝΗΤΩΝ - ΒΙΟΜΗΧΑΝΙΚΑ & ΒΙΟΤΕΧΝΙΚΑ",
            u"ΚΤΙΡΙΑ - ΓΕΩΡΓΙΚΑ & ΚΤΗΝΟΤΡΟΦΙΚΑ ΚΤΙΡΙΑ - ΑΠΟΘΗΚΕΣ)",
            group == AnalysisGroup::ConcreteHalls ? u"ΜΕ ΣΚΕΛΕΤΟ ΩΠΛΙΣΜΕΝΟΥ ΣΚΥΡΟΔΕΜΑΤΟΣ"
                                                  : u"ΜΕ ΣΚΕΛΕΤΟ ΑΠΟ ΣΙΔΗΡΟΚΑΤΑΣΚΕΥΗ",
        });
    // Takes the group that has no case of its own: hotels, hospitals, schools, museums and other
    // buildings.
    default:
        return out.lines({
            u"ΚΤΙΡΙΩΝ ΚΑΤΗΓΟΡΙΑΣ στ, ζ και η",
            u"ΞΕΝΟΔΟΧΕΙΑ-ΝΟΣΗΛΕΥΤΗΡΙΑ-ΕΚΠΑΙΔΕΥΤΗΡΙΑ-ΜΟΥΣΕΙΑ",
            u"ΚΑΙ ΛΟΙΠΑ ΜΗ ΚΑΤΟΝΟΜΑΖΟΜΕΝΑ ΚΤΙΡΙΑ ΠΟΥ ΔΕΝ ΜΠΟΡΟΥΝ ΝΑ",
            u"ΥΠΑΧΘΟΥΝ ΣΤΙΣ ΚΑΤΗΓΟΡΙΕΣ α ΕΩΣ ΚΑΙ ζ",
        });
    }
}

void SubworkRows(LineWriter& out, const SubworkTable& shares, const CostFigures& cost) {
    // Shared by the rows and the total, so that the total has the same width as the costs above
    // it.
    constexpr TextView costPicture = u"   ############";
    out.lines({
        DashLine(Program::Cost),
        u" ΕΡΓΑΣΙΑ                                  ΕΝΔΕΙΚΤ.  ΕΚΤΙΜΗΣΗ    KΟΣΤΟΣ ΑΝΑ",
        u"                                          ΠΟΣΟΣΤΑ   ΜΗΧΑΝΙΚΟΥ   ΕΡΓΑΣΙΑ",
        u"                                          A (ο/οο)  B (ο/οο)    (B X KKO)",
        DashLine(Program::Cost),
    });
    // Sub-works are numbered from 1, and the names, shares and costs are all indexed by that
    // number.
    for (int subwork = 1; subwork <= subworkCount; ++subwork) {
        const int indicative = shares.indicative[subwork];
        // An indicative share of 0 prints as dashes. They fill 6 characters, as the picture does,
        // so the columns after them do not shift. An estimate of 0 prints through its picture like
        // any other.
        out.line(subworkNames[subwork], indicative == 0 ? u" ---  " : Picture(u"####  ", indicative),
                 Picture(u"#######", shares.estimates[subwork]),
                 Picture(costPicture, cost.subworkCost[subwork]));
    }
    // Room for sub-works that are added by hand.
    for (int spare = 0; spare < 4; ++spare) out.line(Repeated(u'.', Length(DashLine(Program::Cost))));
    // The total is the minimum cost itself, not a sum taken over the rows.
    out.line(u"ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ                                           ",
             Picture(costPicture, cost.minimumCost));
}

}  // namespace

void SubworkCostTable(LineWriter& out, const StudyBlock& study, const FormEngineer& engineer,
                      const CostFigures& cost) {
    // The shares printed further down were loaded for this same group, so the heading and the rows
    // belong together as long as LoadSubworkTable sets both.
    const GroupTable& table = groupTables[study.analysisGroup];
    out.line(u"Α Ρ Χ Ι Κ Ο Σ   Π Ι Ν Α Κ Α Σ  ", table.number);
    out.line(u"ΑΝΑΛΥΣΗ ΚΟΣΤΟΥΣ ΚΑΤΑΣΚΕΥΗΣ ΣΤΙΣ ΕΠΙ ΜΕΡΟΥΣ ΕΡΓΑΣΙΕΣ");
    DescribeGroup(out, study.analysisGroup);
    FormHeader(out, study, engineer);
    out.line(u"ΕΛΑΧΙΣΤΟ ΚΟΣΤΟΣ ΟΙΚΟΔΟΜΗΣ (ΚΚΟ) σύμφωνα με την κοινή απόφαση των Υπουργών");
    // The form name brings the bracket that closes the one opened in this text.
    out.line(u"Οικονομικών και ΠΕ.ΧΩ.Δ.Ε   (εφαρμογή Εντύπου ", table.form,
             Picture(table.costPicture, cost.minimumCost));
    SubworkRows(out, study.subworkTable, cost);
    out.line(u"                                                Ημερομηνία ",
             TextOrDots(study.applicationDate, 10));
    out.line();
    out.line(signaturesLine);
}

}  // namespace zu::cost
