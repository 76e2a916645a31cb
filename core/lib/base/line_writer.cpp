#include "core/lib/base/line_writer.h"

#include <algorithm>
#include <functional>

#include "core/lib/base/code_page.h"

namespace zu {

void LineWriter::lines(std::initializer_list<TextView> texts) {
    for (const TextView text : texts) line(text);
}

void LineWriter::emptyLines(int count) {
    for (int written = 0; written < count; ++written) endLine();
}

void LineWriter::writeItem(TextView text) {
    // A text read from a file may hold control characters, which must reach no terminal and no printer.
    Text printable(text);
    std::ranges::replace_if(printable, std::not_fn(IsPrintable), u' ');
    put(printable);
}

void LineWriter::writeItem(NextZone) {
    constexpr int zoneWidth = 14;
    constexpr int lastZone = 71;
    if (column() >= lastZone) return endLine();
    put(Blanks(zoneWidth - (column() - 1) % zoneWidth));
}

}  // namespace zu
