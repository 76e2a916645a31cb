/*
 * Carries a failed operation's path and errno value as an exception, and turns the number into a
 * Greek sentence only when the user is to be told.
 */
#include "platform/file_error.h"

#include <cerrno>
#include <utility>

#include "platform/unicode.h"

namespace zu {

// The base is initialised before path_, so the path's text is taken while it is still whole and
// the move comes after.
FileError::FileError(Path path, int errorNumber)
    : std::system_error(errorNumber, std::generic_category(), path.string()), path_(std::move(path)) {}

std::u16string FileError::reason() const {
    switch (code().value()) {
    case ENOENT:
    case ENOTDIR: return u"Το αρχείο ή ο φάκελος δεν υπάρχει.";
    case EACCES:
    case EPERM: return u"Δεν επιτρέπεται η πρόσβαση.";
    case EROFS: return u"Ο δίσκος είναι μόνο για ανάγνωση.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return u"Δεν υπάρχει ελεύθερος χώρος.";
    case EISDIR: return u"Είναι φάκελος και όχι αρχείο.";
    case ESPIPE: return u"Δεν είναι κανονικό αρχείο.";
    case ENAMETOOLONG: return u"Το όνομα είναι πολύ μεγάλο.";
    case EPIPE:
    case ENXIO:
    case ENODEV: return u"Η συσκευή δεν αποκρίνεται.";
    case EIO: return u"Σφάλμα ανάγνωσης ή εγγραφής.";
    default: return u"Σφάλμα του συστήματος: " + FromUtf8(code().message());
    }
}

AmbiguousFileName::AmbiguousFileName(Path path, Path twin)
    : FileError(std::move(path), EEXIST), twin_(std::move(twin)) {}

std::u16string AmbiguousFileName::reason() const {
    return u"Υπάρχει και το " + FromUtf8(twin_.filename().native()) +
           u", και δεν ξέρω ποιο από τα δύο εννοείτε.";
}

// EFBIG gives false although reason() words it like a full disk: it marks a limit on file size,
// which freeing room does not lift.
bool FileError::isForWantOfRoom() const {
    return code().value() == ENOSPC || code().value() == EDQUOT;
}

}  // namespace zu
