// SPDX-License-Identifier: GPL-3.0-or-later
// Several programs on one save at once, as a player with two shells and the window open would have
// them: two `set` loops on two generals, a `show` loop, and the window model's apply on a third
// general. Every change reported as done must be in the save and in its history.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/journal.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "testing/bad_saves.h"
#include "tests/support/cli_run.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

constexpr int kRounds = 5;  // per writer: with the window's, well under the journal's twenty kept entries

std::string nameOfNumber(std::uint8_t number) {
    for (const RosterRow& row : generalRoster()) {
        if (row.number == number) {
            return std::string(row.name);
        }
    }
    return {};
}

// A child running `set` on one general, writing each value it was told was written to `log`, and any
// failure that did not say nothing was written.
pid_t setLoop(const std::string& save, const std::string& general, int first, const std::string& log) {
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit skips the stream's destructor: each line is flushed as it is written.
        std::ofstream out(log);
        for (int i = 0; i < kRounds; ++i) {
            const int men = first + i;
            const CliRun run =
                runCli({"set", save, "--general", general, "men=" + std::to_string(men), "--no-backup"});
            if (run.code == 0 && run.out.find("success") != std::string::npos) {
                out << men << '\n' << std::flush;
            } else if (run.err.find("othing was written") == std::string::npos) {
                // Refused whole (another writer came first) is no lost change; anything else is.
                out << "failed: " << run.err << '\n' << std::flush;
            }
        }
        ::_exit(0);
    }
    return child;
}

// A child reading one general again and again; writes what went wrong to `log`.
pid_t showLoop(const std::string& save, const std::string& general, const std::string& log) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::ofstream out(log);
        for (int i = 0; i < 3 * kRounds; ++i) {
            const CliRun run = runCli({"show", save, "--general", general});
            if (run.code != 0 || run.err.find("interrupted") != std::string::npos) {
                out << "show: " << run.code << " " << run.err << '\n' << std::flush;
            }
        }
        ::_exit(0);
    }
    return child;
}

std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) {
        all.push_back(line);
    }
    return all;
}

TEST(ManyWritersOnOneSave, EveryChangeReportedAsDoneIsInTheSaveAndInItsHistory) {
    TempFolder folder;
    const std::string save = folder.path() + "/game.sav";
    sweepBuilder().writeTo(save);
    const std::string first = nameOf(Clan::Tavrin, 3);
    const std::string second = nameOf(Clan::Tavrin, 4);
    const std::string third = nameOfNumber(kSweepGeneral);  // the window's list index 1
    ASSERT_NE(first, third);
    ASSERT_NE(second, third);

    const pid_t writers[] = {setLoop(save, first, 1001, folder.path() + "/first"),
                             setLoop(save, second, 2001, folder.path() + "/second")};
    const pid_t reader = showLoop(save, third, folder.path() + "/reader");

    FakePlatform platform;
    ui::MainWindow w{platform};
    w.load();
    w.openSave(save);
    std::vector<int> windowWrote;
    for (int i = 0; i < kRounds; ++i) {
        w.generalList.pick(1);  // read again: the others have changed the save since
        const int men = 3001 + i;
        w.menBox.setText(std::to_string(men));
        platform.messages.clear();
        w.applyButton.click();
        if (!platform.messages.empty() && platform.lastMessage().text == "success") {
            windowWrote.push_back(men);
        }
    }
    for (const pid_t child : {writers[0], writers[1], reader}) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    EXPECT_TRUE(lines(folder.path() + "/reader").empty()) << lines(folder.path() + "/reader").front();
    std::map<std::string, std::vector<std::string>> reported{{first, lines(folder.path() + "/first")},
                                                             {second, lines(folder.path() + "/second")}};
    for (const int men : windowWrote) {
        reported[third].push_back(std::to_string(men));
    }
    std::size_t changes = 0;
    for (const auto& [general, values] : reported) {
        SCOPED_TRACE(general);
        ASSERT_FALSE(values.empty()) << "no change of his was made";
        for (const std::string& value : values) {
            ASSERT_EQ(value.find("failed"), std::string::npos) << value;
        }
        changes += values.size();
        const CliRun shown = runCli({"show", save, "--general", general});
        EXPECT_NE(shown.out.find("men: " + values.back() + "\n"), std::string::npos) << shown.out;
    }
    // One complete entry per change reported as done, none pending or abandoned.
    const std::vector<JournalEntry> entries = Journal().entriesFor(save);
    EXPECT_EQ(entries.size(), changes);
    for (const JournalEntry& e : entries) {
        EXPECT_EQ(e.state, JournalState::Complete) << e.description;
    }
    const CliRun history = runCli({"history", save});
    std::istringstream rows(history.out);
    std::size_t listed = 0;
    for (std::string row; std::getline(rows, row);) {
        listed +=
            row.find("  apply  #") != std::string::npos && row.find("complete") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(listed, changes) << history.out;
}

}  // namespace
}  // namespace tv::test
