/*
 * Sounds a warning, prints the caller's opening words with a common ending, and returns the user's
 * answer.
 */
#include "dues/cost/keep_question.h"

namespace zu::cost {

bool ConfirmKeepTable(Console& console, int row, std::initializer_list<TextView> warning) {
    console.toneTwice();
    console.lineAt(row, 1, u" ΠΡΟΣΟΧΗ    ");
    console.lines(warning);
    console.line(u" κάθε νέα μελέτη που θα κάνετε από τώρα και στο εξής.                         ");
    // Blanks out what stood on this line.
    console.line(Blanks(77));
    return console.confirm(u" Θέλετε να φυλάξετε τις τιμές αυτές μόνιμα; 1/0:");
}

}  // namespace zu::cost
