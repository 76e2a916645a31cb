#pragma once

#include <utility>
#include <vector>

#include "core/lib/study/study_block.h"
#include "platform/file.h"
#include "platform/folder.h"

namespace zu {

inline constexpr TextView settingsFileName = u"IKA";

/// The records of the settings file that hold a single, by record number.
enum class Setting {
    MeanDayWage = 1,
    Class8DayWage,
    IkaPercent,
    GiftStampPercent,
    AdvancePercent,
    WholeStampAdvance,
    RegionalPrice,
    /// No screen writes this one: it comes with the file.
    RegionalPriceDivisor,
    MeanZonePrice,
    Lambda,
    /// The starting costs per m² of the eight building categories follow one another.
    FirstStartingCost = 11,
    /// The front end writes RunMode::Desk here before it starts the suite, as other installations that share
    /// the office's files expect. The suite takes its run mode from its command line instead.
    RunMode = 19,
    ColourScreen,
    // Records 21 to 120 are the sub-work estimates.
    ShowHelpNotes = 121,
    PaperSize,
    StartingPrice,
    MinimumStampDuty,
    ExportPageLines,
};

/// The settings as they were at one moment. What the file lacks, or holds as no number, reads as 0.
class Settings {
public:
    explicit Settings(Bytes records = {});

    Single operator[](Setting setting) const;
    SubworkShares subworkEstimates(AnalysisGroup group) const;

private:
    Bytes records_;
};

struct SettingValue {
    Setting setting;
    Single value;
};

/// "IKA": the values that hold for every new study, in records of four bytes. The suite and the front end
/// may both have it in hand; a write changes its own records, all of them or none.
class SettingsFile {
public:
    explicit SettingsFile(Folder folder) : folder_(std::move(folder)) {}

    /// A missing file is created empty.
    Settings read() const;

    void write(const std::vector<SettingValue>& values) const;
    void writeSubworkEstimates(AnalysisGroup group, const SubworkShares& estimates) const;

private:
    Folder folder_;
};

/// Copies the two day-wages, the three percents and the rounding of the advance into the study.
void LoadInsuranceRates(StudyBlock& study, const Settings& settings);
/// As LoadInsuranceRates, and TA, C, μTZ and λ too.
void LoadIkaCoefficients(StudyBlock& study, const Settings& settings);
/// Every setting that a study has a field for, but the run mode.
void LoadAllSettings(StudyBlock& study, const Settings& settings);

void SaveIkaValue(const SettingsFile& file, Setting setting, Single value);

}  // namespace zu
