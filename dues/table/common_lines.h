#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"

// What the table of rates and the table of phases print alike.

namespace zu::table {

inline constexpr IkaCategoryTable<TextView> categoryLabels = {{
    u"Κατοικίες γενικώς         ",
    u"Γραφεία Καταστήματα Κέντρα",
    u"Γραφεία - καταστήματα κλπ ",
    u"     Ξενοδοχεία MOTEL κλπ.",
    u"Βιομηχανίες Συνερ. αυτοκιν",
    u"Πρατήρια βενζίνης         ",
    u"Πολυόροφα κτίρια Πάρκινγκ ",
    u"Γεωργ. αποθήκ Κτηνοτροφεία",
    u"Αντικατάσταση στέγης      ",
    u"Κατεδαφίσεις μηχανικά μέσα",
}};

/// The title, and the place and owner of the work.
void WriteHeading(LineWriter& out, const StudyBlock& study, TextView title);

/// The line that closes the rows of a category, where it has one.
void WriteSeparator(LineWriter& out, IkaCategory category);

/// In these two, the amounts end in `lastColumn`.
void WriteAdditionalDayWages(LineWriter& out, const StudyBlock& study, int lastColumn);
void WriteDeductions(LineWriter& out, const StudyBlock& study, int lastColumn);

/// Ends the current line with the date, and signs the page.
void WriteDateAndSignatures(LineWriter& out, const StudyBlock& study);

}  // namespace zu::table
