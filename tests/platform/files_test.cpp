/*
 * Checks file updates, file queries and name lookup on real files, links and pipes, in a scratch
 * folder of each test's own. An update gathers kept ranges of the old file and new bytes, and
 * shows them only at the commit. The queries tell a missing file, which is an ordinary answer,
 * from one that cannot be examined, which is a FileError. Folder finds names in any case and
 * refuses to choose between two that match.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <thread>
#include <tuple>

#include "platform/file.h"
#include "platform/folder.h"
#include "platform/unicode.h"
#include "tests/support/scratch_folder.h"

namespace zu {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(FileUpdate, ChangesNothingUntilItIsCommitted) {
    const ScratchFolder scratch;
    scratch.write("DATA", "0123456789");
    // Each update is a temporary that ends with its statement, uncommitted: it must leave neither
    // a new file nor a draft.
    for (const char* name : {"DATA", "NEW"}) FileUpdate(scratch / name).write("lost");
    EXPECT_THAT(scratch.names(), ElementsAre("DATA"));

    FileUpdate update(scratch / "DATA");
    // Offsets count in the old file: bytes 0 and 1 give "01", then comes "x", and from byte 8 to
    // the end "89".
    update.keep(0, 2);
    update.write("x");
    update.keep(8);
    EXPECT_EQ(scratch.read("DATA"), "0123456789");
    update.commit();
    EXPECT_EQ(scratch.read("DATA"), "01x89");
}

TEST(FileUpdate, KeepsLinksAndPermissionsAndOutlivesAKilledPredecessor) {
    const ScratchFolder scratch;
    // Group write without group read is a mode that a newly made file would hardly get by default,
    // so a lost mode shows.
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    scratch.write("real", "old");
    // Stands for the draft of a killed process; its content must not reach the new file, nor its
    // name remain.
    scratch.write(".real.new", "half a draft");
    fs::permissions(scratch / "real", permissions);
    fs::create_symlink("real", scratch / "LINK");

    ReplaceFile(scratch / "LINK", "new", Durability::OnDisk);

    EXPECT_TRUE(fs::is_symlink(scratch / "LINK"));
    EXPECT_EQ(scratch.read("real"), "new");
    EXPECT_EQ(fs::status(scratch / "real").permissions(), permissions);
    EXPECT_THAT(scratch.names(), ElementsAre("LINK", "real"));
}

// A kill before the commit leaves a missing file missing, and not empty; a second update waits all the same.
TEST(FileUpdate, MakesAMissingFileOnlyAtTheCommitAndHoldsBackAnotherUntilThen) {
    const ScratchFolder scratch;
    scratch.write(".NEW.new", "half a draft");
    std::optional<FileUpdate> first(scratch / "NEW");
    first->write("first");
    EXPECT_FALSE(FileExists(scratch / "NEW"));

    std::thread second([&] {
        FileUpdate update(scratch / "NEW");
        // Keeps all that the first update committed. Had this one taken the file for missing, the
        // result would be " second" alone.
        update.keep(0);
        update.write(" second");
        update.commit();
    });
    // A second thread that starts later than this still ends in "first second"; the test then only
    // proves less.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // for the second to find the file missing
    EXPECT_FALSE(FileExists(scratch / "NEW"));
    first->commit();
    // Gone before the join, so that the join cannot wait for a thread that itself waits for this
    // object to end.
    first.reset();
    second.join();

    EXPECT_EQ(scratch.read("NEW"), "first second");
    EXPECT_THAT(scratch.names(), ElementsAre("NEW"));
}

TEST(File, APipeThatNobodyServesIsAnErrorAndNoHang) {
    const ScratchFolder scratch;
    // A plain open of a pipe blocks until the other end is opened, so a wrong open would hang here
    // instead of failing.
    ASSERT_EQ(::mkfifo((scratch / "PIPE").c_str(), 0600), 0);
    EXPECT_THROW(InputFile::openOrCreate(scratch / "PIPE"), FileError);
    EXPECT_THROW(ReplaceFile(scratch / "PIPE", "x", Durability::Cached), FileError);
    EXPECT_THROW(AppendFile(scratch / "PIPE"), FileError);
    EXPECT_TRUE(fs::is_fifo(scratch / "PIPE"));
}

TEST(File, OneThatCannotBeLookedAtIsAnErrorAndNotMissing) {
    const ScratchFolder scratch;
    // A link to itself makes each lookup through it fail with an error other than "not found",
    // even for root.
    fs::create_symlink("LOOP", scratch / "LOOP");
    scratch.write("ARX-0", "");
    const Path unseen = scratch / "LOOP" / "KM1";
    EXPECT_FALSE(FileExists(scratch / "KM1"));
    EXPECT_NO_THROW(RemoveFile(scratch / "KM1"));
    EXPECT_THROW(FileExists(unseen), FileError);
    EXPECT_THROW(RemoveFile(unseen), FileError);
    const auto failsThere = testing::Throws<FileError>(testing::Property(&FileError::path, unseen));
    EXPECT_THAT([&] { IsRegularFile(unseen); }, failsThere);
    EXPECT_THAT([&] { FileSize(unseen); }, failsThere);
    EXPECT_THAT([&] { IsSameFile(scratch / "ARX-0", unseen); }, failsThere);
    // The missing first file must not settle the answer as false before the second is looked at.
    EXPECT_THAT([&] { IsSameFile(scratch / "KM1", unseen); }, failsThere);
}

TEST(File, IsLookedAtThroughLinksAndAMissingOneIsNoneAndHasNoSize) {
    const ScratchFolder scratch;
    scratch.write("ARX-0", "0123456789");
    // The same content as ARX-0, so that IsSameFile has to go by the file's identity and not by
    // its bytes.
    scratch.write("ARX-1", "0123456789");
    fs::create_directory(scratch / "ARX-2");
    fs::create_symlink("ARX-0", scratch / "LINK");
    fs::create_symlink("ARX-9", scratch / "BROKEN");
    const auto at = [&](const char* name) { return scratch / name; };

    EXPECT_TRUE(IsRegularFile(at("ARX-0")));
    EXPECT_TRUE(IsRegularFile(at("LINK")));
    EXPECT_FALSE(IsRegularFile(at("ARX-2")));
    EXPECT_FALSE(IsRegularFile(at("ARX-9")));
    EXPECT_FALSE(IsRegularFile(at("BROKEN")));

    EXPECT_EQ(FileSize(at("ARX-0")), 10u);
    EXPECT_EQ(FileSize(at("LINK")), 10u);
    EXPECT_EQ(FileSize(at("ARX-9")), std::nullopt);
    EXPECT_EQ(FileSize(at("BROKEN")), std::nullopt);
    EXPECT_THROW(FileSize(at("ARX-2")), FileError);

    EXPECT_TRUE(IsSameFile(at("ARX-0"), at("LINK")));
    EXPECT_TRUE(IsSameFile(at("ARX-2"), at("ARX-2")));
    EXPECT_FALSE(IsSameFile(at("ARX-0"), at("ARX-1")));
    EXPECT_FALSE(IsSameFile(at("ARX-0"), at("ARX-9")));
    // Missing files are never the same, not even under one path.
    EXPECT_FALSE(IsSameFile(at("ARX-9"), at("ARX-9")));
    EXPECT_FALSE(IsSameFile(at("BROKEN"), at("ARX-9")));
}

TEST(Folder, MatchesNamesInAnyCaseAndMakesNewOnesInCapitals) {
    const ScratchFolder scratch;
    for (const char* name : {"arx-b", "ARX-A2", "Arx-ά", "other"}) scratch.write(name, "");
    const Folder folder(scratch.path());
    EXPECT_EQ(folder.locate(u"ARX-B"), scratch / "arx-b");
    EXPECT_EQ(folder.locate(u"arx-Ά"), scratch / "Arx-ά");
    // ARX-A2 only begins with the name, so nothing matches and the path for a new file comes in
    // capitals.
    EXPECT_EQ(folder.locate(u"arx-a"), scratch / "ARX-A");
    // The order ignores case too: by plain bytes, "Arx-ά" would come before "arx-b".
    EXPECT_THAT(folder.list(u"ARX-"), ElementsAre(u"ARX-A2", u"arx-b", u"Arx-ά"));
}

TEST(Folder, ChoosesNeitherOfTwoNamesThatDifferOnlyInCase) {
    const ScratchFolder scratch;
    // Needs a file system that tells case apart; elsewhere the twins would be one file. The
    // capitals are written second, so the order of making does not decide which twin the error
    // names first.
    for (const char* name : {"arx-0", "ARX-0", "ARX-01", "Arx-νέο", "ARX-ΝΈΟ", "Ika"})
        scratch.write(name, "");
    const Folder folder(scratch.path());
    for (const auto& [name, first, second] :
         {std::tuple{u"Arx-0", "ARX-0", "arx-0"}, {u"arx-Νέο", "ARX-ΝΈΟ", "Arx-νέο"}}) {
        try {
            folder.locate(name);
            ADD_FAILURE() << first << " and " << second << " are taken for one";
        } catch (const AmbiguousFileName& error) {
            EXPECT_EQ(error.path(), scratch / first);
            EXPECT_EQ(error.twin(), scratch / second);
            EXPECT_EQ(error.reason(),
                      u"Υπάρχει και το " + FromUtf8(second) + u", και δεν ξέρω ποιο από τα δύο εννοείτε.");
        }
    }
    EXPECT_EQ(folder.locate(u"ARX-01"), scratch / "ARX-01");
    EXPECT_EQ(folder.locate(u"IKA"), scratch / "Ika");

    // Only the names in the given list count: ARX-01 alone passes, although the folder holds
    // twins.
    EXPECT_NO_THROW(folder.refuseTwins(folder.list(u"ARX-01")));
    EXPECT_THROW(folder.refuseTwins(folder.list(u"ARX-")), AmbiguousFileName);
}

}  // namespace
}  // namespace zu
