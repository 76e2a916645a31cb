#pragma once

#include "core/lib/base/text.h"
#include "platform/folder.h"

namespace zu {

/// The letter file tells the front end which byte stands for each Greek letter in the print files.
inline constexpr TextView letterFileName = u"ZU-CHAR";

/// Its letters, one a line, in this order.
inline constexpr TextView greekLetters =
    u"αβγδεζηθικλμνξοπρστυφχψω"
    u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"
    u"άέήίόύώςΆΈΉΊΌΎΏϊϋΪΫ";

/// Leaves a letter file that is right as it is.
void WriteLetterFile(const Folder& folder);

}  // namespace zu
