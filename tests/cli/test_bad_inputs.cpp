// Every bad input through the companion's commands: an exit status and a message on standard
// error, never a crash or a hang, and the file byte-identical unless `set` was meant to write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bad_saves.h"

extern char** environ;

namespace tv::test {
namespace {

std::string slurp(std::FILE* file) {
    std::string text;
    std::rewind(file);
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) {
        text.append(buffer.data(), n);
    }
    std::fclose(file);
    return text;
}

// "exit N: first line" of what the companion printed (standard error first), or "hung" / "signal N".
std::string runCli(std::vector<std::string> args) {
    args.insert(args.begin(), TV_CLI_PATH);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fclose(out);
        std::fclose(err);
        return "not started";
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            std::fclose(out);
            std::fclose(err);
            return "hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string stdoutText = slurp(out);
    const std::string stderrText = slurp(err);
    if (!WIFEXITED(status)) {
        return "signal " + std::to_string(WTERMSIG(status));
    }
    const std::string& shown = stderrText.empty() ? stdoutText : stderrText;
    std::string line = shown.substr(0, shown.find('\n'));
    // The companion names the file; the table should not depend on the temporary folder.
    for (std::size_t at; (at = line.find("/tmp/")) != std::string::npos;) {
        const std::size_t end = line.find('"', at);
        line.replace(at, end == std::string::npos ? std::string::npos : end - at, "...");
    }
    return "exit " + std::to_string(WEXITSTATUS(status)) + ": " + line.substr(0, 90);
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
            const std::string outcome = runCli(command);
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
