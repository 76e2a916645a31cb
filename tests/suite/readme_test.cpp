#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/lib/base/code_page.h"
#include "core/lib/files/settings_file.h"
#include "platform/unicode.h"
#include "suite/suite.h"
#include "tests/support/commands.h"
#include "tests/support/office_day.h"
#include "tests/support/office_test.h"

// What the README tells a newcomer to type and to run must do what it says it does. The tests read it out of
// the README itself, so that the two cannot drift apart.

namespace zu {
namespace {

using testing::HasSubstr;

std::string ReadmeText() {
    return ContentOf(Path(ZU_TESTS_FOLDER) / "../README.md");
}

std::string TrimmedBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The rows of a table, each a map from the heading of a column to the cell.
using Table = std::vector<std::map<std::string, std::string>>;

std::vector<std::string> CellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(TrimmedBlanks(cell));
    return cells;
}

/// The first table under the heading.
Table TableUnder(const std::string& readme, const std::string& heading) {
    const std::size_t place = readme.find("\n" + heading + "\n");
    if (place == std::string::npos) {
        ADD_FAILURE() << "The README has no heading " << heading;
        return {};
    }
    std::istringstream lines(readme.substr(place + 1));
    std::string line;
    while (std::getline(lines, line) && !line.starts_with('|')) {
    }
    const std::vector<std::string> headings = CellsOf(line);
    std::getline(lines, line);  // the line under the headings
    Table table;
    while (std::getline(lines, line) && line.starts_with('|')) {
        const std::vector<std::string> cells = CellsOf(line);
        auto& row = table.emplace_back();
        for (std::size_t column = 0; column < headings.size() && column < cells.size(); ++column) {
            row[headings[column]] = cells[column];
        }
    }
    return table;
}

/// The lines that a cell of the column "Type" types: each `answer`, and an empty line for each ⏎.
Answers TypedLines(const std::string& cell) {
    static const std::string enterAlone = "⏎";
    Answers lines;
    for (std::size_t place = 0; place < cell.size();) {
        if (cell[place] == ' ') {
            ++place;
        } else if (cell.compare(place, enterAlone.size(), enterAlone) == 0) {
            lines.emplace_back();
            place += enterAlone.size();
        } else if (const std::size_t end = cell.find('`', place + 1);
                   cell[place] == '`' && end != std::string::npos) {
            lines.push_back(cell.substr(place + 1, end - place - 1));
            place = end + 1;
        } else {
            ADD_FAILURE() << "The README's cell " << cell << " holds more than answers and ⏎";
            break;
        }
    }
    // Every answer ends with its own Enter, so a ⏎ beside an answer is easily taken for that Enter.
    EXPECT_TRUE(lines.size() == 1 || std::count(lines.begin(), lines.end(), "") == 0)
        << "The README's ⏎ shares its row with answers: " << cell;
    return lines;
}

/// Types one step after another, and keeps the screen on which the suite waits after each: the screen that
/// the step leads to.
class StepByStep final : public Terminal {
public:
    explicit StepByStep(std::vector<Answers> steps) : steps_(std::move(steps)) {}

    /// After each step but one that ends the suite.
    const std::vector<Frame>& screens() const { return screens_; }

    void show(const Frame&) override {}
    char16_t readKey(const Frame& frame) override {
        while (keys_.empty()) {
            if (typed_ > 0) screens_.push_back(frame);
            if (typed_ == steps_.size()) throw InputEnded();
            for (const std::string& line : steps_[typed_++]) keys_ += FromUtf8(line) + enterKey;
        }
        const char16_t key = keys_.front();
        keys_.erase(0, 1);
        return key;
    }
    void bell() override {}

private:
    std::vector<Answers> steps_;
    std::size_t typed_ = 0;
    std::u16string keys_;
    std::vector<Frame> screens_;
};

/// What a cell of the column "The screen shows" promises: each `text` as it stands, and each other figure,
/// such as 291.60, as a number of its own and not as a piece of a longer one.
std::vector<std::regex> PromisesOf(const std::string& cell) {
    const auto literally = [](const std::string& text) {
        return std::regex_replace(text, std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&");
    };
    std::vector<std::regex> promises;
    const std::regex quoted("`([^`]*)`");
    for (auto found = std::sregex_iterator(cell.begin(), cell.end(), quoted); found != std::sregex_iterator();
         ++found) {
        promises.emplace_back(std::regex_replace(literally((*found)[1].str()), std::regex(" +"), " +"));
    }
    const std::string prose = std::regex_replace(cell, quoted, "");
    const std::regex figure("\\d+(\\.\\d+)?");
    for (auto found = std::sregex_iterator(prose.begin(), prose.end(), figure);
         found != std::sregex_iterator(); ++found) {
        promises.emplace_back("(^|[^\\d.])" + literally(found->str()) + "(?!\\.?\\d)");
    }
    return promises;
}

/// The settings file that scripts/run gives a new office.
bool WriteStarterSettings(const Path& folder) {
    const std::string script = std::string(ZU_TESTS_FOLDER) + "/../scripts/settings.sh";
    return RunCommand({"bash", "-euc", "source \"$0\"; write_starter_settings \"$1\"", script, folder})
        .succeeded;
}

using Readme = OfficeTest;

TEST_F(Readme, AFirstStudyTypedAsItsTablesSayShowsTheirFiguresPrintsAndIsSaved) {
    const std::string readme = ReadmeText();
    const Table prices = TableUnder(readme, "## Before the first study");
    const Table firstStudy = TableUnder(readme, "## A first study");
    ASSERT_FALSE(prices.empty());
    ASSERT_FALSE(firstStudy.empty());

    // The office that scripts/run makes, and the suite on its start screen, where 0 leads to the central
    // menu.
    ASSERT_TRUE(WriteStarterSettings(scratch.path()));
    std::vector<Answers> steps = {{"0"}};
    for (const auto& row : prices) steps.push_back(TypedLines(row.at("Type")));
    const std::size_t firstStep = steps.size();
    for (const auto& row : firstStudy) steps.push_back(TypedLines(row.at("Type")));

    StepByStep keyboard(steps);
    Office typed(keyboard, Folder(scratch.path()));
    EXPECT_NO_THROW(RunPrograms(typed, Program::Intro)) << "The suite still waits after the last row";
    for (std::size_t row = 0; row < firstStudy.size(); ++row) {
        const std::size_t step = firstStep + row;
        const std::string& promised = firstStudy[row].at("The screen shows");
        for (const std::regex& promise : PromisesOf(promised)) {
            ASSERT_LT(step, keyboard.screens().size());
            const std::string screen = RowsOf(keyboard.screens()[step]);
            EXPECT_TRUE(std::regex_search(screen, promise))
                << firstStudy[row].at("Step") << ": " << promised << ", on\n"
                << screen;
        }
    }

    // The fee sheet with its analysis, the taxes, and the two tables of the 1.35 day-wages of each of the
    // 120 m² of a dwelling.
    const std::string printout = printed();
    for (const char* line :
         {"ΣΥΝΟΛΟ        3006        2150        5156", "ΑΝΑΛΥΣΗ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ", "KH=  206.97",
          "προκαταβολή IKA=  291.60", "ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ =   7459", "Π Ι Ν Α Κ Α Σ   1 (α)",
          "ΕΡΓΑΤΙΚΗ ΔΑΠΑΝΗ = 162 x 50 = 8100 ΕΥΡΩ", "Π Ι Ν Α Κ Α Σ   1 (β)"}) {
        EXPECT_THAT(printout, HasSubstr(line));
    }

    // In a suite started anew, 21 5 1 reads the study back.
    terminal.type({"0", "21", "5", "1", "8", "20"});
    EXPECT_NO_THROW(RunPrograms(office, Program::Intro)) << screen();
    EXPECT_EQ(study.projectTitle, u"ΚΑΤΟΙΚΙΑ");
    EXPECT_EQ(study.budget, 10620);
    EXPECT_EQ(RoundToUnit(study.programmingStudyFee + study.programmingSupervisionFee), 657);
    EXPECT_EQ(RoundToUnit(study[StudyKind::Architectural].totalFee()), 2842);
    EXPECT_EQ(RoundToUnit(study[StudyKind::Static].totalFee()), 1657);
}

/// The line of the README's shell blocks that holds the text.
std::string ShellLineWith(const std::string& readme, const std::string& text) {
    std::istringstream lines(readme);
    bool inShell = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("```")) {
            inShell = line == "```sh";
        } else if (inShell && line.find(text) != std::string::npos) {
            return line;
        }
    }
    ADD_FAILURE() << "No shell line of the README holds " << text;
    return "false";  // which fails as it runs
}

TEST_F(Readme, ItsLineForTheDivisorWritesCAloneAndScreen13ShowsIt) {
    std::filesystem::create_directory(scratch / "office");
    ASSERT_TRUE(WriteStarterSettings(scratch / "office"));
    const Settings before = SettingsFile(Folder(scratch / "office")).read();

    // The user writes the value in force in place of the 1.
    const std::string line = ShellLineWith(ReadmeText(), "perl");
    const std::string withC = std::regex_replace(line, std::regex("' 1 \\|"), "' 2.5 |");
    ASSERT_NE(withC, line) << "No value 1 to replace in " << line;
    const CommandResult run = RunCommand({"bash", "-c", "cd \"$0\" && " + withC, scratch.path()});
    ASSERT_TRUE(run.succeeded) << withC << "\n" << run.output;

    const Settings after = SettingsFile(Folder(scratch / "office")).read();
    for (int record = 1; record <= NumberOf(Setting::ExportPageLines); ++record) {
        const auto setting = static_cast<Setting>(record);
        EXPECT_EQ(after[setting], setting == Setting::RegionalPriceDivisor ? Single(2.5) : before[setting])
            << "record " << record;
    }

    SaveIkaValue(SettingsFile(Folder(scratch / "office")), Setting::RegionalPrice, 97);
    Office inOffice(terminal, Folder(scratch / "office"));
    terminal.type({"0", "13"});
    EXPECT_THROW(RunPrograms(inOffice, Program::Intro), InputEnded);
    EXPECT_THAT(RowOf(inOffice.console.frame(), 1), HasSubstr("ΤΙΜΗ ΑΦΕΤ.= 97 / 2.5 "));
}

/// A print queue whose printer leaves a quarter of an inch blank at each edge of the paper, as most do.
std::string QuarterInchMargins(const std::string& paper, int width, int height) {
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    const std::string area = "18 18 " + std::to_string(width - 18) + " " + std::to_string(height - 18);
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"MARGINS.PPD\"\n*Manufacturer: \"Any\"\n"
           "*Product: \"(Printer)\"\n*ModelName: \"Printer\"\n*ShortNickName: \"Printer\"\n"
           "*NickName: \"Printer\"\n*PSVersion: \"(3010.000) 0\"\n*ColorDevice: False\n"
           "*OpenUI *PageSize: PickOne\n*DefaultPageSize: " +
           paper + "\n*PageSize " + paper + ": \"<</PageSize[" + size + "]>>setpagedevice\"\n" +
           "*CloseUI: *PageSize\n*DefaultImageableArea: " + paper + "\n*ImageableArea " + paper + ": \"" +
           area + "\"\n*DefaultPaperDimension: " + paper + "\n*PaperDimension " + paper + ": \"" + size +
           "\"\n";
}

/// For each page of a printout on the printer port, the number of its lines that print something.
std::vector<int> LinesOfEachPage(BytesView printout) {
    std::vector<int> pages = {0};
    bool blank = true;
    for (const char16_t character : FromCodePage737(printout)) {
        if (character == u'\f') {
            pages.push_back(0);
            blank = true;
        } else if (character == u'\n') {
            blank = true;
        } else if (character != u' ' && character != u'\r' && blank) {
            ++pages.back();
            blank = false;
        }
    }
    if (pages.back() == 0) pages.pop_back();  // the form feed that ends the last page
    return pages;
}

struct PrintedPaper {
    std::string size;
    /// For each sheet, the number of lines printed on it.
    std::vector<int> lines;
};

/// Reads the glyphs of a PDF as its pages draw them, each at its place.
PrintedPaper ReadPdf(const Path& pdf) {
    const CommandResult drawn = RunCommand({"pdftocairo", "-svg", pdf, "-"});
    EXPECT_TRUE(drawn.succeeded);
    PrintedPaper paper;
    std::smatch size;
    if (std::regex_search(drawn.output, size,
                          std::regex("<svg [^>]*width=\"(\\d+)pt\" height=\"(\\d+)pt\""))) {
        paper.size = size[1].str() + " x " + size[2].str();
    }
    const std::regex glyph("<use xlink:href=\"#glyph[^\"]*\" x=\"[-\\d.]+\" y=\"([-\\d.]+)\"");
    std::size_t page = drawn.output.find("<page>");
    while (page != std::string::npos) {
        const std::size_t next = drawn.output.find("<page>", page + 1);
        const std::string drawing = drawn.output.substr(page, next - page);
        std::set<std::string> lines;
        for (auto found = std::sregex_iterator(drawing.begin(), drawing.end(), glyph);
             found != std::sregex_iterator(); ++found) {
            lines.insert((*found)[1].str());
        }
        paper.lines.push_back(static_cast<int>(lines.size()));
        page = next;
    }
    return paper;
}

TEST_F(Readme, ItsLpLinePrintsEveryLineAndEveryPageWholeOnA4AndOnLetterWithinTheMargins) {
    // A day's printouts: the fee sheets with the widest headings, and the forms with the longest pages.
    terminal.type(Joined({{"0"}, day::SetUpOffice(), day::PrintEverything(), {"20"}}));
    RunPrograms(office, Program::Intro);
    const Bytes printout = scratch.read("LPT1");
    const std::vector<int> pages = LinesOfEachPage(printout);

    const std::string lpLine = ShellLineWith(ReadmeText(), "| lp");
    const struct {
        std::string name;
        int width;
        int height;
    } papers[] = {{"A4", 595, 842}, {"Letter", 612, 792}};
    for (const auto& [name, width, height] : papers) {
        SCOPED_TRACE(name);
        // lp hands the job to the print service, which runs it through the filters of the queue, as
        // cupsfilter does here without the service.
        const ScratchFolder printing;
        std::filesystem::create_directory(printing / "office");
        printing.write("office/LPT1", printout);
        printing.write("queue.ppd", QuarterInchMargins(name, width, height));
        const CommandResult run = RunCommand(
            {"bash", "-c",
             "cd \"$0\" && PATH=$PATH:/usr/sbin && "
             "lp() { cat >job && cupsfilter -p queue.ppd \"$@\" job >printed.pdf 2>filters.log; } && " +
                 lpLine,
             printing.path()});
        ASSERT_TRUE(run.succeeded) << lpLine << "\n"
                                   << (printing.has("filters.log") ? printing.read("filters.log") : "");
        EXPECT_FALSE(printing.has("office/LPT1"));

        const PrintedPaper paper = ReadPdf(printing / "printed.pdf");
        EXPECT_EQ(paper.size, std::to_string(width) + " x " + std::to_string(height));
        EXPECT_EQ(paper.lines, pages) << "For each page, the number of lines that print something";
    }
}

}  // namespace
}  // namespace zu
