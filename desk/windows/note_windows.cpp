#include "desk/windows/note_windows.h"

#include "desk/windows/line_list.h"
#include "desk/windows/notes.h"

namespace zu::desk {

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

NoteWindow::NoteWindow(QWidget* owner, const Layout& layout) : Window(owner, layout.caption, layout.place) {
    addButton(layout.buttonCaption, layout.button, [this] { hide(); })->setDefault(true);
    add<LineList>(layout.list)->setLines(layout.advice);
}

}  // namespace zu::desk
