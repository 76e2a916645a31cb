/*
 * Keeps settings as numbered four-byte records, where record n starts at byte 4(n - 1). Reading
 * takes the known records into a Settings, which decodes a value only when asked for it; the Load
 * functions then copy the values into a study, each wider one calling the narrower one first.
 * Writing collects encoded records by number and lays them over the file's present content in one
 * update, so records not named keep their bytes.
 */
#include "core/lib/files/settings_file.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/lib/files/record_fields.h"
#include "core/lib/study/fees.h"

namespace zu {
namespace {

constexpr std::size_t recordSize = 4;
// ExportPageLines has the highest record number, 125, so this is 500 bytes. A setting added after
// it must take its place here, or its record is neither read nor kept in a Settings.
constexpr std::size_t knownSize = recordSize * NumberOf(Setting::ExportPageLines);

std::size_t OffsetOf(int record) {
    return recordSize * static_cast<std::size_t>(record - 1);
}

// The estimates of a group lie in consecutive records, counted from sub-work 1, and the next group
// follows directly.
int EstimateRecord(AnalysisGroup group, int subwork) {
    return SubworkShares::size() * NumberOf(group) + subwork;
}

void WriteRecords(const Path& path, const std::map<int, Bytes>& records) {
    FileUpdate update(path);
    const Bytes old = update.old().read(0, knownSize);
    Bytes content = old;
    for (const auto& [record, bytes] : records) {
        // A short file grows to the end of this record, with zeros in any gap: writing record 5
        // into 10 bytes makes 20, and bytes 16 to 19 are replaced. The new bytes must be exactly
        // four, or every later record would shift.
        content.resize(std::max(content.size(), OffsetOf(record + 1)), '\0');
        content.replace(OffsetOf(record), recordSize, bytes);
    }
    // The front end keeps the same run mode before every start, which a full disk must not stop.
    if (content == old) return;
    update.write(content);
    update.keep(knownSize);
    update.commit();
}

}  // namespace

Settings::Settings(Bytes records) : records_(std::move(records)) {
    // An incomplete last record is dropped before the zeros are added: 10 bytes become 8, then
    // 500. Otherwise record 3 would mix two stored bytes with two zeros and read as a number
    // nobody wrote.
    records_.resize(records_.size() - records_.size() % recordSize);
    records_.resize(knownSize, '\0');
}

Single Settings::operator[](Setting setting) const {
    const float value = DecodeFloat(BytesView(records_).substr(OffsetOf(NumberOf(setting))));
    return std::isfinite(value) ? value : 0;
}

SubworkShares Settings::subworkEstimates(AnalysisGroup group) const {
    SubworkShares estimates;
    for (int subwork = 1; subwork <= estimates.size(); ++subwork) {
        estimates[subwork] =
            DecodeInteger(BytesView(records_).substr(OffsetOf(EstimateRecord(group, subwork))));
    }
    return estimates;
}

Settings SettingsFile::read() const {
    return Settings(InputFile::openOrCreate(folder_.locate(settingsFileName)).read(0, knownSize));
}

void SettingsFile::write(const std::vector<SettingValue>& values) const {
    std::map<int, Bytes> records;
    for (const auto& [setting, value] : values) records[NumberOf(setting)] = EncodeSingle(value);
    WriteRecords(folder_.locate(settingsFileName), records);
}

void SettingsFile::writeSubworkEstimates(AnalysisGroup group, const SubworkShares& estimates) const {
    std::map<int, Bytes> records;
    for (int subwork = 1; subwork <= estimates.size(); ++subwork) {
        // The integer takes two bytes; the two blanks fill the record to four, and reading ignores
        // them.
        records[EstimateRecord(group, subwork)] = EncodeInteger(estimates[subwork]) + "  ";
    }
    WriteRecords(folder_.locate(settingsFileName), records);
}

void LoadInsuranceRates(StudyBlock& study, const Settings& settings) {
    study.meanDayWage = settings[Setting::MeanDayWage];
    study.class8DayWage = settings[Setting::Class8DayWage];
    study.ikaPercent = settings[Setting::IkaPercent];
    study.giftStampPercent = settings[Setting::GiftStampPercent];
    study.advancePercent = settings[Setting::AdvancePercent];
    study.wholeStampAdvance = settings[Setting::WholeStampAdvance] == 1;
}

void LoadIkaCoefficients(StudyBlock& study, const Settings& settings) {
    LoadInsuranceRates(study, settings);
    study.regionalPrice = settings[Setting::RegionalPrice];
    study.regionalPriceDivisor = settings[Setting::RegionalPriceDivisor];
    study.meanZonePrice = settings[Setting::MeanZonePrice];
    SetLambda(study, settings[Setting::Lambda]);
}

void LoadAllSettings(StudyBlock& study, const Settings& settings) {
    LoadIkaCoefficients(study, settings);
    study.colourScreen = settings[Setting::ColourScreen] == 1;
    study.startingPrice = settings[Setting::StartingPrice];
    study.minimumStampDuty = settings[Setting::MinimumStampDuty];
}

void SaveIkaValue(const SettingsFile& file, Setting setting, Single value) {
    file.write({{setting, value}});
}

}  // namespace zu
