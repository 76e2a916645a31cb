#pragma once

#include <string>

#include "platform/file.h"

namespace zu {

/// Printed bytes as UTF-8, with "\n" for CR LF and "␌" for a form feed. Any other control byte fails
/// the test.
std::string ReadablePrintout(BytesView printed);

/// Compares a readable printout with a file under tests/. One that differs is left under
/// build/printouts/, to be read line by line before it takes the place of the expected one.
void ExpectPrintout(const std::string& printout, const std::string& expectedFile);

}  // namespace zu
