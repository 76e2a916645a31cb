/*
 * Runs the screens for fee categories, the antiseismic check and the special foundation. The first
 * two ask through ConfirmFeeReset before they change anything, while the third clears the static
 * amounts as it opens. The check and the static category are kept in agreement from both sides: a
 * category that is too low switches the check off, and switching the check on raises the category.
 */
#include "core/menu/category_screens.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/base/typed_number.h"
#include "core/lib/study/fee_constants.h"
#include "core/lib/study/fees.h"
#include "core/lib/ui/questions.h"
#include "core/menu/category_rules.h"
#include "core/menu/kind_list.h"

namespace zu::menu {
namespace {

constexpr TextView splitShareLine = u" την αμοιβή της στατικής μελέτης λαμβάνοντας υπόψη το 75% του";
// Ties the text to the constant when the program is built: a share of 0.75 has to be stated as 75,
// and changing one without the other stops the build.
static_assert(StatesFigures(splitShareLine, {splitStaticShare * 100}));
constexpr TextView splitRestLine = u" 25% σαν κατηγορία -4-";
static_assert(StatesFigures(splitRestLine, {(1 - splitStaticShare) * 100, splitStaticRestCategory}));

void DrawCategories(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({u"", u"  ΑΛΛΑΓΗ ΚΑΤΗΓΟΡΙΑΣ ΜΕΛΕΤΩΝ", u"  -------------------------",
                  u" AA      ΜΕΛΕΤΗ         KATHΓ."});
    WriteKindList(screen, [&](StudyKind kind) { screen.write(study[kind].feeCategory); });
}

/// Returns false when the user would rather keep the fees.
bool ChangeCategory(Console& console, StudyBlock& study, StudyKind kind) {
    console.line(u" ΥΠΑΡΧΟΥΣΑ ΚΑΤΗΓΟΡΙΑ: ", studyKindNames[kind], study[kind].feeCategory);
    for (;;) {
        const Text answer = console.ask(u" ΔΩΣΤΕ ΝΕΑ ΚΑΤΗΓΟΡΙΑ=");
        // No new category was given, but the user still wants the list, so this counts as true;
        // false would leave the list as well.
        if (IsEmptyOrZero(answer)) return true;
        if (!ConfirmFeeReset(console, study, allStudyKinds)) return false;
        if (IsCategoryAllowed(kind, NumericValue(answer))) {
            SetFeeCategory(study, kind, NumericValue(answer));
            break;
        }
        console.tone();
    }
    // Here the check gives way: with it on, a static category of 2 is below the lowest of 3, so
    // the check is switched off.
    if (IsCategoryTooLowForSeismicCheck(study)) {
        console.tone();
        study.seismicCheck = false;
    }
    return true;
}

}  // namespace

void CategoriesScreen(Console& console, StudyBlock& study) {
    for (;;) {
        DrawCategories(console, study);
        const Text answer = console.ask(u" ΔΩΣΤΕ AA=");
        // The way back is caught before ItemOf, which could otherwise take 15 for the
        // topographical study.
        if (IsEmptyOrZero(answer) || answer == kindListWayBack) return;
        const auto kind = ItemOf(answer, allStudyKinds.back());
        if (!kind) {
            console.tone();
        } else if (!ChangeCategory(console, study, *kind)) {
            return;
        }
    }
}

void ToggleSeismicCheck(Console& console, StudyBlock& study) {
    console.clear();
    if (!ConfirmFeeReset(console, study, budgetedStudyKinds)) return;
    ClearKindFees(study[StudyKind::Static]);
    study.seismicCheck = !study.seismicCheck;
    // Can hold only when the check has just been switched on. Now the category gives way, the
    // reverse of ChangeCategory: a static study of category 2 is raised to 3.
    if (IsCategoryTooLowForSeismicCheck(study)) {
        console.tone();
        study[StudyKind::Static].feeCategory = lowestSeismicCategory;
    }
}

void SpecialFoundationScreen(Console& console, StudyBlock& study) {
    ClearFeeAmounts(study[StudyKind::Static]);
    // Switching off happens at once; the explanation and the question are for switching on.
    if (study.specialFoundation) return SetSpecialFoundation(study, false);
    console.clear();
    console.lines({
        u"",
        u"   ΥΠΟΜΝΗΜΑ",
        u"   Ενεργοποιώντας την διαδικασία αυτή, το πρόγραμμα θα υπολογίσει",
        splitShareLine,
        u" προϋπολογισμού σαν κατηγορία στατικών -3- και το υπόλοιπο",
        splitRestLine,
        u"   Εάν όμως δεχθείτε ολόκληρη την στατική μελέτη σαν κατηγορία -4-",
        u" (που είναι και η default επιλογή του προγράμματος), δεν έχετε λόγο",
        u" να εργοποιήσετε την διαδικασία αυτή, είτε έχετε ειδική θεμελίωση",
        u" είτε όχι.",
        u"",
    });
    if (console.confirm(u" ΘΑ ΠΡΟΧΩΡΗΣΕΤΕ ΣΤΗΝ ΕΝΕΡΓΟΠΟΙΗΣΗ; 1/0:")) SetSpecialFoundation(study, true);
}

}  // namespace zu::menu
