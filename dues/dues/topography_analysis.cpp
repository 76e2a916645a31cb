/*
 * Writes the analysis of the topographic fee, for land either outside or inside the town plan. The
 * entry function picks the side from the fees of the outside items, and both sides send their
 * items through one routine that skips those without a fee. The count it returns decides on blank
 * lines and, outside the plan, on the total. Quantities, rates and fees come from the study's
 * topography functions; here they are only laid out.
 */
#include "dues/dues/topography_analysis.h"

#include <array>
#include <span>

#include "core/lib/study/topography.h"

namespace zu::dues {
namespace {

struct ItemLayout {
    TextView label;
    TextView quantityPicture;
};

// Looked up by TopoItem, so the rows must keep the order of its enumerators.
constexpr TopoItemTable<ItemLayout> layouts = {{{
    {u"Αποτύπωση ............................", u"  ΕΚΤΑΣΗ=###.###"},
    {u"Πολυγωνομετρία........................", u"  ΣΗΜΕΙΑ=###"},
    {u"Αποτύπωση  1:200......................", u"  ΕΚΤΑΣΗ=##.###"},
    {u"Αποτύπωση  1:500......................", u"  ΕΚΤΑΣΗ=##.###"},
    {u"Ομορα      1:200......................", u"  ΕΚΤΑΣΗ=##.###"},
    {u"Ομορα      1:500......................", u"  ΕΚΤΑΣΗ=##.###"},
    {u"Πολυγωνομετρία........................", u"  ΣΗΜΕΙΑ=##"},
    {u"Ρυμοτομική γραμμή.....................", u"  ΣΗΜΕΙΑ=##"},
}}};

/// A formula keeps fewer of the label's dots.
constexpr int formulaLabelWidth = 23;

constexpr std::array surveyItems = {TopoItem::InsideSurvey200, TopoItem::InsideSurvey500};
constexpr std::array neighbourItems = {TopoItem::Neighbours200, TopoItem::Neighbours500};
constexpr std::array pointItems = {TopoItem::InsidePolygonometry, TopoItem::BuildingLine};

/// Writes the items that have a fee, and returns how many they are.
int WriteItems(LineWriter& out, const StudyBlock& study, std::span<const TopoItem> items, FeeSheetForm form) {
    int written = 0;
    for (const TopoItem item : items) {
        const auto& [label, quantityPicture] = layouts[item];
        const Single quantity = TopoQuantity(study, item);
        const Single fee = TopoFee(study, item);
        // An item without a fee leaves no trace, not even in the count.
        if (fee == 0) continue;
        if (form == FeeSheetForm::Detailed) {
            out.line(Left(label, formulaLabelWidth), quantity, u"X", topoRates[item], u"X", study.lambda,
                     u"=", fee);
        } else {
            // The wider gap makes up for the shorter picture of points: 12 + 7 characters against
            // 16 + 3 for an area, so the fees stay in one column.
            const TextView feePicture =
                IsCountedInPoints(item) ? u"       ΑΜΟΙΒΗ=#######" : u"   ΑΜΟΙΒΗ=#######";
            out.line(label, Picture(quantityPicture, quantity), Picture(feePicture, fee));
        }
        ++written;
    }
    return written;
}

// The indent is where the fee column starts: 38 for the label, 16 or 15 for the quantity and 3 for
// the gap, so 57 outside the plan and 56 inside. The amount is the study's own fee, not a sum of
// the lines above.
void WriteTotal(LineWriter& out, const StudyBlock& study, int indent) {
    out.line(Blanks(indent), Dashes(14));
    out.line(Blanks(indent), Picture(u"ΣΥΝΟΛΟ", u"########", study[StudyKind::Topographical].studyFee));
}

void WriteOutsideThePlan(LineWriter& out, const StudyBlock& study, FeeSheetForm form) {
    out.line(u"ΓΗΠΕΔΑ ΕΚΤΟΣ ΣΧEΔΙΟΥ");
    const int items = WriteItems(out, study, outsideTopoItems, form);
    // With a single item the total would only repeat its fee.
    if (form == FeeSheetForm::Summary && items > 1) WriteTotal(out, study, 57);
}

void WriteInsideThePlan(LineWriter& out, const StudyBlock& study, FeeSheetForm form) {
    out.line(u"ΓΗΠΕΔΑ ΕNΤΟΣ ΣΧEΔΙΟΥ");
    // The blank line belongs to the group above it, so an empty group leaves no gap.
    if (WriteItems(out, study, surveyItems, form) > 0) out.line();
    if (WriteItems(out, study, neighbourItems, form) > 0) out.line();
    WriteItems(out, study, pointItems, form);
    if (form == FeeSheetForm::Summary) WriteTotal(out, study, 56);
}

}  // namespace

void WriteTopographyAnalysis(LineWriter& out, const StudyBlock& study, FeeSheetForm form) {
    out.lines({u"ΑΝΑΛΥΣΗ ΑΜΟΙΒΗΣ ΤΟΠΟΓΡΑΦΙΚΩΝ", u"============================"});
    // One outside fee is enough to leave the inside items off the sheet.
    if (SumOfTopoFees(study, outsideTopoItems) != 0) {
        WriteOutsideThePlan(out, study, form);
    } else {
        WriteInsideThePlan(out, study, form);
    }
}

}  // namespace zu::dues
