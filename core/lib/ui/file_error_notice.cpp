#include "core/lib/ui/file_error_notice.h"

#include <string>

#include "platform/unicode.h"

namespace zu {

Text DescribeFailedFile(const FileError& error) {
    return u"Σφάλμα στο αρχείο " + FromUtf8(error.path().native());
}

Text DescribeRoomNeeded(std::uintmax_t bytes) {
    const std::uintmax_t kilobytes = (bytes + 1023) / 1024;
    return u"Χρειάζονται " + FromUtf8(std::to_string(kilobytes)) + u" KB ελεύθερου χώρου.";
}

void ShowFileError(Console& console, const FileError& error) {
    console.clear();
    console.tone();
    console.lines({u"", u" ΠΡΟΣΟΧΗ", u" -------"});
    console.line(u" ", DescribeFailedFile(error));
    console.line(u" ", error.reason());
    if (const auto room = error.roomNeeded()) console.line(u" ", DescribeRoomNeeded(*room));
    console.lines({u"", u" Η εργασία δεν ολοκληρώθηκε. Η τρέχουσα μελέτη δεν χάθηκε."});
    console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
}

}  // namespace zu
