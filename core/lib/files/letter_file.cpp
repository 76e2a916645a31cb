#include "core/lib/files/letter_file.h"

#include "core/lib/base/code_page.h"

namespace zu {

void WriteLetterFile(const Folder& folder) {
    Text lines;
    for (const char16_t letter : greekLetters) lines += {letter, u'\r', u'\n'};
    ReplaceFile(folder.locate(letterFileName), ToCodePage737(lines), Durability::Cached);
}

}  // namespace zu
