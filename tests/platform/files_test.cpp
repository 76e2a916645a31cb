#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/file.h"
#include "platform/folder.h"
#include "tests/support/scratch_folder.h"

namespace zu {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(FileUpdate, ChangesNothingUntilItIsCommitted) {
    const ScratchFolder scratch;
    scratch.write("DATA", "0123456789");
    for (const char* name : {"DATA", "NEW"}) FileUpdate(scratch / name).write("lost");
    EXPECT_THAT(scratch.names(), ElementsAre("DATA"));

    FileUpdate update(scratch / "DATA");
    update.keep(0, 2);
    update.write("x");
    update.keep(8);
    EXPECT_EQ(scratch.read("DATA"), "0123456789");
    update.commit();
    EXPECT_EQ(scratch.read("DATA"), "01x89");
}

TEST(FileUpdate, KeepsLinksAndPermissionsAndOutlivesAKilledPredecessor) {
    const ScratchFolder scratch;
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    scratch.write("real", "old");
    scratch.write(".real.new", "half a draft");
    fs::permissions(scratch / "real", permissions);
    fs::create_symlink("real", scratch / "LINK");

    ReplaceFile(scratch / "LINK", "new", Durability::OnDisk);

    EXPECT_TRUE(fs::is_symlink(scratch / "LINK"));
    EXPECT_EQ(scratch.read("real"), "new");
    EXPECT_EQ(fs::status(scratch / "real").permissions(), permissions);
    EXPECT_THAT(scratch.names(), ElementsAre("LINK", "real"));
}

TEST(File, APipeThatNobodyServesIsAnErrorAndNoHang) {
    const ScratchFolder scratch;
    ASSERT_EQ(::mkfifo((scratch / "PIPE").c_str(), 0600), 0);
    EXPECT_THROW(InputFile::openOrCreate(scratch / "PIPE"), FileError);
    EXPECT_THROW(ReplaceFile(scratch / "PIPE", "x", Durability::Cached), FileError);
    EXPECT_THROW(AppendFile(scratch / "PIPE"), FileError);
    EXPECT_TRUE(fs::is_fifo(scratch / "PIPE"));
}

TEST(File, OneThatCannotBeLookedAtIsAnErrorAndNotMissing) {
    const ScratchFolder scratch;
    fs::create_symlink("LOOP", scratch / "LOOP");
    EXPECT_FALSE(FileExists(scratch / "KM1"));
    EXPECT_NO_THROW(RemoveFile(scratch / "KM1"));
    EXPECT_THROW(FileExists(scratch / "LOOP" / "KM1"), FileError);
    EXPECT_THROW(RemoveFile(scratch / "LOOP" / "KM1"), FileError);
}

TEST(Folder, MatchesNamesInAnyCaseAndMakesNewOnesInCapitals) {
    const ScratchFolder scratch;
    for (const char* name : {"arx-b", "ARX-A2", "Arx-ά", "other"}) scratch.write(name, "");
    const Folder folder(scratch.path());
    EXPECT_EQ(folder.locate(u"ARX-B"), scratch / "arx-b");
    EXPECT_EQ(folder.locate(u"arx-Ά"), scratch / "Arx-ά");
    EXPECT_EQ(folder.locate(u"arx-a"), scratch / "ARX-A");
    EXPECT_THAT(folder.list(u"ARX-"), ElementsAre(u"ARX-A2", u"arx-b", u"Arx-ά"));
}

}  // namespace
}  // namespace zu
