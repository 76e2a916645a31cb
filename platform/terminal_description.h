#pragma once

namespace zu {

/// TERM when a description of that terminal is installed, and otherwise "xterm", which the suite takes for
/// a terminal that it does not know, or for none named.
const char* InstalledTerminalName();

}  // namespace zu
