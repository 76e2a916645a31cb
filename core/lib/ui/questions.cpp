#include "core/lib/ui/questions.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/base/typed_number.h"
#include "core/lib/study/exemptions.h"
#include "core/lib/study/fees.h"

namespace zu {
namespace {

constexpr TextView cappedWarning = u" ΠΡΟΣΟΧΗ:Οι αμοιβές έχουν ήδη προσαρμοσθεί με min 5000 χ λ .";
static_assert(StatesFigures(cappedWarning, {minimumFeeInLambdas}));

}  // namespace

bool ConfirmUnusual(Console& console) {
    console.tone();
    return console.confirm(u" ΣΩΣΤΑ; 1/0:");
}

bool ConfirmFeeReset(Console& console, StudyBlock& study, std::span<const StudyKind> kinds) {
    if (!study.feesCapped) return true;
    console.tone();
    console.line(cappedWarning);
    console.line(u" Για να αλλάξετε ή να προσθέσετε κάτι πρέπει να δώσετε ξανά όλες τις αμοιβές");
    if (!console.confirm(u" Να προχωρήσω στον μηδενισμό των αμοιβών; 1/0:")) return false;
    ResetFees(study, kinds);
    return true;
}

Single AskDayWages(Console& console) {
    for (;;) {
        const Single dayWages = console.askNumber(dayWagesQuestion);
        if (dayWages > 0 && IsWhole(dayWages)) return dayWages;
        console.tone();
        if (dayWages != 0) continue;
        console.line(u" Δεν θα υπολογισθούν εισφορές υπέρ ΙΚΑ");
        if (console.confirm(u" ΣΩΣΤΑ;  1/0:")) return 0;
    }
}

Single AskKhShare(Console& console, TextView dashLine, TextView question, TextView hint) {
    console.lines({
        u" ΥΠΟΜΝΗΜΑ",
        u" --------",
        u"   Σε ορισμένες πολεοδομίες προβλέπει ο νόμος οτι ένα ποσοστό",
        u" της ειφοράς ΚΗ πληρώνεται υπέρ του Δήμου.",
        u"   Εάν είσαστε στην περίπτωση αυτή, δώστε το ποσοστό αυτό σε",
        u" μονάδες %  Εάν όχι, δώστε απλά <ENTER>.",
    });
    console.lines({dashLine, u""});
    for (;;) {
        const Single percent = console.askNumber(question);
        if (percent == 0 || (percent > 1 && percent <= percentRange.most)) return percent;
        console.tone();
        if (percent <= 1) console.line(hint);
    }
}

Single AskKhExemptBudget(Console& console, const StudyBlock& study, TextView dashLine, TextView question) {
    console.line(dashLine);
    for (;;) {
        const Single amount = console.askNumber(question);
        if (IsKhExemptBudgetAllowed(study, amount)) return amount;
        console.tone();
    }
}

Single AskOwnerExemption(Console& console, const StudyBlock& study, TextView wholeBudgetLine,
                         TextView partLine) {
    for (;;) {
        console.lines({
            u"",
            u" ΑΠΑΛΛΑΓΗ ΚΡΑΤΗΣΕΩΝ ΙΔΙΟΚΤΗΤΟΥ",
            u" -----------------------------",
            u" ΠΡΟΣΟΧΗ",
            wholeBudgetLine,
            partLine,
        });
        const Single amount =
            console.askNumber(u" για το οποίο ο ιδιοκτήτης απαλλάσσεται από τις κρατήσεις : ");
        if (IsOwnerExemptionAllowed(study, amount)) return amount;
        console.tone();
    }
}

}  // namespace zu
