#pragma once

#include <cstddef>
#include <optional>

#include "core/lib/study/study_block.h"
#include "platform/file.h"

namespace zu {

/// What a slot holds that the slots of earlier years lack.
struct SlotGeneration {
    /// The sixteenth kind of study.
    bool hasFuelGas = true;
    /// The coverage and the reductions that the IKA rules of 30-4-97 brought.
    bool hasRulesOf1997 = true;
    bool hasDayWages = true;
};

/// One saved study: forty records of 48 bytes.
class StudySlot {
public:
    static constexpr std::size_t size = 40 * 48;

    /// The slot at the start of these bytes. What a cut file lacks reads as zeros.
    explicit StudySlot(BytesView stored);
    explicit StudySlot(StudyBlock study);

    /// What completes a slot that is cut after so many bytes. Figures that are lost become no numbers, so
    /// that the study is still refused and never read with zeros in their place.
    static Bytes fillingAfter(std::size_t storedSize);

    BytesView bytes() const { return bytes_; }
    bool inUse() const;
    SlotGeneration generation() const;

    // What the screens show of a study without reading it, so of a damaged one too.
    Text ownerName() const;
    Text projectTitle() const;
    Text projectAddress() const;
    Text noteLine1() const;
    Text noteLine2() const;

    /// `study` with every field that a slot holds replaced. What an older slot lacks is 0, but for fuel
    /// gas, which is derived. Nothing when the slot is damaged: its figures are cut off or are no numbers.
    std::optional<StudyBlock> readOver(StudyBlock study) const;

    /// Follows the deletion of an engineer, and leaves every other byte alone.
    void renumberEngineers(EngineerNumber deleted);

private:
    Bytes bytes_;
    std::size_t storedSize_ = size;
};

/// How many characters a slot has for a text of the study: what the screens let the user type into it.
int WidthOf(Text StudyBlock::*field);

/// Follows the deletion of an engineer in the study at hand: the same fields as in its slot.
void RenumberEngineers(StudyBlock& study, EngineerNumber deleted);

}  // namespace zu
