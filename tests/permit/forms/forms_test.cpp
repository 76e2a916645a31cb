/*
 * Runs FormsMain on a prepared study and reads the result from the file that stands in for the
 * printer, LPT1 or, under the front end, KM3. Whole printouts are compared with stored texts, and
 * single lines are searched where one rule matters. The tests fill the fixture's study, choose
 * forms through printForm and answer the prompts; engineers have names on paper only if
 * addEngineers has written their records first.
 */
#include "permit/forms/forms.h"

#include <algorithm>
#include <filesystem>

#include "core/lib/files/engineer_archive.h"
#include "sample_study.h"

namespace zu::forms {
namespace {

using testing::HasSubstr;
using testing::Not;

class Forms : public OfficeTest {
protected:
    void chooseAllForms() { std::ranges::fill(study.printForm, true); }

    /// One form alone, on fresh paper and a fresh screen.
    std::string print(PermitForm form) {
        scratch.write("LPT1", "");
        office.console.clear();
        // Switches the other forms off but leaves the rest of the study as the test set it, so
        // print can be called again after a single change.
        study.printForm = {};
        study.printForm[form] = true;
        // The one empty answer is for the prompt at the end. With pausePerPage set the pauses
        // would need answers of their own.
        EXPECT_EQ(play(FormsMain, {""}), Program::Menu);
        return printed();
    }

    // Counts form feeds in the raw file, because printed() shows them as a visible mark.
    long pagesOf(PermitForm form) {
        print(form);
        return std::ranges::count(scratch.read("LPT1"), '\f');
    }

    // The order fixes the numbers that the tests assign: the first record is engineer 1 and the
    // last engineer 4. Engineer 3 is assigned to nothing in these tests, and a record inserted
    // before the last would give the number 4 to somebody else.
    void addEngineers() {
        EngineerArchive engineers(office.folder);
        engineers.add({u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΕΛΕΝΗ", u"ΝΙΚΟΛΑΟΣ", u"ΑΡΧΙΤΕΚΤΩΝ ΜΗΧΑΝΙΚΟΣ", u"ΣΤΑΔΙΟΥ 10 ΑΘΗΝΑ",
                       u"ΟΙΚΙΑ", u"2103210001", u"2109990001", u"45001", u"ΠΓ-101", u"Α ΑΘΗΝΩΝ", u"011111111",
                       u"1101", u"10564", u"ΛΑΜΙΑ", u"1965", u"Χ 100001", u"1-2-1990", u"Α.Τ. ΣΥΝΤΑΓΜΑΤΟΣ"});
        engineers.add({.surname = u"ΧΑΤΖΗΚΩΝΣΤΑΝΤΙΝΙΔΗΣ",
                       .firstName = u"ΚΩΝΣΤΑΝΤΙΝΟΣ-ΜΑΡΙΟΣ",
                       .speciality = u"ΠΟΛΙΤΙΚΟΣ ΜΗΧ.",
                       .officePhone = u"2103210002"});
        engineers.add({.surname = u"ΑΜΕΤΟΧΟΣ"});
        engineers.add({.surname = u"ΔΗΜΟΥ",
                       .firstName = u"ΑΡΗΣ",
                       .speciality = u"ΜΗΧΑΝΟΛΟΓΟΣ",
                       .officeAddress = u"ΕΡΜΟΥ 4"});
    }

    void describeWork() {
        study.projectTitle = u"ΝΕΑ ΔΙΩΡΟΦΗ ΚΑΤΟΙΚΙΑ ΜΕ ΥΠΟΓΕΙΟ ΚΑΙ ΣΤΕΓΗ";
        study.projectAddress = u"ΛΕΩΦΟΡΟΣ ΕΘΝΙΚΗΣ ΑΝΤΙΣΤΑΣΕΩΣ 125 ΚΑΙ ΚΥΠΡΟΥ";
        study.projectDistrict = u"ΠΟΛΥΔΡΟΣΟ";
        study.projectMunicipality = u"ΧΑΛΑΝΔΡΙ";
        study.buildingBlock = u"512Α";
        study.prefecture = u"ΑΘΗΝΩΝ";
        study.planningOffice = u"ΑΓ. ΠΑΡΑΣΚΕΥΗΣ";
        study.projectPostcode = u"15231";
        study.projectPoliceDept = u"ΧΑΛΑΝΔΡΙΟΥ";
        study.contributionFund = u"ΔΟΥ ΧΟΛΑΡΓΟΥ";
        study.ikaOffice = u"ΑΜΑΡΟΥΣΙΟΥ";
        study.applicationDate = u"15-9-2004";
        study.futureFloors = u"2";
    }

    void describeOwner() {
        study.ownerName = u"ΑΝΑΓΝΩΣΤΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ ΚΑΙ ΣΙΑ Ο.Ε.";
        study.ownerStreet = u"ΟΔΟΣ ΜΕΓΑΛΟΥ ΑΛΕΞΑΝΔΡΟΥ 48 ΠΑΡΟΔΟΣ Β";
        study.ownerDistrict = u"ΚΕΦΑΛΑΡΙ";
        study.ownerMunicipality = u"ΚΗΦΙΣΙΑ";
        study.ownerPostcode = u"14562";
        study.ownerPoliceDept = u"ΚΗΦΙΣΙΑΣ";
        study.ownerTaxNumber = u"099999999";
        study.ownerTaxOffice = u"ΔΟΥ ΚΗΦΙΣΙΑΣ";
        study.ownerPhone = u"2108080808";
        study.ownerIdNumber = u"Ρ 654321";
        study.ownerProfession = u"ΕΜΠΟΡΟΣ";
        study.ownerFatherName = u"ΙΩΑΝΝΗΣ";
    }
};

TEST_F(Forms, PrintsAWholeApplication) {
    addEngineers();
    study = SampleStudy();
    describeWork();
    describeOwner();
    SetFees(study, StudyKind::Static, 1500, 1000, Assigned(2, 1));
    SetFees(study, StudyKind::ThermalInsulation, 310, 150, Assigned(4, 4));
    SetFees(study, StudyKind::Plumbing, 220, 110, Assigned(4, 4));
    SetFees(study, StudyKind::Drainage, 230, 120, Assigned(4, 2));
    SetFees(study, StudyKind::Electrical, 0, 240, Assigned(0, 4));
    SetFees(study, StudyKind::HeatingCosts, 90, 0, Assigned(4, 0));
    SetFees(study, StudyKind::Topographical, 400, 0, Assigned(0, 0));
    SetFees(study, StudyKind::FuelGas, 170, 80, Assigned(4, 4));
    study.programmingStudyFee = 1900;
    study.programmingSupervisionFee = 1500;
    study[StudyKind::Static].studyOutOfSeatClass = OutOfSeatClass::To75Km;
    study.outOfSeatCount = 1;
    // One designer counted, 460 in fees and one kind out of seat belong together; a second
    // designer out of seat would push the remainder of the TSMEDE below zero.
    study.outOfSeatFee = 460;
    study.concreteEngineer = EngineerNumber(4);
    chooseAllForms();
    // Kept to show that printing reads the study without changing it, the chosen forms included.
    const StudyBlock before = study;

    EXPECT_EQ(play(FormsMain, {""}), Program::Menu);

    ExpectPrintout(printed(), "permit/forms/full_study.txt");
    EXPECT_EQ(study, before);
    EXPECT_EQ(row(2), "         ΕΚΤΥΠΩΝΟΝΤΑΙ ΤΑ ΕΞΗΣ ΕΝΤΥΠΑ");
    EXPECT_EQ(row(12), "   Δήλωση στατικού υπολογισμού...........................");
    EXPECT_EQ(row(13), row(12));
    EXPECT_EQ(row(18), "   ΤΕΛΟΣ ΕΚΤΥΠΩΣΗΣ. ΔΩΣΤΕ <ENTER> ΓΙΑ ΝΑ ΕΠΙΣΤΡΕΨΕΤΕ");
}

TEST_F(Forms, PrintsAnEmptyStudyWithoutAnEngineersFile) {
    chooseAllForms();
    EXPECT_EQ(play(FormsMain, {""}), Program::Menu);
    ExpectPrintout(printed(), "permit/forms/empty_study.txt");
}

TEST_F(Forms, PrintsTheDepositNoteOfADrachmaStudyWithItsOptions) {
    study = SampleStudy();
    study.startingPrice = 15000;
    study.budget = 1200000;
    study.ownerExemption = 200000;
    study.minimumStampDuty = 0.88;
    study.khMunicipalityPercent = 40;
    study.wholeStampAdvance = study.independentTsmede = true;
    ExpectPrintout(print(PermitForm::DepositNote), "permit/forms/drachma_deposit_note.txt");
}

TEST_F(Forms, QuotesTheTwoLimitsOfADrachmaStudyAlike) {
    study = SampleStudy();
    study.startingPrice = 15000;
    // Both are 2.5 euro, 851.875 drachmae; the minimum is charged as it is.
    const std::string note = print(PermitForm::DepositNote);
    EXPECT_THAT(note, HasSubstr("-Παράβολο Δημοσίου 0.5%( μέγ. ποσό  851)"));
    // The limit is quoted cut off at 851, but the charge is rounded to 851.88. The minimum applies
    // because 0.2 % of the sample's 100000 is 200.
    EXPECT_THAT(note, HasSubstr("-Δαπάνης έργου Χ0.2%(ελάχιστο ποσό  851)   851.88"));
}

TEST_F(Forms, AddsUpTheTsmedeVoucherOfThreeEngineersInDrachmae) {
    addEngineers();
    study = SampleStudy();
    study.startingPrice = 15000;
    // This is 100000 euro at 340.75. The voucher charges 1.5 per thousand of it, 51112.50, and 3 %
    // of the fees of each engineer; the architect's 1022250 + 681500 = 1703750 happen to give the
    // same amount.
    study.budget = 34075000;
    SetFees(study, StudyKind::Architectural, 1022250, 681500, Assigned(1, 1));
    SetFees(study, StudyKind::Static, 511125, 340750, Assigned(2, 2));
    SetFees(study, StudyKind::Plumbing, 74965, 37483, Assigned(4, 4));
    // Nobody's, and less than 5 euro: no remainder is charged on it, as in a study in euro.
    study[StudyKind::Topographical].studyFee = 1500;

    const std::string note = print(PermitForm::DepositNote);
    // The inner search finds the heading of the TSMEDE part first, so that an earlier mention of
    // the budget in the note is not taken for the voucher. The text then runs to the next page
    // mark.
    const auto voucher = note.find("Προυπολογισμός", note.find("Κράτηση για ΤΣ.Μ.Ε.Δ.Ε"));
    EXPECT_EQ(note.substr(voucher, note.find("␌", voucher) - voucher),
              "Προυπολογισμός  34075000 X1.5o/oo.....................     51112.50\n"
              "Μηχανικός                                       Αμοιβή       X3.0%\n"
              "ΠΑΠΑΔΟΠΟΥΛΟΥ ΕΛΕΝΗ........................     1703750    51112.50\n"
              "ΧΑΤΖΗΚΩΝΣΤΑΝΤΙΝΙΔΗΣ ΚΩΝΣΤΑΝΤΙΝΟΣ-ΜΑΡΙΟΣ...      851875    25556.25\n"
              "ΔΗΜΟΥ ΑΡΗΣ................................      112448     3373.44\n"
              "                                               Σύνολο     131154.69\n");
}

TEST_F(Forms, KeepsAFigureThatFillsItsFieldApartFromTheTextBeforeIt) {
    study = SampleStudy();
    study.budget = 12000000;
    study.workDayWages = 50000;
    study.meanDayWage = 50;
    study.ikaPercent = 16.5;
    study.advancePercent = 20;
    // 50000 day-wages of 50 are 2500000.00, ten characters; the stamp duties on the budget alone are 24000.
    const std::string note = print(PermitForm::DepositNote);
    EXPECT_THAT(note, HasSubstr("\nΕισφ. Ασφ. α)Ι.Κ.Α 2500000.00 x 16.50% = 412500.00\n"));
    EXPECT_THAT(note, HasSubstr("\nΠοσό προκαταβολής α)Ι.Κ.Α 412500.00 x20% =82500.00\n"));
    // Five digits before the point are what has to fit here, so the pattern leaves the exact sum
    // open and insists on the space before 1229.
    EXPECT_THAT(note, testing::ContainsRegex("  Χαρ\\+Δαπ [0-9]{5}\\.[0-9]{2} 1229\n"));
}

TEST_F(Forms, MarksAnIkaAdvanceThatIsNoShareOfTheContributions) {
    study = SampleStudy();
    // Ten day-wages owe 90, and a fifth of that is 18, below the minimum of 40. Seven at 50.30 owe
    // 18 % of 352.10, or 63.38, which is asked for whole; the note in brackets tells the two cases
    // apart.
    study.workDayWages = 10;
    EXPECT_THAT(print(PermitForm::DepositNote), HasSubstr("=   40.00 (min)\n"));
    study.workDayWages = 7;
    study.meanDayWage = 50.3;
    EXPECT_THAT(print(PermitForm::DepositNote), HasSubstr("=   63.38 (σύνολο εισφ.)\n"));
}

TEST_F(Forms, LeavesBlanksForAnEngineerWithoutARecord) {
    study = SampleStudy();
    study.concreteEngineer = EngineerNumber(99);
    EXPECT_THAT(print(PermitForm::OwnersDeclaration),
                HasSubstr(" 1 Την γενική μελέτη του έργου...........  \n"));
    // The declarations of the engineers are left out altogether without a record, while the other
    // forms checked here are printed with blanks in place of the name.
    EXPECT_EQ(print(PermitForm::EngineersDeclarations), "");
    EXPECT_THAT(print(PermitForm::ConcreteDeclaration), HasSubstr("Ο υπογράφων  \n Ειδικότητα \n"));
    EXPECT_THAT(print(PermitForm::InformationSheet), HasSubstr("ΕΠΩΝΥΜΙΑ: " + std::string(20, ' ') + "\n"));
    EXPECT_THAT(print(PermitForm::StaticDeclaration), HasSubstr("Ο υπογεγραμμένος  \n"));
    EXPECT_THAT(print(PermitForm::FeeSummary), HasSubstr("\n" + std::string(52, ' ') + "3000      2000"));
}

TEST_F(Forms, NamesTheDemolitionAndItsSupervisor) {
    addEngineers();
    study.demolition = true;
    // Engineer 4 supervises and engineer 1 merely designs the statics, so finding the name of 4 on
    // the information sheet shows that a demolition takes its supervisor.
    study[StudyKind::Architectural].engineerAssignment = Assigned(0, 4);
    study[StudyKind::Static].engineerAssignment = Assigned(1, 0);
    EXPECT_THAT(print(PermitForm::EngineersDeclarations),
                HasSubstr(" 1 Την  επίβλεψη για ΚΑΤΕΔΑΦΙΣΗ........\n"));
    EXPECT_THAT(print(PermitForm::InformationSheet), HasSubstr("ΕΠΩΝΥΜΙΑ: ΔΗΜΟΥ"));
}

TEST_F(Forms, CountsItsPages) {
    addEngineers();
    study.depositCopies = study.infoCopies = 2;
    // Two copies of two pages; the information sheet has one page for each of its two copies.
    EXPECT_EQ(pagesOf(PermitForm::DepositNote), 4);
    EXPECT_EQ(pagesOf(PermitForm::InformationSheet), 2);

    // Either duty alone is enough for a declaration that names the engineer.
    for (const Assignment assignment : {Assigned(4, 0), Assigned(0, 4)}) {
        study[StudyKind::ThermalInsulation].engineerAssignment = assignment;
        EXPECT_EQ(pagesOf(PermitForm::ThermalDeclaration), 1);
        EXPECT_THAT(printed(), HasSubstr("ΔΗΜΟΥ ΑΡΗΣ"));
    }

    // The first page of the declarations holds 5 kinds and the next one 6 more, so 11 still fit on
    // two pages and the twelfth opens a third. The study is not reset between cases, so the
    // numbers of kinds have to rise: a smaller one would still find the fees of the case before
    // it.
    const struct {
        int kinds, declarationPages, summaryPages;
    } cases[] = {{5, 1, 1}, {6, 2, 2}, {11, 2, 2}, {12, 3, 2}};
    for (const auto& [kinds, declarationPages, summaryPages] : cases) {
        for (int kind = 1; kind <= kinds; ++kind)
            SetFees(study, StudyKind{kind}, 2, 1, Assigned(1, 10 + kind));
        EXPECT_EQ(pagesOf(PermitForm::EngineersDeclarations), declarationPages) << kinds;
        EXPECT_EQ(pagesOf(PermitForm::FeeSummary), summaryPages) << kinds;
    }
}

TEST_F(Forms, UnderTheFrontEndReplacesItsPrintFileAndStillPausesForPaper) {
    scratch.write("KM3", "earlier");
    study.runMode = RunMode::Desk;
    study.pausePerPage = study.printForm[PermitForm::DepositNote] = true;

    // Two empty answers go to the pauses for paper, which sound the two tones, and the third to
    // the prompt at the end.
    EXPECT_EQ(play(FormsMain, {"", "", ""}), Program::Menu);

    EXPECT_EQ(tones(), 2);
    EXPECT_EQ(row(4), "    (Η εκτύπωση θα γίνει στο PRINTER μετά την επιστροφή στα Windows)");
    // The printout starts the file, so the text written there before has been replaced and not
    // continued.
    EXPECT_THAT(printed("KM3"), testing::StartsWith("ΔΕΝ ΠΛΗΡΩΝΕΤΑΙ"));
    EXPECT_FALSE(scratch.has("LPT1"));
}

TEST_F(Forms, DoesNotAnnounceTheEndOfAPrintoutThatFailed) {
    // A directory of that name cannot be opened as the print file, so the run ends in a FileError
    // before it reaches the closing message.
    std::filesystem::create_directory(scratch / "KM3");
    study.runMode = RunMode::Desk;
    chooseAllForms();
    EXPECT_THROW(play(FormsMain, {}), FileError);
    EXPECT_THAT(screen(), Not(HasSubstr("ΤΕΛΟΣ")));
}

}  // namespace
}  // namespace zu::forms
