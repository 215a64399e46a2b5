// SPDX-License-Identifier: GPL-3.0-or-later
// One general's apply with the journal against the same bytes written the way an apply wrote them
// before the journal (write in place, sync the save), on a builder save on a real disk; and the apply
// with its save lock taken against the same apply while the program already holds the lock, which
// the apply then reuses. Each case reports its fsync calls per apply; the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <sys/vfs.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/best_seconds.h"
#include "engine/general_writer.h"
#include "engine/save_lock.h"
#include "engine/savefile.h"
#include "engine/scan.h"
#include "testing/bad_saves.h"
#include "testing/save_builder.h"

extern "C" int __real_fsync(int fd);  // NOLINT(bugprone-reserved-identifier)

namespace {

long syncs = 0;

}  // namespace

// Every fsync of the program passes here (linked with --wrap=fsync), the engine's included.
extern "C" int __wrap_fsync(int fd) {  // NOLINT(bugprone-reserved-identifier)
    ++syncs;
    return __real_fsync(fd);
}

namespace {

// Where the save and the data folder live: a folder of the build tree, refused when it is in memory,
// since a sync there costs nothing and the comparison would say nothing.
std::string fileSystemName(const std::string& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) {
        return "unknown";
    }
    switch (static_cast<unsigned long>(info.f_type)) {
        case TMPFS_MAGIC:
            return "tmpfs";
        case RAMFS_MAGIC:
            return "ramfs";
        case EXT4_SUPER_MAGIC:
            return "ext4";
        case XFS_SUPER_MAGIC:
            return "xfs";
        case BTRFS_SUPER_MAGIC:
            return "btrfs";
        case OVERLAYFS_SUPER_MAGIC:
            return "overlayfs";
        default: {
            char hex[32];
            std::snprintf(hex, sizeof hex, "0x%lx", static_cast<unsigned long>(info.f_type));
            return hex;
        }
    }
}

struct Fixture {
    std::string folder;
    std::string save;
    tv::ApplyRequest requests[2];
    std::vector<tv::SaveFile::WriteEntry> planned[2];

    explicit Fixture(std::string where) : folder(std::move(where)), save(folder + "/game.sav") {
        const tv::test::SaveLayout layout = tv::test::SaveBuilder().writeTo(save);
        const tv::test::GeneralLayout& g = layout.generals.at(tv::test::kSweepGeneral);
        tv::SilentObserver quiet;
        // Two values in turn, so that every apply changes the file.
        for (int i = 0; i < 2; ++i) {
            tv::ApplyRequest& r = requests[i];
            r = tv::test::applyRequestFor(save, g);
            r.values[tv::FieldId::Men] = 1000 + i;
            r.generalName = "Tavrin Sadaharu";
            tv::ApplyRequest dry = r;
            dry.dryRun = true;
            planned[i] = tv::applyGeneralRecord(dry, quiet).writes;
        }
    }

    void applyWithJournal(int i) const {
        tv::SilentObserver quiet;
        benchmark::DoNotOptimize(tv::applyGeneralRecord(requests[i], quiet).contentHash);
    }

    // As an apply wrote before the journal: open, write in place, sync and close.
    void applyWithoutJournal(int i) const {
        tv::SaveFile file(save);
        for (const tv::SaveFile::WriteEntry& w : planned[i]) {
            file.write(w.pos, w.after);
        }
        file.commit();
    }
};

Fixture* fixture = nullptr;

// Which of the two values the last apply wrote (sameResult() ends with the second). One turn for every
// apply of the program, whichever case makes it: an apply of the value already there would make no entry
// and sync once.
int turn = 1;

int nextTurn() {
    return turn ^= 1;
}

// Applies alternating between two values, so that every apply writes; counts the syncs of each.
template <typename Apply>
void timeApplies(benchmark::State& state, Apply apply) {
    const long before = syncs;
    for ([[maybe_unused]] auto _ : state) {
        apply(nextTurn());
    }
    state.counters["syncs"] =
        benchmark::Counter(static_cast<double>(syncs - before), benchmark::Counter::kAvgIterations);
}

void BM_ApplyWithJournal(benchmark::State& state) {
    timeApplies(state, [](int i) { fixture->applyWithJournal(i); });
}
BENCHMARK(BM_ApplyWithJournal)->Unit(benchmark::kMicrosecond);

void BM_ApplyWithoutJournal(benchmark::State& state) {
    timeApplies(state, [](int i) { fixture->applyWithoutJournal(i); });
}
BENCHMARK(BM_ApplyWithoutJournal)->Unit(benchmark::kMicrosecond);

// The lock taken by the apply itself is the cost above this.
void BM_ApplyLockAlreadyHeld(benchmark::State& state) {
    const tv::SaveLock held(fixture->save, tv::LockPurpose::Write);
    timeApplies(state, [](int i) { fixture->applyWithJournal(i); });
}
BENCHMARK(BM_ApplyLockAlreadyHeld)->Unit(benchmark::kMicrosecond);

// Both ways must leave the same file, or the comparison is between different work.
bool sameResult(const Fixture& f) {
    std::vector<std::uint8_t> journaled[2];
    for (int i = 0; i < 2; ++i) {
        f.applyWithJournal(i);
        const tv::SaveFile file(f.save);
        journaled[i].assign(file.bytes().begin(), file.bytes().end());
    }
    for (int i = 0; i < 2; ++i) {
        f.applyWithoutJournal(i);
        const tv::SaveFile file(f.save);
        if (journaled[i] != std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end())) {
            return false;
        }
    }
    return journaled[0] != journaled[1];
}

}  // namespace

using tv::bench::bestSeconds;

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::string pattern = std::string(TV_BENCH_FOLDER) + "/bench-journal-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot create a folder from %s\n", pattern.c_str());
        return 1;
    }
    const std::string folder = pattern;
    const std::string fs = fileSystemName(folder);
    if (fs == "tmpfs" || fs == "ramfs") {
        std::fprintf(stderr, "%s is on %s; the benchmark needs a disk\n", folder.c_str(), fs.c_str());
        std::filesystem::remove_all(folder);
        return 1;
    }
    // The journal folder is looked up at the first apply.
    ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    benchmark::AddCustomContext("file system", fs + " (" + folder + ")");

    int status = 0;
    {
        Fixture f(folder);
        fixture = &f;
        if (f.planned[0].empty() || !sameResult(f)) {
            std::fprintf(stderr, "the two ways of applying do not write the same file\n");
            status = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            const double with = bestSeconds([&] {
                f.applyWithJournal(nextTurn());
                return turn;
            });
            const double without = bestSeconds([&] {
                f.applyWithoutJournal(nextTurn());
                return turn;
            });
            std::printf("best of 7: with the journal %.1f us, without %.1f us, ratio %.2f (%s)\n", with * 1e6,
                        without * 1e6, with / without, fs.c_str());
            double held = 0;
            {
                const tv::SaveLock lock(f.save, tv::LockPurpose::Write);
                held = bestSeconds([&] {
                    f.applyWithJournal(nextTurn());
                    return turn;
                });
            }
            std::printf(
                "best of 7: the apply taking its lock %.1f us, with the lock already held %.1f us, ratio "
                "%.2f\n",
                with * 1e6, held * 1e6, with / held);
        }
        fixture = nullptr;
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return status;
}
