// SPDX-License-Identifier: GPL-3.0-or-later
// Every bad input through the companion's commands: an exit status and a message on standard
// error, never a crash or a hang, and the file byte-identical unless `set` was meant to write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "testing/bad_saves.h"
#include "tests/support/cli_run.h"

namespace tv::test {
namespace {

// "exit N: first line" of what the companion printed (standard error first), or "hung" / "signal N".
std::string runCliOutcome(const std::vector<std::string>& args) {
    const CliRun run = runCli(args);
    if (run.hung) {
        return "hung";
    }
    if (run.code >= 128) {
        return "signal " + std::to_string(run.code - 128);
    }
    const std::string& shown = run.err.empty() ? run.out : run.err;
    std::string line = shown.substr(0, shown.find('\n'));
    // The companion names the file; the table should not depend on the temporary folder.
    for (std::size_t at; (at = line.find("/tmp/")) != std::string::npos;) {
        const std::size_t end = line.find('"', at);
        line.replace(at, end == std::string::npos ? std::string::npos : end - at, "...");
    }
    return "exit " + std::to_string(run.code) + ": " + line.substr(0, 90);
}

TEST(CompanionBadInputs, EveryCommandExitsWithAMessageAndWritesOnlyWhenAsked) {
    const std::string general = "Tavrin Sadaharu";
    std::string table = "| input | show | castle | stage | set |\n";
    for (const BadSave& input : badSaves()) {
        SCOPED_TRACE(input.name);
        TempFolder folder;
        const std::string path = input.make(folder.path());
        // The companion reads and applies in one run: a change between them is made before it.
        std::unique_ptr<Unwritable> guard;
        if (input.betweenReadAndApply) {
            try {
                guard = input.betweenReadAndApply(path);
            } catch (const SweepSkip& skip) {
                std::cout << input.name << ": skipped: " << skip.what() << "\n";
                continue;
            }
        }
        const std::vector<std::vector<std::string>> commands{
            {"show", path, "--general", general},
            {"castle", path, kSweepCastle},
            {"stage", path},
            {"set", path, "--general", general, "men=2500", "--castle", kSweepCastle, "--clan", "3", "--time",
             "7", "--stage", "2"},
        };
        table += "| " + input.name;
        for (const auto& command : commands) {
            const std::string before = snapshot(path);
            const std::string outcome = runCliOutcome(command);
            const bool unchanged = snapshot(path) == before;
            SCOPED_TRACE(command[0]);
            EXPECT_TRUE(outcome.starts_with("exit ")) << outcome;
            const bool ok = outcome.starts_with("exit 0");
            if (!ok) {
                EXPECT_GT(outcome.size(), std::string("exit 3: ").size()) << "a failure needs a message";
            }
            if (command[0] != "set") {
                EXPECT_TRUE(unchanged) << outcome;
            } else if (!unchanged) {
                // Writes stay only after a success, or when the stage part failed after the record's.
                EXPECT_TRUE(ok || outcome.find("nomatch! please open correctly file") != std::string::npos ||
                            outcome.find("end of the save file") != std::string::npos ||
                            outcome.find("past the end") != std::string::npos)
                    << outcome;
            }
            table += " | " + outcome + (unchanged ? "; unchanged" : "; written");
        }
        table += " |\n";
    }
    if (std::getenv("TV_PRINT_SWEEP") != nullptr) {
        std::cout << table;
    }
}

}  // namespace
}  // namespace tv::test
