#include "core/lib/ui/list_labels.h"

#include "core/lib/base/number_form.h"

namespace zu {

Text ItemNumber(int number) {
    return Picture(u"### ", number);
}

Text KindLabel(StudyKind kind) {
    return ItemNumber(NumberOf(kind)) + Text(studyKindNames[kind]);
}

}  // namespace zu
