/*
 * Lays out the printout and the guide as pages of lines, then fits these to a real sheet.
 * PrintoutPages and GuidePages break pages by content alone, at a form feed or after a fixed
 * number of lines, and give each page its header. FitToPaper takes such finished pages and applies
 * the measurements of the print area, wrapping wide lines before it splits tall pages, because
 * wrapping adds height.
 */
#include "desk/lib/pages.h"

#include "core/lib/base/number_form.h"

namespace zu::desk {
namespace {

constexpr int leftMargin = 3;
constexpr int guideLinesPerPage = 48;

constexpr TextView guideTitleBlock[] = {
    u"                       Αμοιβές Μηχανικών - Φορολογικά   ZU-DESK",
    u"                       ----------------------------------------",
    u"                                    Ενημέρωση Σεπτέμβριος 2004",
    u"",
};

PrintedLine BodyLine(TextView text) {
    return {Blanks(leftMargin).append(text)};
}

Page GuidePageTop(int number, Paper paper) {
    Page page = PrintHeader(paper);
    page.insert(page.begin(), PrintedLine());
    page.push_back({Blanks(40) + BareNumber(number)});
    page.emplace_back();
    return page;
}

/// How many characters of `text` fit into one row: at least one, so that every text comes to an end.
std::size_t FittingLength(TextView text, Typeface typeface, const PrintArea& area) {
    std::size_t length = 1;
    // Measures the whole piece anew with each added character. Of eight characters where five fit,
    // the sixth fails the test and the result is 5.
    while (length < text.size() && area.isWideEnoughFor({Text(text.substr(0, length + 1)), typeface})) {
        ++length;
    }
    return length;
}

Page Wrapped(const Page& page, const PrintArea& area) {
    Page rows;
    for (const auto& [text, typeface] : page) {
        const PrintedLine line = {Trimmed(text), typeface};
        if (area.isWideEnoughFor(line)) {
            rows.push_back(line);
            continue;
        }
        // Each step cuts off as much as the row just added holds: 200 characters at 80 to a row
        // give rows of 80, 80 and 40. The rest is a view into `line`, while the rows own their
        // text.
        for (TextView rest = line.text; !rest.empty(); rest.remove_prefix(rows.back().text.size())) {
            rows.push_back({Text(rest.substr(0, FittingLength(rest, typeface, area))), typeface});
        }
    }
    return rows;
}

int HeightOf(const Page& page) {
    int height = 0;
    for (const PrintedLine& line : page) height += line.typeface.lineHeight;
    return height;
}

}  // namespace

Page PrintHeader(Paper paper) {
    const PrintedLine title = {Blanks(51) + u"ZU-DESK", titleTypeface};
    return paper == Paper::A4 ? Page{{}, title, {}} : Page{title};
}

Pages PrintoutPages(ConvertedLines printout, Paper paper) {
    Pages pages = {PrintHeader(paper)};
    for (const ConvertedLine& line : WithoutFinalPageBreak(std::move(printout))) {
        if (line.pageBreak) pages.push_back(PrintHeader(paper));
        pages.back().push_back(BodyLine(line.text));
    }
    return pages;
}

Pages GuidePages(const ConvertedLines& guide, Paper paper) {
    Pages pages = {GuidePageTop(1, paper)};
    for (const TextView line : guideTitleBlock) pages.back().push_back({Text(line)});
    // The title block counts towards the first page: its 4 lines leave room for 44 of the guide
    // there, against 48 on later pages.
    auto count = std::ssize(guideTitleBlock);
    for (const ConvertedLine& line : guide) {
        pages.back().push_back(BodyLine(line.text));
        if (++count % guideLinesPerPage == 0) {
            pages.push_back(GuidePageTop(static_cast<int>(pages.size()) + 1, paper));
        }
    }
    return pages;
}

Pages FitToPaper(const Pages& pages, Paper paper, const PrintArea& area) {
    // The given pages already carry their own header, so this copy serves only the sheets that a
    // split adds. It is wrapped like the rest, as the title may be too wide as well.
    const Page header = Wrapped(PrintHeader(paper), area);
    Pages fitted;
    for (const Page& page : pages) {
        fitted.emplace_back();
        for (const PrintedLine& row : Wrapped(page, area)) {
            // A title of 17 points and 56 body rows of 12 reach 689, so in an area 700 high the
            // next row, at 701, goes to a new sheet.
            if (HeightOf(fitted.back()) + row.typeface.lineHeight > area.height) {
                if (row.text.empty()) continue;  // empty lines alone are not worth another sheet
                fitted.push_back(header);
            }
            fitted.back().push_back(row);
        }
    }
    return fitted;
}

}  // namespace zu::desk
