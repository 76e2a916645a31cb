#include <gmock/gmock.h>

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
        WaitFor("the blue central menu", [&] {
            const QRgb corner = display.colourAt(screen.bottomRight() - QPoint(2, 2));
            return qBlue(corner) > qRed(corner);
        });

        const QSize cell(screen.width() / 80, screen.height() / 25);
        EXPECT_EQ(screen.size(), QSize(cell.width() * 80, cell.height() * 25));
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(screen));
        EXPECT_TRUE(size.width() - screen.width() < 80 || size.height() - screen.height() < 25 * 2);
        EXPECT_LE(std::abs(screen.center().x() - size.width() / 2), 1);
        EXPECT_LE(std::abs(screen.center().y() - size.height() / 2), 1);
    }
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

    click(layout::newStudyButton);
    const std::string terminal = display.waitForWindow("ZU-INTRO");
    const QRect screen = display.geometryOf(terminal);
    WaitFor("the blue central menu", [&] {
        const QRgb corner = display.colourAt(screen.topLeft() + QPoint(2, 2));
        return qBlue(corner) > qRed(corner);
    });
    display.type(terminal, "12\r100000\r500\r");      // a budget and its day-wages
    display.type(terminal, "15\r1\r2\r\r");           // the architectural and the static fees
    display.type(terminal, "16\r1\rkatoik;ia\r5\r");  // the fee sheet, with a title
    display.type(terminal, "20\r");
    display.waitUntilGone("ZU-INTRO");

    const QPoint inPreview =
        ToQt(layout::window).topLeft() + ToQt(layout::previewList).topRight() + QPoint(-25, 5);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_NE(display.colourAt(inPreview), white);
    click(layout::wholeTextButton);
    WaitFor("the preview", [&] { return display.colourAt(inPreview) == white; });

    click(layout::printButton);
    WaitFor("the printout", [&] { return office.has("KEIM-DOS.PDF"); });
    display.type(display.waitForWindow("^ZU-DESK$"), "\r");
    display.waitUntilGone("^ZU-DESK$");
    const std::string printed = TextOfPdf(office / "KEIM-DOS.PDF");
    EXPECT_THAT(printed, HasSubstr("κατοικία"));
    EXPECT_THAT(printed, HasSubstr("100000"));

    click(layout::exportButton);
    display.type(display.waitForWindow("Vu-dovu"), "70\r");
    WaitFor("the export", [&] { return settings.read()[Setting::ExportPageLines] == 70; });
    display.waitUntilGone("Vu-dovu");
    const Bytes exported = office.read("VU-DOVU.DOC");
    EXPECT_THAT(exported, HasSubstr("\xEA\xE1\xF4\xEF\xE9\xEA\xDF\xE1"));
    EXPECT_EQ(std::ranges::count(exported, '\n') % 70, 1);

    click(layout::exitButton);
    ASSERT_TRUE(desk.waitForFinished());
    EXPECT_EQ(desk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desk.exitCode(), 0);
}

}  // namespace
}  // namespace zu::desk
