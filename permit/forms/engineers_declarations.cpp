/*
 * Goes through the archive engineer by engineer and, for each, through the kinds of study,
 * numbering only those that the engineer designs or supervises. Whoever has such an item gets
 * pages of their own, each opened with the same header; an engineer with none gets no page.
 */
#include "permit/forms/engineers_declarations.h"

#include "permit/forms/form_blocks.h"

namespace zu::forms {
namespace {

/// Every item whose number is a multiple of this begins a new page.
constexpr int itemsPerPage = 6;

void WriteHeader(LineWriter& out, const StudyBlock& study, const EngineerRecord& engineer) {
    WriteUndertakingHeading(out, study,
                            u"Δ Η Λ Ω Σ Ε Ι Σ   Α Ν Α Λ Η Ψ Η Σ   Μ Ε Λ Ε Τ Ω Ν - Ε Π Ι Β Λ Ε Ψ Ε Ω Ν");
    WriteUndersigned(out, engineer);
    out.line(u"Δηλώνω υπεύθυνα πως αναλαμβάνω σύμφωνα με το ........................ Π.Δ.");
    out.line(u"τις γενικές και ειδικές πολεοδομικές διατάξεις που ισχύουν, καθώς και");
    out.line(u"τη σχετική δήλωση του ιδιοκτήτη.");
    out.line();
}

void PrintDeclarationsOf(PrintChannel& out, const StudyBlock& study, EngineerNumber number,
                         const EngineerRecord& engineer) {
    int item = 0;
    for (const StudyKind kind : allStudyKinds) {
        const bool designs = study[kind].engineerAssignment.designer == number;
        const bool supervises = study[kind].engineerAssignment.supervisor == number;
        if (!designs && !supervises) continue;

        // Only items that concern this engineer are counted. The sixth opens the second page, so
        // the first page holds items 1 to 5 and the second 6 to 11. The full page has to end
        // before the header is written, or the header would land at its foot.
        const bool pageIsFull = ++item % itemsPerPage == 0;
        if (pageIsFull) EndPrintPage(out);
        if (pageIsFull || item == 1) WriteHeader(out, study, engineer);
        out.line(Picture(u"## ", item), u"Την ", designs ? u"μελέτη " : u" ", supervises ? u"επίβλεψη" : u" ",
                 u" για ", study.demolition ? u"ΚΑΤΕΔΑΦΙΣΗ........" : studyKindNames[kind]);
        WriteUndertakingSignature(out, study);
        out.emptyLines(5);
    }
    // An engineer without items has opened no page, so there is none to end.
    if (item > 0) EndPrintPage(out);
}

}  // namespace

void PrintEngineersDeclarations(PrintChannel& out, const StudyBlock& study,
                                const EngineerArchive& engineers) {
    // The archive is read up to the first number that does not exist, so an engineer after a gap
    // would not be reached.
    for (EngineerNumber number = firstEngineer; engineers.exists(number); ++number) {
        PrintDeclarationsOf(out, study, number, engineers[number]);
    }
}

}  // namespace zu::forms
