/*
 * Prints the cost form for one part of a building as fixed lines of text with the figures set in
 * their places. CostForm picks one of five layouts by category, and each layout joins shared
 * blocks in the order of the form's sections. The amounts come ready in FormContent: `figures`
 * belongs to the part on this form, `building` to the building as a whole. Lines that quote a
 * limit or a coefficient are tied at compile time to the constants of the calculation, so the
 * printed rule and the computed cost change together.
 */
#include "dues/cost/cost_form.h"

#include "core/lib/base/quoted_figures.h"

namespace zu::cost {
namespace {

// Shared by FormBuildingSize and by the form for halls, which has a size section of its own.
constexpr TextView sizeHeading = u"2. ΜΕΓΕΘΟΣ ΟΙΚΟΔΟΜΗΣ (ΜΟ)";
constexpr TextView coefficientsHeading = u"3. ΣΥΝΤΕΛΕΣΤΕΣ ΑΥΞΟΜΕΙΩΣΗΣ";
// Form Β has no size coefficient, so there the faces come first and their heading has the letter Α
// instead.
constexpr TextView secondFacesHeading = u"Β. ΣΥΝΤΕΛΕΣΤΗΣ ΟΨΕΩΝ (ΣΟΨ)";

// The lines that state a coefficient, its bounds or its formula.
constexpr TextView sizeUpToStart = u"α. μέχρι και 500 μ2, τότε:................ 1.00";
// The build stops when StatesFigures does not accept the line for these constants. Whoever changes
// a constant must therefore change the text with it, and the same holds for the assertions below.
static_assert(StatesFigures(sizeUpToStart, {sizeScaleStart, 1}));
constexpr TextView sizeOnScale = u"β. πάνω από 500 και μέχρι 2500 μ2, τότε:         Μεταφέρετε τον κατά";
static_assert(StatesFigures(sizeOnScale, {sizeScaleStart, sizeScaleEnd}));
// For a size of 1500 m² this gives 1.00 - 1000 / 2000 × 0.20 = 0.90.
constexpr TextView sizeFormula = u"1.00 - (ΜΟ - 500) / 2000 Χ 0.20 = ........ ";
static_assert(StatesFigures(sizeFormula, {1, sizeScaleStart, sizeScaleSpan, sizeScaleFall}));
constexpr TextView sizeBeyondEnd = u"γ. πάνω από 2500 μ2, τότε:................ 0.80";
static_assert(StatesFigures(sizeBeyondEnd, {sizeScaleEnd, lowestSizeCoefficient}));
constexpr TextView threeFaces = u"β. Κτήριο με τρεις όψεις, τότε:........... 1.03  Μεταφέρετε τον κατά";
static_assert(StatesFigures(threeFaces, {threeFacesCoefficient}));
constexpr TextView moreFaces = u"γ. Κτήριο με πάνω από τρεις όψεις, τότε:.. 1.06  περίπτωση συντελεστή";
static_assert(StatesFigures(moreFaces, {moreFacesCoefficient}));
// A zone price of one and a half times the mean gives 1.00 + 0.5 × 0.50 = 1.25.
constexpr TextView zoneLuxuryFormula = u"ΣΠ = 1.00 + (ΤΖ - μΤΖ) / μΤΖ Χ 0.50 ...... ";
static_assert(StatesFigures(zoneLuxuryFormula, {1, zoneLuxuryRise}));
constexpr TextView topZoneLuxuryLine =
    u"διπλάσιο της μΤΖ, τότε:................... 1.50  περίπτωση συντελεστή";
static_assert(StatesFigures(topZoneLuxuryLine, {topZoneLuxury}));
constexpr TextView luxuryUpToStart = u"α. μέχρι και 200 μ2, τότε:................ 1.00";
static_assert(StatesFigures(luxuryUpToStart, {singleDwellingLuxuryStart, 1}));
constexpr TextView luxuryOnScale = u"β. πάνω από 200 και μέχρι 700 μ2, τότε:          Μεταφέρετε τον κατά";
static_assert(StatesFigures(luxuryOnScale, {singleDwellingLuxuryStart, singleDwellingLuxuryEnd}));
// For a size of 450 m² this gives 1.00 + 250 / 500 × 0.60 = 1.30.
constexpr TextView luxuryFormula = u"ΣΠ = 1.00 + (MO - 200) / 500 X 0.60 = .... ";
static_assert(StatesFigures(luxuryFormula, {1, singleDwellingLuxuryStart, singleDwellingLuxurySpan,
                                            singleDwellingLuxuryRise}));
constexpr TextView luxuryBeyondEnd = u"γ. πάνω από 700 μ2, τότε:................. 1.60";
static_assert(StatesFigures(luxuryBeyondEnd, {singleDwellingLuxuryEnd, topSingleDwellingLuxury}));
constexpr TextView commercialCentreLine =
    u"τότε εφαρμόζεται πρόσθετος ΣΠ = 1.20 ..................................... ";
static_assert(StatesFigures(commercialCentreLine, {commercialCentreLuxury}));
constexpr TextView smallFarmLine =
    u"Αν το ΜΟ είναι μέχρι και 60 μ2 τότε ...... 0.70 -------------------------- ";
static_assert(StatesFigures(smallFarmLine, {largestSmallFarmBuilding, smallFarmBuildingFactor}));
constexpr TextView smallFarmFactor = u"0.70";
static_assert(StatesFigures(smallFarmFactor, {smallFarmBuildingFactor}));

/// An area, after the text before it on its line.
Text Area(Single area, TextView before = u"") {
    return Picture(before, u"####.##", area);
}

/// A coefficient on the line of its case, or dots when another case holds.
Text CoefficientIf(bool applies, Single coefficient) {
    // The dots are as many as the characters of the picture, so the text after them keeps its
    // column.
    return applies ? Picture(u"#.##", coefficient) : u"....";
}

/// The luxury coefficient has a line for 1, a line for its ceiling, and a formula for all between.
Text LuxuryByFormula(Single coefficient, Single ceiling) {
    // A coefficient of 1.25 is printed, while 1 and the ceiling leave dots here, since the form
    // states them on lines of their own.
    return CoefficientIf(coefficient != 1 && coefficient != ceiling, coefficient);
}

void FormTitle(LineWriter& out, TextView name, std::initializer_list<TextView> buildings) {
    out.line(name);
    out.line(u"ΥΠΟΛΟΓΙΣΜΟΣ ΕΛΑΧΙΣΤΟΥ ΚΟΣΤΟΥΣ ΚΑΤΑΣΚΕΥΗΣ ΟΙΚΟΔΟΜΗΣ");
    out.lines(buildings);
}

void FormStartingCostLine(LineWriter& out, const FormFigures& figures) {
    out.line(u"1. ΚΟΣΤΟΣ ΕΚΚΙΝΗΣΗΣ (ΚΕ)...........................................",
             Picture(u"#######", figures.startingCost));
    out.line(u"καθορίζεται με την κοινή απόφαση των Υπουργών Οικονομικών & ΠΕ.ΧΩ.Δ.Ε.");
}

// Serves all the forms but Δ. The areas are those of the part on this form: 200 m² of main spaces
// and 100 m² of auxiliary ones at 0.35 show 35 counted and a sum of 235.
void FormBuildingSize(LineWriter& out, const FormFigures& figures) {
    out.line(sizeHeading);
    out.line(u"Γράψτε τη συνολική επιφάνεια των κυρίων χώρων της");
    out.line(u"οικοδομής που γενικά περιλαμβάνονται στο Σ.Δ.        ", Area(figures.mainArea));
    out.line(u"Γράψτε τις επιφάνειες των βοηθητικών χώρων εκτός ΣΔ");
    out.line(u"(μηχανοστάσια, λεβητοστάσια, υπόγ αποθήκες, μεμονομ.");
    out.line(u"garage και πυλωτή)               ", Area(figures.auxiliaryArea),
             Picture(u" X #.## =    ", figures.auxiliaryFactor), Area(figures.countedAuxiliaryArea));
    // The sum is printed twice: beside its label, and again in the right-hand column, whose
    // numbers the form multiplies.
    out.line(u"         Αθροισμα (Μέγεθος Οικοδομής)                ", Area(figures.formArea),
             Area(figures.formArea, u" ------"));
}

/// The first of the coefficients on every form but Β.
void FormSizeCoefficient(LineWriter& out, const BuildingFigures& building) {
    // The case depends on the size of the whole building and not on the area of this form. When a
    // building needs several forms, they all state the same size coefficient.
    const bool byFormula = IsOnSizeScale(building.buildingSize);
    out.line(coefficientsHeading);
    out.line(u"Α. ΣΥΝΤΕΛΕΣΤΗΣ ΜΕΓΕΘΟΥΣ (ΣΜ)");
    out.line(u"   Αν το συνολικό μέγεθος της οικοδομής είναι:");
    out.line(sizeUpToStart);
    out.line(sizeOnScale);
    // The formula's place has a figure only when the size is on the scale. The right-hand column
    // has the coefficient in every case, as the product needs it.
    out.line(sizeFormula, CoefficientIf(byFormula, building.sizeCoefficient), u"  περίπτωση συντελεστή",
             Picture(u"##.##", building.sizeCoefficient));
    out.line(sizeBeyondEnd);
}

// The heading is a parameter because the letter of this section differs between the forms.
void FormFacesCoefficient(LineWriter& out, TextView heading, const BuildingFigures& building) {
    out.line(heading);
    out.line(u"α. Κτήριο με δύο όψεις, τότε:............. 1.00");
    out.line(threeFaces);
    // The coefficient that holds stands at the end of this line whichever case applies, also for
    // two faces, where it is 1.
    out.line(moreFaces, Picture(u"##.##", building.facesCoefficient));
}

// Part of forms Α and Γ only. Form Β has a luxury scale that goes by size, and the remaining forms
// have no luxury coefficient.
void FormLuxuryCoefficient(LineWriter& out, const BuildingFigures& building) {
    out.lines({
        u"Γ. ΣΥΝΤΕΛΕΣΤΗΣ ΠΟΛΥΤΕΛΕΙΑΣ (ΣΠ)",
        u"Αν η οικοδομή ενεγείρεται:",
        u"α. στο σύστημα των Αντικειμενικών Αξιών Ακινήτων:",
        u"α.1 όταν η ΤΖ στην οποία βρίσκεται η οικοδομή είναι",
        u"μέχρι και την μΤΖ της Περιφέρειας, τότε:.. 1.00",
        u"α.2 όταν η ΤΖ στην οποία βρίσκεται η οικοδομή είναι",
        u"πάνω από την μΤΖ και μέχρι το διπλάσιό της, τότε:",
    });
    out.line(zoneLuxuryFormula, LuxuryByFormula(building.luxuryCoefficient, topZoneLuxury));
    out.line(u"α.3 όταν η ΤΖ είναι μεγαλύτερη από το            Μεταφέρετε τον κατά");
    out.line(topZoneLuxuryLine);
    // This is the right-hand column again: the luxury coefficient is printed here even when the
    // formula above shows dots.
    out.line(u"β. Σε περιοχές εκτός συστήματος ΑΑΑ, αλλά        -------------------- ",
             Picture(u"#.##", building.luxuryCoefficient));
    out.lines({
        u"εντός ζώνης πλάτους 3 χιλιομέτρων, ως ΤΖ",
        u"λαμβάνεται η πλησιέστερη ΤΖ, οπότε ο ΣΠ",
        u"ορίζεται κατά τα προηγούμενα (α.1 - α.3)",
        u"γ. Σε περιοχές εκτός συστήματος ΑΑΑ και",
        u"πέραν της Ζώνης των 3 ΧΜ.................. 1.00",
    });
}

void FormCostLine(LineWriter& out, const FormFigures& figures) {
    out.line(u"                                  ΕΛΑΧΙΣΤΟ ΚΟΣΤΟΣ ΟΙΚΟΔΟΜΗΣ  ",
             Picture(u"#############", figures.formCost));
}

/// The short ending of forms Α and Γ, which fill their page.
void FormCostAndSignatures(LineWriter& out, const FormContent& form) {
    FormCostLine(out, form.figures);
    // Without an application date eight dots leave room to write one by hand.
    out.line(u"  Ο ΙΔΙΟΚΤΗΤΗΣ      Ημερομηνία ", TextOrDots(form.study.applicationDate, 8),
             u"       Ο ΜΗΧΑΝΙΚΟΣ");
}

// The longer ending, for forms Β, Δ and Ε-ΣΤ, with the rule for the product spelled out and space
// above the signatures.
void FormCostProductAndSignatures(LineWriter& out, const FormContent& form) {
    out.line();
    out.line(u"Το συνολικό ΚΚΟ προκύπτει με τον πολλαπλασιασμό");
    out.line(u"των αριθμών της δεξιάς στήλης");
    FormCostLine(out, form.figures);
    out.line();
    out.line(u"                                                 Ημερομηνία ",
             TextOrDots(form.study.applicationDate, 8));
    out.emptyLines(2);
    out.line(signaturesLine);
}

/// The body of forms Α and Γ.
void ZonedBuildingBody(LineWriter& out, const FormContent& form) {
    // The blocks must keep this order, since their headings are numbered 1 to 3 and lettered Α to
    // Γ.
    FormHeader(out, form.study, form.engineer);
    FormStartingCostLine(out, form.figures);
    FormBuildingSize(out, form.figures);
    FormSizeCoefficient(out, form.building);
    FormFacesCoefficient(out, secondFacesHeading, form.building);
    FormLuxuryCoefficient(out, form.building);
}

/// The opening of forms Δ and Ε-ΣΤ, each of which serves several categories.
void SpecialBuildingOpening(LineWriter& out, const FormContent& form) {
    FormHeader(out, form.study, form.engineer);
    out.line();
    FormStartingCostLine(out, form.figures);
    out.line(u"ΠΡΟΣΟΧΗ είναι διαφορετικό το (ΚΕ) για κάθε μία από");
    out.line(u"τις κατηγορίες δ. και ε. (βλέπε τιμές Απόφασης)");
}

void DwellingsForm(LineWriter& out, const FormContent& form) {
    FormTitle(out, u"ΕΝΤΥΠΟ Α", {u"(ΚΤΙΡΙΑ ΚΑΤΟΙΚΙΑΣ ΠΛΗΝ ΜΟΝΟΚΑΤΟΙΚΙΩΝ)"});
    ZonedBuildingBody(out, form);
    FormCostAndSignatures(out, form);
}

void SingleDwellingForm(LineWriter& out, const FormContent& form) {
    // For a single dwelling this coefficient comes from the size of the building, not from the
    // zone price.
    const Single luxury = form.building.luxuryCoefficient;
    FormTitle(out, u"ΕΝΤΥΠΟ Β", {u"(ΜΟΝΟΚΑΤΟΙΚΙΑ)"});
    FormHeader(out, form.study, form.engineer);
    out.line();
    FormStartingCostLine(out, form.figures);
    FormBuildingSize(out, form.figures);
    // Printed here because this form leaves out FormSizeCoefficient, which prints the heading on
    // the others.
    out.line(coefficientsHeading);
    FormFacesCoefficient(out, u"Α. ΣΥΝΤΕΛΕΣΤΗΣ ΟΨΕΩΝ (ΣΟΨ)", form.building);
    out.line(u"Β. ΣΥΝΤΕΛΕΣΤΗΣ ΠΟΛΥΤΕΛΕΙΑΣ (ΣΠ)");
    out.line(u"   Αν το μέγεθος της οικοδομής είναι:");
    out.line(luxuryUpToStart);
    out.line(luxuryOnScale);
    out.line(luxuryFormula, LuxuryByFormula(luxury, topSingleDwellingLuxury), u"  περίπτωση συντελεστή",
             Picture(u"##.##", luxury));
    out.line(luxuryBeyondEnd);
    FormCostProductAndSignatures(out, form);
}

void OfficesAndShopsForm(LineWriter& out, const FormContent& form) {
    const Single commercialCentre = form.building.commercialCentreCoefficient;
    FormTitle(out, u"ΕΝΤΥΠΟ Γ", {u"(ΚΤΙΡΙΑ ΓΡΑΦΕΙΩΝ - ΚΑΤΑΣΤΗΜΑΤΩΝ)"});
    ZonedBuildingBody(out, form);
    // Goes on from cases α to γ, with which the luxury block ends, so it must follow
    // ZonedBuildingBody directly.
    out.line(u"δ. Το κτίριο έχει χαρακηριστικά ΕΜΠΟΡΙΚΟΥ ΚΕΝΤΡΟΥ;");
    // A coefficient of 1 means that there is no commercial centre, and leaves dots.
    out.line(commercialCentreLine, CoefficientIf(commercialCentre != 1, commercialCentre));
    FormCostAndSignatures(out, form);
}

void HallsForm(LineWriter& out, const FormContent& form) {
    // Both categories of this form count auxiliary spaces whole, so one area covers main and
    // auxiliary spaces. The line for the central staircase keeps its dots, and the sum below
    // therefore repeats the same area.
    const Text area = Area(form.figures.formArea);
    FormTitle(out, u"ΕΝΤΥΠΟ Δ",
              {u"ΣΤΑΘΜΟΙ ΑΥΤΟΚΙΝΗΤΩΝ - ΒΙΟΜΗΧΑΝΙΚΑ & ΒΙΟΤΕΧΝΙΚΑ ΚΤΙΡΙΑ", u"(κατηγ. δ.)",
               u"ΓΕΩΡΓΙΚΑ & ΚΤΗΝΟΤΡΟΦΙΚΑ ΚΤΙΡΙΑ - ΑΠΟΘΗΚΕΣ (κατηγ. ε)"});
    SpecialBuildingOpening(out, form);
    out.line(sizeHeading);
    out.line(u"Γράψτε τη συνολική επιφάνεια των χώρων του κτιρίου");
    out.line(u"κυρίων και βοηθ. εκτός του κενρικού κλιμακοστασίου: ", area);
    out.line(u"Γράψτε την επιφάνεια του κεντρικού κλιμακοστασίου:  ");
    out.line(u"                                    ...... X 1.30 = .......");
    out.line(u"                               Αθροισμα             ", area);
    out.line(Area(form.figures.formArea,
                  u"                                      Μέγεθος οικοδομής ----------------"));
    FormSizeCoefficient(out, form.building);
    out.line(u"Ειδικά για Γεωργικά και Κτηνοτροφικά κτίρια και");
    out.line(u"για Αποθήκες υπάρχει επιπροσθέτως ο εξής ΣΜ:");
    // The factor differs from 1 only for farm buildings and warehouses in a building of at most 60
    // m²; otherwise dashes fill the place.
    out.line(smallFarmLine, form.figures.smallBuildingFactor != 1 ? smallFarmFactor : u"----");
    FormFacesCoefficient(out, secondFacesHeading, form.building);
    FormCostProductAndSignatures(out, form);
}

// One form for three categories. It differs from the one for halls in that a factor reduces the
// auxiliary spaces, so it can use the common size block.
void OtherBuildingsForm(LineWriter& out, const FormContent& form) {
    FormTitle(out, u"ΕΝΤΥΠΟ Ε, ΣΤ",
              {u"ΞΕΝΟΔΟΧΕΙΑ - ΝΟΣΗΛΕΥΤΗΡΙΑ (κατηγ. στ.)", u"ΕΚΠΑΙΔΕΥΤΗΡΙΑ (κατηγ. ζ.)",
               u"ΜΟΥΣΕΙΑ ΚΑΙ ΓΕΝΙΚΑ ΜΗ ΚΑΤΟΝΟΜΑΖΟΜΕΝΑ ΚΤΙΡΙΑ που δεν μπορούν",
               u"να υπαχθούν στις κατηγορίες α έως και ζ. (κατηγ. η.)"});
    SpecialBuildingOpening(out, form);
    FormBuildingSize(out, form.figures);
    FormSizeCoefficient(out, form.building);
    FormFacesCoefficient(out, secondFacesHeading, form.building);
    FormCostProductAndSignatures(out, form);
}

}  // namespace

void CostForm(LineWriter& out, const FormContent& form) {
    // There is no default case: a category added to the enumeration would print nothing until it
    // is given a form here.
    switch (form.figures.category) {
    case BuildingCategory::Dwellings: return DwellingsForm(out, form);
    case BuildingCategory::SingleDwelling: return SingleDwellingForm(out, form);
    case BuildingCategory::OfficesAndShops: return OfficesAndShopsForm(out, form);
    case BuildingCategory::GaragesAndIndustries:
    case BuildingCategory::FarmsAndWarehouses: return HallsForm(out, form);
    case BuildingCategory::HotelsAndClinics:
    case BuildingCategory::Schools:
    case BuildingCategory::OtherBuildings: return OtherBuildingsForm(out, form);
    }
}

}  // namespace zu::cost
