#include "core/lib/files/print_files.h"

#include <map>

#include "core/lib/base/number_form.h"
#include "core/lib/base/numbered_table.h"
#include "platform/file.h"

namespace zu {
namespace {

constexpr auto allPrintouts = enumeratorsBetween<Printout::FeeSheet, Printout::CostForms>;

using Printouts = std::map<Printout, Bytes>;

Path PathOf(const Folder& folder, Printout printout) {
    return folder.locate(PrintFileName(printout));
}

/// Every printout ends its last page itself, so the next one begins on a page of its own.
Bytes Joined(const Printouts& printouts) {
    Bytes joined;
    for (const auto& [printout, content] : printouts) joined += content;
    return joined;
}

/// All or none: a second join from half of the files would lose the sheets of the other half.
void RemoveAll(const Folder& folder, const Printouts& printouts) {
    try {
        for (const auto& [printout, content] : printouts) RemoveFile(PathOf(folder, printout));
    } catch (const FileError&) {
        for (const auto& [printout, content] : printouts) {
            const Path path = PathOf(folder, printout);
            if (!FileExists(path)) ReplaceFile(path, content, Durability::Cached);
        }
        throw;
    }
}

Printouts ReadPrintFiles(const Folder& folder) {
    Printouts printouts;
    for (const Printout printout : allPrintouts) {
        const Path path = PathOf(folder, printout);
        if (FileExists(path)) printouts[printout] = InputFile(path).readAll();
    }
    return printouts;
}

/// The joined file takes its place whole, and only then do the print files go.
void Join(const Folder& folder, const Printouts& printouts) {
    ReplaceFile(folder.locate(joinedPrintFileName), Joined(printouts), Durability::OnDisk);
    RemoveAll(folder, printouts);
}

}  // namespace

Text PrintFileName(Printout printout) {
    return u"KM" + BareNumber(NumberOf(printout));
}

void ClearPrintFiles(const Folder& folder) {
    for (const Printout printout : allPrintouts) RemoveFile(PathOf(folder, printout));
    RemoveFile(folder.locate(joinedPrintFileName));
}

void JoinPrintFiles(const Folder& folder) {
    Join(folder, ReadPrintFiles(folder));
}

void FinishJoiningPrintFiles(const Folder& folder) {
    const Printouts printouts = ReadPrintFiles(folder);
    if (printouts.empty()) return;
    if (FileExists(folder.locate(joinedPrintFileName))) {
        RemoveAll(folder, printouts);
    } else {
        Join(folder, printouts);
    }
}

}  // namespace zu
