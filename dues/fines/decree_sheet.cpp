/*
 * Lays out the page of the decree's fines: the uses with their areas, the classes of main and
 * auxiliary spaces, the total area and the three amounts in euro. The uses are read from the
 * study, the rest from the computed fines, and nothing is calculated here. The caller ends the
 * page.
 */
#include "dues/fines/decree_sheet.h"

#include "core/lib/office/dash_line.h"

namespace zu::fines {
namespace {

/// Anything less is a token area, which only names a use.
constexpr Single smallestListedArea = 0.01;

void WriteUses(LineWriter& out, const StudyBlock& study) {
    out.lines({u"ΠΕΡΙΓΡΑΦΗ - ΧΡΗΣΗ ΧΩΡΟΥ         ΕΜΒΑΔΟΝ", DashLine(Program::Fines)});
    for (const SpaceKind kind : measuredSpaceKinds) {
        const Single area = study[kind].useArea;
        if (area >= smallestListedArea) out.line(study.spaceUseNames[kind], nextZone, u"   ", area);
    }
    out.line(DashLine(Program::Fines));
}

void WriteClass(LineWriter& out, TextView name, Single area) {
    out.line(u"ΚΑΤΗΓΟΡΙΑ ", name, u"    ΕΜΒΑΔΟΝ =", area);
}

void WriteClasses(LineWriter& out, const DecreeFines& fines) {
    out.line(u"ΚΑΤΑΤΑΞΗ ΚΥΡΙΩΝ ΧΩΡΩΝ");
    for (const auto& [name, area] : fines.classes) {
        // The lowest class is printed without its subclass number, the blank keeping the width of
        // the other names. It is listed even with a token area.
        if (name == farmShedClass) {
            WriteClass(out, u"Δ ", area);
        } else if (area >= smallestListedArea) {
            WriteClass(out, name, area);
        }
    }
    out.line(DashLine(Program::Fines));
    if (fines.auxiliaryArea != 0) {
        out.line(u"ΚΑΤΑΤΑΞΗ ΒΟΗΘΗΤΙΚΩΝ ΧΩΡΩΝ");
        // The auxiliary spaces take the name of the first class, as they do in the computation,
        // even if that class was too small to be listed above. Without classes there is no front
        // element, hence the dash.
        WriteClass(out, fines.classes.empty() ? u"-" : fines.classes.front().name, fines.auxiliaryArea);
    }
    out.line(DashLine(Program::Fines));
}

}  // namespace

void WriteDecreeSheet(LineWriter& out, const StudyBlock& study, const DecreeFines& fines) {
    out.emptyLines(4);
    out.lines(
        {u"ΣΤΟΙΧΕΙΑ ΠΡΟΣΤΙΜΩΝ ΣΥΜΦΩΝΑ ΜΕ ΤΟ Π.Δ.267 ΦΕΚ 195 21-8-1998", DashLine(Program::Fines), u"", u""});
    WriteUses(out, study);
    out.line();
    WriteClasses(out, fines);
    out.line(u"ΣΥΝΟΛΙΚΟ ΕΜΒΑΔΟΝ ΑΥΘΑΙΡΕΤΟΥ =", fines.totalArea);
    out.lines({DashLine(Program::Fines), u"", u""});
    out.line(u"ΣΥΜΒΑΤΙΚΗ ΑΞΙΑ ΑΥΘΑΙΡΕΤΟΥ =", fines.conventionalValue, u" ΕΥΡΩ");
    out.line(u"ΠΡΟΣΤΙΜΟ ΑΝΕΓΕΡΣΗΣ        =", fines.constructionFine, u" ΕΥΡΩ");
    out.line(u"ΕΤΗΣΙΟ ΠΡΟΣΤΙΜΟ ΔΙΑΤΗΡΗΣΗΣ=", fines.annualFine, u" ΕΥΡΩ");
}

}  // namespace zu::fines
