/*
 * Plays the archive menu of VaultMain: saving, reading, listing and deleting studies, and changing
 * the archive or the area. Tests write raw slots with SlotBytes or store, run a dialogue with
 * visit, and then compare the study block, the files and the screen. The block and the archive are
 * tied by archiveArea, archiveName and archiveSlot, so many checks follow the slot number through
 * saves, deletions and moves. A zero slot means that the study has no stored copy in the current
 * archive.
 */
#include "core/vault/vault.h"

#include <filesystem>

#include "core/lib/files/study_archive.h"
#include "tests/support/office_test.h"
#include "tests/support/slot_bytes.h"

namespace zu::vault {
namespace {

using testing::ElementsAre;

class Vault : public OfficeTest {
protected:
    /// Gives these answers, and then leaves from the menu.
    void visit(Answers answers) {
        answers.push_back("8");
        // The script must fit the questions exactly: one question too many would swallow the 8 and
        // the menu would not be left.
        EXPECT_EQ(play(VaultMain, answers), Program::Menu) << screen();
    }

    void store(const std::vector<std::string>& ownerNames) {
        Bytes content;
        for (const std::string& owner : ownerNames) {
            // With every mark set, a slot is read without the questions that older studies raise
            // about coverage or day wages.
            content += SlotBytes().withEveryMark().put(35, 1, owner).put(29, 1, Bytes(30, 't')).bytes;
        }
        scratch.write("ARX-0", content);
    }

    std::vector<Text> owners() const {
        std::vector<Text> names;
        archive.forEach([&](int, const StudySlot& slot) { names.push_back(slot.ownerName()); });
        return names;
    }

    // Stays on ARX-0 in the program's folder, whatever archive or area the study moves to during a
    // test.
    const StudyArchive archive{office.folder, u"0"};
};

TEST_F(Vault, BeginsWithAnEmptyArchiveNamedZero) {
    visit({"", "9"});

    EXPECT_EQ(tones(), 2);
    EXPECT_EQ(scratch.read("ARX-0"), "");
    EXPECT_EQ(row(4), " *  Αλλαγή περιοχής αρχείων             Ενεργός περιοχή...Οπου και το πρόγραμμα");
    EXPECT_EQ(row(5), " 1  ΑΛΛΑΓΗ ΑΡΧΕΙΟΥ   (φύλαξης μελετών)  ΕΝΕΡΓΟ  ΑΡΧΕΙΟ....ARX-0");
    EXPECT_EQ(row(6), " 2  ΕΛΕΓΧΟΣ ΑΡΧΕΙΟΥ  (φύλαξης μελετών)                    -----");
    EXPECT_EQ(row(18), " ΕΚΛΟΓΗ : 8");
}

TEST_F(Vault, SavesOnlyANamedStudyAndReadsItBackAsItWas) {
    study.budget = 50000;
    study.workDayWages = 321;
    study.spaceUseNames[SpaceKind::Special1] = Left(specialBuildingNames[1], 27);
    // The first save is refused for want of an owner, and the dialogue goes on to the titles,
    // where item 3 is the owner's name. The second 4 then saves.
    visit({"4", "", "3", "ΝΙΚΟΥ", "", "4", ""});
    EXPECT_TRUE(shown(" ΕΧΕΤΕ ΞΕΧΑΣΕΙ ΝΑ ΔΩΣΕΤΕ ΤΙΤΛΟ !"));
    EXPECT_TRUE(shown(" Η Μελέτη αυτή καταχωρήθηκε στο αρχείο  ARX-0   με AA= 1\n"));
    // Taken after the save, so it includes the slot number that the save assigned; reading the
    // study back must restore that as well.
    const StudyBlock saved = study;

    NewStudy(study);
    visit({"5", "2", "", "1"});

    EXPECT_TRUE(shown(" ΔΕΝ ΥΠΑΡΧΕΙ ΜΕΛΕΤΗ ΜΕ ΑΥΤΟΝ ΤΟΝ ΑΡΙΘΜΟ !"));
    EXPECT_EQ(study, saved);
}

TEST_F(Vault, SavesOverTheOldCopyUnlessThatIsToBeKept) {
    store({"A", "B"});
    // The first save answers 0 and overwrites slot 1, turning A, B into C, B. The second answers
    // 1, which keeps slot 1 and appends a copy as slot 3.
    visit({"5", "1", "7", "3", "C", "", "4", "0", "", "4", "1", ""});
    EXPECT_THAT(owners(), ElementsAre(u"C", u"B", u"C"));
    EXPECT_EQ(study.archiveSlot, 3);
}

TEST_F(Vault, WarnsBeforeAReadUnlessTheStudyWasJustSaved) {
    store({"A"});
    study.budget = 100;
    study.ownerName = u"B";

    // The 0 after each 5, 1 declines the read. The second warning comes although the study was
    // saved, because item 7 was opened in between.
    visit({"5", "1", "0", "4", "", "7", "1", "", "", "5", "1", "0"});
    EXPECT_EQ(study.ownerName, u"B");

    // Here the read follows the save directly, so no answer to a warning is scripted and A
    // replaces B.
    visit({"4", "0", "", "5", "1"});
    EXPECT_EQ(study.ownerName, u"A");
}

TEST_F(Vault, SavesAStudyOfLaw1337OnlyAsALegalisationAndAFailedSaveChangesNothing) {
    store({"A"});
    // The menu opens archive 0 when none is named. Naming it beforehand keeps that from showing up
    // as a change against the copy taken below.
    study.archiveName = u"0";
    study.archiveSlot = 1;
    study.ownerName = u"B";
    study.specialCase = SpecialCase::Law1337;
    study.legalCompletion = 80;
    study.ikaPercent = 60;
    const StudyBlock before = study;

    std::filesystem::create_directory(scratch / ".ARX-0.new");  // in the way of the draft
    // The first 4 is declined with 0. The second accepts the legalisation and keeps the old copy,
    // and then fails on the draft; the special case and the percentages must come out as they went
    // in.
    visit({"4", "0", "4", "1", "1", ""});
    EXPECT_TRUE(shown("Σφάλμα στο αρχείο"));
    EXPECT_EQ(study, before);
    EXPECT_THAT(owners(), ElementsAre(u"A"));

    std::filesystem::remove(scratch / ".ARX-0.new");
    visit({"4", "1", "1", ""});
    // The old copy was kept, so the converted study lands in slot 2 behind A.
    EXPECT_EQ(archive.slot(2)->readOver({})->specialCase, SpecialCase::LegalisationBefore1955);
    EXPECT_EQ(study.legalCompletion + study.ikaPercent, 0);
}

TEST_F(Vault, TheIkaPercentsOfALegalisationDoNotPassToAnotherStudy) {
    office.settings.write({{Setting::IkaPercent, 60}, {Setting::GiftStampPercent, 20}});
    const struct {
        SpecialCase open;
        const char* read;
        double ika, giftStamp;
    } cases[] = {
        {SpecialCase::None, "3", 0, 0},
        {SpecialCase::LegalisationBefore1955, "7", 60, 20},
        {SpecialCase::Law1337, "1", 60, 20},
        {SpecialCase::Survey, "7", 5, 5},
    };
    for (const auto& [open, read, ika, giftStamp] : cases) {
        scratch.write("ARX-0", SlotBytes().withEveryMark().put(20, 45, read).bytes);
        study.specialCase = open;
        // 5 differs from both settings, so the result tells its source: 0 was cleared, 60 and 20
        // came from the settings, and 5 was left alone.
        study.ikaPercent = study.giftStampPercent = 5;
        visit({"5", "1"});
        EXPECT_EQ(study.ikaPercent, ika);
        EXPECT_EQ(study.giftStampPercent, giftStamp);
    }
}

TEST_F(Vault, AnOldStudyInDrachmaeIsCompletedWithItsCoverage) {
    scratch.write("ARX-0", SlotBytes().number(16, 2, 15000).bytes);
    // The -3 is not taken as a coverage, so the question is put again and 120.5 is kept.
    visit({"5", "1", "", "", "-3", "120.5"});

    EXPECT_TRUE(shown("πριν την εισαγωγή\n του Ευρώ."));
    EXPECT_EQ(tones(), 6);
    EXPECT_EQ(study.builtCoverage, 120.5);
}

TEST_F(Vault, AsksForDayWagesOnlyWhereTheyWereTypedAndNotSaved) {
    // Builds a new slot for each case, so the changes chained onto one do not reach the next.
    const auto analytic = [] { return SlotBytes().number(17, 5, 1997).number(17, 9, 9000); };
    const std::tuple<SlotBytes, Answers, double> cases[] = {
        {analytic(), {"5", "1", "75"}, 75},
        {analytic(), {"5", "1", "", "1"}, 0},
        {analytic().withEveryMark(), {"5", "1"}, 0},
        {analytic().number(17, 10, 9000), {"5", "1"}, 0},
        {analytic().put(20, 45, "2"), {"5", "1"}, 0},
        {analytic().put(20, 45, "2").number(16, 8, 500), {"5", "1", "12"}, 12},
    };
    for (const auto& [slot, answers, dayWages] : cases) {
        scratch.write("ARX-0", slot.bytes);
        NewStudy(study);
        // A leftover that no case expects: where no question is asked the count must become 0, not
        // stay at 999.
        study.workDayWages = 999;
        visit(answers);
        EXPECT_EQ(study.workDayWages, dayWages);
    }
}

TEST_F(Vault, ADamagedStudyIsNotReadButCanBeDeleted) {
    scratch.write("ARX-0", SlotBytes().put(16, 5, "\xFF\xFF\xFF\xFF").bytes);
    study.archiveName = u"0";
    const StudyBlock before = study;

    // The read is refused, but deletion by number still works on the same slot.
    visit({"5", "1", "", "", "6", "1", "1"});

    EXPECT_TRUE(shown("κατεστραμμένη"));
    EXPECT_EQ(study, before);
    EXPECT_EQ(archive.count(), 0);
}

TEST_F(Vault, ListsTheOwnersOfAPrefixOnEveryScreen) {
    std::vector<std::string> names;
    // The pairs alternate, so the prefix matches the odd slots of 42. The twentieth match is slot
    // 39, which fills the first screen, and the last is slot 41.
    for (int pair = 0; pair < 21; ++pair) names.insert(names.end(), {"\x8F\x80\x8F\x80\x91", "\x8F\x84"});
    store(names);

    play(VaultMain, {"2", "ΠΑ", ""});

    // Only 24 of the 30 letters that store wrote are shown.
    const std::string rest = " ΠΑΠΑΣ" + std::string(45, ' ') + std::string(24, 't');
    EXPECT_TRUE(shown(" 39" + rest + "\n ΟΘΟΝΗ ΠΛΗΡΗΣ."));
    EXPECT_EQ(row(4), " 41" + rest);
    EXPECT_EQ(row(6), " ΤΕΛΟΣ ΑΡΧΕΙΟΥ");
}

TEST_F(Vault, TheCurrentStudyKeepsItsSlotThroughDeletions) {
    store({"A", "B", "C", "D"});
    study.archiveSlot = 3;
    // Deleting slot 4 leaves the current study at 3, and deleting slot 1 then moves it to 2.
    // Deleting slot 2 further down removes its own copy, hence the 0.
    visit({"6", "0.5", "5", "", "2", "0", "6", "4", "1", "6", "1", "1"});
    EXPECT_THAT(owners(), ElementsAre(u"B", u"C"));
    EXPECT_EQ(study.archiveSlot, 2);

    // Each deletion is asked for after two tones, and the warning names the archive that it renumbers.
    visit({"6", "2", "1"});
    EXPECT_EQ(study.archiveSlot, 0);
    EXPECT_EQ(tones(), 2);
    EXPECT_TRUE(shown(" γιατί θα αλλάξη η αρίθμηση των υπολοίπων έργων στο αρχείο  ARX-0\n"));
}

TEST_F(Vault, DeletesOnlyTheArchiveThatIsNamedExactly) {
    store({"A"});
    for (const char* name : {"arx-b", "ARX-C"}) scratch.write(name, "x");
    study.archiveSlot = 1;

    // C is answered with 0 and survives. B is answered with 1 and goes, although its file is spelt
    // in small letters.
    visit({"3", "/../ARX-C", "*", "1", "3", "C", "0", "3", "B", "1"});
    EXPECT_TRUE(shown(" ARX-0         arx-b         ARX-C\n"));
    EXPECT_TRUE(shown("\n" + std::string(75, '-') + "\n"));
    EXPECT_THAT(scratch.names(), ElementsAre("ARX-0", "ARX-C"));
    // Deleting another archive does not touch the slot; deleting the current one, below, resets it
    // and leaves ARX-0 empty.
    EXPECT_EQ(study.archiveSlot, 1);

    visit({"3", "0", "1"});
    EXPECT_EQ(scratch.read("ARX-0"), "");
    EXPECT_EQ(study.archiveSlot, 0);
}

TEST_F(Vault, ChangesArchiveAndAreaOnlyToOnesThatOpen) {
    std::filesystem::create_directory(scratch / "stick");
    study.archiveSlot = 4;
    visit({"1", "12345", "", "a\\b", "", "*", "", "*", "nowhere", ""});
    EXPECT_EQ(tones(), 3);
    EXPECT_EQ(study.archiveArea, u"");
    EXPECT_EQ(study.archiveSlot, 4);

    visit({"*", "STICK", "1", "νεο"});
    EXPECT_TRUE(shown("Ενεργός περιοχή...STICK\n"));
    EXPECT_TRUE(scratch.has("stick/ARX-ΝΕΟ"));
    // The slot counted places in the archive that was left, so it cannot be carried into the new
    // one.
    EXPECT_EQ(study.archiveSlot, 0);
}

TEST_F(Vault, NeitherListsNorOpensEitherOfTwoArchivesThatDifferOnlyInCase) {
    std::filesystem::create_directory(scratch / "old");
    const Bytes one = SlotBytes().withEveryMark().put(35, 1, "A").bytes;
    const Bytes other = SlotBytes().withEveryMark().put(35, 1, "B").bytes;
    scratch.write("old/ARX-0", one);
    scratch.write("old/ARX-1", one);
    // Needs a file system that tells capitals from small letters; elsewhere this would overwrite
    // ARX-1.
    scratch.write("old/arx-1", other);
    const auto refused = [&] {
        return shown(" Σφάλμα στο αρχείο " + (scratch / "old/ARX-1").native() +
                     "\n Υπάρχει και το arx-1, και δεν ξέρω ποιο από τα δύο εννοείτε.\n");
    };

    visit({"*", "OLD", "3", ""});
    EXPECT_TRUE(refused());
    EXPECT_EQ(study.archiveArea, u"OLD\\");
    visit({"1", "1", ""});
    EXPECT_TRUE(refused());
    EXPECT_EQ(study.archiveName, u"0");

    EXPECT_THAT(scratch.names(), ElementsAre("ARX-0", "old"));
    EXPECT_EQ(scratch.read("old/ARX-1"), one);
    EXPECT_EQ(scratch.read("old/arx-1"), other);
}

TEST_F(Vault, AStudyCanStillBeSavedWhenItsAreaIsGone) {
    study.archiveArea = u"STICK\\";
    study.archiveSlot = 2;
    study.ownerName = u"A";

    // The first save asks about the old copy because the slot is 2, and it fails for lack of the
    // folder. Moving to the program's own folder clears the slot, so the second save asks nothing.
    visit({"", "4", "0", "", "*", ".", "4", ""});

    EXPECT_THAT(owners(), ElementsAre(u"A"));
}

TEST_F(Vault, KeepsANoteOfUpTo96CharactersInTwoLines) {
    // Of the 100 letters the first 48 fill one line and the next 48 the other; the last four are
    // dropped. The title of 49 is refused whole.
    visit({"7", "5", "1", std::string(49, 'x'), "", "4", std::string(100, 'n'), "", ""});
    EXPECT_EQ(tones(), 3);
    EXPECT_EQ(study.projectTitle, u"");
    EXPECT_EQ(study.noteLine2, Repeated(u'n', 48));

    // The 47 letters and the blank make up the first 48 characters, so the second line starts at
    // the word. Showing both lines joined gives the note back unchanged.
    const std::string note = std::string(47, 'a') + " word";
    visit({"7", "3", "A", "4", note, "", "4", ""});
    EXPECT_EQ(study.noteLine2, u"word");
    visit({"5", "1", "7", "4", "0", ""});
    EXPECT_TRUE(shown("    ---------\n" + note + "\n"));
    EXPECT_TRUE(shown(" ΤΡΕΧΟΥΣΑ ΜΕΛΕΤΗ         AA μελέτης= 1        ΣΤΟ ΑΡΧΕΙΟ ARX-0\n"));
    EXPECT_EQ(study.noteLine1 + study.noteLine2, u"");
}

}  // namespace
}  // namespace zu::vault
