#pragma once

#include <array>

#include "core/lib/base/numbered_table.h"
#include "core/lib/base/text.h"

namespace zu {

/// The rows of the budget by area.
enum class SpaceKind {
    DwellingsTo40 = 1,
    DwellingsTo150,
    DwellingsTo200,
    DwellingsTo300,
    DwellingsOver300,
    CommonSpaces,
    Shops,
    Offices,
    /// Basement, pilotis, half-basement spaces and garage together.
    Auxiliary,
    /// Four rows for special buildings of the user's choice.
    Special1,
    Special2,
    Special3,
    Special4,
    /// An analytic budget on top of the areas; it has no area itself.
    AdditionalBudget,
};

template <typename Row>
using SpaceKindTable = NumberedTable<Row, 14, SpaceKind>;

inline constexpr auto allSpaceKinds =
    enumeratorsBetween<SpaceKind::DwellingsTo40, SpaceKind::AdditionalBudget>;
/// Every kind that can have an area.
inline constexpr auto measuredSpaceKinds = enumeratorsBetween<SpaceKind::DwellingsTo40, SpaceKind::Special4>;
inline constexpr auto dwellingKinds =
    enumeratorsBetween<SpaceKind::DwellingsTo40, SpaceKind::DwellingsOver300>;
/// The dwellings with their common spaces.
inline constexpr auto residentialKinds =
    enumeratorsBetween<SpaceKind::DwellingsTo40, SpaceKind::CommonSpaces>;
inline constexpr auto shopAndOfficeKinds = enumeratorsBetween<SpaceKind::Shops, SpaceKind::Offices>;
inline constexpr auto specialSpaceKinds = enumeratorsBetween<SpaceKind::Special1, SpaceKind::Special4>;
/// The main uses: every measured kind but the auxiliary spaces.
inline constexpr std::array mainSpaceKinds = {
    SpaceKind::DwellingsTo40,  SpaceKind::DwellingsTo150,   SpaceKind::DwellingsTo200,
    SpaceKind::DwellingsTo300, SpaceKind::DwellingsOver300, SpaceKind::CommonSpaces,
    SpaceKind::Shops,          SpaceKind::Offices,          SpaceKind::Special1,
    SpaceKind::Special2,       SpaceKind::Special3,         SpaceKind::Special4};

/// The names in a new study, whose special rows are still free.
inline constexpr SpaceKindTable<TextView> standardSpaceUseNames = {{
    u"ΚΑΤΟΙΚΙΕΣ       Ε <=40.....",
    u"ΚΑΤΟΙΚΙΕΣ   40< Ε <=150....",
    u"ΚΑΤΟΙΚΙΕΣ  150< Ε <=200....",
    u"ΚΑΤΟΙΚΙΕΣ  200< Ε <=300....",
    u"ΚΑΤΟΙΚΙΕΣ  300< Ε..........",
    u"ΚΟΙΝΟΧΡΗΣΤΑ ΚΑΤΟΙΚΙΩΝ......",
    u"ΚΑΤΑΣΤΗΜΑΤΑ................",
    u"ΓΡΑΦΕΙΑ....................",
    u"ΥΠΟΓ.-PILOTIS-ΗΜ.Χ.-GARAGE ",
    u"",
    u"",
    u"",
    u"",
    u"ΠΡΟΣΘΕΤΟΣ ΑΝΑΛΥΤΙΚΟΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ:",
}};

/// The name of a special building, before its coefficient K in `specialBuildingNames`.
inline constexpr int specialNameLength = 27;

/// Each is a name of 27 characters and then its coefficient K.
inline constexpr NumberedTable<TextView, 29> specialBuildingNames = {{
    u"Ξενοδοχεία ΑΑ τάξης........1.30", u"Νοσοκομεία - Κλινικές......1.30",
    u"Επιπλωμένα διαμερ. Α τάξ...1.25", u"Ξενοδοχεία Α τάξης.........1.15",
    u"Θέατρα - Κινηματογράφοι....1.15", u"Εμπορικά κέντρα............1.15",
    u"Επιπλωμένα διαμερ. Β τάξ...1.15", u"Ξενοδοχεία Β τάξης.........1.05",
    u"Ξενώνες Α τάξης............1.05", u"MOTEL Α τάξης..............1.05",
    u"Επιπλωμένα διαμερ. Γ τάξ...1.05", u"Εκπαιδευτήρια..............1.05",
    u"Ξενώνες Β τάξης............1.00", u"MOTEL Β τάξης..............1.00",
    u"Ξενοδοχεία Γ και Δ τάξης...1.00", u"Ραδιοτ/σταθμοί-Γυμναστήρια.1.00",
    u"Κέντρα αναψυχής............0.90", u"Δημόσια κτίρια-αίθουσες....0.90",
    u"Βιομηχανίες - Βιοτεχνίες...0.65", u"Αρτοποιεία-Ζαχαροπλαστεία..0.60",
    u"Συνεργεία αυτοκινήτων......0.60", u"Κτηνοτροφεία-ιχθυοτροφεία..0.35",
    u"Πρατήρια βενζίνης..........0.50", u"Κλειστά GARAGE.............0.50",
    u"Αντικατάσταση στέγης.......0.30", u"Αγροτικές αποθήκες.........0.20",
    u"Υπόστεγα...................0.20", u"Κατεδαφίσεις...............0.10",
    u"Αποθήκες (πλην αγροτικών)..0.65",
}};

/// The families of special buildings that the insurance, the minimum cost and the fines tell apart.
enum class SpecialUse {
    None,
    Hotel,
    Hospital,
    FurnishedFlats,
    Theatre,
    CommercialCentre,
    GuestHouse,
    Motel,
    School,
    BroadcastingOrGym,
    Entertainment,
    PublicBuilding,
    Industry,
    Bakery,
    CarWorkshop,
    Livestock,
    PetrolStation,
    ClosedGarage,
    RoofReplacement,
    FarmStore,
    Shed,
    Demolition,
    Warehouse,
};

/// A study keeps only the name of a special building, and its first five letters tell the use.
SpecialUse SpecialUseNamed(TextView name);

}  // namespace zu
