/*
 * Runs the programs in turn over one Office: each returns the program that follows it, and
 * Program::None ends the loop. RunSuite reads the run mode, prepares the folder and the terminal,
 * runs the loop, and turns an exception into a message on standard error and a failing status. The
 * terminal is a local of the try block, so unwinding has already given it back when a message is
 * printed.
 */
#include "suite/suite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/guide/guide.h"
#include "core/intro/intro.h"
#include "core/legal/legal.h"
#include "core/lib/files/stale_drafts.h"
#include "core/lib/files/suite_files.h"
#include "core/lib/ui/file_error_notice.h"
#include "core/menu/menu.h"
#include "core/split/split.h"
#include "core/staff/staff.h"
#include "core/vault/vault.h"
#include "core/wages/wages.h"
#include "dues/cost/cost.h"
#include "dues/dues/dues.h"
#include "dues/fines/fines.h"
#include "dues/table/table.h"
#include "permit/data/data.h"
#include "permit/forms/forms.h"
#include "platform/ending_signals.h"
#include "platform/host_terminal.h"
#include "platform/unicode.h"

namespace zu {
namespace {

Program Run(Program program, Office& office) {
    switch (program) {
    case Program::Intro: return intro::IntroMain(office);
    case Program::Guide: return guide::GuideMain(office);
    case Program::Menu: return menu::MenuMain(office);
    case Program::Legal: return legal::LegalMain(office);
    case Program::Split: return split::SplitMain(office);
    case Program::Wages: return wages::WagesMain(office);
    case Program::Staff: return staff::StaffMain(office);
    case Program::Vault: return vault::VaultMain(office);
    case Program::Dues: return dues::DuesMain(office);
    case Program::Fines: return fines::FinesMain(office);
    case Program::Table: return table::TableMain(office);
    case Program::Cost: return cost::CostMain(office);
    case Program::Data: return data::DataMain(office);
    case Program::Forms: return forms::FormsMain(office);
    case Program::None: break;
    }
    return Program::None;
}

int Fail(TextView message) {
    std::fprintf(stderr, "%s\n", ToUtf8(message).c_str());
    return EXIT_FAILURE;
}

/// Closing the terminal, Ctrl-C and SIGTERM end the suite as "20" does, and keep what was printed.
void RunToTheWayOut(Office& office, Program first) {
    try {
        RunPrograms(office, first);
    } catch (const InputEnded&) {
        HoldEndingSignals();
        office.printChannel.abandon();  // only whole printouts reach the front end
        LeaveSuite(office);
    }
}

/// The front end's argument gives its run mode. Other arguments are ignored, as they always were.
RunMode RunModeOf(std::span<char* const> commandLine) {
    // The first element is the program's own name. An empty span is kept as it is, since
    // subspan(1) needs at least one element.
    const auto arguments = commandLine.empty() ? commandLine : commandLine.subspan(1);
    return std::ranges::find(arguments, deskArgument) != arguments.end() ? RunMode::Desk : RunMode::Plain;
}

int RunInCurrentFolder(Program first, RunMode runMode) {
    try {
        const Folder folder;
        // Taken before the drafts are removed, so that a second run in the same folder stops here
        // and deletes nothing. Declared before the terminal and the office, it also outlives them.
        const auto lock = FolderLock::acquire(folder);
        if (!lock) return Fail(u"Το πρόγραμμα εκτελείται ήδη σε αυτόν τον φάκελο.");
        RefuseTwinSuiteFiles(folder);
        RemoveStaleDrafts(folder);
        ReportWriteSignalsAsErrors();
        HostTerminal terminal;
        Office office(terminal, folder);
        office.study.runMode = runMode;
        RunToTheWayOut(office, first);
        return EXIT_SUCCESS;
    } catch (const AmbiguousFileName& error) {
        return Fail(DescribeFailedFile(error) + u": " + error.reason() +
                    u"\nΜετονομάστε ή μετακινήστε το ένα από τα δύο, και ξεκινήστε πάλι το πρόγραμμα.");
    } catch (const FileError& error) {
        return Fail(DescribeFailedFile(error) + u": " + error.reason());
    } catch (const std::exception& error) {
        return Fail(u"Το πρόγραμμα σταμάτησε: " + FromUtf8(error.what()));
    }
}

}  // namespace

void RunPrograms(Office& office, Program first) {
    bool hasStudy = false;
    for (Program next = first; next != Program::None;) {
        // Set before the program runs, so an error inside the menu itself leads back to the menu.
        // It stays set when the intro or the guide is visited later.
        hasStudy = hasStudy || next == Program::Menu;
        try {
            // When Run throws, nothing is assigned and `next` still names the program that failed;
            // the handler relies on that.
            next = Run(next, office);
        } catch (const FileError& error) {
            office.printChannel.abandon();
            // Without a study the way back is the intro, which is no help when the intro itself
            // failed, nor when the suite could not start its first program. If the intro led to
            // the guide and the guide fails, the error is shown and the intro follows; if the
            // guide was the first program, the error goes to the caller.
            if (!hasStudy && (next == first || next == Program::Intro)) throw;
            ShowFileError(office.console, error);
            next = hasStudy ? Program::Menu : Program::Intro;
        }
    }
}

int RunSuite(Program first, std::span<char* const> commandLine) {
    const int status = RunInCurrentFolder(first, RunModeOf(commandLine));
    // Comes after the inner function has returned, when the terminal, the office and the lock are
    // already destroyed: ending by a signal would run no destructors. The status is returned when
    // no ending signal came.
    EndByEndingSignal();
    return status;
}

}  // namespace zu
