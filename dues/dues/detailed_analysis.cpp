/*
 * Writes out how each fee came about, as text equations filled with the study's numbers.
 * PrintDetailedAnalysis walks the kinds of study that have a budget, then the programming fees,
 * then the two parts of the static fee. The helpers build pieces of text, and the Write functions
 * join them into lines. The fees and nearly all the percents are read from the study block, so
 * they must have been worked out before printing. A change in the fee rules therefore needs a
 * matching change in the texts here.
 */
#include "dues/dues/detailed_analysis.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/study/fee_constants.h"
#include "core/lib/study/fees.h"
#include "dues/dues/fee_figures.h"

namespace zu::dues {
namespace {

// The formulas as the analysis writes them: B2 and B3 over the cube root (3√) of the budget in its unit.
constexpr TextView feeBudgetUnitText = u"/1000/";
// Ties the printed text to the constant used in the calculation. Changing one without the other
// stops the build, where otherwise the sheet would show a formula that was not applied.
static_assert(StatesFigures(feeBudgetUnitText, {feeBudgetUnit}));
constexpr TextView programmingBudgetUnitText = u"/10000/";
static_assert(StatesFigures(programmingBudgetUnitText, {programmingBudgetUnit}));
constexpr TextView programmingFormulaText = u"β2=2.3 + 45/3√(";
// The base is kept in hundredths, so 2.3 in the text answers to 230 in the constant. The last
// figure, 3, is the index of the root.
static_assert(StatesFigures(programmingFormulaText,
                            {programmingFormula.baseInHundredths / 100, programmingFormula.slope, 3}));
constexpr TextView documentsFormulaText = u"β3=0.5 + 10/3√(";
static_assert(StatesFigures(documentsFormulaText,
                            {documentsFormula.baseInHundredths / 100, documentsFormula.slope, 3}));

constexpr int blocksToAPage = 13;

/// "X 1.05" and the like, in the decimals of the picture. A factor of 1 goes without saying.
Text Times(Single factor, TextView picture = u"X #.##") {
    return factor != 1 ? Picture(picture, factor) : Text();
}

Text WorkFactorText(Single factor) {
    return Times(factor, u"X #.#");
}

/// The factors of a study's percent.
Text StudyPercentFactors(const StudyBlock& study, StudyKind kind) {
    // The seismic factor belongs to the percent of the static study alone. The supervision
    // equations leave it out and take just the factor of the building kind.
    const bool seismic = kind == StudyKind::Static && study.seismicCheck;
    return (seismic ? Times(seismicFactor) : Text()) + WorkFactorText(study.buildingKindFactor);
}

/// What turns a percent of the budget into the study fee.
Text StudyFeeTerms(const StudyBlock& study, StudyKind kind) {
    // The multipliers come first, since they apply to the share written before them. The added
    // terms for a change of use must stay behind them, or the line would read as if they were
    // multiplied too.
    Text terms;
    if (study[kind].studyOutOfSeatClass != OutOfSeatClass::Within40Km) terms += Times(outOfSeatStudyFactor);
    if (IsMechanical(kind)) terms += Times(study.mechanicalFeeFactor);
    terms += Times(ExistingBuildingFactor(study.specialCase, kind), u"X #.####");
    // The old use enters as a sum, oldUseFactor times the architect's fee for that use. The
    // alteration fee is named in words without its amount, and just when there is an alteration
    // budget.
    if (kind == StudyKind::Architectural && study.specialCase == SpecialCase::ChangeOfUse) {
        terms += u" +";
        if (study.modificationBudget != 0) terms += u" ΑΜΟΙΒΗ ΔΙΑΡΥΘΜΙΣΕΩΝ +";
        terms += PlainNumber(oldUseFactor) + u"X" + PlainNumber(study.oldUseArchitectFee);
    }
    return terms;
}

// Empty when the factor is 1, so a supervision without the surcharge shows no extra term.
Text OutOfSeatSupervisionText(const StudyKindRow& row) {
    return Times(OutOfSeatSupervisionFactor(row.supervisionOutOfSeatClass));
}

/// The start of a percent's equation, up to the budget under its root.
Text Opening(FeeCurve curve) {
    return u"β1=[" + PlainNumber(curve.base) + u"+" + PlainNumber(curve.slope) + u"/3√(";
}

/// The same for the two parts of a special foundation, whose lines are spaced each in its own way.
Text PartOpening(TextView name, FeeCurve curve, TextView root) {
    return Text(name) + BareNumber(curve.base) + u" + " + BareNumber(curve.slope) + Text(root);
}

// Prints the percent it is given and does not work it out from the terms before it. The budget
// goes under the root divided by its unit and by lambda.
void WritePercent(LineWriter& out, const StudyBlock& study, TextView opening, Single budget, TextView factors,
                  Single percent) {
    out.line(opening, budget, feeBudgetUnitText, study.lambda, u")]", factors, u"=", percent);
}

/// A percent of a budget, as a term of a fee's equation.
Text Share(Single percent, Single budget) {
    // A percent of 5 on a budget of 200000 reads 5X200000/100, which comes to 10000.
    return PlainNumber(percent) + u"X" + PlainNumber(budget) + u"/100";
}

Text SupervisionShare(Single percent, Single budget) {
    return Share(percent, budget) + Times(supervisionFactor, u" X #.#");
}

void WriteStudyEquations(LineWriter& out, const StudyBlock& study, StudyKind kind) {
    const StudyKindRow& row = study[kind];
    const FeeCurve curve = FeeConstantsOf(kind, row.feeCategory).study;
    const Text factors = StudyPercentFactors(study, kind);
    out.line(studyKindNames[kind], u"ΜΕΛΕΤΗ");
    out.line(Dashes(27));
    // This category has two budgets and two curves, one for the superstructure and one for the
    // foundation. The row holds the percent of the first, and the study block that of the second.
    if (row.feeCategory == splitStaticCategory) {
        const auto [superstructure, foundation] = SplitStaticBudget(row.kindBudget);
        const FeeCurve foundationCurve = FeeConstantsOf(kind, splitStaticRestCategory).study;
        WritePercent(out, study, PartOpening(u"β1αν.=[", curve, u" /3√("), superstructure, factors,
                     row.studyPercent);
        WritePercent(out, study, PartOpening(u"β1πεδ=[", foundationCurve, u"/3√("), foundation, factors,
                     study.staticSplitStudyPercent);
        // The square brackets hold both shares together, because the terms that follow multiply
        // their sum. The line stays open here.
        out.write(u"Αμοιβή=[", Share(row.studyPercent, superstructure), u"+",
                  Share(study.staticSplitStudyPercent, foundation), u"]");
    } else {
        WritePercent(out, study, Opening(curve), row.kindBudget, factors, row.studyPercent);
        out.write(u"Αμοιβή=", Share(row.studyPercent, row.kindBudget));
    }
    // Finishes the line that either branch has begun with the common terms and the fee.
    out.line(StudyFeeTerms(study, kind), u"=", row.studyFee);
}

/// The equations of a supervision.
void FeeFormulaLines(LineWriter& out, const StudyBlock& study, StudyKind kind) {
    // Follows the course of WriteStudyEquations with the supervision curve, the supervision
    // percents and supervisionFactor in each share.
    const StudyKindRow& row = study[kind];
    const FeeCurve curve = FeeConstantsOf(kind, row.feeCategory).supervision;
    const Text factor = WorkFactorText(study.buildingKindFactor);
    out.line(studyKindNames[kind], u"ΕΠΙΒΛΕΨΗ");
    out.line(Dashes(29));
    if (row.feeCategory == splitStaticCategory) {
        const auto [superstructure, foundation] = SplitStaticBudget(row.kindBudget);
        const FeeCurve foundationCurve = FeeConstantsOf(kind, splitStaticRestCategory).supervision;
        WritePercent(out, study, PartOpening(u"β1αν.=[", curve, u"/3√"), superstructure, factor,
                     row.supervisionPercent);
        WritePercent(out, study, PartOpening(u"β1πεδ=[", foundationCurve, u"/3√("), foundation, factor,
                     study.staticSplitSupervisionPercent);
        out.write(u"Αμοιβή=[", SupervisionShare(row.supervisionPercent, superstructure), u" +",
                  SupervisionShare(study.staticSplitSupervisionPercent, foundation), u"]");
    } else if (kind == StudyKind::Architectural && study.specialCase == SpecialCase::ChangeOfUse) {
        // In a change of use only the alterations are supervised.
        const Single percent = AlterationPercents(study).supervision;
        // The percent comes from AlterationPercents and not from the row, and alterationFactor
        // takes the place of the building kind factor. The budget in both lines is that of the
        // alterations, so the equation agrees with the percent beside it.
        WritePercent(out, study, Opening(curve), study.modificationBudget, WorkFactorText(alterationFactor),
                     percent);
        out.write(u"Αμοιβή=", SupervisionShare(percent, study.modificationBudget));
    } else {
        WritePercent(out, study, Opening(curve), row.kindBudget, factor, row.supervisionPercent);
        out.write(u"Αμοιβή=", SupervisionShare(row.supervisionPercent, row.kindBudget));
    }
    out.line(OutOfSeatSupervisionText(row), u"=", row.supervisionFee);
}

// Both rates are per mille of the same base, but their roots use different units, 10000 for the
// programming and 1000 for the documents. A rate of 4 on a base of 300000 gives 1200.
void WriteProgrammingBlock(LineWriter& out, const StudyBlock& study) {
    const Single base = study.programmingBase;
    const auto share = [&](Single perMille) {
        return PlainNumber(perMille) + u"/ 1000 X" + PlainNumber(base);
    };
    out.line(u"ΧΡΟΝΙΚΟΣ ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ ΚΑΙ ΤΕΥΧΗ ΠΡΟΜΕΤΡΗΣΕΩΣ");
    out.line(u"-----------------------------------------------");
    out.line(programmingFormulaText, base, programmingBudgetUnitText, study.lambda, u")=",
             study.programmingPerMille);
    out.line(documentsFormulaText, base, feeBudgetUnitText, study.lambda, u")=", study.documentsPerMille);
    // The caller has checked just the sum of the two fees, so either of them may still be zero and
    // is then left out.
    if (study.programmingStudyFee != 0) {
        out.line(u"ΜΕΛΕΤΗ=", share(study.programmingPerMille), u"+", share(study.documentsPerMille), u"=",
                 study.programmingStudyFee);
    }
    if (study.programmingSupervisionFee != 0) {
        // The documents have no part in the supervision. The out-of-seat factor is taken from the
        // architect's row.
        out.line(u"ΕΠΙΒΛΕΨΗ=", share(study.programmingPerMille),
                 OutOfSeatSupervisionText(study[StudyKind::Architectural]), u"=",
                 study.programmingSupervisionFee);
    }
}

// The last line prints the fee as it was passed in, not the sum of the two parts above it.
void WriteStaticFeeParts(LineWriter& out, Single fee) {
    const StaticFeeParts parts = SplitStaticFee(fee);
    out.line();
    out.line(u"ΑΝΑΛΥΣΗ ΑΜΟΙΒΗΣ ΣΤΑΤΙΚΗΣ ΜΕΛΕΤΗΣ");
    out.line(u"ΑΜΟΙΒΗ ΧΩΡΙΣ ΑΝΤΙΣΕΙΣΜΙΚΟ ΕΛΕΓΧΟ....", Picture(u"#######", parts.withoutCheck));
    out.line(u"ΑΜΟΙΒΗ ΑΝΤΙΣΕΙΣΜΙΚΟΥ ΕΛΕΓΧΟΥ........", Picture(u"#######", parts.seismicCheck));
    out.line(u"ΣΥΝΟΛΙΚΗ ΑΜΟΙΒΗ ΣΤΑΤΙΚΩΝ............", Picture(u"#######", fee));
}

}  // namespace

void PrintDetailedAnalysis(PrintChannel& out, const StudyBlock& study) {
    out.lines({u"ΑΝΑΛΥΤΙΚΗ ΕΚΤΥΠΩΣΗ ΤΡΟΠΟΥ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ", Dashes(44), u""});
    int blocks = 1;  // the heading takes the room of one
    const auto beginBlock = [&] {
        // The count starts at 1 for the heading, so the first page takes 12 blocks and the 13th
        // call ends it before writing. Later pages take 13, with the next break at the 26th call.
        // Each block must call this before its first line.
        if (blocks++ % blocksToAPage == 0) EndPrintPage(out);
    };
    for (const StudyKind kind : budgetedStudyKinds) {
        const StudyKindRow& row = study[kind];
        // Without a budget there is no share to write, so the kind is passed over whatever its
        // fees are.
        if (row.kindBudget == 0) continue;
        if (row.studyFee != 0) {
            beginBlock();
            WriteStudyEquations(out, study, kind);
        }
        if (row.supervisionFee != 0) {
            beginBlock();
            FeeFormulaLines(out, study, kind);
        }
    }
    if (ProgrammingFees(study).total() != 0) {
        beginBlock();
        WriteProgrammingBlock(out, study);
    }
    const Single staticFee = study[StudyKind::Static].studyFee;
    if (study.seismicCheck && staticFee != 0) WriteStaticFeeParts(out, staticFee);
    out.formFeed();  // nothing follows, so there is no paper to wait for
}

}  // namespace zu::dues
