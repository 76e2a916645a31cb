/*
 * Holds the user's split of the building cost among the sub-works, in thousandths, beside the
 * indicative split for its analysis group. LoadSubworkTable fills both when the group changes, and
 * has to run before the screen so that the table fits the building. SubworkScreen then edits the
 * estimates in the study block until they add up to the whole, and offers to keep them for the
 * group. Last it checks that heating and lift studies have a share, and returns to the table
 * unless the user insists.
 */
#include "dues/cost/subwork_screen.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "dues/cost/building.h"
#include "dues/cost/keep_question.h"
#include "dues/cost/subworks.h"

namespace zu::cost {
namespace {

// The table starts below the five heading lines. Its ten rows end on row 15 and a dash line
// follows on 16, which puts the notes on 17. A line added to the heading moves all three.
constexpr int firstTableRow = 6;
// The sub-works stand in two columns of equal length, so their number has to be even.
constexpr int tableRows = subworkCount / 2;
constexpr int notesRow = 17;

// In the order of AnalysisGroup, which is the index.
constexpr AnalysisGroupTable<TextView> groupTitles = {{
    u"ΚTHΡΙΑ ΜΕ ΚΥΡΙΑ ΧΡΗΣΗ ΚΑΤΟΙΚΙΑ",
    u"ΚTHΡΙΑ ΜΕ ΚΥΡΙΑ ΧΡΗΣΗ ΓΡΑΦΕΙΑ ή ΚΑΤΑΣΤΗΜΑΤΑ",
    u"GARAGE-ΒΙΟΝΗΧΑΝΙΕΣ-ΒΙΟΤΕΧΝΙΕΣ-ΓΕΩΡΓΟΚΤΗΝΟΤΡΟΦΙΚΑ ΚΤΙΡΙΑ-ΑΠΟΘΗΚΕΣ ΑΠΟ BETON",
    u"GARAGE-ΒΙΟΝΗΧΑΝΙΕΣ-ΒΙΟΤΕΧΝΙΕΣ-ΓΕΩΡΓΟΚΤΗΝΟΤΡΟΦΙΚΑ ΚΤΙΡΙΑ-ΑΠΟΘΗΚΕΣ ΜΕΤΑΛΛΙΚΑ",
    u"ΞΕΝΟΔΟΧΕΙΑ-ΝΟΣΗΛΕΥΤΗΡΙΑ-ΕΚΠΑΙΔΕΥΤΗΡΙΑ-ΜΟΥΣΕΙΑ ΚΑΙ ΛΟΙΠΑ ΚΤΙΡΙΑ",
}};

void DrawTable(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({
        u"ΑΝΑΛΥΣΗ ΚΟΣΤΟΥΣ ΚΑΤΑΣΚΕΥΗΣ ΣΤΙΣ ΕΠΙΜΕΡΟΥΣ ΕΡΓΑΣΙΕΣ",
        groupTitles[study.analysisGroup],
        u"                       Π Ο Σ Ο Σ Τ Ο                           Π Ο Σ Ο Σ Τ Ο  ",
        u"ΑΑ   ΕΡΓΑΣΙΑ         ΕΝΔΕΙΚΤ  ΕΚΤΙΜΗΣΗ  ΑΑ   ΕΡΓΑΣΙΑ         ΕΝΔΕΙΚΤ  ΕΚΤΙΜΗΣΗ",
        DashLine(Program::Cost),
        u"1  Eκσκαφές                             11 Ντουλάπια κουζίνας",
        u"2  Φέρων οργανισμός                     12 Πόμολα κλειδαριες",
        u"3  Τοίχοι πληρώσεως                     13 Υαλοπίνακες",
        u"4  Επιχρίσματα                          14 Mόνωση δώματος-στέγη",
        u"5  Δάπεδα-σκάλες-κλπ                    15 Σιδηροκατασκευές",
        u"6  Επενδύσεις τοίχων                    16 Υδραυλικά",
        u"7  Χρωματισμοί                          17 Ηλεκτρικά",
        u"8  Είδη υγιεινής                        18 Θέρμανση-κλιματισμός",
        u"9  Ξυλουργικά εσωτερικά                 19 Ανελκυστήρας",
        u"10 Εξωτερικά κουφώματα                  20 ΛΟΙΠΕΣ ΕΡΓΑΣΙΕΣ",
        DashLine(Program::Cost),
    });
    for (int subwork = 1; subwork <= subworkCount; ++subwork) {
        const int indicative = study.subworkTable.indicative[subwork];
        // Sub-works 1 to 10 go to rows 6 to 15 at column 25, and 11 to 20 to the same rows at
        // column 65. Sub-work 11, for example, gives 6 + 10 % 10 = 6. The positions must agree
        // with the names drawn above.
        screen.writeAt(firstTableRow + (subwork - 1) % tableRows, subwork <= tableRows ? 25 : 65,
                       indicative == 0 ? u"---" : Picture(u"###", indicative),
                       Picture(u"########", study.subworkTable.estimates[subwork]));
    }
}

Text AskSubwork(Console& console, const StudyBlock& study) {
    DrawTable(console, study);
    console.moveTo(notesRow);
    console.lines({
        u" ΥΠΟΜΝΗΜΑ",
        u" Εχετε την δυνατότητα να τροποποιήσετε τα ποσοστά των επιμέρους",
        u" εργασιών, ανάλογα με την ιδιαιτερότητα του έργου.",
        u" Εάν τα ποσοστά που φαίνονται στην οθόνη σας ικανοποιούν, δώστε <ENTER>.",
    });
    return console.ask(u" Αλλως δώστε τον ΑΑ που θέλετε να τροποποιήσετε : ");
}

/// Returns whether the estimate has changed.
bool EditEstimate(Console& console, std::int16_t& estimate) {
    const Text answer = console.askNumberLine(u" ΔΩΣΤΕ ΝΕΟ ΠΟΣΟΣΤΟ : ");
    if (IsBlank(answer)) return false;
    const auto share = ParseNumber(answer, {.least = 0, .most = wholeCost});
    // Shares are whole thousandths, so a fraction is refused like a number out of range. After
    // both tests the cast below loses nothing.
    if (!share || !IsWhole(*share)) {
        console.tone();
        return false;
    }
    const auto typed = static_cast<std::int16_t>(*share);
    // The old estimate comes back from the exchange, so typing the same share again does not count
    // as a change.
    return std::exchange(estimate, typed) != typed;
}

// Written over the notes, so the table stays in view while the user looks for what to correct. The
// trailing spaces wipe out what is left of the longer lines beneath.
void RefuseSum(Console& console, int sum) {
    console.tone();
    console.lineAt(notesRow, 1, u" ΠΡΟΣΟΧΗ     ");
    console.line(u" Το άθροισμα των ποσοστών των επιμέρους εργασιών, πρέπει να είναι 1000.       ");
    console.line(u" Μετά από τις τροποποιήσεις που κάνατε, το άθροισμα των ποσοστών είναι :", sum);
    console.line(u" Πρέπει επομένως να διορθώσετε τα ποσοστά, έτσι ώστε το άθροισμά τους να είναι");
    console.line(u" ακριβώς 1000.                                                                ");
    console.waitForEnter();
}

/// Until the estimates add up. Returns whether any has changed.
bool EditEstimates(Console& console, StudyBlock& study) {
    // A reference into the study block: each edit takes effect at once, also while the sum is
    // still wrong.
    SubworkShares& estimates = study.subworkTable.estimates;
    bool costChanged = false;
    for (;;) {
        const Text answer = AskSubwork(console, study);
        if (answer.empty()) {
            const int sum = SumOfShares(estimates);
            // The only way out of the loop. If one share goes from 50 to 70, the sum is 1020, and
            // ENTER is refused until the others give up 20.
            if (sum == wholeCost) return costChanged;
            RefuseSum(console, sum);
        } else if (const auto subwork = ChoiceOf(answer, 1, subworkCount)) {
            // Joined with |= so that the edit runs even when an earlier one has already set the
            // flag.
            costChanged |= EditEstimate(console, estimates[*subwork]);
        } else {
            console.tone();
        }
    }
}

void OfferToKeep(Office& office) {
    const StudyBlock& study = office.study;
    const bool keep =
        ConfirmKeepTable(office.console, notesRow,
                         {u" Αν απαντήσετε με -1- στην επομένη ερώτηση, τα ποσοστά που φαίνονται αυτή την ",
                          u" στιγμή στην οθόνη σας, θα φυλαχθούν μόνιμα. Θα ισχύουν δηλαδή τα ίδια και για"});
    // Stored under the analysis group, so kept estimates come back only for buildings of the same
    // group.
    if (keep) office.settings.writeSubworkEstimates(study.analysisGroup, study.subworkTable.estimates);
}

void Warn(Console& console, TextView warning) {
    console.tone();
    console.lines({u" ΠΡΟΣΟΧΗ", warning});
}

}  // namespace

void LoadSubworkTable(Office& office) {
    StudyBlock& study = office.study;
    const AnalysisGroup group = AnalysisGroupOf(study);
    // While the group stays the same the table is left alone, which saves the estimates that the
    // user has edited but not kept.
    if (group == study.analysisGroup) return;
    // A new group replaces both columns: the indicative shares of that group and the estimates
    // that the settings hold for it. Edits made for the former group are lost unless they were
    // kept.
    study.subworkTable = {IndicativeShares(group), office.settings.read().subworkEstimates(group)};
    study.analysisGroup = group;
}

void SubworkScreen(Office& office) {
    // The table is shown at least once, and again whenever the user turns back from the warning.
    // Each pass asks about keeping only if that pass changed something.
    do {
        if (EditEstimates(office.console, office.study)) OfferToKeep(office);
    } while (!ConfirmInstallationShares(office.console, office.study));
}

bool ConfirmInstallationShares(Console& console, const StudyBlock& study) {
    const bool heating = LacksHeatingShare(study);
    const bool lift = LacksLiftShare(study);
    // With no share lacking, the answer is yes without showing anything.
    if (!heating && !lift) return true;
    console.clear();
    // Both warnings may appear, one below the other, each with its own tone.
    if (heating) Warn(console, u" Εχετε δώσει μελέτη θέρμανσης αλλά δεν δώσατε ποσοστό στην εργασία αυτή !");
    if (lift) Warn(console, u" Εχετε δώσει μελέτη ανελκυστήρα αλλά δεν δώσατε ποσοστό στην εργασία αυτή !");
    console.lines({
        u"",
        u" Πρέπει επομένως να τροποποιήσετε τον πίνακα ποσοστών επιμέρους εργασιών,",
        u" έτσι ώστε να συμπεριλάβετε και τα ανωτέρω.",
        u" Δώστε <ENTER> για να γυρίσετε στον πίνακα με τα ποσοστά.",
        u" Αν όμως για κάποιους λόγους που εσείς γνωρίζετε, θέλετε να συνεχίσετε",
    });
    // Only a typed 0 goes on with the shares as they are. ENTER alone, or any other answer,
    // returns false and leads back to the table.
    return console.ask(u" χωρίς να τροποποιήσετε τα ποσοστά αυτά, δώστε :  0 <ENTER>   ") == u"0";
}

}  // namespace zu::cost
