/*
 * Turns printed bytes into text that can be read and compared, and checks it against a stored
 * file, which it can also rewrite.
 */
#include "tests/support/printout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/lib/base/code_page.h"
#include "platform/unicode.h"
#include "tests/support/chance.h"
#include "tests/support/scratch_folder.h"

namespace zu {

std::string ReadablePrintout(BytesView printed) {
    const Text text = FromCodePage737(printed);
    Text readable;
    for (std::size_t place = 0; place < text.size(); ++place) {
        // CR LF adds only the LF, as the extra step passes over the CR; a CR or LF alone goes on
        // to the check below. A, CR, LF, FF becomes A, LF, ␌.
        if (text.compare(place, 2, u"\r\n") == 0) {
            readable += text[++place];
        } else if (text[place] == u'\f') {
            readable += u'␌';
        } else {
            EXPECT_TRUE(IsPrintable(text[place])) << "control byte at offset " << place;
            readable += text[place];
        }
    }
    return ToUtf8(readable);
}

void ExpectPrintout(const std::string& printout, const std::string& expectedFile) {
    const Path expectedPath = Path(ZU_TESTS_FOLDER) / expectedFile;
    // A missing file does not throw but leaves a text that differs from a real printout, so the
    // same path reports it or, with ZU_UPDATE_PRINTOUTS=1, creates it.
    const std::string expected =
        std::filesystem::exists(expectedPath) ? ContentOf(expectedPath) : "no such file";
    if (printout == expected) return;
    if (NumberFromEnvironment("ZU_UPDATE_PRINTOUTS", 0) == 1) {
        std::ofstream(expectedPath, std::ios::binary) << printout;
        std::cout << "Rewritten: " << expectedPath << "\n";
        return;
    }
    const Path actualPath = Path(ZU_BUILD_FOLDER) / "printouts" / expectedFile;
    std::filesystem::create_directories(actualPath.parent_path());
    std::ofstream(actualPath, std::ios::binary) << printout;
    ADD_FAILURE() << "The printout differs: diff " << expectedPath << " " << actualPath
                  << "\nFor a change that is meant, ZU_UPDATE_PRINTOUTS=1 rewrites the expected file.";
}

}  // namespace zu
