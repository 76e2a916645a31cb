#include "dues/dues/wording.h"

namespace zu::dues {

// Leaves the screen in programColour, whatever colour was set before the call.
void DrawDeferredPrintingNotice(Screen& screen, TextView heading) {
    screen.setColour(Colour::LightRed);
    // By default the heading is empty, and the notice then starts at once without a blank line.
    if (!heading.empty()) screen.line(heading);
    screen.lines({
        u"   Το έντυπο αυτό (καθώς και κάθε άλλο που θα δημιουργήσετε)",
        u" θα φυλαχθεί προσωρινά στον σκληρό δίσκο.",
        u"   Τα έντυπα θα σταλούν ΟΛΑ ΜΑΖΙ για εκτύπωση στο printer",
        u" μετά την έξοδό σας από το πρόγραμμα, οπότε θα επιστρέψετε",
        u" σε περιβάλλον Windows",
    });
    screen.setColour(programColour);
}

}  // namespace zu::dues
