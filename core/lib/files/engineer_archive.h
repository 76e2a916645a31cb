#pragma once

#include <vector>

#include "core/lib/base/text.h"
#include "core/lib/study/assignment.h"
#include "platform/folder.h"

namespace zu {

inline constexpr TextView engineerFileName = u"ST-MHX";

/// The particulars of one engineer, without the blanks that pad them in the file.
struct EngineerRecord {
    Text surname;
    Text firstName;
    Text fatherName;
    Text speciality;
    Text officeAddress;
    Text homeAddress;
    Text officePhone;
    Text homePhone;
    Text teeNumber;
    Text planningOfficeNumber;
    Text taxOffice;
    Text taxRegistrationNumber;
    Text taxOfficeCode;
    Text postcode;
    Text birthPlace;
    Text birthYear;
    Text idCardNumber;
    Text idCardDate;
    Text issuingAuthority;

    Text name() const { return surname + u" " + firstName; }
    bool operator==(const EngineerRecord&) const = default;
};

using EngineerField = Text EngineerRecord::*;

/// How many characters the file has for a field.
int WidthOf(EngineerField field);
/// A field with its padding, as lists and some forms show it.
Text WholeField(const EngineerRecord& engineer, EngineerField field);

/// "ST-MHX": the engineers of the office, numbered from 1 without gaps. Each change is written at once,
/// wholly or not at all, and leaves the bytes of the other engineers as they were.
class EngineerArchive {
public:
    static constexpr int capacity = 99;

    /// Reads the file; a missing one is created empty.
    explicit EngineerArchive(const Folder& folder);

    int count() const { return static_cast<int>(engineers_.size()); }
    EngineerNumber last() const { return EngineerNumber(count()); }
    bool exists(EngineerNumber number) const { return number >= firstEngineer && number <= last(); }
    /// All blank for a number that names no engineer.
    const EngineerRecord& operator[](EngineerNumber number) const;

    /// Takes the first free number, and returns it. Texts are cut to their fields.
    EngineerNumber add(const EngineerRecord& engineer);
    void change(EngineerNumber number, EngineerField field, TextView text);
    /// The engineers after this one move down by one number.
    void remove(EngineerNumber number);

private:
    template <typename Edit>
    void rewrite(Edit edit);

    Path path_;
    std::vector<EngineerRecord> engineers_;
};

}  // namespace zu
