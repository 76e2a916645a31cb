/*
 * Shows fixed advice in a list, with the office's real folder written in where the text leaves a
 * place for it. Each Layout holds the places and texts of one note, and the constructor builds the
 * window from it.
 */
#include "desk/windows/note_windows.h"

#include <filesystem>

#include "desk/windows/line_list.h"
#include "desk/windows/notes.h"
#include "platform/unicode.h"

namespace zu::desk {

// A constexpr object is local to its source file by default; the extern declaration in the header
// is what lets the main window use it.
constexpr NoteWindow::Layout keyboardNote = {
    .caption = u"                 Εναλλαγή  Αγγλικών - Ελληνικών",
    .place = {1350, 1545, 5085, 3660},
    .advice = keyboardAdvice,
    .list = {240, 120, 4575, 2790},
    .buttonCaption = u"OK",
    .button = {2160, 3120, 855, 375},
};

constexpr NoteWindow::Layout printingNote = {
    .caption = u"                              Προβλήματα εκτυπώσεων",
    .place = {1365, 900, 6630, 5445},
    .advice = printingAdvice,
    .list = {120, 120, 6375, 4740},
    .buttonCaption = u"ΟΚ",
    .button = {2880, 4920, 855, 375},
};

NoteWindow::NoteWindow(QWidget* owner, const Layout& layout, const Folder& office)
    : Window(owner, layout.caption, layout.place) {
    addButton(layout.buttonCaption, layout.button, [this] { hide(); })->setDefault(true);
    add<LineList>(layout.list)->setLines(NamingTheFolder(layout.advice, office));
}

std::vector<Text> NamingTheFolder(Lines lines, const Folder& office) {
    // The added dot makes an empty path mean the working directory. From /home/u, "data" becomes
    // "/home/u/data/." and then "/home/u/data/", which has no file name, so the next line drops
    // the final slash.
    Path path = std::filesystem::absolute(office.path() / ".").lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    const Text folder = FromUtf8(path.native());
    std::vector<Text> named;
    for (const TextView line : lines) {
        Text& text = named.emplace_back(line);
        // Replaces only the first mention in a line.
        if (const auto place = text.find(officeFolderPlace); place != Text::npos) {
            text.replace(place, officeFolderPlace.size(), folder);
        }
    }
    return named;
}

}  // namespace zu::desk
