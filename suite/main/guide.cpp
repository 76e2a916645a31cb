/*
 * Starts the suite at the guide, handing on the whole command line.
 */
#include "suite/suite.h"

int main(int argc, char* argv[]) {
    return zu::RunSuite(zu::Program::Guide, {argv, static_cast<std::size_t>(argc)});
}
