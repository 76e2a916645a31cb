/*
 * Prints on one page the declaration for the reinforced-concrete construction: heading, the
 * engineer's particulars, undertaking and signature.
 */
#include "permit/forms/concrete_declaration.h"

#include "permit/forms/form_blocks.h"

namespace zu::forms {

void PrintConcreteDeclaration(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers) {
    WriteUndertakingHeading(out, study,
                            u"Δ Η Λ Ω Σ Η  Α Ν Α Λ Η Ψ Η Σ  Κ Α Τ Α Σ Κ Ε Υ Η Σ  ΩΠΛΙΣΜΕΝΟΥ ΣΚΥΡΟΔΕΜΑΤΟΣ");
    // `nobody` stands for no engineer, so the archive is read only in the other branch; here
    // dotted lines leave room to fill in the particulars by hand.
    if (study.concreteEngineer == nobody) {
        out.line(u"Ο υπογράφων ", Dots(42));
        out.line(u" Ειδικότητα...........................................");
        out.line(u"  διεύθυνση...........................................");
    } else {
        WriteUndersigned(out, engineers[study.concreteEngineer]);
    }
    out.line(u"Δηλώνω υπεύθυνα πως αναλαμβάνω σύμφωνα με το από 18.2.1954 22 Β.Δ. και την");
    out.line(u"σχετική δήλωση του ιδιοκτήτη την κατασκευή του οπλισμένου σκυροδέματος");
    out.emptyLines(2);
    WriteUndertakingSignature(out, study);
    EndPrintPage(out);
}

}  // namespace zu::forms
