#pragma once

#include "core/menu/menu.h"
#include "tests/support/office_test.h"

namespace zu::menu {

/// The central menu on a study with ETA = 100 and λ = 1, both kept.
class MenuTest : public OfficeTest {
protected:
    MenuTest() {
        office.settings.write(
            {{Setting::StartingPrice, 100}, {Setting::Lambda, 1}, {Setting::IkaPercent, 16.5}});
        LoadAllSettings(study, office.settings.read());
    }

    /// Types these answers, which must end back on the central menu.
    void answer(const Answers& answers) {
        EXPECT_EQ(play(MenuMain, answers), std::nullopt);
        EXPECT_THAT(row(1), testing::HasSubstr("Κ Ε Ν Τ Ρ Ι Κ Ο")) << screen();
    }

    void giveFees() {
        for (StudyKindRow& kind : study.studyKindTable) kind.studyFee = kind.supervisionFee = 100;
        study.programmingStudyFee = 50;
    }

    /// The numbers of the kinds that have a fee.
    std::vector<int> kindsWithFee() const {
        std::vector<int> numbers;
        for (const StudyKind kind : allStudyKinds) {
            if (study[kind].hasFee()) numbers.push_back(NumberOf(kind));
        }
        return numbers;
    }
};

}  // namespace zu::menu
