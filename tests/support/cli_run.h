// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built companion (TV_CLI_PATH; on Windows the .exe beside the test program) with arguments
// and optional environment changes, and collects its exit status, standard output and standard error.
#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#include <filesystem>
#include <map>

#include "engine/file_access.h"
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;
#endif

#include <cstdio>
#include <string>
#include <vector>

namespace tv::test {

struct CliRun {
    int code = -1;      // the exit status; 128 + N after signal N (on Windows, after an exception)
    bool hung = false;  // killed after a minute without an end
    std::string out;
    std::string err;
};

#ifdef _WIN32
// One argument as CommandLineToArgvW splits it back: quotes around it when needed, backslashes
// doubled only before a quote.
inline std::wstring quotedArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// A temporary file the child writes into, gone when closed; `which` keeps the two of one run apart.
inline HANDLE captureFile(const wchar_t* which) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    std::wstring name = std::filesystem::temp_directory_path().wstring() + L"tv-cli-output-";
    LARGE_INTEGER ticks{};
    ::QueryPerformanceCounter(&ticks);
    name += std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(ticks.QuadPart) + which;
    return ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

inline std::string takeCaptured(HANDLE file) {
    std::string text;
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        text.append(buffer, n);
    }
    ::CloseHandle(file);
    return text;
}

// `env` entries ("NAME=value") replace the variable of that name or are added.
inline CliRun runCli(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::wstring program(MAX_PATH, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    program = (std::filesystem::path(program).parent_path() / L"tavrin-velmor-cli.exe").wstring();
    std::wstring commandLine = quotedArgument(program);
    for (const std::string& arg : args) {
        commandLine += L" " + quotedArgument(files::nativePath(arg).wstring());
    }

    // Windows matches variable names in any case.
    std::map<std::wstring, std::wstring> variables;
    auto upper = [](std::wstring name) {
        ::CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
        return name;
    };
    wchar_t* block = ::GetEnvironmentStringsW();
    for (const wchar_t* v = block; *v != L'\0'; v += std::wcslen(v) + 1) {
        const std::wstring entry(v);
        const std::size_t equals = entry.find(L'=', 1);
        variables[upper(entry.substr(0, equals))] = entry;
    }
    ::FreeEnvironmentStringsW(block);
    for (const std::string& e : env) {
        const std::wstring entry = files::nativePath(e).wstring();
        variables[upper(entry.substr(0, entry.find(L'=')))] = entry;
    }
    std::wstring environment;
    for (const auto& [name, entry] : variables) {
        environment += entry;
        environment += L'\0';
    }
    environment += L'\0';

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE input = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                       OPEN_EXISTING, 0, nullptr);
    const HANDLE out = captureFile(L".out");
    const HANDLE err = captureFile(L".err");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    CliRun run;
    if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                         CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(), nullptr, &startup,
                         &process)) {
        // A hang fails the test that meets it instead of blocking the whole run.
        if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_TIMEOUT) {
            ::TerminateProcess(process.hProcess, 255);
            ::WaitForSingleObject(process.hProcess, INFINITE);
            run.hung = true;
        }
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        // An exception (0xC0000005 and the like) shows above 128, as a signal does on POSIX.
        run.code = code > 255 ? 128 + static_cast<int>(code & 0x7F) : static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    const DWORD notStarted = run.code == -1 ? ::GetLastError() : 0;
    ::CloseHandle(input);
    run.out = takeCaptured(out);
    run.err = takeCaptured(err);
    if (notStarted != 0) {
        // Said where a test prints what the companion said, so that a failed start is not taken for a
        // refusal.
        run.err += "the companion could not be started (Windows error " + std::to_string(notStarted) + ")\n";
    }
    return run;
}
#else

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
#endif

}  // namespace tv::test
