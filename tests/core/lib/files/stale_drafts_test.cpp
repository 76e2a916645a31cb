/*
 * Fills a scratch folder with files and half-written drafts, each named as its file with a dot
 * before and .new after, and checks which of them RemoveStaleDrafts takes away.
 */
#include "core/lib/files/stale_drafts.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace zu {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(StaleDrafts, OnlyThoseOfTheSuitesOwnFilesAreRemoved) {
    const ScratchFolder scratch;
    fs::create_directory(scratch / "elsewhere");
    for (const char* name :
         {"IKA", "arx-b", "KM1", "ST-MHX.DEL", "elsewhere/archive", "VU-DOVU.DOC", "notes"}) {
        scratch.write(name, "file");
    }
    // Those of a missing file too, which an update makes only at its end.
    for (const char* name :
         {".IKA.new", ".arx-b.new", ".KM1.new", ".ST-MHX.DEL.new", "elsewhere/.archive.new",
          ".KEIM-DOS.TXT.new", ".ARX-9.new", ".VU-DOVU.DOC.new", ".notes.new"}) {
        scratch.write(name, "half a draft");
    }
    // The draft of a linked file lies beside the link's target, so ARX-0 has to be followed into
    // the subfolder to find it.
    fs::create_symlink("elsewhere/archive", scratch / "ARX-0");

    RemoveStaleDrafts(Folder(scratch.path()));

    EXPECT_THAT(scratch.names(), ElementsAre(".VU-DOVU.DOC.new", ".notes.new", "ARX-0", "IKA", "KM1",
                                             "ST-MHX.DEL", "VU-DOVU.DOC", "arx-b", "elsewhere", "notes"));
    // The list above shows the subfolder but not what is in it, so this draft is checked by
    // itself.
    EXPECT_FALSE(fs::exists(scratch / "elsewhere/.archive.new"));
}

}  // namespace
}  // namespace zu
