#include "file_faults.h"

#include <pthread.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lib/files/print_files.h"
#include "core/lib/files/study_slot.h"
#include "platform/ending_signals.h"
#include "suite/suite.h"
#include "tests/support/office_day.h"
#include "tests/support/office_test.h"

namespace zu {
namespace {

using Files = std::map<std::string, Bytes>;

struct Errand {
    const char* name;
    RunMode runMode;
    Answers preparation;
    Answers answers;
};

void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}

const Answers saveACopy = {"21", "4", "1", "", "8"};

const Errand errands[] = {
    {"KeepingASetting", RunMode::Plain, {}, {"4", "0.5", "1"}},
    {"KeepingSixSettings", RunMode::Plain, {}, {"17", "6", "6", "1", "55", "5", "25", "", "1", ""}},
    {"SavingANewStudy", RunMode::Plain, {}, saveACopy},
    {"SavingOverAStudy", RunMode::Plain, {"15", "9", ""}, {"21", "4", "0", "", "8"}},
    {"ReadingAStudy", RunMode::Plain, {"15", "9", ""}, {"21", "5", "1", "1", "8"}},
    {"DeletingAStudy", RunMode::Plain, saveACopy, {"21", "6", "1", "1", "8"}},
    {"AddingAnEngineer", RunMode::Plain, {}, day::AddEngineer("ΖΗΣΗΣ", "ΚΩΣΤΑΣ")},
    // The archive is named twice, as a user may: the second time it is found to be the one already done.
    {"DeletingAnEngineer", RunMode::Plain, {}, {"22", "4", "2", "1", "0", "0", "", "1", "5"}},
    {"PrintingToThePort", RunMode::Plain, {}, day::PrintEverything()},
    {"PrintingToAFile", RunMode::Desk, {"18", "5"}, {"18", "1", "5"}},
    {"PrintingTheForms", RunMode::Desk, {}, {"11", "4", "18", ""}},
    {"BeginningANewStudy", RunMode::Desk, day::PrintEverything(), {"19"}},
    {"JoiningThePrintFiles", RunMode::Desk, day::PrintEverything(), {"20"}},
};

/// An office whose errands can be run again from the same files.
class ErrandTest : public OfficeTest {
protected:
    /// An office with three engineers and a saved study, in the errand's run mode and made ready for it.
    void prepare(const Errand& errand) {
        work(day::SetUpOffice());
        SaveIkaValue(office.settings, Setting::RunMode, NumberOf(errand.runMode));
        study.runMode = errand.runMode;
        work(errand.preparation);
    }

    void work(const Answers& answers) {
        const auto fromTheMenu = [](Office& at) {
            RunPrograms(at, Program::Menu);
            return Program::None;
        };
        play(fromTheMenu, answers);
    }

    /// Without the drafts, and without the printer port, which is no data file. Empty is as good as missing.
    /// The record of a deletion in progress is left out too: it is what the next start finishes, and the
    /// tests of the deletion follow it there.
    Files dataFiles() const {
        Files files;
        for (const std::string& name : scratch.names()) {
            const Bytes content = scratch.read(name);
            if (!name.starts_with(".") && name != "LPT1" && name != "ST-MHX.DEL" && !content.empty()) {
                files[name] = content;
            }
        }
        return files;
    }

    void restore(const Files& files) const {
        for (const std::string& name : scratch.names()) std::filesystem::remove(scratch / name);
        for (const auto& [name, content] : files) scratch.write(name, content);
    }

    /// All that an archive would keep of the study, and its place there.
    std::pair<Bytes, int> essence() const { return {Bytes(StudySlot(study).bytes()), study.archiveSlot}; }
};

class FileFaults : public ErrandTest, public testing::WithParamInterface<Errand> {};

void ExpectEachOldOrNew(Files files, Files old, Files fresh) {
    for (const Files& names : {files, old, fresh}) {
        for (const auto& [name, content] : names) {
            EXPECT_TRUE(files[name] == old[name] || files[name] == fresh[name]) << name;
        }
    }
}

TEST_P(FileFaults, AtAnyOperationAreReportedAndLoseNothing) {
    const Errand& errand = GetParam();
    prepare(errand);
    const StudyBlock studyBefore = study;
    const auto essenceBefore = essence();
    const Files before = dataFiles();
    work(errand.answers);
    const auto essenceAfter = essence();
    const Files after = dataFiles();

    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("operation " + std::to_string(operation));
        restore(before);
        study = studyBefore;
        const FileFault fault(operation, [&] {
            ExpectEachOldOrNew(dataFiles(), before, after);
            terminal.dropKeys();
            terminal.type({""});
        });
        work(errand.answers);
        if (!fault.hasStruck()) {
            EXPECT_GT(operation, 2);
            EXPECT_EQ(dataFiles(), after);
            break;
        }

        EXPECT_TRUE(shown("Δεν υπάρχει ελεύθερος χώρος."));
        EXPECT_TRUE(essence() == essenceBefore || essence() == essenceAfter);
        EXPECT_FALSE(office.printChannel.isOpen());
        EXPECT_THAT(scratch.names(), testing::Not(testing::Contains(testing::StartsWith("."))));
        Files now = dataFiles();
        ExpectEachOldOrNew(now, before, after);
        // The study's slot and engineer numbers must go with the files that they point into.
        for (const char* pointedInto : {"ARX-0", "ST-MHX"}) {
            if (essenceBefore == essenceAfter || before.at(pointedInto) == after.at(pointedInto)) continue;
            if (now[pointedInto] == after.at(pointedInto)) {
                EXPECT_EQ(essence(), essenceAfter) << pointedInto;
            }
        }
        if (after.contains("KEIM-DOS.TXT")) {
            now.erase("KEIM-DOS.TXT");
            EXPECT_EQ(now, before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FileFaults, testing::ValuesIn(errands),
                         [](const auto& each) { return each.param.name; });

/// What the front end prints of a suite that was killed now, once it has finished the join. The files are
/// copied as the kill would leave them, without the locks that the suite holds.
Bytes PrintedAfterAKill(const ScratchFolder& office) {
    const ScratchFolder left;
    for (const std::string& name : office.names()) left.write(name, office.read(name));
    FinishJoiningPrintFiles(Folder(left.path()));
    return left.has("KEIM-DOS.TXT") ? left.read("KEIM-DOS.TXT") : Bytes();
}

/// Those that print for the front end and keep what was printed: a new study drops it.
std::vector<Errand> PrintingErrands() {
    std::vector<Errand> printing;
    std::ranges::copy_if(errands, std::back_inserter(printing), [](const Errand& errand) {
        return errand.runMode == RunMode::Desk && errand.answers != Answers{"19"};
    });
    return printing;
}

class KilledUnderTheFrontEnd : public ErrandTest, public testing::WithParamInterface<Errand> {};

TEST_P(KilledUnderTheFrontEnd, AtAnyOperationLeavesTheFrontEndEveryPageThatItPrinted) {
    const Errand& errand = GetParam();
    prepare(errand);
    const StudyBlock studyBefore = study;
    const Files before = dataFiles();
    const auto printedOnLeaving = [&](Answers answers) {
        restore(before);
        study = studyBefore;
        if (answers.empty() || answers.back() != "20") answers.push_back("20");
        work(answers);
        return scratch.read("KEIM-DOS.TXT");
    };
    const Bytes printedBefore = printedOnLeaving({});
    const Bytes printedAfter = printedOnLeaving(errand.answers);
    ASSERT_FALSE(printedAfter.empty());

    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("operation " + std::to_string(operation));
        restore(before);
        study = studyBefore;
        const FileFault fault(operation, [&] {
            const Bytes printed = PrintedAfterAKill(scratch);
            EXPECT_TRUE(printed == printedBefore || printed == printedAfter);
            // The joined file holds every page from the moment that it is there.
            if (scratch.has("KEIM-DOS.TXT")) {
                EXPECT_EQ(scratch.read("KEIM-DOS.TXT"), printedAfter);
            }
            terminal.dropKeys();
            terminal.type({""});
        });
        work(errand.answers);
        if (!fault.hasStruck()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledUnderTheFrontEnd, testing::ValuesIn(PrintingErrands()),
                         [](const auto& each) { return each.param.name; });

using FullDisk = OfficeTest;

TEST_F(FullDisk, KeepsNoSuiteOfTheFrontEndFromStartingWithTheSettingsAndTheLetterFileThatItHas) {
    const std::vector<SettingValue> keptByTheFrontEndBeforeEachStart = {{Setting::RunMode, 2},
                                                                        {Setting::ColourScreen, 1}};
    office.settings.write(keptByTheFrontEndBeforeEachStart);
    study.runMode = RunMode::Desk;
    const auto startAndLeave = [](Office& at) {
        RunPrograms(at, Program::Intro);
        return Program::None;
    };
    play(startAndLeave, {"20"});
    const Bytes letters = scratch.read("ZU-CHAR");
    {
        const SmallDisk disk(0);
        EXPECT_NO_THROW(office.settings.write(keptByTheFrontEndBeforeEachStart));
        EXPECT_NO_THROW(play(startAndLeave, {"20"}));
        EXPECT_FALSE(shown("Δεν υπάρχει ελεύθερος χώρος."));
    }

    scratch.write("ZU-CHAR", letters.substr(3));
    play(startAndLeave, {"20"});
    EXPECT_EQ(scratch.read("ZU-CHAR"), letters);
}

/// The calls that updated one file, by their place in the log of an errand.
struct Update {
    using Call = std::optional<std::size_t> Update::*;

    std::optional<std::size_t> draftOpened, lastWrite, draftSynced, draftClosed, folderOpened, renamed,
        folderSynced;
};

/// The first update that renamed a draft over the file `name`. Its calls lie between the rename before it
/// and the one after it; of each kind, the last counts.
Update UpdateOf(const std::vector<FileCall>& calls, const std::string& name) {
    const auto isRename = [](const FileCall& call) { return call.name == "rename"; };
    const auto renamed = std::ranges::find_if(
        calls, [&](const FileCall& call) { return isRename(call) && call.to.filename() == name; });
    if (renamed == calls.end()) return {};
    const auto begin = std::find_if(std::make_reverse_iterator(renamed), calls.rend(), isRename).base();
    const auto end = std::find_if(renamed + 1, calls.end(), isRename);
    const Path draft = renamed->path;
    const Path folder = renamed->to.parent_path();

    Update update;
    for (auto call = begin; call != end; ++call) {
        const auto place = static_cast<std::size_t>(call - calls.begin());
        const auto note = [&](const char* callName, const Path& path, Update::Call as) {
            if (call->name == callName && call->path == path) update.*as = place;
        };
        note("open", draft, &Update::draftOpened);
        note("write", draft, &Update::lastWrite);
        note("fsync", draft, &Update::draftSynced);
        note("close", draft, &Update::draftClosed);
        note("open", folder, &Update::folderOpened);
        note("rename", draft, &Update::renamed);
        note("fsync", folder, &Update::folderSynced);
    }
    return update;
}

std::string Listed(const std::vector<FileCall>& calls) {
    std::string list;
    for (std::size_t place = 0; place < calls.size(); ++place) {
        const FileCall& call = calls[place];
        list += std::to_string(place) + " " + call.name + " " + call.path.filename().string() + " " +
                call.to.filename().string() + "\n";
    }
    return list;
}

/// What lets an update outlive a power cut: the draft is written whole and its data synced before it is
/// renamed over the file, and the folder is synced after the rename, so that the rename, and the folder
/// entry of a file that is new, are on the disk too. The folder is opened before the rename, so that a
/// failure to open it changes nothing, and the draft is closed by hand, so that a write that fails late is
/// known before the rename.
struct Step {
    const char* name;
    /// The call that takes the step, and that the second half of each case makes fail.
    Update::Call call;
    /// The calls that it must follow and precede, where there are.
    Update::Call follows;
    Update::Call precedes;
    /// A print file need not take it: the next printout writes the file again.
    bool onlyAgainstPowerCuts;
};

const Step steps[] = {
    {"DraftWritten", &Update::lastWrite, &Update::draftOpened, &Update::draftClosed, false},
    {"DraftSynced", &Update::draftSynced, &Update::lastWrite, &Update::renamed, true},
    {"DraftClosed", &Update::draftClosed, &Update::lastWrite, &Update::renamed, false},
    {"FolderOpened", &Update::folderOpened, nullptr, &Update::renamed, true},
    {"Renamed", &Update::renamed, &Update::draftClosed, nullptr, false},
    {"FolderSynced", &Update::folderSynced, &Update::renamed, nullptr, true},
};

/// An errand and the file that it updates.
struct UpdatedFile {
    const char* errand;
    const char* file;
    Durability durability;
};

const UpdatedFile updatedFiles[] = {
    {"KeepingASetting", "IKA", Durability::OnDisk},
    {"SavingANewStudy", "ARX-0", Durability::OnDisk},
    {"AddingAnEngineer", "ST-MHX", Durability::OnDisk},
    // The print files go once they are joined, so the join must be on the disk, and with it its folder entry.
    {"JoiningThePrintFiles", "KEIM-DOS.TXT", Durability::OnDisk},
    {"PrintingToAFile", "KM2", Durability::Cached},
};

struct PowerCutCase {
    const Errand* errand;
    const UpdatedFile* updated;
    const Step* step;
};

std::string NameOf(const PowerCutCase& each) {
    return std::string(each.updated->errand) + "_" + each.step->name;
}

void PrintTo(const PowerCutCase& each, std::ostream* out) {
    *out << NameOf(each);
}

std::vector<PowerCutCase> PowerCutCases() {
    std::vector<PowerCutCase> cases;
    for (const UpdatedFile& updated : updatedFiles) {
        const auto errand = std::ranges::find_if(
            errands, [&](const Errand& each) { return std::string_view(each.name) == updated.errand; });
        if (errand == std::end(errands)) throw std::logic_error(std::string("No errand ") + updated.errand);
        for (const Step& step : steps) {
            if (updated.durability == Durability::Cached && step.onlyAgainstPowerCuts) continue;
            cases.push_back({errand, &updated, &step});
        }
    }
    return cases;
}

class PowerCut : public ErrandTest, public testing::WithParamInterface<PowerCutCase> {};

/// Whether a closed terminal, Ctrl-C and the others would wait now.
bool EndingSignalsWait() {
    sigset_t held;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &held);
    return std::ranges::all_of(endingSignals, [&](int signal) { return ::sigismember(&held, signal) == 1; });
}

TEST_P(PowerCut, FindsEachStepOfAnUpdateInItsTurnAndTheFileAsItWasWhenTheStepFails) {
    const auto [errand, updated, step] = GetParam();
    prepare(*errand);
    const StudyBlock studyBefore = study;
    const Files before = dataFiles();
    std::vector<FileCall> calls;
    {
        const FileCallLog log;
        work(errand->answers);
        calls = log.calls();
    }
    SCOPED_TRACE(Listed(calls));
    const Update update = UpdateOf(calls, updated->file);
    // A neighbour that is missing is the failure of a case of its own.
    const auto placeOf = [&](Update::Call other) { return other ? update.*other : std::nullopt; };
    const auto call = placeOf(step->call);
    ASSERT_TRUE(call) << step->name << " is left out";
    if (const auto earlier = placeOf(step->follows)) {
        EXPECT_GT(*call, *earlier) << step->name << " comes too soon";
    }
    if (const auto later = placeOf(step->precedes)) {
        EXPECT_LT(*call, *later) << step->name << " comes too late";
    }

    restore(before);
    study = studyBefore;
    {
        const FileCallLog log;
        const FileFault fault(static_cast<int>(*call) + 1, [&] {
            // A signal that ended the suite here would leave the update half done.
            EXPECT_TRUE(EndingSignalsWait());
            terminal.dropKeys();
            terminal.type({""});
        });
        work(errand->answers);
        ASSERT_TRUE(fault.hasStruck());
        const std::size_t upToTheFailure = *call + 1;
        const std::vector<FileCall>& failed = log.calls();
        ASSERT_TRUE(failed.size() >= upToTheFailure &&
                    std::equal(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(upToTheFailure),
                               failed.begin()))
            << "Another call has failed:\n"
            << Listed(failed);
    }
    EXPECT_TRUE(shown("Δεν υπάρχει ελεύθερος χώρος."));
    Files now = dataFiles();
    Files old = before;
    EXPECT_EQ(now[updated->file], old[updated->file]);
    EXPECT_THAT(scratch.names(), testing::Not(testing::Contains(testing::StartsWith("."))));
}

INSTANTIATE_TEST_SUITE_P(, PowerCut, testing::ValuesIn(PowerCutCases()),
                         [](const auto& each) { return NameOf(each.param); });

using EarlyFault = OfficeTest;

TEST_F(EarlyFault, BeforeTheFirstStudyLeadsBackToTheStartScreen) {
    office.settings.write({{Setting::Lambda, 0.23}});
    std::filesystem::create_directory(scratch / "ZU-GUIDE.TXT");
    terminal.type({"1", "", "0"});

    EXPECT_THROW(RunPrograms(office, Program::Intro), InputEnded);

    EXPECT_TRUE(shown("ZU-GUIDE.TXT\n"));
    // A study was begun there, with the kept settings, before the central menu took the next answer.
    EXPECT_EQ(study.lambda, 0.23_s);
    EXPECT_THAT(row(1), testing::HasSubstr("Κ Ε Ν Τ Ρ Ι Κ Ο"));
}

}  // namespace
}  // namespace zu
