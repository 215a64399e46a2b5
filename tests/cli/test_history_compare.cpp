// SPDX-License-Identifier: GPL-3.0-or-later
// The history window compares a backup with the save exactly as the companion's diff does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "form/main_window.h"
#include "session/history_model.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/fake_platform.h"

namespace tv::test {
namespace {

using json = nlohmann::json;

// Keeps the value's own type, because JSON equality tells 77 from "77" and true from 1. A
// comparison that holds the right text in the wrong type therefore fails the test.
json valueJson(const ComparedValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) {
        return *b;
    }
    if (const int* n = std::get_if<int>(&value)) {
        return *n;
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    // Whatever is not a bool, an int or a string becomes null, and so matches only a null in the
    // diff's output.
    return nullptr;
}

TEST(HistoryCompare, ABackupAgainstTheSaveIsTheCompanionsDiff) {
    TempFile save("campaign.sav");
    SaveBuilder().writeTo(save.path());
    FakePlatform platform;
    ui::MainWindow w{platform};
    w.load();
    // Queued before the click, so that the dialog the button opens finds its answer waiting.
    platform.dialogAnswers.emplace_back(save.path());
    w.openButton.click();
    w.generalList.pick(1);
    w.menBox.setText("2500");
    w.leadershipBox.setText("77");
    w.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "success");
    // The second round of edits goes through the companion, so that castles and stage differ from
    // the backup as well as generals.
    const CliRun set = runCli({"set", save.path(), "--general", "Hojo Ujimasa", "--join", "outlook3=100",
                               "--castle", "Odawara", "--clan", "2", "--time", "12", "--stage", "3"});
    ASSERT_EQ(set.code, 0) << set.err;

    w.history.refresh();
    const ui::HistoryRow* original = nullptr;
    // The loop runs to the end, so the last matching row wins; with no match the pointer stays
    // null and the assertion below stops the test.
    for (const ui::HistoryRow& row : w.history.allRows()) {
        if (row.reason == BackupReason::Original) {
            original = &row;
        }
    }
    ASSERT_NE(original, nullptr);
    const ui::HistoryComparison compared = w.history.compareWithSave(*original);
    // The save goes first and the backup second, which makes the diff's "save" and "other" line up
    // with inSave and inOther. Exit code 1 is expected here because the two files differ.
    const CliRun diff = runCli({"diff", save.path(), original->path, "--json"});
    ASSERT_EQ(diff.code, 1) << diff.err;
    const json document = json::parse(diff.out);

    // All three lists exist from the start, so a kind without differences compares as an empty
    // array, not as a missing key.
    json fromWindow{{"generals", json::array()}, {"castles", json::array()}, {"stage", json::array()}};
    for (const ui::ComparedLine& line : compared.lines) {
        const SaveDifference& d = *line.difference;
        const char* list = d.kind == SaveDifference::Kind::General  ? "generals"
                           : d.kind == SaveDifference::Kind::Castle ? "castles"
                                                                    : "stage";
        fromWindow[list].push_back({{"what", d.what},
                                    {"field", d.field},
                                    {"save", valueJson(d.inSave)},
                                    {"other", valueJson(d.inOther)}});
    }
    json fromCompanion{{"generals", json::array()}, {"castles", json::array()}, {"stage", json::array()}};
    for (const char* list : {"generals", "castles", "stage"}) {
        for (const json& entry : document[list]) {
            // An entry with neither "name" nor "castle" belongs to the stage list and gets the
            // fixed name that d.what must match.
            const std::string what = entry.contains("name")     ? entry["name"].get<std::string>()
                                     : entry.contains("castle") ? entry["castle"].get<std::string>()
                                                                : "stage";
            fromCompanion[list].push_back({{"what", what},
                                           {"field", entry["field"]},
                                           {"save", entry["save"]},
                                           {"other", entry["other"]}});
        }
    }
    // Arrays compare element by element, so the order of the differences has to agree too.
    EXPECT_EQ(fromWindow, fromCompanion);
    EXPECT_EQ(compared.counts.generals, static_cast<int>(document["generals"].size()));
    EXPECT_EQ(compared.counts.castles, 1);
    // The time and the stage set above count as one difference each.
    EXPECT_EQ(compared.counts.stage, 2);
    EXPECT_GE(compared.counts.generals, 4);  // men, leadership; joined, outlook3
}

}  // namespace
}  // namespace tv::test
