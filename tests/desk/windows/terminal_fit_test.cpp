#include "desk/windows/terminal_fit.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <filesystem>

#include "core/lib/base/code_page.h"
#include "desk/windows/window.h"
#include "platform/terminal.h"
#include "platform/unicode.h"
#include "tests/desk/support/host.h"
#include "tests/desk/support/virtual_display.h"

namespace zu::desk {
namespace {

/// The Greek letters of code page 737, which are all that the suite shows: the capitals and the small
/// letters, with their accents and diaereses.
QString GreekLetters() {
    Bytes codePage;
    for (int byte = 0x80; byte <= 0xff; ++byte) codePage.push_back(static_cast<char>(byte));
    QString letters;
    for (const QChar character : ToQt(FromCodePage737(codePage))) {
        if (character.isLetter() && character.script() == QChar::Script_Greek) letters += character;
    }
    return letters;
}

/// Each letter stands alone, with blank cells all around it: every other cell of every other row.
constexpr int lettersPerRow = Frame::columns / 2;
QPoint PlaceOf(qsizetype index) {
    return {1 + 2 * static_cast<int>(index % lettersPerRow), 1 + 2 * static_cast<int>(index / lettersPerRow)};
}

/// The pixels that a letter covers at least half, in a picture of white letters on black.
QRect InkOf(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) >= 128) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// Where the font itself puts the ink of the letter in its cell, from its outline.
QRectF OutlineOf(QChar letter, const QFont& font) {
    QPainterPath path;
    path.addText(0, std::ceil(QFontMetricsF(font).ascent()), font, letter);
    return path.boundingRect();
}

class TerminalLetters : public testing::TestWithParam<QSize> {};

/// A letter that the terminal draws otherwise than its font would (in another font, in lines of its own, or
/// cut off by its cell) lies elsewhere than the outline of the letter in the font.
TEST_P(TerminalLetters, AreTheGreekLettersOfTheirFontWholeInTheirCells) {
    HideHostSettings();
    const ScratchFolder office;
    const VirtualDisplay display(GetParam());
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    QWidget mainWindow;  // whose screen the terminal fills
    mainWindow.show();
    const TerminalPlacement placement = FitTerminal(mainWindow);
    const QFont font = TerminalFont(placement.fontPixels);
    SCOPED_TRACE(placement.fontPixels);

    const QString letters = GreekLetters();
    ASSERT_EQ(letters.size(), 67);
    QString screen;
    for (qsizetype index = 0; index < letters.size(); ++index) {
        if (index % lettersPerRow == 0) screen += QString(index == 0 ? 1 : 2, u'\n');
        screen += u' ' + letters[index];
    }
    office.write("letters", ToUtf8(screen.toStdU16String()));
    // The cursor too would be ink. The window stays until the test is done with it.
    office.write("GREEK",
                 "#!/bin/sh\nprintf '\\033[?25l'\ncat letters\nwhile [ ! -e done ]; do sleep 0.1; done\n");
    std::filesystem::permissions(office / "GREEK", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    StartInTerminalWindow(office / "GREEK", {}, Folder(office.path()), placement);

    const QRect terminal = display.geometryOf(display.waitForWindow("GREEK"));
    const QSize cell(terminal.width() / Frame::columns, terminal.height() / Frame::rows);
    // Hinting moves an edge by a pixel at most, and so does the half of a pixel that counts as ink.
    constexpr int slack = 2;
    const auto around = [&](qsizetype index) {
        const QPoint place = PlaceOf(index);
        return QRect(terminal.topLeft() + QPoint(place.x() * cell.width(), place.y() * cell.height()), cell)
            .marginsAdded({slack, slack, slack, slack});
    };
    WaitFor("the letters", [&] { return !InkOf(display.grab(around(letters.size() - 1))).isEmpty(); });

    for (qsizetype index = 0; index < letters.size(); ++index) {
        SCOPED_TRACE(ToUtf8(QString(letters[index]).toStdU16String()));
        const QRect ink = InkOf(display.grab(around(index))).translated(-slack, -slack);
        const QRectF outline = OutlineOf(letters[index], font);
        // An edge on the border of the cell may half cover the pixel beyond it.
        EXPECT_TRUE(QRect(QPoint(0, 0), cell).marginsAdded({1, 1, 1, 1}).contains(ink));
        EXPECT_NEAR(ink.top(), outline.top(), slack);
        EXPECT_NEAR(ink.bottom() + 1, outline.bottom(), slack);
        EXPECT_NEAR(ink.left(), outline.left(), slack);
        EXPECT_NEAR(ink.right() + 1, outline.right(), slack);
    }
    office.write("done", "");
    display.waitUntilGone("GREEK");
}

// The screens of most desks, from the smallest that the suite fills.
INSTANTIATE_TEST_SUITE_P(OnTheUsualScreens, TerminalLetters,
                         testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
                                         QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440)),
                         [](const auto& size) {
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

}  // namespace
}  // namespace zu::desk
