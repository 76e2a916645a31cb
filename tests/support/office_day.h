#pragma once

#include <initializer_list>
#include <string>

#include "tests/support/scripted_terminal.h"

namespace zu {

Answers Joined(std::initializer_list<Answers> parts);

bool IsCentralMenu(const Frame& frame);

/// The steps of a working day, each typed from the central menu and ending there.
namespace day {

/// ETA 118, TA 97 and λ 0.23; day-wages of 50 and 40, IKA 16.5 %, gift stamp 1.5 %, advance 20 %.
Answers KeepSettings();
Answers AddEngineer(const std::string& surname, const std::string& firstName);
/// Dwellings 240 m², shops 80, basement 60, garage 30 and a farm store of 50, with five of the studies.
Answers DescribeBuilding();
/// The title and the owner, and the studies shared between engineers 1 to 3.
Answers GiveParticulars();
/// Starting costs of 400, 350 and 150, and all the cost in the frame.
Answers KeepCostTables();
/// Both fee sheets, the taxes with the day-wage tables, the cost forms and the eleven forms.
Answers PrintEverything();
Answers SaveNewStudy();

/// All of the above but the printing: an office with three engineers and one saved study.
Answers SetUpOffice();

}  // namespace day

}  // namespace zu
