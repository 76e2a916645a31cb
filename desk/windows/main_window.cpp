/*
 * Lays the main window out from places in twips and connects its buttons to methods that work
 * through desk_. A command button first hides the preview, then runs its method; starting,
 * printing, help and leaving by the button also pass through confirmNote, which can call them off.
 * The chosen paper is kept in paper_ and the chosen font only as the text of fontName_, and print
 * and preview read them when they run. File errors end in a message box, after which the window
 * can still be used. The export and help windows are made at first use.
 */
#include "desk/windows/main_window.h"

#include <QFontDialog>

#include "core/lib/files/print_files.h"
#include "core/lib/study/study_block.h"
#include "desk/windows/decoration.h"
#include "desk/windows/main_layout.h"
#include "desk/windows/messages.h"
#include "desk/windows/notes.h"
#include "desk/windows/printer.h"
#include "desk/windows/terminal_fit.h"
#include "desk/windows/wait_window.h"
#include "platform/desktop/terminal_window.h"

namespace zu::desk {
namespace {

enum class Slant { Upright, Italic };

// The size goes from points to twips to pixels, so a heading scales with the places around it: 24
// points are 480 twips, and Pixels gives (480 + 6) / 12 = 40.
QLabel* Emphasised(QLabel* label, double points, Slant slant) {
    constexpr double twipsPerPoint = 20;
    QFont font = label->font();
    font.setPixelSize(Pixels(qRound(points * twipsPerPoint)));
    font.setBold(true);
    font.setItalic(slant == Slant::Italic);
    label->setFont(font);
    return label;
}

void PaintRed(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(200, 0, 0));
    label->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(const Folder& folder)
    : Window(nullptr, layout::caption, layout::window,
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      desk_(folder) {
    // The controls come first: the preferences below are written into notesBox_ and paperLabel_,
    // and hidePreview needs the list and heading that addPreview makes.
    addHeadings();
    addCommands();
    addSettings();
    addPreview();
    // Closing from the title bar goes straight to leave(), so it saves the notes setting but does
    // not ask the exit note as the exit button does.
    setCloseAction([this] { leave(); });

    const Preferences preferences = readPreferences();
    notesBox_->setChecked(preferences.showHelpNotes);
    paper_ = preferences.paper;
    paperLabel_->setText(ToQt(PaperLabel(paper_)));
    hidePreview();
}

void MainWindow::addHeadings() {
    PaintRed(Emphasised(addLabel(u"ZU-DESK", {4920, 120, 2265, 540}), 24, Slant::Upright));
    PaintRed(Emphasised(addLabel(u"      Ενημέρωση Σεπτέμβριος 2004", {6840, 1320, 1695, 420}), 8.25,
                        Slant::Italic));
    Emphasised(addLabel(u"Διαθεσιμότητα", {1560, 3720, 2415, 315}), 12, Slant::Italic);
}

void MainWindow::addCommands() {
    newStudyButton_ =
        addCommand(u"Εισαγωγή  Νέας  Μελέτης", u"Νέο", layout::newStudyButton, [this] { startNewStudy(); });
    newStudyButton_->setDefault(true);
    printButton_ =
        addCommand(u"Εκτύπωση  στο  Printer", u"Εκτύπωση", layout::printButton, [this] { print(); });
    addCommand(u"Εκτύπωση με την χρήση του προγράμματος WORD ", u"Vu-dovu", layout::exportButton,
               [this] { openExport(); });
    exitButton_ =
        addCommand(u"Έξοδος από το πρόγραμμα", u"Έξοδος", layout::exitButton, [this] { askToLeave(); });
    addCommand(u"Γενικές οδηγίες χρήσεως", u"Βοήθεια", layout::helpButton, [this] { openHelp(); });
}

// The explanation takes its top and height from the button's place, so the two stay in one row
// when the layout changes. The action runs after hidePreview, which uses controls that addPreview
// makes later; that works because the click comes only once the window is built.
QPushButton* MainWindow::addCommand(TextView explanation, TextView caption, Place place, Action action) {
    addLabel(explanation, {240, place.top, 2115, place.height});
    return addButton(caption, place, [this, action = std::move(action)] {
        hidePreview();
        action();
    });
}

void MainWindow::addSettings() {
    addLabel(u"Σελίδα εκτύπωσης", {3960, 660, 1575, 210});
    addButton(u"", layout::paperButton, [this] {
        togglePaper();
    })->setToolTip("Αλλαγή μεγέθους σελίδας εκτύπωσης");
    paperLabel_ = addLabel(u"", layout::paperLabel);
    paperLabel_->setFrameShape(QFrame::StyledPanel);
    paperLabel_->setIndent(0);
    paperLabel_->setBackgroundRole(QPalette::Base);
    paperLabel_->setAutoFillBackground(true);

    addButton(u"Γραμματοσειρά", layout::fontButton, [this] {
        chooseFont();
    })->setToolTip("Αλλαγή γραμματοσειράς εκτύπωσης στο Printer");
    fontName_ = add<QLineEdit>(layout::fontName);
    fontName_->setText(ToQt(courier));
    fontName_->setAlignment(Qt::AlignCenter);
    // Disabled, so the name changes only through chooseFont. This text is the one record of the
    // font: print hands it to the document and preview gives it to FontNamed.
    fontName_->setEnabled(false);

    notesBox_ = add<QCheckBox>(layout::notesBox);
    addLabel(u"Εμφάνιση βοηθητικών υπομνημάτων", {4215, 2160, 1170, 615});

    addButton(u"Προβλήματα εκτυπώσεων", layout::printingNoteButton, [this] { openNote(printingNote); });
    addButton(u"           Εναλλαγή               Αγγλικών  -  Ελληνικών", layout::keyboardNoteButton,
              [this] { openNote(keyboardNote); });
}

void MainWindow::addPreview() {
    addLabel(u"Προεπισκόπηση", {7080, 2160, 1335, 255});
    for (QPushButton* button : {
             addButton(u"Πρώτες γραμμές", layout::firstLinesButton,
                       [this] { preview(PreviewMode::FirstLines); }),
             addButton(u"Πλήρες κείμενο", layout::wholeTextButton,
                       [this] { preview(PreviewMode::WholeText); }),
         }) {
        button->setToolTip("Εμφάνιση κειμένου στην οθόνη");
    }
    previewHeading_ = Emphasised(addLabel(u"Προεπισκόπηση:", layout::previewHeading), 9.75, Slant::Italic);
    previewList_ = add<LineList>(layout::previewList);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawDecoration(painter, palette());
}

void MainWindow::startNewStudy() {
    if (!confirmNote(newStudyNote)) return;
    try {
        // Asked before prepareForNewStudy, so nothing is prepared in a folder where the suite is
        // still at work.
        if (desk_.suiteIsRunning()) {
            ShowMessage(this, u"Το πρόγραμμα εκτελείται ήδη σε αυτόν τον φάκελο.");
            return;
        }
        desk_.prepareForNewStudy();
        // Moves Enter on to printing, the next step once the study is done.
        printButton_->setFocus();
        StartInTerminalWindow(ExecutableBesideOurs(u"ZU-INTRO"), {deskArgument}, desk_.folder(),
                              FitTerminal(*this));
    } catch (const FileError& error) {
        ShowFileError(this, u"Δεν είναι δυνατή η εκκίνηση του κυρίως προγράμματος.", error);
    }
}

// Print reports a printer fault itself. What reaches the handler here is the rest, such as a
// printout that cannot be read or a paper code that Qt does not know. Either way the focus ends on
// the exit button; only a cancelled note leaves it where it was.
void MainWindow::print() {
    if (!confirmNote(printNote)) return;
    try {
        Print(this,
              {joinedPrintFileName, PrintoutPages(desk_.readPrintout(), paper_), paper_, fontName_->text()},
              desk_.folder());
    } catch (const std::exception&) {
        ShowFailure(this, u"Δεν είναι δυνατή η εκτύπωση.");
    }
    returnFocusTo(exitButton_);
}

void MainWindow::openExport() {
    // The page length from the settings is read only for the first opening. Later openings show
    // the same window again, with what was typed in it.
    if (!exportWindow_) {
        exportWindow_.emplace(this, desk_, readPreferences().exportPageLines);
        connect(&*exportWindow_, &QDialog::accepted, this, [this] { returnFocusTo(exitButton_); });
    }
    exportWindow_->show();
}

void MainWindow::openHelp() {
    if (!confirmNote(helpNote)) return;
    newStudyButton_->setFocus();
    try {
        // The wait window lives only in this block. It is gone before help is shown, and also
        // before the handler below opens its message box.
        const WaitWindow wait(this, helpWait);
        if (!helpWindow_) {
            // If the constructor throws, the optional stays empty, so the next click tries again
            // from the start.
            helpWindow_.emplace(desk_, paper_);
            connect(&*helpWindow_, &QDialog::accepted, this, &QWidget::show);
        }
    } catch (const FileError& error) {
        ShowFileError(this, noSuchFile, error);
        return;
    }
    // Shown before this window hides, so one of the two is on the screen throughout. Accepting the
    // help window brings this one back.
    helpWindow_->show();
    hide();
}

void MainWindow::askToLeave() {
    if (confirmNote(exitNote)) {
        leave();
    } else {
        newStudyButton_->setFocus();
    }
}

void MainWindow::leave() {
    // KeepSetting catches a FileError after telling the user, so a settings file that cannot be
    // written does not keep the program open.
    KeepSetting(this, [this] { desk_.keepShowHelpNotes(notesBox_->isChecked()); });
    accept();
}

void MainWindow::togglePaper() {
    // When the write throws, the assignment never happens: paper_ keeps its old value, and the
    // label below goes on showing the paper that print will use.
    KeepSetting(this, [this] { paper_ = desk_.togglePaper(); });
    paperLabel_->setText(ToQt(PaperLabel(paper_)));
}

void MainWindow::chooseFont() {
    previewList_->clear();
    previewList_->hide();
    QFont current = FontNamed(fontName_->text());
    current.setPointSize(bodyTypeface.size);
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, current, this, "Γραμματοσειρά");
    if (!chosen) return;
    // Only the family is kept. A size or style picked in the dialog is dropped, since printing
    // sets its own for each line and the preview takes the window's size.
    fontName_->setText(font.family());
    // setText leaves the cursor at the end, which would scroll a long name so that its beginning
    // is cut off.
    fontName_->setCursorPosition(0);
}

void MainWindow::openNote(const NoteWindow::Layout& note) {
    hidePreview();
    // exec returns when the note is hidden, which its button does, so the temporary lives as long
    // as it is on the screen.
    NoteWindow(this, note, desk_.folder()).exec();
}

void MainWindow::preview(PreviewMode mode) {
    try {
        std::optional<WaitWindow> wait;
        if (mode == PreviewMode::WholeText) wait.emplace(this, previewWait);
        // Read before the list is touched, so a printout that cannot be read leaves an earlier
        // preview as it stood.
        const std::vector<Text> lines = PreviewLines(desk_.readPrintout(), mode);
        QFont listFont = FontNamed(fontName_->text());
        // FontNamed sets no size; this gives the list the letters' size of the rest of the window.
        listFont.setPixelSize(font().pixelSize());
        previewList_->setFont(listFont);
        previewList_->setLines(lines);
    } catch (const std::exception&) {
        ShowFailure(this, u"Δεν είναι δυνατή η εκτύπωση");
        return;
    }
    previewList_->show();
    previewHeading_->show();
}

void MainWindow::hidePreview() {
    previewList_->hide();
    previewHeading_->hide();
}

Preferences MainWindow::readPreferences() {
    try {
        return desk_.preferences();
    } catch (const FileError& error) {
        ShowFileError(this, u"Δεν είναι δυνατή η ανάγνωση των ρυθμίσεων.", error);
        // Value-initialised preferences let the constructor finish, and the window open, without a
        // readable settings file.
        return {};
    }
}

void MainWindow::returnFocusTo(QPushButton* button) {
    // Qt draws the button that has the focus as the default, as Enter presses it, only once its window is
    // active again; and without a window manager nothing gives the activation back after a message box.
    activateWindow();
    button->setFocus();
}

// Goes by the box as it stands now, not by the saved setting, so ticking it takes effect at the
// next command. Unticked, the note is never shown and the answer is yes.
bool MainWindow::confirmNote(Lines note) {
    return !notesBox_->isChecked() || AskNote(this, note);
}

}  // namespace zu::desk
