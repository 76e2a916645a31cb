#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu {

/// The Greek letter that a Latin key bears on the Greek keyboard; any other key as it is.
char16_t GreekKeyMap(char16_t key);
/// A Greek vowel with its accent; any other character as it is.
char16_t AccentKeyMap(char16_t letter);

/// The editor of every free text. While the study's `greekInputMode` is on, Latin keys give Greek
/// letters; ";" puts the accent on the next vowel, and "*" switches between Greek and Latin.
[[nodiscard]] Text GreekLineInput(Console& console, StudyBlock& study, TextView prompt, int capacity = 80);

/// How long a text may be, and how a longer one is refused.
struct TextLimit {
    int length;
    int warningRow = 23;
    bool leadingBlank = true;
};

void WarnTooLong(Console& console, TextLimit limit);

/// Asks for a new text for `field`: an empty answer keeps the old one and "0" makes it `cleared`.
/// Returns false when the answer was too long and has been refused.
bool EditText(Console& console, StudyBlock& study, TextView prompt, Text& field, TextLimit limit,
              TextView cleared = {});

}  // namespace zu
