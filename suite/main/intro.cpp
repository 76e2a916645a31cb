/*
 * Starts the suite at the intro, handing on the whole command line.
 */
#include "suite/suite.h"

int main(int argc, char* argv[]) {
    return zu::RunSuite(zu::Program::Intro, {argv, static_cast<std::size_t>(argc)});
}
