#include "permit/forms/forms.h"

namespace zu::forms {

Program FormsMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::forms
