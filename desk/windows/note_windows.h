#pragma once

#include <vector>

#include "desk/windows/window.h"
#include "platform/folder.h"

namespace zu::desk {

/// A list of advice and a button that dismisses it.
class NoteWindow : public Window {
public:
    struct Layout {
        TextView caption;
        Place place;
        Lines advice;
        Place list;
        TextView buttonCaption;
        Place button;
    };

    NoteWindow(QWidget* owner, const Layout& layout, const Folder& office);
};

/// The lines, with the path of the office's folder where they name it.
std::vector<Text> NamingTheFolder(Lines lines, const Folder& office);

/// How to type Latin letters in the suite.
extern const NoteWindow::Layout keyboardNote;
/// What to try when the printer prints badly.
extern const NoteWindow::Layout printingNote;

}  // namespace zu::desk
