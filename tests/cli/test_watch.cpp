// SPDX-License-Identifier: GPL-3.0-or-later
// watch: the companion keeps a snapshot of each save the game writes while it runs, and ends at Ctrl+C.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backup.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

// Spawns the CLI's watch command on a save, rewrites that save three times and checks that each
// rewrite adds exactly one snapshot to the default backup folder. The child's output goes to
// temporary files that are read only after SIGINT has ended it, then compared with the folder's
// listing and with the history and backups commands. Each step waits by polling against a
// deadline, so a stuck child cannot hang the test.
std::size_t snapshotsOf(const std::string& save) {
    std::size_t n = 0;
    for (const SaveBackup& b : listSaveBackups(defaultBackupFolder(), save)) {
        n += b.reason == BackupReason::Snapshot ? 1 : 0;
    }
    return n;
}

TEST(Watch, KeepsASnapshotOfEachRewriteAndStopsAtSigint) {
    TempFile save{"watched.sav"};
    SaveBuilder builder;
    save.write(builder.build());

    std::vector<std::string> argv{TV_CLI_PATH, "watch", save.path()};
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    // The pointers refer into argv's own strings, so argv must stay unchanged until the spawn; the
    // null at the end marks where the argument list stops.
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
    pid_t pid = 0;
    // Passing environ gives the child the same variables that defaultBackupFolder() reads here.
    ASSERT_EQ(posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // It has taken the save as it is once it says so.
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         std::ftell(err) == 0 && std::chrono::steady_clock::now() < deadline;) {
        // The child shares this file offset through dup2, so seeking to the end both reveals its
        // first output and leaves its next write in the right place.
        std::fseek(err, 0, SEEK_END);
        std::this_thread::sleep_for(50ms);
    }

    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        // Times 11, 12 and 13 make the three rewrites differ from one another.
        builder.gameTime = static_cast<std::int16_t>(10 + time);
        save.write(builder.build());
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Waiting for the count before writing again keeps two rewrites from falling into one
        // snapshot.
        while (snapshotsOf(save.path()) < static_cast<std::size_t>(time) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(snapshotsOf(save.path()), static_cast<std::size_t>(time));
    }

    ASSERT_EQ(::kill(pid, SIGINT), 0);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    pid_t ended = 0;
    // With WNOHANG, 0 means the child still runs; its pid means it has ended and been reaped.
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    // FAIL returns from the test, so the child is killed and reaped first.
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "watch did not stop at SIGINT";
    }
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string printed = slurp(out);
    const std::string said = slurp(err);
    // One line per snapshot, each naming a snapshot of the save.
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = printed.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(printed.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), 3u) << printed << said;
    const std::vector<SaveBackup> kept = listSaveBackups(defaultBackupFolder(), save.path());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find("  snapshot  " + kept[2 - i].path), std::string::npos) << lines[i];
    }
    EXPECT_EQ(said.find("tavrin-velmor-cli: watching"), 0u) << said;

    // history and backups list them.
    const CliRun history = runCli({"history", save.path(), "--json"});
    ASSERT_EQ(history.code, 0) << history.err;
    const nlohmann::json rows = nlohmann::json::parse(history.out)["history"];
    ASSERT_EQ(rows.size(), 3u) << history.out;
    for (const nlohmann::json& row : rows) {
        EXPECT_EQ(row["kind"], "snapshot");
        EXPECT_EQ(row["reason"], "snapshot");
    }
    const CliRun backups = runCli({"backups", save.path()});
    EXPECT_NE(backups.out.find("  snapshot  " + kept[0].path), std::string::npos) << backups.out;
}

}  // namespace
}  // namespace tv::test
#endif
