#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

#include "desk/lib/desk.h"
#include "desk/lib/preview.h"
#include "desk/windows/export_window.h"
#include "desk/windows/help_window.h"
#include "desk/windows/line_list.h"
#include "desk/windows/note_windows.h"

namespace zu::desk {

/// Starts the suite, and previews, prints and exports what it has printed. It is accepted when the user
/// leaves the program.
class MainWindow : public Window {
public:
    explicit MainWindow(const Folder& folder);

private:
    void addHeadings();
    void addCommands();
    QPushButton* addCommand(TextView explanation, TextView caption, Place place, Action action);
    void addSettings();
    void addPreview();
    void paintEvent(QPaintEvent* event) override;

    void startNewStudy();
    void print();
    void openExport();
    void openHelp();
    void askToLeave();
    void leave();

    void togglePaper();
    void chooseFont();
    void openNote(const NoteWindow::Layout& note);
    void preview(PreviewMode mode);
    void hidePreview();

    /// After a message box or another window: the button that Enter presses next.
    void returnFocusTo(QPushButton* button);
    Preferences readPreferences();
    /// Whether to go on: at once, unless the explanatory notes are on.
    bool confirmNote(Lines note);

    Desk desk_;
    Paper paper_;

    QPushButton* newStudyButton_;
    QPushButton* printButton_;
    QPushButton* exitButton_;
    QLabel* paperLabel_;
    QLineEdit* fontName_;
    QCheckBox* notesBox_;
    QLabel* previewHeading_;
    LineList* previewList_;

    // Made at their first showing and then kept, with the number typed and the place read.
    std::optional<ExportWindow> exportWindow_;
    std::optional<HelpWindow> helpWindow_;
};

}  // namespace zu::desk
