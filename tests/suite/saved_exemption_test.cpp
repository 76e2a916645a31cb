#include <gmock/gmock.h>

#include "core/vault/vault.h"
#include "dues/dues/dues.h"
#include "permit/forms/forms.h"
#include "tests/support/worked_study.h"

namespace zu {
namespace {

using testing::HasSubstr;

/// An owner's exemption that the budget has since fallen below, kept through the study archive.
class SavedExemption : public OfficeTest {
protected:
    SavedExemption() {
        study = WorkedStudy();
        study.ownerName = u"ΝΙΚΟΥ";
        study.budget = 8850;
        study.ownerExemption = 17700;
        // Fees of 4529, whose ΤΣΜΕΔΕ is 135.87.
        study[StudyKind::Architectural] = {.studyFee = 2529};
        study[StudyKind::Static] = {.studyFee = 2000};
        study.printForm[PermitForm::DepositNote] = true;
    }

    /// The taxes sheet and the deposit note.
    std::string printBoth() {
        scratch.write("LPT1", "");
        study.workText = u"18";
        EXPECT_EQ(play(dues::DuesMain, {"5"}), Program::Menu);
        EXPECT_EQ(play(forms::FormsMain, {""}), Program::Menu);
        return printed();
    }
};

TEST_F(SavedExemption, PrintsTheSameSheetsOnceReadBack) {
    const std::string before = printBoth();
    EXPECT_EQ(play(vault::VaultMain, {"4", "", "8"}), Program::Menu);
    study.ownerExemption = 0;
    EXPECT_EQ(play(vault::VaultMain, {"5", "1", "1", "8"}), Program::Menu);

    EXPECT_EQ(study.ownerExemption, 17700);
    EXPECT_EQ(printBoth(), before);
    // Nothing is charged on the budget: the funds' ΤΣΜΕΔΕ, 2 % stamp duty on it, the least stamp duty on
    // the budget and 20 % ΟΓΑ on the two. Without the exemption they would be 390.81.
    EXPECT_THAT(before, HasSubstr("ΟΙ ΚΡΑΤΗΣΕΙΣ ΙΔΙΟΚΤΗΤΟΥ ΕΓΙΝΑΝ ΕΠΙ ΠΡΟΥΠΟΛΟΓ.: 8850 - 8850 \n"));
    EXPECT_THAT(before, HasSubstr("ΣΥΝΟΛΟ ΤΑΜΕΙΩΝ ΠΟΛΥΧΡΩΜΟΥ=  142.13\n"));
    // The deposit note has only the stamp duties and their ΟΓΑ to deposit.
    EXPECT_THAT(before, HasSubstr("          Σύνολο                             6.26\n"));
}

}  // namespace
}  // namespace zu
