// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the companion take a field's values from the one field table: at each end of a
// field's range both accept or both refuse, and a refusal carries the same message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/message.h"
#include "engine/record_layout.h"
#include "engine/stage.h"
#include "engine/value_text.h"
#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/fake_platform.h"

namespace tv::test {
namespace {

using ::testing::HasSubstr;

const std::string kGeneral = "Tavrin Sadaharu";  // the Tavrin list's entry 1

// What one side made of a value: nullopt when it was taken, else what it said.
using Verdict = std::optional<std::string>;

// Types the value into one box of a freshly read general and applies.
Verdict windowVerdict(const std::function<ui::TextBox&(ui::MainWindow&)>& box, const std::string& value) {
    // A new file, platform and window for each value, so a value taken or refused earlier cannot
    // influence the next one.
    TempFile file;
    SaveBuilder().writeTo(file.path());
    FakePlatform platform;
    ui::MainWindow w{platform};
    w.load();
    // The answer must be queued before the click, since the open button asks for the path while it
    // is being handled.
    platform.dialogAnswers.emplace_back(file.path());
    w.openButton.click();
    w.generalList.pick(1);
    EXPECT_TRUE(w.applyButton.enabled()) << "the general was not read";
    box(w).setText(value);
    w.applyButton.click();
    const std::string& shown = platform.lastMessage().text;
    // Either message means the value was taken. Any other text counts as a refusal and is
    // returned, so the caller can compare its wording.
    const bool taken = shown == english(MessageId::Applied) || shown == english(MessageId::AppliedWithStage);
    return taken ? Verdict{} : Verdict{shown};
}

Verdict cliVerdict(const std::vector<std::string>& assignment) {
    TempFile file;
    SaveBuilder().writeTo(file.path());
    // The dry run still checks the value but writes nothing. Status 0 is read as taken and 2 as
    // refused, and any other status fails the test, as it would come from something other than the
    // value.
    std::vector<std::string> args{"set", file.path(), "--general", kGeneral, "--dry-run"};
    args.insert(args.end(), assignment.begin(), assignment.end());
    const CliRun run = runCli(args);
    EXPECT_TRUE(run.code == 0 || run.code == 2) << run.err;
    return run.code == 0 ? Verdict{} : Verdict{run.err};
}

// Below, at and above each end of the range.
std::vector<int> edgesOf(int minimum, int maximum) {
    // For a range of 1 to 100 this gives 0, 1, 100 and 101, so the outer two must be refused and
    // the inner two taken.
    return {minimum - 1, minimum, maximum, maximum + 1};
}
bool inRange(int value, int minimum, int maximum) {
    return value >= minimum && value <= maximum;
}

struct TypedField {
    std::string label;
    std::string message;  // the window's refusal
    int minimum;
    int maximum;
    // A function rather than a reference, because each verdict opens a window of its own and has
    // to find the box in that one.
    std::function<ui::TextBox&(ui::MainWindow&)> box;
    std::function<std::vector<std::string>(const std::string&)> cliArgs;
};

std::vector<TypedField> typedFields() {
    std::vector<TypedField> fields;
    FakePlatform platform;
    ui::MainWindow probe{platform};
    for (const FieldEntry& field : fieldTable()) {
        // Fields without a text box are picked from a list or not shown in the window, and are
        // left out here. The probe window answers this one question and is gone when the function
        // returns.
        if (probe.boxFor(field.id) == nullptr) {
            continue;
        }
        const std::string name(field.name);
        // The lambdas keep the field's id and a copy of its name. Keeping the probe's box pointer
        // instead would leave it dangling.
        fields.push_back({name, english(fieldValueMessage(field)), field.minimum, field.maximum,
                          [id = field.id](ui::MainWindow& w) -> ui::TextBox& { return *w.boxFor(id); },
                          [name](const std::string& v) { return std::vector<std::string>{name + "=" + v}; }});
    }
    // The game time has no entry in the field table, so the loop does not find it. It has its own
    // box, limits and --time option.
    fields.push_back(
        {"game time", english(wholeNumberMessage(kGameTimeCaption, kGameTimeMinimum, kGameTimeMaximum)),
         kGameTimeMinimum, kGameTimeMaximum, [](ui::MainWindow& w) -> ui::TextBox& { return w.timeBox; },
         [](const std::string& v) {
             return std::vector<std::string>{"--time", v};
         }});
    return fields;
}

TEST(FieldRanges, WindowAndCompanionTakeAndRefuseTheSameTypedValues) {
    const std::vector<TypedField> fields = typedFields();
    ASSERT_FALSE(fields.empty());
    for (const TypedField& field : fields) {
        for (const int value : edgesOf(field.minimum, field.maximum)) {
            const std::string text = std::to_string(value);
            SCOPED_TRACE(field.label + " = " + text);
            const Verdict window = windowVerdict(field.box, text);
            const Verdict cli = cliVerdict(field.cliArgs(text));
            if (inRange(value, field.minimum, field.maximum)) {
                EXPECT_EQ(window, std::nullopt);
                EXPECT_EQ(cli, std::nullopt);
            } else {
                // Both must hold a message before they are dereferenced below. The window's text
                // has to match exactly, while the companion may put words around the same message.
                ASSERT_TRUE(window && cli);
                EXPECT_EQ(*window, field.message);
                EXPECT_THAT(*cli, HasSubstr(field.message));
            }
        }
    }
}

// A field picked from a list offers one entry per value the companion takes, value 0 first.
TEST(FieldRanges, PickedFieldsOfferWhatTheCompanionTakes) {
    FakePlatform platform;
    ui::MainWindow w{platform};
    w.load();
    struct Picked {
        FieldId id;
        std::vector<std::string> entries;  // the window's, without the empty entry
    };
    std::vector<std::string> lifeStates;
    for (const auto& [i, button] : w.lifeButtons.members()) {
        lifeStates.push_back(button->caption());
    }
    std::vector<std::string> armyTypes = w.armyTypeList.items();
    // The last entry of the list is the empty one, which stands for no value. Without removing it
    // the count below would be one too high.
    armyTypes.pop_back();
    for (const Picked& picked : {Picked{FieldId::ArmyType, armyTypes}, Picked{FieldId::Alive, lifeStates}}) {
        const FieldEntry& field = fieldEntry(picked.id);
        SCOPED_TRACE(std::string(field.name));
        EXPECT_EQ(field.minimum, 0);
        // Values start at 0, so a largest value of 3 would need 4 entries. The window is checked
        // by this count alone, since a value outside the list cannot be picked.
        EXPECT_EQ(field.maximum + 1, static_cast<int>(picked.entries.size()));
        for (const int value : edgesOf(field.minimum, field.maximum)) {
            const Verdict cli = cliVerdict({std::string(field.name) + "=" + std::to_string(value)});
            if (inRange(value, field.minimum, field.maximum)) {
                EXPECT_EQ(cli, std::nullopt) << value;
            } else {
                ASSERT_TRUE(cli) << value;
                EXPECT_THAT(*cli, HasSubstr(english(fieldValueMessage(field))));
            }
        }
    }
    std::vector<std::string> stages = w.stageList.items();
    // Drops the empty entry here too, before the stages are counted.
    stages.pop_back();
    EXPECT_EQ(static_cast<int>(stages.size()), kStageCount);
}

}  // namespace
}  // namespace tv::test
