#pragma once

#include <variant>
#include <vector>

#include "dues/cost/building.h"
#include "tests/support/office_test.h"

namespace zu::cost {

/// An ordinary space, or a special building by its number in the central menu's list.
struct Space {
    std::variant<SpaceKind, int> use;
    Single area;
};

inline constexpr SpaceKind flats = SpaceKind::DwellingsTo150;
inline constexpr SpaceKind shops = SpaceKind::Shops;
inline constexpr SpaceKind offices = SpaceKind::Offices;
inline constexpr SpaceKind auxiliary = SpaceKind::Auxiliary;
inline constexpr int hotel = 4;
inline constexpr int commercialCentre = 6;
inline constexpr int school = 12;
inline constexpr int industry = 19;
inline constexpr int bakery = 20;
inline constexpr int garage = 24;
inline constexpr int demolition = 28;
inline constexpr int warehouse = 29;

inline constexpr StartingCosts sampleCosts = {{300, 400, 350, 200, 100, 450, 380, 420}};

/// A new study of these spaces. The special buildings take the special rows in order.
inline StudyBlock Building(const std::vector<Space>& spaces) {
    StudyBlock study = FreshStudy();
    auto freeRow = specialSpaceKinds.begin();
    for (const auto& [use, area] : spaces) {
        const int* special = std::get_if<int>(&use);
        const SpaceKind kind = special ? *freeRow++ : std::get<SpaceKind>(use);
        if (special) study.spaceUseNames[kind] = Left(specialBuildingNames[*special], 27);
        study[kind].useArea = area;
    }
    return study;
}

}  // namespace zu::cost
