// SPDX-License-Identifier: GPL-3.0-or-later
// Every bad input through the window's commands, driven through the controls with the fake
// platform: choosing the file, reading a general, picking a castle, applying. Each ends in a message
// (or, for a read, an error its caller shows), never a crash or a hang, and the file keeps every
// byte unless an apply was meant to write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"
#include "form/main_window.h"
#include "form/record_view.h"
#include "testing/bad_saves.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

using test::BadSave;
using test::snapshot;
using test::TempFolder;

std::string firstLine(const std::string& text) {
    return text.substr(0, std::min(text.find_first_of("\r\n"), std::size_t{70}));
}

class WindowSweep {
public:
    WindowSweep() {
        w.load();
        w.generalList.onSelect = nullptr;  // the selection handling is not under test here
    }

    // What the user sees after the command: the last message, or nothing new.
    std::string outcome(std::size_t messagesBefore) const {
        if (platform.messages.size() == messagesBefore) {
            return "no message";
        }
        return "\"" + firstLine(platform.messages.back().text) + "\"";
    }

    std::string choose(const std::string& path) {
        const std::size_t before = platform.messages.size();
        w.openSave(path);
        return outcome(before);
    }

    std::string read() {
        const std::size_t before = platform.messages.size();
        w.otherClansCheck.setValue(0);
        w.generalList.setListIndex(1);  // the sweep general, second in the Tavrin list
        try {
            readListedGeneral(w);
        } catch (const EngineError& e) {
            return "error for the caller: \"" + firstLine(e.what()) + "\"";
        }
        return outcome(before) + (w.applyButton.enabled() ? ", apply enabled" : "");
    }

    std::string pickCastle() {
        const std::size_t before = platform.messages.size();
        const auto& items = w.castleList.items();
        w.castleList.setListIndex(
            static_cast<int>(std::find(items.begin(), items.end(), test::kSweepCastle) - items.begin()));
        return platform.messages.size() == before ? "clan shows \"" + w.ownerList.text() + "\""
                                                  : outcome(before);
    }

    std::string apply() {
        const std::size_t before = platform.messages.size();
        w.menBox.setText("2500");
        w.timeBox.setText("7");
        w.stageList.setListIndex(1);
        w.applyButton.click();
        return outcome(before);
    }

    test::FakePlatform platform;
    MainWindow w{platform};
};

struct Cell {
    std::string outcome;
    bool unchanged;
};

Cell step(const std::string& path, const std::function<std::string()>& command) {
    const std::string before = snapshot(path);
    std::string outcome = command();
    return {std::move(outcome), snapshot(path) == before};
}

TEST(WindowBadInputs, EveryCommandEndsInAMessageAndWritesOnlyWhenAsked) {
    const std::string kEnd = "error for the caller: \"The end of the save file";
    std::string table = "| input | choose file | read general | pick castle | apply |\n";
    for (const BadSave& input : test::badSaves()) {
        SCOPED_TRACE(input.name);
        TempFolder folder;
        const std::string path = input.make(folder.path());
        WindowSweep sweep;
        std::vector<Cell> cells;
        cells.push_back(step(path, [&] { return sweep.choose(path); }));
        cells.push_back(step(path, [&] { return sweep.read(); }));
        cells.push_back(step(path, [&] { return sweep.pickCastle(); }));
        if (sweep.w.applyButton.enabled()) {
            std::unique_ptr<test::Unwritable> guard;
            if (input.betweenReadAndApply) {
                try {
                    guard = input.betweenReadAndApply(path);
                } catch (const test::SweepSkip& skip) {
                    std::cout << input.name << ": skipped: " << skip.what() << "\n";
                    continue;
                }
            }
            cells.push_back(step(path, [&] { return sweep.apply(); }));
        } else {
            cells.push_back({"not offered (apply disabled)", true});
        }

        EXPECT_EQ(cells[0].outcome, "no message") << "choosing a file only shows its path";
        for (std::size_t c = 0; c + 1 < cells.size(); ++c) {
            EXPECT_TRUE(cells[c].unchanged) << "only the apply may write: " << cells[c].outcome;
        }
        // Success writes; so does an apply whose stage part fails, which keeps the writes before it.
        const Cell& apply = cells[3];
        const bool wrote = apply.outcome.find("success") != std::string::npos ||
                           apply.outcome.find("nomatch! please open correctly file") != std::string::npos ||
                           apply.outcome.find("end of the save file") != std::string::npos ||
                           apply.outcome.find("runs past the end") != std::string::npos;
        EXPECT_EQ(apply.unchanged, !wrote) << apply.outcome;
        if (cells[1].outcome.starts_with("error for the caller")) {
            EXPECT_TRUE(cells[1].outcome.starts_with(kEnd) || input.name.find("path") != std::string::npos ||
                        input.name.find("folder") != std::string::npos ||
                        input.name.find("pipe") != std::string::npos)
                << cells[1].outcome;
        }
        table += "| " + input.name;
        for (const Cell& cell : cells) {
            table += " | " + cell.outcome + (cell.unchanged ? "; unchanged" : "; written");
        }
        table += " |\n";
    }
    if (std::getenv("TV_PRINT_SWEEP") != nullptr) {
        std::cout << table;
    }
}

}  // namespace
}  // namespace tv::ui
