/*
 * Runs StudyArchive on the file ARX-0, which holds studies in slots of 1920 bytes numbered from 1.
 * Most tests write slots by hand, let the archive save, delete, walk or renumber, and then look at
 * the file or at the slots read back. The last two check how an archive file and an area folder
 * are found on the disk.
 */
#include "core/lib/files/study_archive.h"

#include <filesystem>

#include "tests/support/office_test.h"
#include "tests/support/slot_bytes.h"

namespace zu {
namespace {

/// A slot in use whose bytes no save would write, so that only a true copy keeps them.
Bytes Foreign(char filler) {
    SlotBytes slot;
    slot.bytes.assign(1920, filler);
    // The figure goes in last, over the filler. With 4 bytes to a figure and 12 figures to a
    // record it lies at byte 14 × 48 + 9 × 4, which is 708.
    return slot.number(15, 10, 9998.5).bytes;
}

// A slot of blanks counts as free: a save may take it, and a deletion or a renumbering stops at
// it.
const Bytes freeSlot(1920, ' ');

class Archive : public OfficeTest {
protected:
    Bytes saved() const { return Bytes(StudySlot(study).bytes()); }

    const StudyArchive archive{office.folder, u"0"};
};

TEST_F(Archive, SavesOverTheNamedStudyOrIntoTheFirstFreeSlot) {
    const Bytes a = Foreign('a'), b = Foreign('b');
    // Named 0 asks for a free slot, and 7 ends the same way, as no such study exists. The 100
    // bytes after a are too few for a study and are written over; 1900 bytes do count as one, so
    // 20 zeros fill them up and the save goes to slot 2.
    const struct {
        Bytes before;
        int named, taken;
        Bytes after;
    } cases[] = {
        {"", 0, 1, saved()},
        {a + b + "tail", 1, 1, saved() + b + "tail"},
        {a + freeSlot + b, 0, 2, a + saved() + b},
        {a, 7, 2, a + saved()},
        {a + b.substr(0, 100), 0, 2, a + saved()},
        {a.substr(0, 1900), 0, 2, a.substr(0, 1900) + Bytes(20, '\0') + saved()},
    };
    for (const auto& [before, named, taken, after] : cases) {
        scratch.write("ARX-0", before);
        EXPECT_EQ(archive.save(study, named), taken);
        EXPECT_EQ(scratch.read("ARX-0"), after);
    }
}

TEST_F(Archive, ADeletionMovesTheLaterStudiesDownAndKeepsTheLength) {
    const Bytes a = Foreign('a'), b = Foreign('b'), c = Foreign('c');
    // Only the studies before the first free slot move. The last slot, cut to 1900 bytes, is
    // filled up with zeros as it moves and leaves 1900 blanks behind, so the length stays at 5740.
    const std::pair<Bytes, Bytes> withoutTheSecond[] = {
        {a + b + c, a + c + freeSlot},
        {a + b, a + freeSlot},
        {a + b + c + freeSlot + a, a + c + freeSlot + freeSlot + a},
        {a + b + c.substr(0, 1900), a + c.substr(0, 1900) + Bytes(20, '\0') + Bytes(1900, ' ')},
        {a, a},
    };
    for (const auto& [before, after] : withoutTheSecond) {
        scratch.write("ARX-0", before);
        archive.remove(2);
        EXPECT_EQ(scratch.read("ARX-0"), after);
    }
}

TEST_F(Archive, AStudyThatIsCutInItsFiguresIsStillRefusedAfterTheNextSave) {
    scratch.write("ARX-0", saved().substr(0, 22 * 48));
    ASSERT_FALSE(archive.slot(1)->readOver(study));

    // To reach slot 2 the save has to fill up slot 1. If that filling read as good figures, the
    // damaged study would open with made-up values.
    EXPECT_EQ(archive.save(study, 0), 2);

    EXPECT_FALSE(archive.slot(1)->readOver(study));
    EXPECT_TRUE(archive.slot(2)->readOver(study));
}

TEST_F(Archive, WalksThroughMoreStudiesThanItHoldsAtOnce) {
    Bytes content;
    for (int number = 1; number <= 256; ++number) {
        content += SlotBytes().put(35, 1, std::to_string(number)).bytes;
    }
    scratch.write("ARX-0", content);

    archive.forEach(
        [](int number, const StudySlot& slot) { EXPECT_EQ(slot.ownerName(), BareNumber(number)); });

    EXPECT_EQ(archive.count(), 256);
    EXPECT_FALSE(archive.slot(257));
}

TEST_F(Archive, RenumberingChangesOnlyTheNumbersOfTheEngineers) {
    SlotBytes first, second;
    // An assignment holds two engineers as 100 × first + second. With engineer 4 gone, 360 (3 and
    // 60) becomes 359, 405 becomes 4 and 9904 becomes 9800, while 102 and -7 stay.
    first.assignment(1, 360).assignment(2, 405).assignment(3, 102).assignment(4, -7).assignment(16, 9904);
    first.number(19, 12, 5).put(26, 33, "any other bytes.").put(1, 1, Bytes(48, '\xFF'));
    second.number(19, 12, 4);
    // Copied before first gets its new numbers, so the old ones are expected past the gap.
    const Bytes beyondAGap = freeSlot + first.bytes;
    scratch.write("ARX-0", first.bytes + second.bytes + beyondAGap);

    archive.renumberEngineers(EngineerNumber(4));

    first.assignment(1, 359).assignment(2, 4).assignment(16, 9800).number(19, 12, 4);
    EXPECT_EQ(scratch.read("ARX-0"), first.bytes + second.number(19, 12, 0).bytes + beyondAGap);
}

// Taken for another, an archive named twice is renumbered twice, and its studies go to other engineers.
TEST_F(Archive, ThatCannotBeLookedAtIsNotTakenForAnotherOne) {
    scratch.write("ARX-0", "");
    std::filesystem::create_symlink("ARX-L", scratch / "ARX-L");  // each look at it fails
    // Asked both ways round, as either archive may be the one that fails.
    EXPECT_THROW(StudyArchive(office.folder, u"L").isSameFileAs(archive), FileError);
    EXPECT_THROW(archive.isSameFileAs(StudyArchive(office.folder, u"L")), FileError);
}

TEST_F(Archive, AnAreaTakesBothSeparatorsAndAnyCase) {
    std::filesystem::create_directories(scratch / "Old/2004");
    const Text absolute = scratch.path().u16string() + u"/OLD\\2004\\";
    for (const Text& area : {Text(u"old\\2004\\"), Text(u"./Old//2004/\\"), absolute}) {
        EXPECT_TRUE(
            std::filesystem::equivalent(AreaFolder(office.folder, area).path(), scratch / "Old/2004"));
    }
}

}  // namespace
}  // namespace zu
