#pragma once

#include "core/lib/base/text.h"
#include "core/lib/office/program.h"

namespace zu {

/// The dashed rule across a program's screens and sheets is as long as that program has always drawn it.
/// ZU-INTRO and ZU-GUIDE draw none.
constexpr int DashLineWidth(Program program) {
    switch (program) {
    case Program::Cost: return 74;
    case Program::Wages:
    case Program::Staff:
    case Program::Vault:
    case Program::Fines:
    case Program::Data: return 75;
    case Program::Dues:
    case Program::Table:
    case Program::Forms: return 76;
    case Program::Menu:
    case Program::Legal:
    case Program::Split: return 77;
    case Program::None:
    case Program::Intro:
    case Program::Guide: break;
    }
    return 0;
}

/// The rule across the screens and sheets of `program`.
inline Text DashLine(Program program) {
    return Dashes(DashLineWidth(program));
}

}  // namespace zu
