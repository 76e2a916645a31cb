#pragma once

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

}  // namespace zu
