/*
 * Writes the four vouchers of the deposit note one below the other: IKA, the municipality, TEE and
 * the engineers' fund, with dashed lines between them. The amounts arrive already computed; the
 * workings printed here show how they came about but calculate nothing. A voucher with nothing due
 * is replaced by a notice and empty lines, except that of the engineers' fund, which is written in
 * every case. The caller ends the page.
 */
#include "permit/forms/deposit_vouchers.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/office/dash_line.h"
#include "permit/forms/form_blocks.h"

namespace zu::forms {
namespace {

// Each rate is quoted as the form spells it, and the assertion after it stops the build if the
// constant no longer agrees. At 0.25 per thousand a budget of 100,000 gives 25, at 1.5 per
// thousand 150.
constexpr TextView municipalityRate = u"Ποσοστό στον προυπ. 0,5% ";
static_assert(StatesFigures(municipalityRate, {municipalityPercent}));
constexpr TextView teeRate = u"     X0,25o/oo =";
static_assert(StatesFigures(teeRate, {workTeePerMille}));
constexpr TextView tsmedeRate = u" X1.5o/oo.....................";
static_assert(StatesFigures(tsmedeRate, {workTsmedePerMille}));
constexpr TextView feeTsmedeRate = u"3.0%";
static_assert(StatesFigures(feeTsmedeRate, {tsmedePercent}));
constexpr TextView feePolytechnicRate = u"1.0%";
static_assert(StatesFigures(feePolytechnicRate, {polytechnicPercent}));

// The empty lines make up for the voucher left out. For the municipality the notice and 10 empty
// lines take 11 lines, as many as its full voucher.
void WriteNothingDue(LineWriter& out, TextView notice, int emptyLines) {
    out.line(notice);
    out.emptyLines(emptyLines);
}

void WriteFundLine(LineWriter& out, const StudyBlock& study) {
    out.line(u"ΔΗΜ. ΤΑΜΕΙΟ ", Padded(study.contributionFund, 28), u"Αριθ. Τριπλ........................");
}

// Begins with an empty line. The IKA voucher writes its own head, with shorter labels and the
// district added.
void WriteVoucherHead(LineWriter& out, const StudyBlock& study, TextView purpose) {
    out.line();
    WriteFundLine(out, study);
    out.line(purpose);
    out.line(u"Κύριος του έργου.........", study.ownerName);
    out.line(u"Διεύθυνση οικοδομής......", SiteAddress(study));
}

// Separate from the head because the voucher of the engineers' fund does without these two lines.
void WriteHomeAndWork(LineWriter& out, const StudyBlock& study) {
    out.line(u"Διεύθυνση κατοικίας......", OwnerAddress(study));
    out.line(u"Είδος οικοδ. εργασιών....", study.projectTitle);
}

// Each figure of a working is appended to the text before it, so that a figure too wide for its field
// stays apart from that text.

Text ContributionWorking(TextView label, const IkaAdvance& advance, Single percent,
                         const WageContribution& contribution) {
    // Reads, for example, 6000.00 x 20.00% = 1200.00. The last figure is the stored contribution,
    // not a product formed here.
    Text working = Picture(label, u"#######.## x ", advance.insuredWages);
    working = Picture(working, u"##.##% =", percent);
    return Picture(working, u"#######.##", contribution.whole);
}

Text AdvanceWorking(TextView label, const StudyBlock& study, const IkaAdvance& advance,
                    const WageContribution& contribution) {
    Text working;
    // There are two ways to the advance: for whole stamps, their number by the value per stamp, as
    // 40 x 12.50 = 500; otherwise a percentage of the whole contribution, as 2000 x 25% = 500.
    if (study.wholeStampAdvance) {
        working = Picture(label, u"#### x", advance.stamps);
        working = Picture(working, u"###.## =", contribution.perStamp);
    } else {
        working = Picture(label, u"#######.## x", contribution.whole);
        working = Picture(working, u"##% =", study.advancePercent);
    }
    return Picture(working, u"#####.##", contribution.advance);
}

Text WagesWorking(const StudyBlock& study, const IkaAdvance& advance) {
    // Shows the insured wages as the counted day wages by the mean day wage: 120 x 50 = 6000.
    Text working = Picture(u"   Εργ Δαπάνη", u"###### x", advance.countedDayWages);
    working = Picture(working, u"###.## =", study.meanDayWage);
    return Picture(working, u"#######.##", advance.insuredWages);
}

void WriteIkaVoucher(LineWriter& out, const StudyBlock& study, const DepositAmounts& amounts) {
    const IkaAdvance& advance = amounts.ikaAdvance;
    if (advance.amount == Cents()) return WriteNothingDue(out, u"ΔΕΝ ΠΛΗΡΩΝΕΤΑΙ ΕΙΣΦΟΡΑ ΥΠΕΡ ΙΚΑ", 13);

    WriteFundLine(out, study);
    out.line(u"Εισφορές για Ι.Κ.Α.+(Τ.ΕΑΕΔΞΕ) ", study.ikaOffice);
    out.line(u"Κύριος του έργου......", study.ownerName);
    out.line(u"Διεύθυνση οικοδομής...", SiteAddress(study));
    out.line(u"Συνοικία..............", study.projectDistrict);
    out.line(u"Διεύθυνση κατοικίας...", OwnerAddress(study));
    out.line(u"Είδος οικοδ. εργασιών ", study.projectTitle);
    out.line(u"Συνολικός αριθμός ημερομισθίων =", advance.countedDayWages);
    // The line is left open, so the budget and the wages share it. The budget is shown before the
    // owner's exemption, unlike on the other vouchers.
    out.write(Picture(u"Προυπολογισμός =", u"##########", amounts.taxableBudget));
    out.line(WagesWorking(study, advance));
    out.line(ContributionWorking(u"Εισφ. Ασφ. α)Ι.Κ.Α", advance, study.ikaPercent, advance.ika));
    out.line(ContributionWorking(u"           β)Δ.Ο. ", advance, study.giftStampPercent, advance.giftStamp));
    out.line(AdvanceWorking(u"Ποσό προκαταβολής α)Ι.Κ.Α", study, advance, advance.ika));
    out.line(AdvanceWorking(u"                  β)Δ.Ο. ", study, advance, advance.giftStamp));
    out.write(
        Picture(u"                            Ποσό προκαταβολής (συνολικά)=", u"#####.##", advance.amount));
    // The reason for the amount is found by comparison in cents, not passed along: it may equal
    // one class 8 day wage or both contributions in full. The tests are independent, so both
    // remarks can appear.
    if (advance.amount == Cents::Of(study.class8DayWage)) out.write(u" (min)");
    if (advance.amount == Cents::SumOf({advance.ika.whole, advance.giftStamp.whole})) {
        out.write(u" (σύνολο εισφ.)");
    }
    out.line();
    out.line();
}

void WriteMunicipalityVoucher(LineWriter& out, const StudyBlock& study, const DepositAmounts& amounts) {
    if (amounts.municipalityContribution == 0) {
        return WriteNothingDue(out, u"ΔΕΝ ΠΛΗΡΩΝΕΤΑΙ ΕΙΣΦΟΡΑ ΥΠΕΡ ΔΗΜΟΥ", 10);
    }

    WriteVoucherHead(out, study, u"Τέλος για το ΔΗΜΟ........" + study.projectMunicipality);
    WriteHomeAndWork(out, study);
    out.line(Picture(u"Προυπολογισμός...........", u"#########", amounts.chargedBudget));
    out.write(municipalityRate);
    // The other side of the percentage in the summary: 20 prints here as 20% of the KH added, and
    // there as the 80% that remains.
    if (study.khMunicipalityPercent != 0) out.write(u"  (+", study.khMunicipalityPercent, u"% του KH)");
    out.line();
    out.line(Picture(u"Ποσό για πληρωμή.........", u"######.##", amounts.municipalityContribution));
    out.line();
}

void WriteTeeVoucher(LineWriter& out, const StudyBlock& study, const DepositAmounts& amounts) {
    if (amounts.workTee == 0) return WriteNothingDue(out, u"ΔΕΝ ΠΛΗΡΩΝΕΤΑΙ ΕΙΣΦΟΡΑ ΥΠΕΡ TEE", 9);

    WriteVoucherHead(out, study, u"Κράτηση για Τ.Ε.Ε........");
    WriteHomeAndWork(out, study);
    out.line(Picture(u"Προυπολογισμός...........", u"#########", amounts.chargedBudget), teeRate,
             amounts.workTee);
    out.line(Picture(u"Ποσό για πληρωμή.........", u"####.##", amounts.workTee));
    out.line();
}

void WriteTsmedeVoucher(LineWriter& out, const StudyBlock& study, const EngineerArchive& engineers,
                        const DepositAmounts& amounts) {
    WriteVoucherHead(out, study, u"Κράτηση για ΤΣ.Μ.Ε.Δ.Ε");
    out.line(Picture(u"Προυπολογισμός", u"##########", amounts.chargedBudget), tsmedeRate,
             Picture(u"##########.##", amounts.workTsmede));
    if (study.independentTsmede) out.line(u"ΠΛΗΡΩΝΕΤΑΙ ΜΟΝΟΝ Η ΕΙΣΦΟΡΑ ΤΟΥ ΜΗΧΑΝΙΚΟΥ ΥΠΕΡ ΕΜΠ");
    out.line(u"Μηχανικός                                       Αμοιβή       X",
             study.independentTsmede ? feePolytechnicRate : feeTsmedeRate);
    // Each part with its cents, under the rate, so that the lines add up to the total to the cent.
    for (const auto& [engineer, fee, part] : amounts.engineerShares) {
        // Looks the name up by the engineer's number, so only shares with a real engineer may be
        // in this list.
        out.line(Padded(engineers[engineer].name(), 42, u'.'), Picture(u"############", fee),
                 Picture(u"#########.##", part));
    }
    if (const auto& rest = amounts.remainderShare) {
        // With no engineers listed, the rest is the whole fee, hence the other label.
        out.line(amounts.engineerShares.empty() ? u"ΣΥΝΟΛΙΚΗ ΑΜΟΙΒΗ..........................."
                                                : u"ΥΠΟΛΟΙΠΟ ΑΜΟΙΒΗΣ..........................",
                 Picture(u"############", rest->fee), Picture(u"##########.##", rest->part));
    }
    out.line(u"                                               Σύνολο ",
             Picture(u"##########.##", amounts.tsmedeTotal));
}

}  // namespace

void WriteDepositVouchers(LineWriter& out, const StudyBlock& study, const EngineerArchive& engineers,
                          const DepositAmounts& amounts) {
    WriteIkaVoucher(out, study, amounts);
    out.line(DashLine(Program::Forms));
    WriteMunicipalityVoucher(out, study, amounts);
    out.line(DashLine(Program::Forms));
    WriteTeeVoucher(out, study, amounts);
    out.line(DashLine(Program::Forms));
    WriteTsmedeVoucher(out, study, engineers, amounts);
}

}  // namespace zu::forms
