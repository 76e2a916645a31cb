#include "platform/terminal_description.h"

// Apart from the rest of the terminal code, since <term.h> defines a macro for every capability.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace zu {

// Asked of setupterm, which can be undone, since a newterm that fails cannot.
const char* InstalledTerminalName() {
    const char* name = std::getenv("TERM");
    int error = 0;
    if (name == nullptr || *name == '\0' || setupterm(name, STDOUT_FILENO, &error) != OK) return "xterm";
    del_curterm(cur_term);
    return name;
}

}  // namespace zu
