/*
 * Drives the front end's own windows in this process, on Qt's offscreen platform, and reads what
 * they say. A test fills the scratch folder, starts the main window and clicks buttons by their
 * captions; a timer notes and answers the message boxes that open meanwhile, and click returns
 * their texts. Without a printer the printout becomes a PDF in the folder; other tests put a print
 * service of their own behind CUPS_SERVER. Environment variables belong to the whole process: the
 * fixture hides the machine's at the start, and a test that changes HOME puts it back.
 */
#include "desk/windows/main_window.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <ctime>
#include <sstream>

#include "core/lib/base/code_page.h"
#include "platform/desktop/print_queue.h"
#include "tests/desk/support/host.h"
#include "tests/desk/support/test_printer.h"
#include "tests/support/commands.h"
#include "tests/support/scratch_folder.h"

namespace zu::desk {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Checks the controls that stand directly in the window. Each is compared with the area taken by
// those before it, so every pair is covered once.
void ExpectNothingClipped(const QWidget& window) {
    QRegion taken;
    for (const auto* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window itself has its own place on the screen, and a hidden one may
        // share its place with another.
        if (control->isWindow() || control->isHidden()) continue;
        // Read as a property because labels, buttons and boxes have no common class with a text. A
        // control without one gives an empty caption.
        const QString caption = control->property("text").toString().trimmed();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_TRUE(window.rect().contains(control->geometry()));
        EXPECT_FALSE(taken.intersects(control->geometry()));
        taken += control->geometry();
        // Lays the caption out again in the control's width: a word that is too long shows as
        // excess width, too many lines as excess height.
        const QRect text = control->fontMetrics().boundingRect(control->rect(), Qt::TextWordWrap, caption);
        EXPECT_LE(text.width(), control->width());
        EXPECT_LE(text.height(), control->height());
        if (const auto* list = qobject_cast<const QListView*>(control)) {
            // The widest row has to fit into what the frame and a scroll bar leave free.
            EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
        }
    }
}

/// The windows without a display. Every message box is noted and answered.
class Windows : public testing::Test {
protected:
    Windows() {
        // The environment has to be settled before the application is made, because Qt chooses its
        // platform and its theme at that moment.
        HideHostSettings();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to the count, which is why it is a member and declared
        // before the application.
        application_.emplace(argumentCount_, nullptr);
        SetUpLook();
        // A message box runs an event loop of its own and holds up the click that opened it. The
        // timer fires in that loop too, so it can press a button there and let the click return.
        answerer_.emplace().callOnTimeout([this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages_.push_back(box->text().toStdString());
                // A box that lacks the chosen button is closed with OK, so that no test hangs on
                // it.
                auto* button = box->button(answer);
                (button ? button : box->button(QMessageBox::Ok))->click();
            }
        });
        // An interval of its own, or it would take a whole processor while a window waits.
        answerer_->start(std::chrono::milliseconds(10));
    }

    // Replaces the window of an earlier start, so a test can start again with changed settings.
    void start() { mainWindow.emplace(folder).show(); }

    /// Clicks the button of that caption in a window that is shown. Returns the messages since the last
    /// click.
    std::vector<std::string> click(const QString& caption) {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* button = qobject_cast<QPushButton*>(widget);
            // Hidden windows keep their buttons, and the same caption may occur there too, so the
            // button must be visible. Line breaks and double blanks in a caption count as one
            // blank.
            if (!button || !button->isVisible() || button->text().simplified() != caption) continue;
            button->click();
            // The click returns after its message boxes are answered, so their texts are complete
            // here. Taking them empties the list for the next click.
            return std::exchange(messages_, {});
        }
        throw std::runtime_error("no button " + caption.toStdString());
    }

    /// As the desktop hands a key to the window, the main one unless another is named, which gives it to
    /// the control that has the focus.
    void pressEnter(const QWidget* window = nullptr) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
            // The event goes to the native window and not to a control, so Qt itself finds the one
            // with the focus.
            QApplication::sendEvent((window ? window : &*mainWindow)->windowHandle(), &key);
        }
    }

    /// The captions of the buttons of a window, the main one unless another is named, that are drawn as the
    /// default.
    std::vector<std::string> defaultButtons(const QWidget* window = nullptr) const {
        std::vector<std::string> captions;
        for (const auto* button : (window ? window : &*mainWindow)->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->isDefault()) captions.push_back(button->text().toStdString());
        }
        return captions;
    }

    /// The window that is shown besides the main one.
    QWidget* otherWindow() const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The first match is taken, so no more than one further window should be open. The
            // result is null when there is none.
            if (window->isVisible() && window != &*mainWindow) return window;
        }
        return nullptr;
    }

private:
    // Members are destroyed from the last to the first: the main window goes before the settings,
    // the timer and the application, which widgets need to the end.
    int argumentCount_ = 0;
    std::optional<QApplication> application_;
    std::optional<QTimer> answerer_;
    std::vector<std::string> messages_;

protected:
    ScratchFolder scratch;
    Folder folder{scratch.path()};
    SettingsFile settings{folder};
    // The button pressed in each message box; a test sets it before the click that opens one.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::optional<MainWindow> mainWindow;
};

TEST_F(Windows, HaveRoomForAllTheirTexts) {
    settings.write({{Setting::PaperSize, 1}, {Setting::ExportPageLines, 60}});
    // A line of 73 wide letters tests the width, and a hundred line ends make the list long, as a
    // scroll bar would take some of that width.
    scratch.write("ZU-GUIDE.TXT", Bytes(73, 'W') + Bytes(100, '\n'));
    start();
    ExpectNothingClipped(*mainWindow);
    for (const NoteWindow::Layout& layout : {keyboardNote, printingNote}) {
        NoteWindow note(nullptr, layout, folder);
        note.show();
        ExpectNothingClipped(note);
    }
    // Each window is opened from the main one and closed again, so that otherWindow() finds the
    // right one in the next round.
    for (const auto& [open, close] : {std::pair("Vu-dovu", "Άκυρο"), std::pair("Βοήθεια", "Επιστροφή")}) {
        click(open);
        ExpectNothingClipped(*otherWindow());
        click(close);
    }
}

/// The lines of the first list of a window.
std::vector<std::string> ListedLines(const QWidget& window) {
    // The window must have a list; its rows are read from the model, whether they are scrolled
    // into view or not.
    const QAbstractItemModel* model = window.findChild<QListView*>()->model();
    std::vector<std::string> lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        lines.push_back(model->index(row, 0).data().toString().toStdString());
    }
    return lines;
}

TEST_F(Windows, NameTheOfficesFolderAsTheFolderOfThePrintoutAndOfTheExport) {
    const std::string folderPath = scratch.path().native();
    const NoteWindow note(nullptr, printingNote, Folder(scratch.path()));
    EXPECT_THAT(ListedLines(note),
                Contains("      το αρχείο KEIM-DOS (βρίσκεται στον φάκελο " + folderPath + ")"));
    start();
    click("Vu-dovu");
    EXPECT_THAT(ListedLines(*otherWindow()), Contains("Το Vu-dovu δημιουργείται στον φάκελο " + folderPath));

    // The front end in the office's folder, as scripts/run starts it.
    const Path here = std::filesystem::current_path();
    // The working folder belongs to the whole process. It is put back before the check, so a
    // failure there can't leave it changed.
    std::filesystem::current_path(scratch.path());
    const NoteWindow started(nullptr, printingNote, Folder());
    std::filesystem::current_path(here);
    EXPECT_THAT(ListedLines(started), Contains("      το αρχείο KEIM-DOS (βρίσκεται στον φάκελο " +
                                               std::filesystem::canonical(scratch.path()).native() + ")"));
}

TEST_F(Windows, DoNothingWhenANoteIsCancelled) {
    // With the help notes switched on, each of the four buttons first shows a note that can be
    // cancelled.
    settings.write({{Setting::ShowHelpNotes, 1}});
    const Bytes before = scratch.read("IKA");
    scratch.write("KEIM-DOS.TXT", "a\r\n");
    scratch.write("VU-DOVU.DOC", "a\r\n");
    start();
    answer = QMessageBox::Cancel;

    // Exactly one message for each: after the cancelled note neither an action nor an error
    // follows.
    for (const char* caption : {"Νέο", "Εκτύπωση", "Βοήθεια", "Έξοδος"}) EXPECT_EQ(click(caption).size(), 1u);

    EXPECT_TRUE(mainWindow->isVisible());
    // The settings are compared byte for byte, so rewriting them with other contents would show.
    EXPECT_EQ(scratch.read("IKA"), before);
    EXPECT_THAT(scratch.names(), ElementsAre("IKA", "KEIM-DOS.TXT", "VU-DOVU.DOC"));
}

TEST_F(Windows, SayWhatIsMissingAndStay) {
    // A folder in place of the settings file makes reading it fail. The click then reports the
    // settings first and the failed start after them.
    std::filesystem::create_directory(scratch / "IKA");
    start();
    EXPECT_THAT(click("Νέο"), ElementsAre(StartsWith("Δεν είναι δυνατή η ανάγνωση των ρυθμίσεων."),
                                          StartsWith("Δεν είναι δυνατή η εκκίνηση")));
    std::filesystem::remove(scratch / "IKA");
    // The settings can be read now, and the next obstacle shows: the scratch folder holds no suite
    // to start.
    EXPECT_THAT(click("Νέο"), ElementsAre(HasSubstr("ZU-INTRO: Το αρχείο ή ο φάκελος δεν υπάρχει.")));

    EXPECT_THAT(click("Πλήρες κείμενο"), ElementsAre("Δεν είναι δυνατή η εκτύπωση\nΔοκιμάστε πάλι."));
    EXPECT_THAT(click("Εκτύπωση"), ElementsAre("Δεν είναι δυνατή η εκτύπωση.\nΔοκιμάστε πάλι."));
    EXPECT_THAT(click("Βοήθεια"), ElementsAre(StartsWith("Δεν υπάρχει το αρχείο αυτό.")));
    click("Vu-dovu");
    // The number at the beginning of the entry counts and the text after it is ignored: 60 is what
    // is stored below.
    otherWindow()->findChild<QLineEdit*>()->setText("60 γρ.");
    EXPECT_THAT(click("OK"), ElementsAre(StartsWith("Δεν είναι δυνατή η δημιουργία του Vu-dovu.")));
    // The window of the export refuses to be closed in this way and has to be left by its button.
    EXPECT_FALSE(otherWindow()->close());
    // The failed export has stored nothing. The length is stored when the window is left with
    // Άκυρο, which gives up the export but not the entry.
    EXPECT_EQ(settings.read()[Setting::ExportPageLines], 0);
    click("Άκυρο");

    EXPECT_EQ(settings.read()[Setting::ExportPageLines], 60);
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_THAT(scratch.names(), ElementsAre("IKA"));
}

TEST_F(Windows, LeaveARunningSuiteAndItsExportAlone) {
    scratch.write("VU-DOVU.DOC", "a\r\n");
    // The test holds the lock that marks a running suite. A new study would delete the old export,
    // so the check has to come before that.
    const auto suite = FolderLock::acquire(folder);
    start();
    EXPECT_THAT(click("Νέο"), ElementsAre(HasSubstr("εκτελείται ήδη")));
    EXPECT_TRUE(scratch.has("VU-DOVU.DOC"));
}

TEST_F(Windows, PrintEightyColumnsOnEveryPaperAndReportAFault) {
    // 4 + 71 + 5 = 80 columns, with a word at each end. If the line were cut or wrapped, the
    // search for it as a whole would fail.
    const Text line = u"Αρχή" + Text(71, u'.') + u"τέλος";
    scratch.write("KEIM-DOS.TXT", ToCodePage737(line + u"\r\n\f" + line + u"\r\n\f"));
    // The code 1 means letter; 0 and the unknown 9 both give A4.
    for (const auto& [code, size] : {std::pair(0, "(A4)"), std::pair(1, "(letter)"), std::pair(9, "(A4)")}) {
        settings.write({{Setting::PaperSize, code}});
        start();
        EXPECT_THAT(click("Εκτύπωση"), ElementsAre(HasSubstr(scratch / "KEIM-DOS.PDF")));
        const std::string text = TextOfPdf(scratch / "KEIM-DOS.PDF");
        EXPECT_THAT(text, HasSubstr(ToQt(line).toStdString()));
        // One form feed for each page: the empty page after the last one is not printed.
        EXPECT_EQ(std::ranges::count(text, '\f'), 2);
        EXPECT_THAT(RunCommand({"pdfinfo", scratch / "KEIM-DOS.PDF"}).output, HasSubstr(size));
    }

    std::filesystem::remove(scratch / "KEIM-DOS.PDF");
    // A folder of that name can't be overwritten by a file, which makes the printing fail.
    std::filesystem::create_directory(scratch / "KEIM-DOS.PDF");
    EXPECT_THAT(click("Εκτύπωση"), ElementsAre("Παρουσιάστηκε σφάλμα στο Printer\nΔοκιμάστε πάλι."));
}

TEST_F(Windows, PressOnEnterAfterAPrintOrAnExportTheButtonThatLooksLikeTheDefault) {
    scratch.write("KEIM-DOS.TXT", "a\r\n");
    // The type is spelled out because two lambdas never have the same one, and the loop needs a
    // list of one type.
    const std::function<void()> printing = [&] { click("Εκτύπωση"); };
    const std::function<void()> exporting = [&] {
        click("Vu-dovu");
        click("OK");
    };
    for (const auto& work : {printing, exporting}) {
        start();
        EXPECT_THAT(defaultButtons(), ElementsAre("Νέο"));
        work();
        // Lets the window handle the events that are still queued before its default button is
        // looked at.
        QApplication::processEvents();
        EXPECT_THAT(defaultButtons(), ElementsAre("Έξοδος"));
        // The click has left the focus on its button. Enter must close the window, as the button
        // drawn as the default promises, and not repeat the work.
        pressEnter();
        EXPECT_FALSE(mainWindow->isVisible());
        EXPECT_EQ(mainWindow->result(), QDialog::Accepted);
    }
}

TEST_F(Windows, SayOnWhichPrinterAndOnHowManyPagesThePrintoutWent) {
    scratch.write("KEIM-DOS.TXT", "a\r\n\fb\r\n\f");
    const TestPrinter printer(scratch / "cups.sock", "Γραφείο");
    // A server name that begins with a slash is taken by CUPS for the path of a socket. This
    // undoes what the fixture has set to hide the printers.
    qputenv("CUPS_SERVER", (scratch / "cups.sock").c_str());
    start();

    EXPECT_THAT(click("Εκτύπωση"), ElementsAre("Η εκτύπωση στάλθηκε στον εκτυπωτή\nΓραφείο\nΣελίδες: 2"));
    // Stops the test here when nothing has arrived, since front() needs a document.
    ASSERT_EQ(printer.documents().size(), 1u);
    scratch.write("printed.pdf", printer.documents().front());
    EXPECT_THAT(RunCommand({"pdfinfo", scratch / "printed.pdf"}).output, ContainsRegex("Pages: +2\n"));
    // A printout that reaches a printer leaves no PDF in the folder.
    EXPECT_FALSE(scratch.has("KEIM-DOS.PDF"));

    // A default that the user has chosen among the instances of a printer names the printer.
    const ScratchFolder home;
    std::filesystem::create_directory(home / ".cups");
    // The part after the slash is the instance, a set of options under a name. The message below
    // gives the printer without it.
    home.write(".cups/lpoptions", "Default Γραφείο/πρόχειρο\n");
    const QByteArray ownHome = qgetenv("HOME");
    qputenv("HOME", home.path().c_str());
    EXPECT_THAT(click("Εκτύπωση"), ElementsAre("Η εκτύπωση στάλθηκε στον εκτυπωτή\nΓραφείο\nΣελίδες: 2"));
    qputenv("HOME", ownHome);
    EXPECT_EQ(printer.documents().size(), 2u);
}

/// The line of the README that begins so.
std::string ReadmeLine(const std::string& beginning) {
    std::istringstream readme(ContentOf(Path(ZU_TESTS_FOLDER) / "../README.md"));
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with(beginning)) return line;
    }
    ADD_FAILURE() << "No line of the README begins with " << beginning;
    // As a shell command this fails, so the test that runs the line reports the missing text and
    // doesn't go on with an empty command.
    return "false";
}

TEST_F(Windows, TellHowToMakeOneOfSeveralPrintersTheDefaultAndPrintOnItOnceTheReadmeHasDoneSo) {
    scratch.write("KEIM-DOS.TXT", "a\r\n");
    // Two printers and no default: the service answers the question for it with not found.
    const TestPrinter service(scratch / "cups.sock", {"Drawings", "Office"}, false);
    qputenv("CUPS_SERVER", (scratch / "cups.sock").c_str());
    // lpoptions keeps the choice among the options of the user, or of the machine for root.
    const ScratchFolder home;
    const ScratchFolder machine;
    const QByteArray ownHome = qgetenv("HOME");
    qputenv("HOME", home.path().c_str());
    qputenv("CUPS_SERVERROOT", machine.path().c_str());
    start();

    // Nothing is sent to a printer that nobody has chosen. The message lists both, and its command
    // names the first.
    EXPECT_THAT(click("Εκτύπωση"),
                ElementsAre("Δεν βρέθηκε προεπιλεγμένος εκτυπωτής.\nΗ εκτύπωση γράφτηκε στο αρχείο\n" +
                            (scratch / "KEIM-DOS.PDF").native() +
                            "\n\nΚανένας από τους εκτυπωτές Drawings, Office δεν είναι ο προεπιλεγμένος.\n"
                            "Για να γίνει ο Drawings, δώστε σε ένα τερματικό:\nlpoptions -d Drawings"));
    // The system's own lp serves as a control. Its errors are joined to the output so that they
    // can be compared.
    const auto printedByLp = [] { return RunCommand({"sh", "-c", "echo a | lp 2>&1"}).output; };
    EXPECT_EQ(printedByLp(), "lp: Error - No default destination.\n");
    const std::string choice = ReadmeLine("lpoptions -d ");
    // Runs the line just as the README gives it; the child inherits HOME, so the choice lands in
    // the scratch folder.
    const CommandResult chosen = RunCommand({"sh", "-c", choice});
    EXPECT_TRUE(chosen.succeeded) << choice << ": " << chosen.output;
    // The same window finds the new default without a restart.
    EXPECT_THAT(click("Εκτύπωση"), ElementsAre("Η εκτύπωση στάλθηκε στον εκτυπωτή\nOffice\nΣελίδες: 1"));
    EXPECT_THAT(printedByLp(), HasSubstr("Office"));
    // One document from the front end and one from lp. The attempts before the choice sent none.
    EXPECT_EQ(service.documents().size(), 2u);
    qputenv("HOME", ownHome);
}

TEST_F(Windows, PreviewTheFirstTwentyLinesOrTheWholeText) {
    Bytes pagesOfOneLine;
    for (int page = 0; page < 30; ++page) pagesOfOneLine += "a\r\n\f";
    scratch.write("KEIM-DOS.TXT", pagesOfOneLine);
    start();
    // The model is asked for at each call, so it doesn't matter whether a preview refills it or
    // replaces it.
    const auto shownRows = [&] { return mainWindow->findChild<QListView*>()->model()->rowCount(); };

    click("Πρώτες γραμμές");
    // 20 pages of one line and the 19 separators between them; the whole text has 30 and 29.
    EXPECT_EQ(shownRows(), 20 + 19);
    click("Πλήρες κείμενο");
    EXPECT_EQ(shownRows(), 30 + 29);
}

/// A print service that has stopped: it takes connections and never answers, as a cupsd stopped with
/// SIGSTOP does.
class FrozenPrintService {
public:
    // Connections are completed by the system while nobody accepts them, so a client gets through
    // and then waits for an answer.
    explicit FrozenPrintService(const Path& socketPath) : socket_(ListenOn(socketPath)) {}
    FrozenPrintService(const FrozenPrintService&) = delete;
    FrozenPrintService& operator=(const FrozenPrintService&) = delete;
    ~FrozenPrintService() { ::close(socket_); }

private:
    int socket_;
};

TEST_F(Windows, TellAPrintServiceThatDoesNotAnswerFromAMachineWithoutPrinters) {
    scratch.write("KEIM-DOS.TXT", "a\r\n");
    start();
    const auto fault = ElementsAre("Παρουσιάστηκε σφάλμα στο Printer\nΔοκιμάστε πάλι.");

    // No print service and no printer: the printout goes into a file.
    EXPECT_THAT(click("Εκτύπωση"), ElementsAre(StartsWith("Δεν βρέθηκε προεπιλεγμένος εκτυπωτής.")));
    // Cleared away so that the last check can show that none of the faults below has fallen back
    // to a file.
    std::filesystem::remove(scratch / "KEIM-DOS.PDF");
    // A printer named, by the user or on the machine, and no print service to take the job.
    qputenv("LPDEST", "Γραφείο");
    EXPECT_THAT(click("Εκτύπωση"), fault);
    // Each source of a printer name is taken back before the next one is tried, so that each fault
    // has a single cause.
    qunsetenv("LPDEST");
    const ScratchFolder cupsFolder;
    cupsFolder.write("printers.conf", "<Printer Γραφείο>\n</Printer>\n");
    qputenv("CUPS_SERVERROOT", cupsFolder.path().c_str());
    EXPECT_THAT(click("Εκτύπωση"), fault);
    qputenv("CUPS_SERVERROOT", "/nonexistent");
    // Or the user has chosen one in his own options.
    const ScratchFolder home;
    std::filesystem::create_directory(home / ".cups");
    home.write(".cups/lpoptions", "Default Γραφείο\n");
    const QByteArray ownHome = qgetenv("HOME");
    qputenv("HOME", home.path().c_str());
    EXPECT_THAT(click("Εκτύπωση"), fault);
    qputenv("HOME", ownHome);

    // A print service that has stopped keeps the windows answering, and is given up after a few seconds.
    const FrozenPrintService frozen(scratch / "cups.sock");
    qputenv("CUPS_SERVER", (scratch / "cups.sock").c_str());
    int ticks = 0;
    QTimer clock;
    // The clock ticks in the event loop of this thread. If the print blocked the windows, it would
    // stand still, and forty ticks mean four seconds of answering.
    clock.callOnTimeout([&] { ++ticks; });
    clock.start(std::chrono::milliseconds(100));
    const auto begun = std::chrono::steady_clock::now();
    // Processor time of this process, not time on the wall: a loop that polls without a pause
    // would use up nearly all of the wait.
    const std::clock_t processorBefore = std::clock();
    EXPECT_THAT(click("Εκτύπωση"), fault);
    const auto waited = std::chrono::steady_clock::now() - begun;
    const auto processorTime =
        std::chrono::duration<double>(double(std::clock() - processorBefore) / CLOCKS_PER_SEC);
    // No earlier than the patience allows, and with three seconds of grace for a slow machine.
    EXPECT_GE(waited, printServicePatience);
    EXPECT_LE(waited, printServicePatience + std::chrono::seconds(3));
    EXPECT_GE(ticks, 40);
    // The windows wait for the service, and so does the test: neither spins.
    EXPECT_LT(processorTime, waited / 5);
    EXPECT_TRUE(mainWindow->isVisible());
    // A silent service is a fault and not a machine without printers, so no PDF is written in its
    // place.
    EXPECT_FALSE(scratch.has("KEIM-DOS.PDF"));
}

TEST_F(Windows, ShowTheHelpInPlaceOfTheMainWindowAndSaveTheNotesBoxOnClosing) {
    scratch.write("ZU-GUIDE.TXT", ToCodePage737(u"   Οδηγίες\r\n"));
    start();
    click("Βοήθεια");
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_EQ(otherWindow()->findChild<QListView*>()->model()->rowCount(), 4);
    // A click gives the button the focus; after the print Enter presses the button drawn as the default.
    otherWindow()->findChildren<QPushButton*>().back()->setFocus();
    EXPECT_THAT(click("Εκτύπωση στο Printer"), ElementsAre(HasSubstr("ZU-GUIDE.PDF")));
    EXPECT_THAT(TextOfPdf(scratch / "ZU-GUIDE.PDF"), HasSubstr("Οδηγίες"));
    QApplication::processEvents();
    EXPECT_THAT(defaultButtons(otherWindow()), ElementsAre("Επιστροφή"));
    // Kept for the checks after the key, when otherWindow() no longer finds the hidden window.
    QWidget* help = otherWindow();
    pressEnter(help);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(mainWindow->isVisible());
    click("Βοήθεια");

    // The help is open and its text is shown, but printing looks for the file again and reports
    // that it is gone.
    std::filesystem::remove(scratch / "ZU-GUIDE.TXT");
    EXPECT_THAT(click("Εκτύπωση στο Printer"), ElementsAre("Δεν υπάρχει το αρχείο αυτό.\nΔοκιμάστε πάλι."));
    otherWindow()->close();
    // The help has been shown before in this main window, so it opens without a message although
    // the file is missing. In a fresh one the same click reports it.
    EXPECT_THAT(click("Βοήθεια"), IsEmpty());
    click("Επιστροφή");

    // The notes are off in a fresh folder, so one click ticks the box. The setting is written when
    // the main window closes, here without the exit button.
    mainWindow->findChild<QCheckBox*>()->click();
    mainWindow->close();
    EXPECT_EQ(mainWindow->result(), QDialog::Accepted);
    EXPECT_EQ(settings.read()[Setting::ShowHelpNotes], 1);
}

}  // namespace
}  // namespace zu::desk
