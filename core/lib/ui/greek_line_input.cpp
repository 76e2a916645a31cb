#include "core/lib/ui/greek_line_input.h"

#include <utility>

namespace zu {
namespace {

constexpr char16_t accentKey = u';';
constexpr char16_t alphabetKey = u'*';

char16_t Translate(char16_t character, TextView from, TextView to) {
    const auto place = from.find(character);
    return place == TextView::npos ? character : to[place];
}

}  // namespace

char16_t GreekKeyMap(char16_t key) {
    return Translate(key, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                     u"ΑΒΨΔΕΦΓΗΙΞΚΛΜΝΟΠ:ΡΣΤΘΩΣΧΥΖαβψδεφγηιξκλμνοπ;ρστθωςχυζ");
}

char16_t AccentKeyMap(char16_t letter) {
    return Translate(letter, u"αεηιουωΑΕΗΙΟΥΩ", u"άέήίόύώΆΈΉΊΌΎΏ");
}

Text GreekLineInput(Console& console, StudyBlock& study, TextView prompt, int capacity) {
    console.write(prompt);
    Text typed;
    bool accentPending = false;
    for (char16_t key = console.readKey(); key != enterKey; key = console.readKey()) {
        if (key == accentKey) {
            accentPending = true;
        } else if (key == alphabetKey) {
            study.greekInputMode = !study.greekInputMode;
        } else if (key == backspaceKey) {
            if (typed.empty()) continue;
            typed.pop_back();
            console.eraseLast();
        } else if (Length(typed) == capacity) {
            console.tone();
        } else {
            const char16_t letter = study.greekInputMode ? GreekKeyMap(key) : key;
            typed += std::exchange(accentPending, false) ? AccentKeyMap(letter) : letter;
            console.write(Text{typed.back()});
        }
    }
    console.line();
    return typed;
}

void WarnTooLong(Console& console, TextLimit limit) {
    // The whole row is blanked, since the text that is refused may itself stand there.
    console.tone();
    console.blankRow(limit.warningRow, Frame::columns);
    console.waitForEnter(limit.leadingBlank ? u" " : u"", u"Μη δίνετε περισσότερα από", limit.length,
                         u"στοιχεία");
    console.blankRow(limit.warningRow, Frame::columns);
    console.line();
}

bool EditText(Console& console, StudyBlock& study, TextView prompt, Text& field, TextLimit limit,
              TextView cleared) {
    const Text answer = GreekLineInput(console, study, prompt);
    if (Length(answer) > limit.length) {
        WarnTooLong(console, limit);
        return false;
    }
    if (!answer.empty()) field = answer == u"0" ? cleared : answer;
    return true;
}

}  // namespace zu
