/*
 * Prints on one page the owner's declaration of who is to design and supervise each kind of study.
 * The work and the owner come first, then WriteAssignments lists the numbered tasks with a name or
 * a row of dots, and the date and signature close the page.
 */
#include "permit/forms/owners_declaration.h"

#include "permit/forms/form_blocks.h"
#include "permit/forms/split_text.h"

namespace zu::forms {
namespace {

// These two kinds get a line for the study alone, so they use up one number in the list where the
// others use two.
bool IsSupervised(StudyKind kind) {
    return kind != StudyKind::HeatingCosts && kind != StudyKind::Topographical;
}

Text StudyTask(StudyKind kind) {
    if (kind == StudyKind::Architectural) return u"Την γενική μελέτη του έργου........... ";
    // The doubled blanks make this opening 17 characters long, like the one for supervision, so
    // the names of the kinds start in the same column.
    return u"Την  μελέτη  για " + Text(studyKindNames[kind]) + u" ";
}

Text SupervisionTask(StudyKind kind) {
    if (kind == StudyKind::Architectural) return u"Την γενική επίβλεψη του έργου......... ";
    return u"Την επίβλεψη για " + Text(studyKindNames[kind]) + u" ";
}

void WriteAssignments(LineWriter& out, const StudyBlock& study, const EngineerArchive& engineers) {
    int number = 0;
    const auto writeTask = [&](TextView task, EngineerNumber engineer) {
        // The counter rises with every line written, whether or not an engineer is named. The name
        // is fetched before OrDots decides, so the archive is indexed with nobody too and must
        // accept it.
        out.line(Picture(u"## ", ++number), task, OrDots(engineer, engineers[engineer].name(), 34));
    };
    for (const StudyKind kind : allStudyKinds) {
        const Assignment assignment = study[kind].engineerAssignment;
        writeTask(StudyTask(kind), assignment.designer);
        if (IsSupervised(kind)) writeTask(SupervisionTask(kind), assignment.supervisor);
    }
    // This number is fixed text and does not follow the counter. It continues the list when there
    // are sixteen kinds, as 16 × 2 − 2 = 30 tasks then come before it.
    out.line(u"31 Την κατασκευή οπλισμένου σκυροδέματος βάσει του από 18.2.1954 22 Β.Δ.");
    // The 42 blanks match the 3 characters of a number and the 39 of the architectural task, which
    // sets the name under those above. The line is ended below in either case, so without an
    // engineer it stays empty.
    if (study.concreteEngineer != nobody) out.write(Blanks(42), engineers[study.concreteEngineer].name());
    out.line();
}

}  // namespace

void PrintOwnersDeclaration(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers) {
    const SplitText title = SplitLongText(study.projectTitle);

    out.line(u"           Δ Η Λ Ω Σ Η      Α Ν Α Θ Ε Σ Ε Ω Ν");
    out.line(u"           ----------------------------------");
    WriteWorkHeading(out, study);
    out.line();
    out.line(u"Ο υπογράφων ", study.ownerName);
    out.line(OwnerAddress(study));
    out.line(u"προκειμένου να κατασκευάσω οικοδομή με τίτλο: ", title.first);
    if (title.isSplit()) out.line(title.second);
    out.line(u"με φέροντα οργανισμό που να έχει πρόβλεψη για ", study.futureFloors, u" μελλ. ορόφους,");
    out.line(u"ανάθεσα τη μελέτη και επίβλεψη των έργων στους παρακάτω");
    out.line(u"μηχανικούς και εργολάβο:");
    WriteAssignments(out, study, engineers);
    out.line();
    out.line(u"                                  Ημερομηνία ", study.applicationDate);
    out.line(u"                                        Ο δηλών");
    EndPrintPage(out);
}

}  // namespace zu::forms
