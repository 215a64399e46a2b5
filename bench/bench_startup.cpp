// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first frame: the editor against a minimal Qt window with a notification-area icon,
// each a separate process on the same display, taking turns. Prints the median and best of each and
// the ratio editor/minimal (also the benchmark's counters). Run it on a display of its own:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/bench_startup
// What the editor does before its first frame grows with the fonts installed (the minimal window draws
// no text): bench/README.md names the font packages each recorded figure was taken with.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kWarmUpRounds = 2;  // the first runs fill the page and font caches
constexpr int kRounds = 15;

fs::path binFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A fresh settings and data folder for every run, so that no run sees what an earlier one left.
class FreshHome {
public:
    FreshHome() {
        std::string pattern = (fs::temp_directory_path() / "tv-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        fs::create_directories(root_ / "config");
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
    }
    ~FreshHome() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    // The caller's environment with the XDG folders pointing here.
    std::vector<std::string> environment() const {
        std::vector<std::string> result;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (text.starts_with("XDG_CONFIG_HOME=") || text.starts_with("XDG_DATA_HOME=")) {
                continue;
            }
            result.push_back(text);
        }
        result.push_back("XDG_CONFIG_HOME=" + (root_ / "config").string());
        result.push_back("XDG_DATA_HOME=" + (root_ / "data").string());
        // Qt warns on every start without one; the caller's own is kept.
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
            result.push_back("XDG_RUNTIME_DIR=" + (root_ / "runtime").string());
        }
        return result;
    }

private:
    fs::path root_;
};

struct ProbeRun {
    double wall;  // seconds from the spawn to the first frame
    double cpu;   // the probe's own user and system seconds: steadier than the wall on a busy machine
};

std::optional<ProbeRun> timeProbe(const std::string& name) {
    const std::string program = (binFolder() / name).string();
    FreshHome home;
    std::vector<std::string> env = home.environment();
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    const auto spawned = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string output;
    if (failed == 0) {
        char buffer[64];
        ssize_t n = 0;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (failed != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || output.empty()) {
        std::fprintf(stderr, "%s did not report a first frame\n", name.c_str());
        return std::nullopt;
    }
    const std::chrono::steady_clock::time_point painted{std::chrono::nanoseconds(std::stoll(output))};
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return ProbeRun{std::chrono::duration<double>(painted - spawned).count(),
                    seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

struct Timings {
    std::vector<double> editor;
    std::vector<double> minimal;
    std::vector<double> editorCpu;
    std::vector<double> minimalCpu;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The value a quarter (0.25) or three quarters (0.75) of the way up the sorted runs.
double quantile(std::vector<double> values, double at) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::lround(at * static_cast<double>(values.size() - 1)))];
}

double best(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// Alternating, and which of the two goes first alternates too, so that neither always follows the
// other's leftovers.
std::optional<Timings> measure() {
    Timings timings;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        std::optional<ProbeRun> editor;
        std::optional<ProbeRun> minimal;
        if (round % 2 == 0) {
            editor = timeProbe("startup_probe_editor");
            minimal = timeProbe("startup_probe_minimal");
        } else {
            minimal = timeProbe("startup_probe_minimal");
            editor = timeProbe("startup_probe_editor");
        }
        if (!editor || !minimal) {
            return std::nullopt;
        }
        if (round >= kWarmUpRounds) {
            timings.editor.push_back(editor->wall);
            timings.minimal.push_back(minimal->wall);
            timings.editorCpu.push_back(editor->cpu);
            timings.minimalCpu.push_back(minimal->cpu);
        }
    }
    return timings;
}

// The faces installed, a line each of fc-list (-1 where it cannot run), printed beside each figure.
int installedFaces() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::string program = "fc-list";
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "fc-list", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    int faces = 0;
    if (failed == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            faces += static_cast<int>(std::count(buffer, buffer + n, '\n'));
        }
    }
    close(pipeFds[0]);
    int status = 0;
    if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return faces;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    const int faces = installedFaces();
    state.counters["font_faces"] = faces;
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<Timings> t = measure();
        if (!t) {
            state.SkipWithError("a probe failed; is there a display?");
            return;
        }
        const double editor = median(t->editor);
        const double minimal = median(t->minimal);
        const double editorCpu = median(t->editorCpu);
        const double minimalCpu = median(t->minimalCpu);
        state.SetIterationTime(editor);
        state.counters["editor_ms"] = editor * 1e3;
        state.counters["minimal_ms"] = minimal * 1e3;
        state.counters["ratio"] = editor / minimal;
        state.counters["ratio_best"] = best(t->editor) / best(t->minimal);
        state.counters["editor_cpu_ms"] = editorCpu * 1e3;
        state.counters["minimal_cpu_ms"] = minimalCpu * 1e3;
        std::printf("fonts installed: %d faces (fc-list; bench/README.md names the packages)\n", faces);
        std::printf(
            "first frame, median of %d runs: editor %.1f ms, minimal %.1f ms, ratio editor/minimal %.2f\n",
            kRounds, editor * 1e3, minimal * 1e3, editor / minimal);
        std::printf("spread, quartiles: editor %.1f to %.1f ms, minimal %.1f to %.1f ms\n",
                    quantile(t->editor, 0.25) * 1e3, quantile(t->editor, 0.75) * 1e3,
                    quantile(t->minimal, 0.25) * 1e3, quantile(t->minimal, 0.75) * 1e3);
        std::printf("best: editor %.1f ms, minimal %.1f ms, ratio %.2f\n", best(t->editor) * 1e3,
                    best(t->minimal) * 1e3, best(t->editor) / best(t->minimal));
        std::printf("own processor time, median: editor %.1f ms, minimal %.1f ms, ratio %.2f\n",
                    editorCpu * 1e3, minimalCpu * 1e3, editorCpu / minimalCpu);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
