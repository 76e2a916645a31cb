/*
 * Plays a whole working day from outside: starts the built front end on a virtual display, clicks
 * its buttons, types into the suite's terminal window, and checks the files, the pixels and the
 * PDFs that come of it. Each test has an office folder of its own, which is the working folder of
 * the front end and so of the suite. Nothing reports back to the test, so each step waits for a
 * visible effect of the one before: a window, a colour or a file. The display is made before the
 * front end and therefore ends after it.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "core/lib/files/settings_file.h"
#include "desk/windows/main_layout.h"
#include "desk/windows/window.h"
#include "platform/unicode.h"
#include "tests/desk/support/host.h"
#include "tests/desk/support/virtual_display.h"

namespace zu::desk {
namespace {

using testing::HasSubstr;

/// The suite's 80 × 25 cells are its window, and as large as the screen allows: within one cell of its
/// width or of its height, and centred.
TEST(EndToEnd, TheSuiteFillsItsWindowAndTheScreen) {
    HideHostSettings();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        const ScratchFolder office;
        const VirtualDisplay display(size);
        ChildProcess desk(ZU_BUILD_FOLDER "/bin/ZU-DESK", {}, office.path());
        const std::string mainWindow = display.waitForWindow(ToUtf8(layout::caption));
        display.click(mainWindow, ToQt(layout::newStudyButton).center());
        const QRect screen = display.geometryOf(display.waitForWindow("ZU-INTRO"));
        // Black, grey and white have as much red as blue, so the wait ends only when the menu has
        // painted this corner. The lower right one also shows that the suite has filled the window
        // to its last cell.
        WaitFor("the blue central menu", [&] {
            const QRgb corner = display.colourAt(screen.bottomRight() - QPoint(2, 2));
            return qBlue(corner) > qRed(corner);
        });

        // The division drops a remainder, so the next check fails for a window that is no whole
        // number of cells: 1000 pixels would give cells of 12 and only 960.
        const QSize cell(screen.width() / 80, screen.height() / 25);
        EXPECT_EQ(screen.size(), QSize(cell.width() * 80, cell.height() * 25));
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(screen));
        // With less than 80 pixels to spare there is no room for cells one pixel wider. In the
        // height the limit is 50, two pixels for each of the 25 rows.
        EXPECT_TRUE(size.width() - screen.width() < 80 || size.height() - screen.height() < 25 * 2);
        // QRect rounds its centre down: a window that fills 1024 pixels has it at 511, and half
        // the screen is 512.
        EXPECT_LE(std::abs(screen.center().x() - size.width() / 2), 1);
        EXPECT_LE(std::abs(screen.center().y() - size.height() / 2), 1);
    }
}

/// Starts the suite from the main window, and waits for its central menu. Returns its terminal window.
std::string StartNewStudy(const VirtualDisplay& display, const std::string& mainWindow) {
    display.click(mainWindow, ToQt(layout::newStudyButton).center());
    std::string terminal = display.waitForWindow("ZU-INTRO");
    // The keys for the suite must not be typed before its menu is there, and the terminal window
    // appears earlier than that.
    const QRect screen = display.geometryOf(terminal);
    WaitFor("the blue central menu", [&] {
        const QRgb corner = display.colourAt(screen.topLeft() + QPoint(2, 2));
        return qBlue(corner) > qRed(corner);
    });
    return terminal;
}

/// A budget, its fees and its fee sheet, which is left at the central menu.
void PrintAFeeSheet(const VirtualDisplay& display, const std::string& terminal) {
    // The strings are typed without waiting for the suite between the entries. In the title the
    // Latin keys stand for Greek letters and the semicolon puts the accent on the next one:
    // katoik;ia becomes κατοικία.
    display.type(terminal, "12\r100000\r500\r");      // a budget and its day-wages
    display.type(terminal, "15\r1\r2\r\r");           // the architectural and the static fees
    display.type(terminal, "16\r1\rkatoik;ia\r5\r");  // the fee sheet, with a title
}

/// Prints the printout from the main window, and returns the text that reached the printer.
std::string PrintFromTheMainWindow(const VirtualDisplay& display, const std::string& mainWindow,
                                   const ScratchFolder& office) {
    display.click(mainWindow, ToQt(layout::printButton).center());
    WaitFor("the printout", [&] { return office.has("KEIM-DOS.PDF"); });
    // The anchored title finds the message box and no window with a longer title. The PDF is read
    // after the box has come and gone, because the mere existence of the file doesn't show that it
    // is complete.
    display.type(display.waitForWindow("^ZU-DESK$"), "\r");
    display.waitUntilGone("^ZU-DESK$");
    return TextOfPdf(office / "KEIM-DOS.PDF");
}

/// The process of the suite that runs in the office.
pid_t SuiteIn(const ScratchFolder& office) {
    for (const auto& process : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        const Path program = std::filesystem::read_symlink(process.path() / "exe", error);
        // Entries that are no process, and processes that may not be inspected, give an error and
        // are passed over.
        if (error || program.filename() != "ZU-INTRO") continue;
        const Path folder = std::filesystem::read_symlink(process.path() / "cwd", error);
        // Comparing the working folder tells this suite from one that another test or user runs on
        // the same machine.
        if (!error && std::filesystem::equivalent(folder, office.path(), error)) {
            return std::stoi(process.path().filename());
        }
    }
    return 0;
}

void Leave(const VirtualDisplay& display, const std::string& mainWindow, ChildProcess& desk) {
    display.click(mainWindow, ToQt(layout::exitButton).center());
    // The exit status and code mean something only once the process has ended.
    ASSERT_TRUE(desk.waitForFinished());
    EXPECT_EQ(desk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desk.exitCode(), 0);
}

TEST(EndToEnd, AStudyTypedIntoTheTerminalIsPreviewedPrintedAndExported) {
    HideHostSettings();
    const ScratchFolder office;
    const SettingsFile settings{Folder(office.path())};
    settings.write({{Setting::Lambda, 0.23}, {Setting::StartingPrice, 118}});
    const VirtualDisplay display;
    ChildProcess desk(ZU_BUILD_FOLDER "/bin/ZU-DESK", {}, office.path());
    const std::string mainWindow = display.waitForWindow(ToUtf8(layout::caption));
    const auto click = [&](Place button) { display.click(mainWindow, ToQt(button).center()); };

    const std::string terminal = StartNewStudy(display, mainWindow);
    PrintAFeeSheet(display, terminal);
    // Leaves the suite from its central menu. The printout can't be read as long as the suite
    // runs, so its window has to be gone first.
    display.type(terminal, "20\r");
    display.waitUntilGone("ZU-INTRO");

    // A point near the right end of the preview list, away from the text: 25 pixels in from its
    // edge and 5 down. It turns white once the preview fills the list, and the check before the
    // click shows that it was not white already.
    const QPoint inPreview =
        ToQt(layout::window).topLeft() + ToQt(layout::previewList).topRight() + QPoint(-25, 5);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_NE(display.colourAt(inPreview), white);
    click(layout::wholeTextButton);
    WaitFor("the preview", [&] { return display.colourAt(inPreview) == white; });

    const std::string printed = PrintFromTheMainWindow(display, mainWindow, office);
    EXPECT_THAT(printed, HasSubstr("κατοικία"));
    EXPECT_THAT(printed, HasSubstr("100000"));

    click(layout::exportButton);
    display.type(display.waitForWindow("Vu-dovu"), "70\r");
    // The stored length and the closed window together show that the export is finished and can be
    // read.
    WaitFor("the export", [&] { return settings.read()[Setting::ExportPageLines] == 70; });
    display.waitUntilGone("Vu-dovu");
    const Bytes exported = office.read("VU-DOVU.DOC");
    // The title again, one byte a letter, in the code of the export.
    EXPECT_THAT(exported, HasSubstr("\xEA\xE1\xF4\xEF\xE9\xEA\xDF\xE1"));
    // Pages are filled up to 70 lines, and the empty page after the last form feed adds one: two
    // pages give 141 line ends.
    EXPECT_EQ(std::ranges::count(exported, '\n') % 70, 1);

    Leave(display, mainWindow, desk);
}

TEST(EndToEnd, TheFrontEndPrintsWhatAKilledSuiteHadPrinted) {
    HideHostSettings();
    const ScratchFolder office;
    SettingsFile{Folder(office.path())}.write({{Setting::Lambda, 0.23}, {Setting::StartingPrice, 118}});
    const VirtualDisplay display;
    ChildProcess desk(ZU_BUILD_FOLDER "/bin/ZU-DESK", {}, office.path());
    const std::string mainWindow = display.waitForWindow(ToUtf8(layout::caption));

    PrintAFeeSheet(display, StartNewStudy(display, mainWindow));
    // Until KM1 exists nothing has been printed that could outlive the suite.
    WaitFor("the fee sheet", [&] { return office.has("KM1"); });
    const pid_t suite = SuiteIn(office);
    // The search gives 0 when it finds no suite, and kill would take 0 for the test's own process
    // group.
    ASSERT_GT(suite, 0);
    // This signal can't be caught, so the suite has no chance to join its print files.
    ASSERT_EQ(::kill(suite, SIGKILL), 0);
    display.waitUntilGone("ZU-INTRO");

    EXPECT_THAT(PrintFromTheMainWindow(display, mainWindow, office), HasSubstr("κατοικία"));
    EXPECT_TRUE(office.has("KEIM-DOS.TXT"));
    // Printing has joined the print files into KEIM-DOS.TXT and removed them.
    EXPECT_FALSE(office.has("KM1"));

    Leave(display, mainWindow, desk);
}

}  // namespace
}  // namespace zu::desk
