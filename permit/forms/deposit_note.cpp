/*
 * Prints the deposit note, each copy being a page of vouchers followed by a summary page. The
 * amounts are computed once and handed to both pages, so their figures agree and the copies do not
 * differ. The summary runs from the heading through the amounts with their codes to remarks and
 * signature. Rates quoted in the labels are checked against the constants at compile time.
 */
#include "permit/forms/deposit_note.h"

#include <cmath>

#include "core/lib/base/quoted_figures.h"
#include "core/lib/study/currency.h"
#include "permit/forms/deposit_vouchers.h"
#include "permit/forms/form_blocks.h"
#include "permit/forms/split_text.h"

namespace zu::forms {
namespace {

// StatesFigures stops the build when the rate in the text and the constant differ. Constants per
// thousand are divided by 10 to compare as percent: 5 per thousand is the 0.5% quoted.
constexpr TextView publicFeeLabel = u"-Παράβολο Δημοσίου 0.5%( μέγ. ποσό ";
static_assert(StatesFigures(publicFeeLabel, {publicFeePerMille / 10}));
constexpr TextView stampDutyLabel = u"-Χαρτόσημο (επί Τ.Ε.Ε και ΤΣΜΕΔΕ) 2%    ";
static_assert(StatesFigures(stampDutyLabel, {stampDutyPercent}));
constexpr TextView budgetStampDutyLabel = u"-Δαπάνης έργου Χ0.2%(ελάχιστο ποσό ";
static_assert(StatesFigures(budgetStampDutyLabel, {budgetStampDutyPerMille / 10}));
constexpr TextView ogaLevyLabel = u"-ΟΓΑ Χαρτοσήμου 20% επί παραβόλου       ";
static_assert(StatesFigures(ogaLevyLabel, {ogaLevyPercent}));

/// An amount of the right-hand column, and what stands before and after it on the line.
template <typename Figure>
Text Amount(Figure amount, TextView after = u"", TextView before = u"") {
    // `after` is joined to the picture, so that it follows the figure directly. This is a template
    // because the total comes as Cents and the other amounts as Single.
    return Picture(before, u"######.##" + Text(after), amount);
}

/// A limit in brackets, then the amount.
Text AfterLimit(const Text& limit, Single amount, TextView after = u"") {
    return Amount(amount, after, limit);
}

/// A limit in the currency of the study, as the note quotes it: in a drachma study, its whole drachmae.
Text LimitText(const StudyBlock& study, Unrounded limit) {
    // The closing bracket completes the one left open by the label. A limit of 1234.75 is quoted
    // as 1234 in drachmae and keeps its decimals in euro.
    return u" " + BareNumber(IsDrachmaStudy(study) ? std::floor(limit) : limit) + u")";
}

Text PublicFeeCapText(const StudyBlock& study) {
    return LimitText(study, PublicFeeCap(study));
}

Text MinimumStampText(const StudyBlock& study) {
    return LimitText(study, study.minimumStampDuty * CurrencyRate(study));
}

void WriteSummaryHead(LineWriter& out, const StudyBlock& study) {
    const SplitText owner = SplitLongText(study.ownerName);

    out.line(u"ΝΟΜΑΡΧΙΑ.............", study.prefecture);
    out.line(u"-Δ/ΝΣΗ ΠΟΛΕΟΔΟΜΙΑΣ.............");
    out.line(u"-Τ.Π. & Π.Ε. ..................");
    out.line(u"-Πολ/κό Γραφείο......", study.planningOffice);
    out.line();
    out.line(u"                      Σ Η Μ Ε Ι Ω Μ Α");
    out.line(u"                      ===============");
    out.line(u"         ΚΑΤΑΘΕΣΗΣ ΕΙΣΦΟΡΩΝ ΓΙΑ ΤΗΝ ΕΚΔΟΣΗ ΟΙΚΟΔΟΜΙΚΗΣ");
    out.line(u"         ΑΔΕΙΑΣ ΤΟΥ ", owner.first);
    // The second part of the name and the tax number take a line only when there is one, so the
    // page can be up to two lines longer.
    if (owner.isSplit()) out.line(u"                    ", owner.second);
    if (!study.ownerTaxNumber.empty()) out.line(u"                    Α.Φ.Μ. ", study.ownerTaxNumber);
    out.line();
    out.line(u"         Τα ποσά που αναφέρονται είναι σε ", IsDrachmaStudy(study) ? u"ΔΡΑΧΜΕΣ" : u"   ΕΥΡΩ");
}

void WriteAmountsAndCodes(LineWriter& out, const StudyBlock& study, const DepositAmounts& amounts) {
    out.line(u"                                                                 ΚΩΔΙΚΟΙ");
    out.write(u"-ΕΙΣΦ. ΚΗ ΨΗΦ.                          ");
    // The municipality's percentage of the KH lowers the one shown here: 20 prints as 80%.
    if (study.khMunicipalityPercent != 0) {
        out.line(Amount(amounts.khContribution), u" (", 100 - study.khMunicipalityPercent,
                 u"% ).........3518");
    } else {
        out.line(Amount(amounts.khContribution, u"..................3518"));
    }
    out.line(u"-ΕΙΣΦ. T.E.E.                           ", Amount(amounts.workTee, u".................82645"));
    // Stands to the left of the column of amounts, as it is paid by its own voucher and is not in
    // the total.
    out.line(u"-ΕΙΣΦ. ΤΣ.Μ.Ε.Δ.Ε. ", Picture(u"#####.##", amounts.tsmedeTotal));
    out.write(u"-ΕΙΣΦ. ΔΗΜΟΥ                            ");
    // Words replace the amount here, just as the total leaves it out.
    if (PaysMunicipalityDirectly(study)) {
        out.line(u"  Πληρώνεται απευθείας στον Δήμο");
    } else {
        out.line(Amount(amounts.municipalityContribution, u"................."));
    }
    out.line(publicFeeLabel,
             AfterLimit(PublicFeeCapText(study), amounts.publicFee, u".................83556"));
    out.line(stampDutyLabel, Amount(amounts.stampDuty));
    // The line stays open for the sum of the two stamp duties, which goes beside it with their
    // common code.
    out.write(budgetStampDutyLabel, AfterLimit(MinimumStampText(study), amounts.budgetStampDuty));
    out.line(Picture(u"  Χαρ+Δαπ#####.##", amounts.stampDuties()), u" 1229");
    out.line(ogaLevyLabel, Amount(amounts.ogaLevy, u"..................1228"));
    out.line();
    out.line(u"          Σύνολο                        ", Amount(amounts.total));
}

void WriteSummaryFoot(LineWriter& out, const StudyBlock& study) {
    const Text remarks = Dots(75);
    out.lines({u"", remarks, remarks, remarks, remarks, u""});
    out.line(u"                                      Ημερομηνία ", study.applicationDate);
    out.line();
    out.line(u"                                               Ο Μηχανικός");
}

}  // namespace

void PrintDepositNote(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers) {
    const DepositAmounts amounts = ComputeDepositAmounts(study, engineers.count());
    // Two pages go to a copy, so three printed copies give six pages.
    for (int copy = 0; copy < PrintedCopies(study.depositCopies); ++copy) {
        WriteDepositVouchers(out, study, engineers, amounts);
        EndPrintPage(out);
        WriteSummaryHead(out, study);
        WriteAmountsAndCodes(out, study, amounts);
        WriteSummaryFoot(out, study);
        EndPrintPage(out);
    }
}

}  // namespace zu::forms
