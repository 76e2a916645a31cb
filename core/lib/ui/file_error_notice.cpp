#include "core/lib/ui/file_error_notice.h"

#include "platform/unicode.h"

namespace zu {

Text DescribeFailedFile(const FileError& error) {
    return u"Σφάλμα στο αρχείο " + FromUtf8(error.path().native());
}

void ShowFileError(Console& console, const FileError& error) {
    console.clear();
    console.tone();
    console.lines({u"", u" ΠΡΟΣΟΧΗ", u" -------"});
    console.line(u" ", DescribeFailedFile(error));
    console.line(u" ", error.reason());
    console.lines({u"", u" Η εργασία δεν ολοκληρώθηκε. Η τρέχουσα μελέτη δεν χάθηκε."});
    console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
}

}  // namespace zu
