// Compiled, not linked, by the tests of the rooms' arrows: only the front end may reach this header.
#include "platform/desktop/print_queue.h"
