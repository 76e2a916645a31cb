/*
 * Describes the particulars of an engineer in one table, which drives both the screen that adds an
 * engineer and the one that corrects him. Each entry ties a field of EngineerRecord to its texts,
 * so the screens can loop over the table without naming most fields. The order of the entries
 * carries meaning: the adding screen needs the surname first and the first name after it, and the
 * correcting screen finds an entry by the number that the user types.
 */
#pragma once

#include "core/lib/base/numbered_table.h"
#include "core/lib/files/engineer_archive.h"

namespace zu::staff {

/// One of the particulars of an engineer, as the screens show it and ask for it.
struct EngineerItem {
    // Points to a member of EngineerRecord and is applied as `engineer.*item.field`. The screens
    // also take the longest permitted text from it through WidthOf, and compare it to recognise
    // the fields that need special treatment.
    EngineerField field;
    // The number is part of the text and is not worked out from the position. The entry labelled
    // 11, the tax office, must therefore stay the eleventh, or the user would change another item
    // than the one he chose.
    TextView label;
    // Put before the existing text when it is edited.
    TextView editQuestion;
    // Put before an empty answer when an engineer is added. It is kept apart from the other texts
    // because the wording may differ, as it does for the tax registration number.
    TextView addQuestion;
};

// clang-format off
inline constexpr NumberedTable<EngineerItem, 19> engineerItems = {{{
    {&EngineerRecord::surname, u"  1  ΕΠΩΝΥΜΟ................",
     u" (0) ΕΠΩΝΥΜΟ................:", u" ΕΠΩΝΥΜΟ................:"},
    {&EngineerRecord::firstName, u"  2  ΟΝΟΜΑ..................",
     u" (0) ΟΝΟΜΑ..................:", u" ONOMA..................:"},
    {&EngineerRecord::fatherName, u"  3  ΠΑΤΡΩΝΥΜΟ..............",
     u" (0) ΠΑΤΡΩΝΥΜΟ..............:", u" ΠΑΤΡΩΝΥΜΟ..............:"},
    {&EngineerRecord::speciality, u"  4  ΕΙΔΙΚΟΤΗΤΑ.............",
     u" (0) ΕΙΔΙΚΟΤΗΤΑ.............:", u" ΕΙΔΙΚΟΤΗΤΑ.............:"},
    {&EngineerRecord::officeAddress, u"  5  ΔΙΕΥΘΥΝΣΗ ΓΡΑΦΕΙΟΥ.....",
     u" (0) ΔΙΕΥΘΥΝΣΗ ΓΡΑΦΕΙΟΥ.....:", u" ΔΙΕΥΘΥΝΣΗ ΓΡΑΦΕΙΟΥ.....:"},
    {&EngineerRecord::homeAddress, u"  6  ΔΙΕΥΘΥΝΣΗ ΚΑΤΟΙΚΙΑΣ....",
     u" (0) ΔΙΕΥΘΥΝΣΗ ΚΑΤΟΙΚΙΑΣ....:", u" ΔΙΕΥΘΥΝΣΗ ΚΑΤΟΙΚΙΑΣ....:"},
    {&EngineerRecord::officePhone, u"  7  ΤΗΛΕΦΩΝΟ ΓΡΑΦΕΙΟΥ......",
     u" (0) ΤΗΛΕΦΩΝΟ ΓΡΑΦΕΙΟΥ......:", u" ΤΗΛΕΦΩΝΟ ΓΡΑΦΕΙΟΥ......:"},
    {&EngineerRecord::homePhone, u"  8  ΤΗΛΕΦΩΝΟ ΚΑΤΟΙΚΙΑΣ.....",
     u" (0) ΤΗΛΕΦΩΝΟ ΚΑΤΟΙΚΙΑΣ.....:", u" ΤΗΛΕΦΩΝΟ ΚΑΤΟΙΚΙΑΣ.....:"},
    {&EngineerRecord::teeNumber, u"  9  ΑΡΙΘΜΟΣ ΤΕΕ............",
     u" (0) ΑΡΙΘΜΟΣ ΤΕΕ............:", u" ΑΡΙΘΜΟΣ ΤΕΕ............:"},
    {&EngineerRecord::planningOfficeNumber, u" 10  ΑΡΙΘΜΟΣ ΠΟΛΕΟΔΟΜΙΑΣ....",
     u" (0) ΑΡΙΘΜΟΣ ΠΟΛΕΟΔΟΜΙΑΣ....:", u" ΑΡΙΘΜΟΣ ΠΟΛΕΟΔΟΜΙΑΣ....:"},
    {&EngineerRecord::taxOffice, u" 11  ΕΦΟΡΕΙΑ................",
     u" (0) ΕΦΟΡΕΙΑ................:", u" ΕΦΟΡΕΙΑ................:"},
    {&EngineerRecord::taxRegistrationNumber, u" 12  ΑΡ. ΦΟΡΟΛ. ΜΗΤΡΩΟΥ.....",
     u" (0) ΑΡ. ΦΟΡΟΛ. ΜΗΤΡΩΟΥ.....:", u" ΑΡΙΘΜΟΣ ΦΟΡ. ΜΗΤΡΩΟΥ...:"},
    {&EngineerRecord::taxOfficeCode, u" 13  ΚΩΔΙΚΟΣ ΕΦΟΡΙΑΣ........",
     u" (0) ΚΩΔΙΚΟΣ ΕΦΟΡΙΑΣ........:", u" ΚΩΔΙΚΟΣ ΕΦΟΡΙΑΣ........:"},
    {&EngineerRecord::postcode, u" 14  ΤΑΧΥΔΡΟΜΙΚΟΣ ΚΩΔΙΚΑΣ...",
     u" (0) ΤΑΧΥΔΡΟΜΙΚΟΣ ΚΩΔΙΚΑΣ...:", u" ΤΑΧΥΔΡΟΜΙΚΟΣ ΚΩΔΙΚΑΣ...:"},
    {&EngineerRecord::birthPlace, u" 15  ΤΟΠΟΣ ΓΕΝΝΗΣΕΩΣ........",
     u" (0) ΤΟΠΟΣ ΓΕΝΝΗΣΕΩΣ.........:", u" ΤΟΠΟΣ ΓΕΝΝΗΣΕΩΣ........:"},
    {&EngineerRecord::birthYear, u" 16  ΕΤΟΣ ΓΕΝΝΗΣΕΩΣ.........",
     u" (0) ΕΤΟΣ ΓΕΝΝΗΣΕΩΣ.........:", u" ΕΤΟΣ ΓΕΝΝΗΣΕΩΣ.........:"},
    {&EngineerRecord::idCardNumber, u" 17  ΑΡΙΘΜΟΣ ΤΑΥΤΟΤΗΤΟΣ.....",
     u" (0) ΑΡΙΘΜΟΣ ΤΑΥΤΟΤΗΤΟΣ.....:", u" ΑΡΙΘΜΟΣ ΤΑΥΤΟΤΗΤΟΣ.....:"},
    {&EngineerRecord::idCardDate, u" 18  ΗΜΕΡΟΜΗΝΙΑ ΤΑΥΤΟΤΗΤΟΣ..",
     u" (0) ΗΜΕΡΟΜΗΝΙΑ ΤΑΥΤΟΤΗΤΟΣ..:", u" ΗΜΕΡΟΜΗΝΙΑ ΤΑΥΤΟΤΗΤΟΣ..:"},
    {&EngineerRecord::issuingAuthority, u" 19  ΕΚΔΟΥΣΑ ΑΡΧΗ...........",
     u" (0) ΕΚΔΟΥΣΑ ΑΡΧΗ...........:", u" ΕΚΔΟΥΣΑ ΑΡΧΗ...........:"},
}}};
// clang-format on

}  // namespace zu::staff
