#pragma once

#include <string>

#include "platform/file.h"

namespace zu {

/// Printed bytes as UTF-8, with "\n" for CR LF and "␌" for a form feed. Any other control byte fails
/// the test.
std::string ReadablePrintout(BytesView printed);

/// Compares a readable printout with a file under tests/. One that differs fails the test and is left
/// under printouts/ in the build folder, which each run of ctest empties first. With ZU_UPDATE_PRINTOUTS=1
/// it is written over the expected file instead, and the test passes: for a change that is meant, whose
/// diff is then read line by line before it is committed.
void ExpectPrintout(const std::string& printout, const std::string& expectedFile);

}  // namespace zu
