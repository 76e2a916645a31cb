#include "suite/suite.h"

int main() {
    return zu::RunSuite(zu::Program::Guide);
}
