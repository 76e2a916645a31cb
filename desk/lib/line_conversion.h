#pragma once

#include <array>
#include <vector>

#include "core/lib/base/text.h"
#include "platform/file.h"
#include "platform/folder.h"

namespace zu::desk {

/// What each byte of the suite's text files becomes: a Greek letter stays that letter, and a line-drawing
/// character or a symbol turns into a plain look-alike that every font has.
class LetterTable {
public:
    /// From the letter file. Where that is missing or short, the letters are those of code page 737.
    explicit LetterTable(const Folder& folder);

    char16_t operator[](char byte) const { return characters_[static_cast<unsigned char>(byte)]; }

private:
    std::array<char16_t, 256> characters_{};
};

struct ConvertedLine {
    Text text;
    /// The line held a form feed, which is not in its text: a new page begins before it.
    bool pageBreak = false;
};

using ConvertedLines = std::vector<ConvertedLine>;

ConvertedLine ConvertLine(BytesView line, const LetterTable& letters);
ConvertedLines ConvertFile(const Path& path, const LetterTable& letters);

/// Without the lone form feed that ends the last page, and would begin an empty one.
ConvertedLines WithoutFinalPageBreak(ConvertedLines lines);

}  // namespace zu::desk
