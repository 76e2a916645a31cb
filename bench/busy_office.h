#pragma once

#include "core/lib/office/office.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_terminal.h"

namespace zu {

/// An office with its settings kept, three engineers, and a full study that is open and saved.
class BusyOffice {
public:
    BusyOffice();

    const ScratchFolder& folder() const { return folder_; }

    /// Fills the archive with copies of the saved study.
    void fillArchive(int studies) const;
    /// Types the answers at the central menu. Throws unless they all are taken and lead back to it.
    void work(const Answers& answers);

private:
    ScratchFolder folder_;
    ScriptedTerminal terminal_;
    Office office_{terminal_, Folder(folder_.path())};
};

}  // namespace zu
