/*
 * Turns a study into the bytes of a slot and back, and renumbers engineers in either form. Each of
 * these is a visitor with one overload for each form of field, and VisitFields hands it the fields
 * with their places. Writing ends with the marks that tell a slot's generation. Reading first
 * takes the generation from those marks, then decodes the figures and texts, gives up if a figure
 * was damaged, and only then lets Interpret adjust old meanings.
 */
#include "core/lib/files/study_slot.h"

#include <cmath>
#include <type_traits>

#include "core/lib/base/number_form.h"
#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/record_fields.h"
#include "core/lib/files/slot_layout.h"
#include "core/lib/study/renumbering.h"
#include "core/lib/study/space_kinds.h"

namespace zu {
namespace {

using namespace slot_layout;

BytesView At(BytesView slot, Place place) {
    return slot.substr(place.offset, place.width);
}

Text TextRecord(BytesView slot, int record) {
    return DecodeText(At(slot, PlaceOf(record)));
}

// The comparison is exact, which whole numbers of this size allow in a single.
bool HasMark(BytesView slot, Mark wanted) {
    return DecodeFloat(At(slot, wanted.place)) == wanted.value;
}

/// A number that picks a row of some table: 0 unless it is whole and from 0 to `last`.
int RowNumber(double value, int last) {
    // The range is checked before the cast, which is undefined for values that an int cannot hold.
    // NaN fails the first comparison, so it gives 0 too, as does 3.5.
    return value >= 0 && value <= last && IsWhole(value) ? static_cast<int>(value) : 0;
}

Text SpecialCaseName(SpecialCase specialCase) {
    return BareNumber(NumberOf(specialCase));
}

// Writes every field in today's form, whatever generation the study was read from. The slot must
// have its full size beforehand.
class Writer {
public:
    explicit Writer(Bytes& slot) : slot_(slot) {}

    void operator()(Place place, Single value) { put(place, EncodeSingle(value)); }
    void operator()(Place place, bool flag) { put(place, EncodeSingle(flag ? 1 : 0)); }
    void operator()(Place place, EngineerNumber number) { put(place, EncodeSingle(number.value())); }
    void operator()(Place place, OutOfSeatClass distance) { put(place, EncodeSingle(NumberOf(distance))); }
    void operator()(Place place, RateTableNumber table) {
        put(place, EncodeSingle(table.secondTable ? 2 : 1));
    }
    void operator()(Place place, Bounded bounded) { put(place, EncodeSingle(bounded.value)); }
    void operator()(Place place, Assignment assignment) {
        put(place, EncodeInteger(static_cast<std::int16_t>(assignment.code())));
    }

    void operator()(Place place, TextView text) {
        put(place, EncodeText(text, static_cast<int>(place.width)));
    }
    void operator()(Place place, InWords words) { (*this)(place, YesNo(words.flag)); }
    void operator()(Place place, BuildingKind kind) { (*this)(place, BuildingKindName(kind)); }
    void operator()(Place place, SpecialCase specialCase) { (*this)(place, SpecialCaseName(specialCase)); }

    // `stored` is passed over: a new slot gets all the marks, so its later fields must all be
    // there.
    template <typename Field>
    void operator()(Place place, Since<Field> since) {
        (*this)(place, since.field);
    }
    // The place keeps the zeros that the slot began with; the constructor puts the marks in
    // afterwards.
    void operator()(Place, NoField) {}

    // The bytes must be exactly as long as the place is wide, or everything behind them would
    // shift.
    void put(Place place, BytesView bytes) { slot_.replace(place.offset, place.width, bytes); }

private:
    Bytes& slot_;
};

// Decodes each field into the study. A figure that is not finite is noted but does not stop the
// walk, so foundDamage must be asked before the study is used.
class Reader {
public:
    explicit Reader(BytesView slot) : slot_(slot) {}

    bool foundDamage() const { return foundDamage_; }

    void operator()(Place place, Single& value) { value = number(place); }
    void operator()(Place place, bool& flag) { flag = number(place) == 1; }
    void operator()(Place place, EngineerNumber& engineer) {
        engineer = EngineerNumber(RowNumber(number(place), EngineerArchive::capacity));
    }
    void operator()(Place place, OutOfSeatClass& distance) {
        distance =
            static_cast<OutOfSeatClass>(RowNumber(number(place), NumberOf(OutOfSeatClass::Beyond150Km)));
    }
    void operator()(Place place, RateTableNumber table) { table.secondTable = number(place) == 2; }
    void operator()(Place place, Bounded bounded) {
        // Decoded without number(), because whatever an older slot left here is no sign of damage.
        // A percentage of 0.5 or NaN becomes 0, while 1 passes and is left to Interpret.
        const double value = DecodeFloat(At(slot_, place));
        bounded.value = value >= 1 && value <= bounded.largest ? value : 0;
    }
    void operator()(Place place, Assignment& assignment) {
        assignment = Assignment::fromCode(DecodeInteger(At(slot_, place)));
    }

    void operator()(Place place, Text& value) { value = text(place); }
    void operator()(Place place, InWords words) {
        words.flag = words.otherwise ? text(place) != YesNo(false) : text(place) == YesNo(true);
    }
    void operator()(Place place, BuildingKind& kind) {
        // A text that matches neither of the other names, such as an empty one, means a new
        // building.
        kind = BuildingKind::New;
        for (const BuildingKind named : {BuildingKind::Addition, BuildingKind::Alterations}) {
            if (text(place) == BuildingKindName(named)) kind = named;
        }
    }
    void operator()(Place place, SpecialCase& specialCase) {
        specialCase = SpecialCase::None;
        for (const SpecialCase named : enumeratorsBetween<SpecialCase::Survey, SpecialCase::Decree267>) {
            if (text(place) == SpecialCaseName(named)) specialCase = named;
        }
    }

    template <typename Field>
    void operator()(Place place, Since<Field> since) {
        // Cleared first, or the value of the study being read over would remain. The place itself
        // is not decoded in an older slot, so its bytes cannot count as damage.
        since.field = {};
        if (since.stored) (*this)(place, since.field);
    }
    void operator()(Place, NoField) {}

private:
    double number(Place place) {
        const float value = DecodeFloat(At(slot_, place));
        if (!std::isfinite(value)) foundDamage_ = true;
        return value;
    }
    Text text(Place place) const { return DecodeText(At(slot_, place)); }

    BytesView slot_;
    bool foundDamage_ = false;
};

// Reads and writes the same bytes. Since a replacement is as long as what it replaces, the
// reader's view stays valid during the walk.
class Renumberer {
public:
    Renumberer(Bytes& slot, EngineerNumber deleted) : reader_(slot), writer_(slot), deleted_(deleted) {}

    void operator()(Place place, NamesAnEngineer auto& field) {
        reader_(place, field);
        // Written only when the number changes, so a field that decodes to 0 from odd bytes is not
        // tidied up by the way.
        if (const auto renumbered = Renumbered(field, deleted_); renumbered != field) {
            writer_(place, renumbered);
        }
    }
    // Takes every other field, also an engineer's number if it were wrapped in a form such as
    // Since.
    void operator()(Place, const auto&) {}

private:
    Reader reader_;
    Writer writer_;
    EngineerNumber deleted_;
};

/// A slot has room for the first 24 characters of a special building's name, two names to a record: the
/// listed name that they begin is the whole of it. One that begins no listed name keeps "..." for the rest.
Text WholeSpecialName(TextView stored) {
    constexpr int kept = recordSize / 2;
    for (const TextView listed : specialBuildingNames) {
        Text name = Left(listed, specialNameLength);
        // The cut at 24 characters may fall just after a space, so the listed name is trimmed
        // before it is compared. Where two names begin alike, the first listed wins.
        if (Trimmed(Left(name, kept)) == stored) return name;
    }
    return Text(stored) + u"...";
}

/// Turns the fields as they were stored into what they mean today.
void Interpret(StudyBlock& study, SlotGeneration generation) {
    // This was once a yes or no, and the municipality's share was 40 %.
    if (study.khMunicipalityPercent == 1) study.khMunicipalityPercent = 40;
    if (study.specialCase != SpecialCase::ChangeOfUse) study.oldUseArchitectFee = 0;
    if (!generation.hasFuelGas) {
        // The walk skipped this record, so the whole row is replaced: the budget comes from the
        // lift's row, and what is not named here takes its default.
        study[StudyKind::FuelGas] = {.kindBudget = study[StudyKind::Lift].kindBudget, .feeCategory = 2};
    }
    for (const SpaceKind kind : specialSpaceKinds) {
        // An unused name stays empty; otherwise it would turn into "...".
        if (Text& name = study.spaceUseNames[kind]; !name.empty()) name = WholeSpecialName(name);
    }
}

}  // namespace

// The stored size is taken before the bytes are filled up with zeros, and relies on `bytes_` being
// declared first. readOver needs it to tell a cut slot from a whole one.
StudySlot::StudySlot(BytesView stored) : bytes_(stored.substr(0, size)), storedSize_(bytes_.size()) {
    bytes_.resize(size);
}

StudySlot::StudySlot(StudyBlock study) : bytes_(size, '\0') {
    Writer write(bytes_);
    VisitFields(write, study);
    for (const auto& [place, value] : {inUseMark, rulesOf1997Mark, fuelGasMark}) write(place, value);
    write.put(dayWagesTagPlace, dayWagesTag);
}

Bytes StudySlot::fillingAfter(std::size_t storedSize) {
    // The first 26 records, 1248 bytes, hold the figures. After a cut at 1000 bytes, 248 bytes of
    // FF follow and then 672 zeros, so the lost texts read as empty.
    Bytes filling(assignmentRecord * recordSize, '\xFF');
    filling.resize(size, '\0');
    return filling.substr(storedSize);
}

bool StudySlot::inUse() const {
    // The mark lies in bytes 708 to 711. It is rounded first, so a value just beside 9999 counts
    // as well, unlike the marks of the generation.
    return RoundToUnit(DecodeFloat(At(bytes_, inUseMark.place))) == inUseMark.value;
}

SlotGeneration StudySlot::generation() const {
    return {.hasFuelGas = HasMark(bytes_, fuelGasMark),
            .hasRulesOf1997 = HasMark(bytes_, rulesOf1997Mark),
            .hasDayWages = At(bytes_, dayWagesTagPlace) == dayWagesTag};
}

Text StudySlot::ownerName() const {
    return TextRecord(bytes_, ownerNameRecord);
}

Text StudySlot::projectTitle() const {
    return TextRecord(bytes_, projectTitleRecord);
}

Text StudySlot::projectAddress() const {
    return TextRecord(bytes_, projectAddressRecord);
}

Text StudySlot::noteLine1() const {
    return TextRecord(bytes_, noteLine1Record);
}

Text StudySlot::noteLine2() const {
    return TextRecord(bytes_, noteLine2Record);
}

std::optional<StudyBlock> StudySlot::readOver(StudyBlock study) const {
    // Below 1248 bytes some figures are missing and would pass for zeros. A cut further on costs
    // only texts, and the study is still read.
    if (storedSize_ < assignmentRecord * recordSize) return std::nullopt;
    Reader read(bytes_);
    VisitFields(read, study, generation());
    if (read.foundDamage()) return std::nullopt;
    Interpret(study, generation());
    return study;
}

void StudySlot::renumberEngineers(EngineerNumber deleted) {
    // The walk needs a study to point into; its values are scratch, and the result goes straight
    // into the bytes.
    StudyBlock fields;
    VisitFields(Renumberer(bytes_, deleted), fields);
}

int WidthOf(Text StudyBlock::*field) {
    StudyBlock study;
    std::size_t width = 0;
    const auto find = [&]<typename Field>(Place place, Field&& visited) {
        if constexpr (std::same_as<std::remove_cvref_t<Field>, Text>) {
            // The field is recognised by its address in this empty study. A text alone in its
            // record gives 48 and one of three gives 16; a text that no slot holds gives 0.
            if (&visited == &(study.*field)) width = place.width;
        }
    };
    VisitFields(find, study);
    return static_cast<int>(width);
}

void RenumberEngineers(StudyBlock& study, EngineerNumber deleted) {
    // Works on the study's own fields, without any bytes. A second run for the same deletion would
    // move the numbers again.
    const auto renumber = [deleted]<typename Field>(Place, Field&& field) {
        if constexpr (NamesAnEngineer<std::remove_cvref_t<Field>>) field = Renumbered(field, deleted);
    };
    VisitFields(renumber, study);
}

}  // namespace zu
