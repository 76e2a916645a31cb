#include "core/lib/ui/questions.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/study/fees.h"

namespace zu {

bool ConfirmUnusual(Console& console) {
    console.tone();
    return console.confirm(u" ΣΩΣΤΑ; 1/0:");
}

bool ConfirmFeeReset(Console& console, StudyBlock& study, std::span<const StudyKind> kinds) {
    if (!study.feesCapped) return true;
    console.tone();
    console.line(u" ΠΡΟΣΟΧΗ:Οι αμοιβές έχουν ήδη προσαρμοσθεί με min 5000 χ λ .");
    console.line(u" Για να αλλάξετε ή να προσθέσετε κάτι πρέπει να δώσετε ξανά όλες τις αμοιβές");
    if (!console.confirm(u" Να προχωρήσω στον μηδενισμό των αμοιβών; 1/0:")) return false;
    ResetFees(study, kinds);
    return true;
}

Single AskDayWages(Console& console) {
    for (;;) {
        const Single dayWages = NumericValue(console.ask(dayWagesQuestion));
        if (dayWages > 0 && IsWhole(dayWages)) return dayWages;
        console.tone();
        if (dayWages != 0) continue;
        console.line(u" Δεν θα υπολογισθούν εισφορές υπέρ ΙΚΑ");
        if (console.confirm(u" ΣΩΣΤΑ;  1/0:")) return 0;
    }
}

}  // namespace zu
