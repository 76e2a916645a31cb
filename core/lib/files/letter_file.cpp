#include "core/lib/files/letter_file.h"

#include "core/lib/base/code_page.h"
#include "platform/file.h"

namespace zu {

void WriteLetterFile(const Folder& folder) {
    Text lines;
    for (const char16_t letter : greekLetters) lines += {letter, u'\r', u'\n'};
    const Bytes content = ToCodePage737(lines);
    const Path path = folder.locate(letterFileName);
    // It is the same at every start, which a full disk must not stop.
    if (IsRegularFile(path) && InputFile(path).readAll() == content) return;
    ReplaceFile(path, content, Durability::Cached);
}

}  // namespace zu
