// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built companion (TV_CLI_PATH) with arguments and optional environment changes, and
// collects its exit status, standard output and standard error.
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

extern char** environ;

namespace tv::test {

struct CliRun {
    int code = -1;      // the exit status; 128 + N after signal N
    bool hung = false;  // killed after a minute without an end
    std::string out;
    std::string err;
};

inline std::string slurp(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    std::fclose(file);
    return text;
}

// `env` entries ("NAME=value") replace the variable of that name or are added.
inline CliRun runCli(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<std::string> argv{TV_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);

    std::vector<std::string> variables(env);
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string entry(*v);
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& e : env) {
            replaced = replaced || e.starts_with(name);
        }
        if (!replaced) {
            variables.push_back(entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& v : variables) {
        envp.push_back(v.data());
    }
    envp.push_back(nullptr);

    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
    pid_t pid = 0;
    CliRun run;
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), envp.data()) == 0) {
        int status = 0;
        // A hang fails the test that meets it instead of blocking the whole run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                run.hung = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A crash shows as a signal, never as one of the companion's exit codes.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

}  // namespace tv::test
