#include "permit/forms/deposit_vouchers.h"

#include "permit/forms/dash_line.h"
#include "permit/forms/form_blocks.h"

namespace zu::forms {
namespace {

void WriteNothingDue(LineWriter& out, TextView notice, int emptyLines) {
    out.line(notice);
    out.emptyLines(emptyLines);
}

void WriteFundLine(LineWriter& out, const StudyBlock& study) {
    out.line(u"ΔΗΜ. ΤΑΜΕΙΟ ", Padded(study.contributionFund, 28), u"Αριθ. Τριπλ........................");
}

void WriteVoucherHead(LineWriter& out, const StudyBlock& study, TextView purpose) {
    out.line();
    WriteFundLine(out, study);
    out.line(purpose);
    out.line(u"Κύριος του έργου.........", study.ownerName);
    out.line(u"Διεύθυνση οικοδομής......", SiteAddress(study));
}

void WriteHomeAndWork(LineWriter& out, const StudyBlock& study) {
    out.line(u"Διεύθυνση κατοικίας......", OwnerAddress(study));
    out.line(u"Είδος οικοδ. εργασιών....", study.projectTitle);
}

Text ContributionWorking(const IkaAdvance& advance, Single percent, const WageContribution& contribution) {
    return Picture(u"#######.## x ", advance.insuredWages) + Picture(u"##.##% =", percent) +
           Picture(u"#######.##", contribution.whole);
}

Text AdvanceWorking(const StudyBlock& study, const IkaAdvance& advance,
                    const WageContribution& contribution) {
    const Text factors =
        study.wholeStampAdvance
            ? Picture(u"#### x", advance.stamps) + Picture(u"###.## =", contribution.perStamp)
            : Picture(u"#######.## x", contribution.whole) + Picture(u"##% =", study.advancePercent);
    return factors + Picture(u"#####.##", contribution.advance);
}

void WriteIkaVoucher(LineWriter& out, const StudyBlock& study, const DepositAmounts& amounts) {
    const IkaAdvance& advance = amounts.ikaAdvance;
    if (advance.amount == 0) return WriteNothingDue(out, u"ΔΕΝ ΠΛΗΡΩΝΕΤΑΙ ΕΙΣΦΟΡΑ ΥΠΕΡ ΙΚΑ", 13);

    WriteFundLine(out, study);
    out.line(u"Εισφορές για Ι.Κ.Α.+(Τ.ΕΑΕΔΞΕ) ", study.ikaOffice);
    out.line(u"Κύριος του έργου......", study.ownerName);
    out.line(u"Διεύθυνση οικοδομής...", SiteAddress(study));
    out.line(u"Συνοικία..............", study.projectDistrict);
    out.line(u"Διεύθυνση κατοικίας...", OwnerAddress(study));
    out.line(u"Είδος οικοδ. εργασιών ", study.projectTitle);
    out.line(u"Συνολικός αριθμός ημερομισθίων =", advance.countedDayWages);
    out.write(u"Προυπολογισμός =", Picture(u"##########", amounts.taxableBudget));
    out.line(u"   Εργ Δαπάνη", Picture(u"###### x", advance.countedDayWages),
             Picture(u"###.## =", study.meanDayWage), Picture(u"#######.##", advance.insuredWages));
    out.line(u"Εισφ. Ασφ. α)Ι.Κ.Α", ContributionWorking(advance, study.ikaPercent, advance.ika));
    out.line(u"           β)Δ.Ο. ", ContributionWorking(advance, study.giftStampPercent, advance.giftStamp));
    out.line(u"Ποσό προκαταβολής α)Ι.Κ.Α", AdvanceWorking(study, advance, advance.ika));
    out.line(u"                  β)Δ.Ο. ", AdvanceWorking(study, advance, advance.giftStamp));
    out.write(u"                            Ποσό προκαταβολής (συνολικά)=",
              Picture(u"#####.##", advance.amount));
    if (advance.amount == study.class8DayWage) out.write(u" (min)");
    if (advance.amount == Single(advance.ika.whole + advance.giftStamp.whole)) out.write(u" (σύνολο εισφ.)");
    out.line();
    out.line();
}

void WriteMunicipalityVoucher(LineWriter& out, const StudyBlock& study, const DepositAmounts& amounts) {
    if (amounts.municipalityContribution == 0) {
        return WriteNothingDue(out, u"ΔΕΝ ΠΛΗΡΩΝΕΤΑΙ ΕΙΣΦΟΡΑ ΥΠΕΡ ΔΗΜΟΥ", 10);
    }

    WriteVoucherHead(out, study, u"Τέλος για το ΔΗΜΟ........" + study.projectMunicipality);
    WriteHomeAndWork(out, study);
    out.line(u"Προυπολογισμός...........", Picture(u"#########", amounts.chargedBudget));
    out.write(u"Ποσοστό στον προυπ. 0,5% ");
    if (study.khMunicipalityPercent != 0) out.write(u"  (+", study.khMunicipalityPercent, u"% του KH)");
    out.line();
    out.line(u"Ποσό για πληρωμή.........", Picture(u"######.##", amounts.municipalityContribution));
    out.line();
}

void WriteTeeVoucher(LineWriter& out, const StudyBlock& study, const DepositAmounts& amounts) {
    if (amounts.workTee == 0) return WriteNothingDue(out, u"ΔΕΝ ΠΛΗΡΩΝΕΤΑΙ ΕΙΣΦΟΡΑ ΥΠΕΡ TEE", 9);

    WriteVoucherHead(out, study, u"Κράτηση για Τ.Ε.Ε........");
    WriteHomeAndWork(out, study);
    out.line(u"Προυπολογισμός...........", Picture(u"#########", amounts.chargedBudget), u"     X0,25o/oo =",
             amounts.workTee);
    out.line(u"Ποσό για πληρωμή.........", Picture(u"####.##", amounts.workTee));
    out.line();
}

void WriteTsmedeVoucher(LineWriter& out, const StudyBlock& study, const EngineerArchive& engineers,
                        const DepositAmounts& amounts) {
    WriteVoucherHead(out, study, u"Κράτηση για ΤΣ.Μ.Ε.Δ.Ε");
    out.line(u"Προυπολογισμός", Picture(u"##########", amounts.chargedBudget),
             u" X1.5o/oo.....................", Picture(u"##########.##", amounts.workTsmede));
    if (study.independentTsmede) out.line(u"ΠΛΗΡΩΝΕΤΑΙ ΜΟΝΟΝ Η ΕΙΣΦΟΡΑ ΤΟΥ ΜΗΧΑΝΙΚΟΥ ΥΠΕΡ ΕΜΠ");
    out.line(u"Μηχανικός                                       Αμοιβή       X",
             study.independentTsmede ? u"1.0%" : u"3.0%");
    for (const auto& [engineer, fee, part] : amounts.engineerShares) {
        out.line(Padded(engineers[engineer].name(), 42, u'.'), Picture(u"############", fee),
                 Picture(u"############", part));
    }
    if (const auto& rest = amounts.remainderShare) {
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
    out.line(DashLine());
    WriteMunicipalityVoucher(out, study, amounts);
    out.line(DashLine());
    WriteTeeVoucher(out, study, amounts);
    out.line(DashLine());
    WriteTsmedeVoucher(out, study, engineers, amounts);
}

}  // namespace zu::forms
