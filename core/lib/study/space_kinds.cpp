/*
 * Works out the use of a special building from the start of its name, by trying a fixed list of
 * prefixes in turn.
 */
#include "core/lib/study/space_kinds.h"

namespace zu {
namespace {

struct UsePrefix {
    TextView prefix;
    SpecialUse use;
};

// No prefix begins another, so their order is free. Matching is exact in case and accent:
// rewording a name in specialBuildingNames can lose its use.
constexpr UsePrefix usePrefixes[] = {
    {u"Ξενοδ", SpecialUse::Hotel},
    {u"Νοσοκ", SpecialUse::Hospital},
    {u"Επιπλ", SpecialUse::FurnishedFlats},
    {u"Θέατρ", SpecialUse::Theatre},
    {u"Εμπορ", SpecialUse::CommercialCentre},
    {u"Ξενών", SpecialUse::GuestHouse},
    {u"MOTEL", SpecialUse::Motel},
    {u"Εκπαι", SpecialUse::School},
    {u"Ραδιο", SpecialUse::BroadcastingOrGym},
    {u"Κέντρ", SpecialUse::Entertainment},
    {u"Δημόσ", SpecialUse::PublicBuilding},
    {u"Βιομη", SpecialUse::Industry},
    {u"Αρτοπ", SpecialUse::Bakery},
    {u"Συνερ", SpecialUse::CarWorkshop},
    {u"Κτηνο", SpecialUse::Livestock},
    {u"Πρατή", SpecialUse::PetrolStation},
    {u"Κλεισ", SpecialUse::ClosedGarage},
    {u"Αντικ", SpecialUse::RoofReplacement},
    {u"Αγροτ", SpecialUse::FarmStore},
    {u"Υπόστ", SpecialUse::Shed},
    {u"Κατεδ", SpecialUse::Demolition},
    {u"Αποθή", SpecialUse::Warehouse},
};

}  // namespace

SpecialUse SpecialUseNamed(TextView name) {
    for (const auto& [prefix, use] : usePrefixes) {
        // Class and coefficient follow the prefix and do not count: both "Ξενοδοχεία ΑΑ τάξης" and
        // "Ξενοδοχεία Β τάξης" give Hotel.
        if (name.starts_with(prefix)) return use;
    }
    return SpecialUse::None;
}

}  // namespace zu
