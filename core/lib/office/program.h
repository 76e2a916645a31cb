#pragma once

#include "core/lib/base/text.h"

namespace zu {

/// A program ends by returning the one that it hands over to. `None` ends the suite.
enum class Program {
    None,
    Intro,
    Guide,
    Menu,
    Legal,
    Split,
    Wages,
    Staff,
    Vault,
    Dues,
    Fines,
    Table,
    Cost,
    Data,
    Forms
};

/// The answers that a program leaves in `workText` for the one that it hands over to, which tells by them
/// what it is there for. They are compared as texts, as typed: ZU-MENU takes "14.0" for its option 14, but
/// ZU-SPLIT, handed "14.0", does nothing.
namespace hand_over {

/// Options of the central menu.
inline constexpr TextView permitForms = u"11";
inline constexpr TextView partialBudgets = u"14";
inline constexpr TextView feeTable = u"15";
inline constexpr TextView printFees = u"16";
inline constexpr TextView showTaxes = u"17";
inline constexpr TextView printTaxes = u"18";
inline constexpr TextView studyArchive = u"21";

/// The option of the taxes settings menu that asks ZU-WAGES for its menu of reductions.
inline constexpr TextView dayWageMenu = u"6";

}  // namespace hand_over

}  // namespace zu
