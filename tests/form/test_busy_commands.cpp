// SPDX-License-Identifier: GPL-3.0-or-later
// While a scan yields to the event loop, the player's commands are dropped before they change
// anything: no control moves, no dialog opens, no byte is written.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::SaveBuilder;
using test::TempFile;

// Everything a control shows, as one line per control (the progress bar moves with the scan).
std::vector<std::string> snapshot(const MainWindow& w) {
    // Lines follow the order of the window's controls, so two snapshots compare equal only if each
    // control shows the same state at the same place.
    std::vector<std::string> lines;
    for (const Control* c : w.controls()) {
        std::string line =
            c->objectName() + (c->enabled() ? " on" : " off") + (c->visible() ? " shown" : " hidden");
        if (const auto* box = dynamic_cast<const TextBox*>(c)) {
            line += " text=" + box->text();
        } else if (const auto* label = dynamic_cast<const Label*>(c)) {
            line += " caption=" + label->caption();
        } else if (const auto* list = dynamic_cast<const ComboBox*>(c)) {
            // Both the selection and the number of entries are kept, such as "index=-1/9" for
            // nothing selected among nine, so a list that was refilled to another length shows up
            // too.
            line += " index=" + std::to_string(list->listIndex()) + "/" + std::to_string(list->count());
        } else if (const auto* check = dynamic_cast<const CheckBox*>(c)) {
            line += " value=" + std::to_string(check->value());
        } else if (const auto* option = dynamic_cast<const OptionButton*>(c)) {
            line += option->value() ? " selected" : " clear";
        } else if (const auto* image = dynamic_cast<const ImageBox*>(c)) {
            line += " picture=" + std::to_string(image->listPicture()) + image->filePath();
        } else if (dynamic_cast<const ProgressBar*>(c) != nullptr) {
            // Skips the push below as well, so the bar's enabled and visible states are left out
            // along with its progress.
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(BusyCommands, AreDroppedBeforeTheyChangeAnything) {
    // The window is a parameter because each case runs against a new one, built inside the loop.
    struct Case {
        const char* label;
        std::function<void(MainWindow&)> fire;
    };
    const Case cases[] = {
        {"open", [](MainWindow& w) { w.openButton.click(); }},
        {"a save given from outside", [](MainWindow& w) { w.openGivenSave("/saves/elsewhere.sav"); }},
        {"Tavrin list", [](MainWindow& w) { w.generalList.pick(3); }},
        {"other clans' list", [](MainWindow& w) { w.rivalList.pick(0); }},
        {"clan button", [](MainWindow& w) { w.clanButtons(4).click(); }},
        {"other", [](MainWindow& w) { w.otherClansCheck.click(); }},
        {"captain", [](MainWindow& w) { w.captainButtons(0).click(); }},
        {"search", [](MainWindow& w) { w.searchButton.click(); }},
        {"castle", [](MainWindow& w) { w.castleList.pick(3); }},
        {"apply", [](MainWindow& w) { w.applyButton.click(); }},
        {"top preset of a row", [](MainWindow& w) { w.topButtons(0).click(); }},
        {"top build", [](MainWindow& w) { w.topBuildButton.click(); }},
        {"top base", [](MainWindow& w) { w.topBaseButton.click(); }},
    };
    SaveBuilder builder;
    // A long stretch before the castles, so that the castle lookup yields on its way.
    builder.beforeCastles = std::string(200000, 'q');
    // Gives the general a captain, because the captain case needs a button that is on before the
    // scan starts.
    builder.general(125).captainKeys = {25, 0, 0, 0, 0, 0};
    builder.general(125).captainCount = 1;
    TempFile file;
    builder.writeTo(file.path());
    // Read once for all cases: they share the file, and none of them may alter it.
    const std::vector<std::uint8_t> saved = file.read();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakePlatform platform;
        MainWindow w{platform};
        w.load();
        platform.dialogAnswers.emplace_back(file.path());
        w.openButton.click();
        w.generalList.pick(1);  // a general shown: apply, captains and search are on
        w.searchBox.setText("Uesugi Kenshin");
        // Leaves an edit waiting, so an apply that slipped through would have something to write
        // and the byte comparison at the end would catch it.
        w.menBox.setText("2500");
        ASSERT_TRUE(w.applyButton.enabled() && w.captainButtons(0).enabled());
        // The first answer was used up by the open above. This one waits for the open case, so a
        // dialog that wrongly appeared would be given a different path.
        platform.dialogAnswers.emplace_back(file.path() + ".other");

        int fired = 0;
        // Runs the command on the first yield only. The counter goes from 0 to 1 before the
        // command fires, so a yield caused by the command itself returns here instead of firing it
        // again.
        platform.onYield = [&] {
            if (fired++ > 0) {
                return;
            }
            // Taken inside the yield, because the castle pick has already moved its own list by
            // then; only what the command changes may count.
            const std::vector<std::string> before = snapshot(w);
            c.fire(w);
            EXPECT_EQ(snapshot(w), before);
        };
        w.castleList.pick(16);  // "Kyoto": its lookup scans past the long stretch
        // The callback holds references to locals of this iteration, so it is removed once the
        // lookup is over.
        platform.onYield = nullptr;

        // Without a yield the command would never have fired, and the checks below would pass
        // without testing anything.
        ASSERT_GT(fired, 0) << "the lookup never yielded";
        // The interrupted lookup still ends on its own castle, even in the case that picks entry 3
        // meanwhile.
        EXPECT_EQ(w.castleList.text(), "Kyoto");
        // The one recorded dialog is the open from the preparation.
        EXPECT_EQ(platform.dialogFilters.size(), 1u) << "no second dialog";
        EXPECT_TRUE(platform.messages.empty()) << platform.lastMessage().text;
        EXPECT_EQ(file.read(), saved);
    }
}

}  // namespace
}  // namespace tv::ui
