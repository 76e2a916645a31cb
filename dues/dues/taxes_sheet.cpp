/*
 * Lays out amounts that are already computed, either on the screen or on paper. DrawTaxesSheet and
 * PrintTaxesSheet share the budget lines and the two columns of funds, and then differ: the screen
 * sets its summary in the right column beside the form's total, while the printer writes the
 * summary below. The fines of the law appear on the screen alone, and their place depends on where
 * the summary leaves the cursor.
 */
#include "dues/dues/taxes_sheet.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dues/dues/wording.h"

namespace zu::dues {
namespace {

/// Where the other funds and the summary begin.
constexpr int rightColumn = 43;

// Shared by the screen and the printed sheet, so that both name these sums alike.
constexpr TextView formFundsLabel = u"ΣΥΝΟΛΟ ΤΑΜΕΙΩΝ ΠΟΛΥΧΡΩΜΟΥ=";
constexpr TextView apartTsmedeLabel = u"ΤΣΜΕΔΕ Επίβλεψης=";
constexpr TextView apartLeviesLabel = u"Παράβ.+χαρτ.+ΟΓΑ=";

// Eight positions with two decimals. The labels passed in are padded with blanks on the left, so
// that the amounts of a column stand under one another.
template <typename Amount>
Text Item(TextView label, Amount amount) {
    return Picture(label, u"#####.##", amount);
}

void WriteRow(LineWriter& out, TextView left, TextView right) {
    // At least one zone jump follows the left text, and more are made while the column is below
    // 43. An empty left text and a long one therefore lead to the same starting column on the
    // right, as long as the left text ends before it.
    out.write(left, nextZone);
    while (out.column() < rightColumn) out.write(nextZone);
    out.line(right);
}

void WriteBudgetLines(LineWriter& out, const StudyBlock& study, const DuesAmounts& amounts) {
    const auto budget = [&](TextView label, Single amount) {
        out.line(Picture(label, u"#########", amount));
    };
    budget(u"                   ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΕΡΓΟΥ=", study.budget);
    // A modification budget is printed under one of two labels, depending on the special case. In
    // other special cases it is not shown here.
    if (study.modificationBudget != 0 && study.specialCase == SpecialCase::ChangeOfUse) {
        budget(u"   ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΕΡΓΑΣΙΩΝ ΔΙΑΡΥΘΜΙΣΕΩΝ=", study.modificationBudget);
    }
    if (study.modificationBudget != 0 && study.specialCase == SpecialCase::ModificationSameArea) {
        budget(u"    ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΤΡΟΠΟΠΟΙΗΣΗΣ ΜΕΛΕΤΗΣ=", study.modificationBudget);
    }
    // With landscaping the project's budget is no longer the whole base, so its own budget and the
    // resulting taxable budget are shown as well.
    if (study[StudyKind::Landscaping].hasFee()) {
        budget(u"               ΠΡΟΥΠΟΛ. ΔΙΑΜ. ΑΚΑΛΥΠΤΟΥ=", study[StudyKind::Landscaping].kindBudget);
        budget(u"               ΣΥΝΟΛΙΚΟΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ=", amounts.taxableBudget);
    }
    // wholeBudgetExempt is a marker and not an amount, so it has to be tested before the partial
    // exemption.
    if (study.ownerExemption == wholeBudgetExempt) {
        out.line(u"Ο ΙΔΙΟΚΤΗΤΗΣ ΑΠΑΛΛΑΣΣΕΤΑΙ ΑΠΟ ΟΛΕΣ ΤΙΣ ΚΡΑΤΗΣΕΙΣ ΠΟΥ ΤΟΝ ΑΦΟΡΟΥΝ");
    } else if (study.ownerExemption != 0) {
        // Printed as a subtraction that is left open: a taxable budget of 50000 with an exempt
        // part of 20000 shows both numbers with a minus between them.
        out.line(u"ΟΙ ΚΡΑΤΗΣΕΙΣ ΙΔΙΟΚΤΗΤΟΥ ΕΓΙΝΑΝ ΕΠΙ ΠΡΟΥΠΟΛΟΓ.:", amounts.taxableBudget, u"-",
                 amounts.ownerExemptPart);
    }
}

/// The funds of the multicoloured form on the left, and the other funds on the right.
void WriteColumns(LineWriter& out, const DuesAmounts& amounts, TextView sumRule) {
    // A pair is one printed row, and its two halves need not be related. The rule in sumRule has
    // to stay directly above the total of the other funds; its length comes from the caller.
    const std::pair<Text, Text> rows[] = {
        {Item(u"                       KH=", amounts.khContribution),
         Item(u"προκαταβολή IKA=", amounts.ikaAdvance)},
        {Item(u"                έργου TEE=", amounts.workTee),
         Item(u"    μελέτης ΦΕΜ=", amounts.studyIncomeTax)},
        {Item(u"    έργου ΤΣΜΕΔΕ=", amounts.workTsmede), Item(u"       ::   ΦΠΑ=", amounts.studyVat)},
        {Item(u"  μελέτης ΤΣΜΕΔΕ=", amounts.studyTsmede), Item(u"       ::   TEE=", amounts.studyTee)},
        {Item(u"επίβλεψης ΤΣΜΕΔΕ=", amounts.supervisionTsmede),
         Item(u"  επίβλεψης ΦΕΜ=", amounts.supervisionIncomeTax)},
        {Item(u"  ΣΥΝΟΛΙΚΗ ΕΙΣΦΟΡΑ ΤΣΜΕΔΕ=", amounts.tsmedeTotal),
         Item(u"       ::   ΦΠΑ=", amounts.supervisionVat)},
        {Item(u"                    ΔΗΜΟΣ=", amounts.municipalityContribution),
         Item(u"       ::   TEE=", amounts.supervisionTee)},
        {Item(u"        Παράβολο δημοσίου=", amounts.publicFee), Text(sumRule)},
        {Item(u"                Xαρτόσημο=", amounts.stampDuty),
         Item(u"         ΣΥΝΟΛΟ=", amounts.otherFundsTotal)},
    };
    for (const auto& [left, right] : rows) WriteRow(out, left, right);
    // The last two funds on the left have nothing beside them, so they are written as plain lines
    // without WriteRow.
    out.line(Item(u"        Παράβολο N1041/80=", amounts.budgetStampDuty));
    out.line(Item(u"                      ΟΓΑ=", amounts.ogaLevy));
}

void DrawSummary(Screen& screen, const DuesAmounts& amounts) {
    const auto total = [](TextView label, auto amount) { return Picture(label, u"########", amount); };
    // Both labels depend on the supervision amount, the levies too. When it is zero the left half
    // is empty, but the row is still written for the sake of its right half.
    const auto apart = [&](TextView label, Single amount) {
        return amounts.apartSupervisionTsmede != 0 ? Text(label) + PlainNumber(amount) : Text();
    };
    WriteRow(screen, Dashes(34), u"   Σ Υ Ν Ο Π Τ Ι Κ Α");
    WriteRow(screen, Item(formFundsLabel, amounts.formFundsTotal), u"   =================");
    WriteRow(screen, u"", total(u"ΑΜΟΙΒΗ   ΜΕΛΕΤΗΣ=", amounts.fees.study));
    WriteRow(screen, apart(apartTsmedeLabel, amounts.apartSupervisionTsmede),
             total(u"ΑΜΟΙΒΗ ΕΠΙΒΛΕΨΗΣ=", amounts.fees.supervision));
    WriteRow(screen, apart(apartLeviesLabel, amounts.apartLevies),
             total(u" ΣΥΝΟΛΟ  ΤΑΜΕΙΩΝ=", amounts.fundsTotal));
    WriteRow(screen, u"", Dashes(25));
    WriteRow(screen, u"", total(u"ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ =", amounts.totalCost));
}

/// Beside the last rows of the summary when there is room for them there, and otherwise below it.
void DrawFines(Screen& screen, const LawFines& fines, bool besideIsFree) {
    const auto fine = [](TextView label, Single amount) {
        return Text(label) + Trimmed(PlainNumber(amount)) + u" δρχ";
    };
    // The payable fine has one amount and two possible labels, chosen by specialContribution. The
    // annual fine has its own line in either case.
    const std::array<Text, 4> lines = {
        u" ΠΡΟΣΤΙΜΑ ΤΟΥ Ν1337/83",
        u" ---------------------",
        fine(fines.specialContribution ? u" Ειδική εισφορά =" : u" Πρόστιμο ανέγερσης =", fines.payableFine),
        fine(u" Ετήσιο πρόστιμο διατήρησης =", fines.annualFine),
    };
    // Beside the summary, a blank must stay between a fine and the summary's own text.
    const bool fits =
        std::ranges::all_of(lines, [](TextView line) { return Length(line) < rightColumn - 1; });
    // Goes back four rows, one for each line of the fines. These are the last four rows of
    // DrawSummary, whose left halves are empty when no supervision amount stands apart. A line may
    // have at most 41 characters here, since 42 would reach up to the summary at column 43. If one
    // line is too long, the whole block goes below.
    if (besideIsFree && fits) screen.moveTo(screen.row() - static_cast<int>(lines.size()));
    for (const Text& line : lines) screen.line(line);
}

void PrintSummary(LineWriter& out, const DuesAmounts& amounts) {
    const auto total = [](TextView label, auto amount) { return Picture(label, u"#######", amount); };
    out.line(total(u"        ΑΜΟΙΒΗ   ΜΕΛΕΤΗΣ =", amounts.fees.study));
    // The heading of the summary shares this line with the supervision fee, so it starts further
    // right than the lines under it.
    out.line(total(u"        ΑΜΟΙΒΗ ΕΠΙΒΛΕΨΗΣ =", amounts.fees.supervision), u"       Σ Υ Ν Ο Π Τ Ι Κ Α");
    out.line(u"                                        =================");
    // The paper has this line for the sum of both fees, which the screen leaves out. The total of
    // the funds and the total cost come ready from amounts and are not added up here.
    out.line(total(u"                                        ΣΥΝΟΛΙΚΗ ΑΜΟΙΒΗ =", amounts.fees.total()));
    out.line(total(u"                                        ΣΥΝΟΛΟ  ΤΑΜΕΙΩΝ =", amounts.fundsTotal));
    out.line(u"                                        -------------------------");
    out.line(total(u"                                        ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ =", amounts.totalCost));
    out.line(u"                                                         ========");
}

}  // namespace

void DrawTaxesSheet(Screen& screen, const StudyBlock& study, const DuesAmounts& amounts,
                    const std::optional<LawFines>& fines) {
    screen.clear();
    screen.line(u"                         Φ Ο Ρ Ο Λ Ο Γ Ι Κ Α");
    WriteBudgetLines(screen, study, amounts);
    screen.line(u"T Α Μ Ε Ι Α   Π Ο Λ Υ Χ Ρ Ω Μ Ο Υ         Λ Ο Ι Π Α   Τ Α Μ Ε Ι Α");
    WriteColumns(screen, amounts, Dashes(24));
    // Has to come directly before DrawFines, which counts its rows back from the cursor position
    // left here.
    DrawSummary(screen, amounts);
    if (fines) DrawFines(screen, *fines, amounts.apartSupervisionTsmede == 0);
}

void PrintTaxesSheet(PrintChannel& out, const StudyBlock& study, const DuesAmounts& amounts) {
    out.line(u"                         Φ Ο Ρ Ο Λ Ο Γ Ι Κ Α          ΠΡΟΓΡΑΜΜΑ  ", ProgramWord(study));
    out.line(u"                         ===================          Σεπτέμβριος 2004");
    WriteBudgetLines(out, study, amounts);
    out.line();
    out.line(u"      ΤΑΜΕΙΑ ΠΟΛΥΧΡΩΜΟΥ ΕΝΤΥΠΟΥ                  ΛΟΙΠΑ ΤΑΜΕΙΑ");
    out.line(u"      -------------------------                  ------------");
    WriteColumns(out, amounts, Dashes(23));
    out.line(Dashes(33));
    out.line(Item(formFundsLabel, amounts.formFundsTotal));
    out.line();
    // On paper these two lines are left out altogether when nothing stands apart, as no right-hand
    // column depends on them.
    if (amounts.apartSupervisionTsmede != 0) {
        out.line(apartTsmedeLabel, amounts.apartSupervisionTsmede);
        out.line(apartLeviesLabel, amounts.apartLevies);
    }
    out.emptyLines(3);
    PrintSummary(out, amounts);
    // The budget entered in the study decides whether the note appears, but the number printed is
    // the exempt part held in amounts.
    if (study.khExemptBudget != 0) {
        out.emptyLines(2);
        out.line(u"Από το ΚΗ εξαιρείται πρυπολογισμός =", amounts.khExemptPart);
    }
    // Comes after the optional note, so that the note still falls on this page.
    EndPrintPage(out);
}

}  // namespace zu::dues
