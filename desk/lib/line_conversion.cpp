#include "desk/lib/line_conversion.h"

#include <algorithm>
#include <numeric>

#include "core/lib/base/code_page.h"
#include "core/lib/files/letter_file.h"

namespace zu::desk {
namespace {

struct LookAlike {
    std::size_t firstByte;
    std::size_t lastByte;
    char16_t character;
};

constexpr LookAlike lookAlikes[] = {
    {0, 11, u' '},    {13, 32, u' '},   {176, 179, u'|'}, {180, 185, u'-'},
    {186, 186, u'|'}, {187, 218, u'-'}, {219, 223, u'|'}, {241, 243, u' '},
    {246, 246, u':'}, {247, 247, u'='}, {248, 248, u' '}, {249, 250, u'.'},
    {251, 251, u'V'}, {252, 253, u' '}, {254, 254, u'-'}, {255, 255, u' '},
};

/// The suite ends a line with CR LF; a text editor may have left LF alone.
std::vector<BytesView> SplitLines(BytesView content) {
    std::vector<BytesView> lines;
    while (!content.empty()) {
        BytesView line = content.substr(0, content.find('\n'));
        content.remove_prefix(std::min(line.size() + 1, content.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

/// The byte of each of `greekLetters`.
Bytes LetterBytes(const Folder& folder) {
    Bytes bytes;
    try {
        const Bytes content = InputFile(folder.locate(letterFileName)).readAll();
        for (const BytesView line : SplitLines(content)) {
            if (line.size() != 1) break;
            bytes += line;
        }
    } catch (const FileError&) {
        // The suite writes the file at its next start, with the very letters that take its place below.
    }
    return bytes.size() >= greekLetters.size() ? bytes : ToCodePage737(greekLetters);
}

}  // namespace

LetterTable::LetterTable(const Folder& folder) {
    Bytes everyByte(characters_.size(), '\0');
    std::iota(everyByte.begin(), everyByte.end(), 0);
    std::ranges::copy(FromCodePage1253(everyByte), characters_.begin());

    for (const auto& [firstByte, lastByte, character] : lookAlikes) {
        for (auto byte = firstByte; byte <= lastByte; ++byte) characters_[byte] = character;
    }

    // Backwards, so that of two letters with one byte the first holds.
    const Bytes letterBytes = LetterBytes(folder);
    for (auto place = greekLetters.size(); place-- > 0;) {
        characters_[static_cast<unsigned char>(letterBytes[place])] = greekLetters[place];
    }
}

ConvertedLine ConvertLine(BytesView line, const LetterTable& letters) {
    Text text(line.size(), u' ');
    std::ranges::transform(line, text.begin(), [&](char byte) { return letters[byte]; });
    const bool pageBreak = std::erase(text, u'\f') > 0;
    return {std::move(text), pageBreak};
}

ConvertedLines ConvertFile(const Path& path, const LetterTable& letters) {
    const Bytes content = InputFile(path).readAll();
    ConvertedLines lines;
    for (const BytesView line : SplitLines(content)) lines.push_back(ConvertLine(line, letters));
    return lines;
}

ConvertedLines WithoutFinalPageBreak(ConvertedLines lines) {
    if (!lines.empty() && lines.back().pageBreak && lines.back().text.empty()) lines.pop_back();
    return lines;
}

}  // namespace zu::desk
