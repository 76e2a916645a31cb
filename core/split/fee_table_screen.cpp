/*
 * Draws the fee table from the study without changing it. A heading describes the work, one row
 * holds the programming fees, each kind of study has a row at an offset given by its number, and
 * the totals close the table. Rows and columns are fixed, so the layout constants and the heading
 * lines have to agree with each other.
 */
#include "core/split/fee_table_screen.h"

#include "core/lib/office/dash_line.h"
#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "core/lib/ui/study_lines.h"

namespace zu::split {
namespace {

// The kinds follow below this row by number: kind 1 is on row 6, and a kind numbered 15 is on row
// 20, clear of the totals on row 22.
constexpr int programmingRow = 5;
constexpr int totalsRow = 22;
constexpr int budgetColumn = 30;
constexpr int feesColumn = 42;

TextView WorkLabel(const StudyBlock& study) {
    // Demolition outranks the special case, and a case without a label of its own falls back to
    // the kind of building.
    if (study.demolition) return u"ΚΑΤΕΔΑΦΙΣΗ";
    switch (study.specialCase) {
    case SpecialCase::Survey: return u"ΑΠΟΤΥΠΩΣΗ";
    case SpecialCase::ChangeOfUse: return u"ΑΛΛ. ΧΡΗΣΗΣ";
    case SpecialCase::LegalisationBefore1955:
    case SpecialCase::Law1337:
    case SpecialCase::Decree267: return u"ΝΟΜΙΜΟΠΟΙΗΣΗ";
    case SpecialCase::ModificationSameArea:
    case SpecialCase::ModificationMoreArea: return u"ΤΡΟΠΟΠΟΙΗΣΗ";
    case SpecialCase::ChangeOfSupervisor: return u"ΑΛΛ. ΕΠΙΒΛΕΠ";
    default: return BuildingKindName(study.buildingKind);
    }
}

Text Amount(Single amount) {
    // The picture has 12 places, so a budget starting in column 30 ends in column 41, just before
    // the fees.
    return Picture(u"############", amount);
}

void DrawFees(Screen& screen, int row, Single studyFee, Single supervisionFee) {
    screen.writeAt(row, feesColumn, Amount(studyFee), Amount(supervisionFee),
                   Amount(studyFee + supervisionFee));
}

void FeeRow(Screen& screen, const StudyBlock& study, StudyKind kind) {
    const int row = programmingRow + NumberOf(kind);
    const StudyKindRow& fees = study[kind];
    screen.writeAt(row, 1, KindLabel(kind), fees.feeCategory);
    // The label and category are shown for every kind, so the user can see what may still be
    // chosen; the amounts wait until there is a fee.
    if (!fees.hasFee()) return;
    // The architect's fee for a change of use comes from several amounts, so a word takes the
    // place of a single budget.
    if (kind == StudyKind::Architectural && study.specialCase == SpecialCase::ChangeOfUse) {
        screen.writeAt(row, budgetColumn, u"  ΣΥΝΔΙΑΣΜΟΣ");
    } else if (kind != StudyKind::Topographical) {
        screen.writeAt(row, budgetColumn, Amount(fees.kindBudget));
    }
    DrawFees(screen, row, fees.studyFee, fees.supervisionFee);
}

}  // namespace

void DrawFeeTable(Screen& screen, const StudyBlock& study) {
    const bool hasProgramming = ProgrammingFees(study).total() != 0;
    screen.clear();
    screen.line(u" λ=", study.lambda, u"   Είδος οικοδομής:", WorkLabel(study), u"      ΠΡΟΥΠ.=",
                Picture(u"#########", BudgetWithModification(study)), u"    ΣΕΙΣΜΟΣ:",
                YesNo(study.seismicCheck));
    // Four lines starting on row 2 put the programming label on row 5, where its amounts are
    // written afterwards.
    screen.moveTo(2);
    screen.lines({
        DashLine(Program::Split),
        u"    ΕΙΔΟΣ ΜΕΛΕΤΗΣ        KAT.      ΠΡΟΥΠ.      ΜΕΛΕΤΗ     ΕΠΙΒΛΕΨΗ     ΣΥΝΟΛΟ",
        hasProgramming ? u"--------------X = Ακύρωση προγραμματισμού - τευχών---------------------------"
                       : DashLine(Program::Split),
        u"    ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ + ΤΕΥΧΗ",
    });
    if (hasProgramming) {
        screen.writeAt(programmingRow, budgetColumn, Amount(study.programmingBase));
        DrawFees(screen, programmingRow, study.programmingStudyFee, study.programmingSupervisionFee);
    }
    for (const StudyKind kind : allStudyKinds) FeeRow(screen, study, kind);

    screen.writeAt(totalsRow, 1, u" <ENTER> = Επιστροφή στο κεντρικό MENU");
    constexpr Single smallestTotalShown = 10;
    const Fees totals = FeeTableTotals(study);
    // A total under 10 is left out, so a table without fees shows no row of zeros.
    if (totals.total() >= smallestTotalShown) DrawFees(screen, totalsRow, totals.study, totals.supervision);
    screen.moveTo(feeTablePromptRow);
}

}  // namespace zu::split
