/*
 * Keeps the engineers in a file of fixed places, 400 bytes to each, and a decoded copy of them in
 * memory. The constructor fills that copy from the file, and lookups read the copy alone. Each
 * change goes through rewrite, which edits the raw bytes, commits them and then decodes the copy
 * anew. An engineer counts only while the in-use mark stands in his place and in those before it.
 */
#include "core/lib/files/engineer_archive.h"

#include <algorithm>

#include "core/lib/files/record_fields.h"
#include "platform/file.h"

namespace zu {
namespace {

constexpr std::size_t recordSize = 40;
constexpr std::size_t engineerSize = 10 * recordSize;
/// The tenth record of an engineer is never read, and stays where it is when engineers move.
constexpr std::size_t usedSize = 9 * recordSize;
constexpr std::size_t fullSize = EngineerArchive::capacity * engineerSize;

/// A field's record (1 to 10), its first byte there (1 to 40) and its width.
struct Place {
    std::size_t record;
    std::size_t firstByte;
    int width;
};

struct FieldPlace {
    EngineerField field;
    Place place;
};

// Reading, adding and changing all go by this table. Each field of EngineerRecord needs its entry,
// as PlaceOf uses what it finds without checking that it found anything.
constexpr FieldPlace layout[] = {
    {&EngineerRecord::surname, {1, 1, 20}},       {&EngineerRecord::firstName, {1, 21, 20}},
    {&EngineerRecord::fatherName, {2, 1, 20}},    {&EngineerRecord::speciality, {2, 21, 20}},
    {&EngineerRecord::officeAddress, {3, 1, 40}}, {&EngineerRecord::homeAddress, {4, 1, 40}},
    {&EngineerRecord::officePhone, {5, 1, 10}},   {&EngineerRecord::homePhone, {5, 11, 10}},
    {&EngineerRecord::teeNumber, {5, 21, 10}},    {&EngineerRecord::planningOfficeNumber, {5, 31, 10}},
    {&EngineerRecord::taxOffice, {6, 1, 10}},     {&EngineerRecord::taxRegistrationNumber, {6, 21, 10}},
    {&EngineerRecord::postcode, {6, 31, 10}},     {&EngineerRecord::birthPlace, {7, 1, 10}},
    {&EngineerRecord::birthYear, {7, 11, 10}},    {&EngineerRecord::idCardNumber, {7, 21, 10}},
    {&EngineerRecord::idCardDate, {7, 31, 10}},   {&EngineerRecord::issuingAuthority, {8, 1, 40}},
    {&EngineerRecord::taxOfficeCode, {9, 1, 10}},
};
// Shares record 6 with three fields of the layout, between the bytes of taxOffice and
// taxRegistrationNumber, so no field may be placed over it.
constexpr Place inUseMarkPlace = {6, 11, 10};
constexpr TextView inUseMark = u"9999";

Place PlaceOf(EngineerField field) {
    return std::ranges::find(layout, field, &FieldPlace::field)->place;
}

// From 1-based places to a 0-based offset: the mark of engineer 2, at {6, 11}, lies at 400 + 200 +
// 10 = 610.
std::size_t OffsetOf(EngineerNumber number, Place place = {1, 1}) {
    return engineerSize * static_cast<std::size_t>(number.value() - 1) + recordSize * (place.record - 1) +
           place.firstByte - 1;
}

/// What lies beyond the end of the file reads as blanks.
Text Get(BytesView content, EngineerNumber number, Place place) {
    // An offset past the end would make substr throw; held to the size, it gives an empty piece.
    const std::size_t offset = std::min(OffsetOf(number, place), content.size());
    return DecodeText(content.substr(offset, static_cast<std::size_t>(place.width)));
}

void Put(Bytes& content, std::size_t offset, BytesView bytes) {
    content.resize(std::max(content.size(), offset + bytes.size()), ' ');
    content.replace(offset, bytes.size(), bytes);
}

void Put(Bytes& content, EngineerNumber number, Place place, TextView text) {
    Put(content, OffsetOf(number, place), EncodeText(text, place.width));
}

std::vector<EngineerRecord> EngineersIn(BytesView content) {
    std::vector<EngineerRecord> engineers;
    // The first place without the mark ends the list, so a gap would hide the engineers after it.
    for (EngineerNumber number = firstEngineer; Get(content, number, inUseMarkPlace) == inUseMark; ++number) {
        EngineerRecord& engineer = engineers.emplace_back();
        for (const auto& [field, place] : layout) engineer.*field = Get(content, number, place);
    }
    return engineers;
}

}  // namespace

int WidthOf(EngineerField field) {
    return PlaceOf(field).width;
}

Text WholeField(const EngineerRecord& engineer, EngineerField field) {
    return Padded(engineer.*field, WidthOf(field));
}

// The path must be set first, as the reading of the engineers uses it; the order of the members
// sees to that.
EngineerArchive::EngineerArchive(const Folder& folder)
    : path_(folder.locate(engineerFileName)),
      engineers_(EngineersIn(InputFile::openOrCreate(path_).read(0, fullSize))) {}

const EngineerRecord& EngineerArchive::operator[](EngineerNumber number) const {
    static const EngineerRecord blank;
    return exists(number) ? engineers_[static_cast<std::size_t>(number.value() - 1)] : blank;
}

template <typename Edit>
void EngineerArchive::rewrite(Edit edit) {
    FileUpdate update(path_);
    // The edit starts from the bytes of the file, not from the decoded copy, so that bytes outside
    // the layout survive.
    Bytes content = update.old().read(0, fullSize);
    edit(content);
    update.write(content);
    update.keep(fullSize);
    update.commit();
    // Comes after the commit, so a failure before it leaves the copy as it was. References handed
    // out by operator[] for existing engineers end here.
    engineers_ = EngineersIn(content);
}

EngineerNumber EngineerArchive::add(const EngineerRecord& engineer) {
    const EngineerNumber number(count() + 1);
    rewrite([&](Bytes& content) {
        // Blanks all ten records first, so that nothing left over in the place shows through.
        Put(content, OffsetOf(number), Bytes(engineerSize, ' '));
        Put(content, number, inUseMarkPlace, inUseMark);
        for (const auto& [field, place] : layout) Put(content, number, place, engineer.*field);
    });
    return number;
}

void EngineerArchive::change(EngineerNumber number, EngineerField field, TextView text) {
    rewrite([&](Bytes& content) { Put(content, number, PlaceOf(field), text); });
}

// The number must exist: the last place is blanked whatever number is given.
void EngineerArchive::remove(EngineerNumber number) {
    rewrite([&](Bytes& content) {
        // In a file that ends early, the last engineer's piece would come out short and leave old
        // bytes in the place it moves to.
        content.resize(std::max(content.size(), OffsetOf(last()) + usedSize), ' ');
        // Goes upwards so that each place is copied before it is overwritten: removing 1 of 3
        // moves 2 to 1, then 3 to 2.
        for (int later = number.value() + 1; later <= count(); ++later) {
            Put(content, OffsetOf(EngineerNumber(later - 1)),
                content.substr(OffsetOf(EngineerNumber(later)), usedSize));
        }
        // Clears the mark as well; otherwise the last engineer would be listed twice, or stay when
        // he is the one removed.
        Put(content, OffsetOf(last()), Bytes(usedSize, ' '));
    });
}

}  // namespace zu
