// SPDX-License-Identifier: GPL-3.0-or-later
// The roster table against the companion's export on the same 64 MiB builder save, in one run:
// filling the table (every general read, every cell's text made) and one apply that changes every
// general found (one journaled change). Prints both ratios to the export.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/best_seconds.h"
#include "bench/large_save.h"
#include "cli/roster_io.h"
#include "engine/roster.h"
#include "session/edit_session.h"
#include "session/roster_table.h"
#include "testing/save_builder.h"

namespace {

constexpr std::size_t kFileSize = std::size_t{64} << 20;

// The whole roster, then random bytes up to 64 MiB before the castles, as the export benchmark has it.
struct Fixture {
    tv::test::TempFile file{"big.sav"};
    tv::test::TempFile data{"data"};
    tv::ui::EditSession session;
    tv::SilentObserver quiet;
    int step = 0;

    Fixture() {
        // The journal and backups of the applies go to a folder of the run's own.
        ::setenv("XDG_DATA_HOME", std::filesystem::path(data.path()).parent_path().c_str(), 1);
        tv::test::SaveBuilder builder;
        tv::bench::padBeforeCastles(builder, kFileSize);
        builder.writeTo(file.path());
        session.open(file.path());
    }

    std::size_t exportRoster() const {
        std::ostringstream out;
        tv::cli::exportRoster(out, {file.path(), false});
        return out.str().size();
    }

    // What the window needs to show the table: the reading and every cell's text.
    std::size_t fillTable() {
        tv::ui::RosterTable table{session};
        table.read(quiet);
        std::size_t characters = 0;
        const int columns = static_cast<int>(tv::ui::rosterColumns().size());
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < columns; ++column) {
                characters += table.text(row, column).size();
            }
        }
        return characters;
    }

    // Every general found gets one more (or one less) morale, in one apply of the table filled once.
    tv::ui::RosterTable table{session};
    std::size_t applyToAll() {
        if (!table.isRead()) {
            table.read(quiet);
        }
        std::vector<int> rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.found(row)) {
                rows.push_back(row);
            }
        }
        int morale = 0;
        for (std::size_t c = 0; c < tv::ui::rosterColumns().size(); ++c) {
            morale = tv::ui::rosterColumns()[c].field == tv::FieldId::Morale ? static_cast<int>(c) : morale;
        }
        table.type(rows, morale, (step++ % 2 == 0) ? "-1" : "+1");
        table.apply({}, quiet);
        return rows.size();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ExportWholeRoster(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fixture().exportRoster());
    }
}
BENCHMARK(BM_ExportWholeRoster)->Unit(benchmark::kMillisecond);

void BM_FillRosterTable(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fixture().fillTable());
    }
}
BENCHMARK(BM_FillRosterTable)->Unit(benchmark::kMillisecond);

void BM_ApplyToEveryGeneral(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fixture().applyToAll());
    }
}
BENCHMARK(BM_ApplyToEveryGeneral)->Unit(benchmark::kMillisecond);

}  // namespace

using tv::bench::bestSeconds;

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Fixture& f = fixture();
    if (std::filesystem::file_size(f.file.path()) != kFileSize || f.fillTable() == 0 ||
        f.applyToAll() < 100) {
        std::fprintf(stderr, "the benchmark save is not as intended\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double exported = bestSeconds([&] { return f.exportRoster(); });
    const double filled = bestSeconds([&] { return f.fillTable(); });
    const double applied = bestSeconds([&] { return f.applyToAll(); });
    std::printf("export %.2f ms, fill the table %.2f ms, apply to every general %.2f ms\n", exported * 1e3,
                filled * 1e3, applied * 1e3);
    std::printf("ratio to the export: fill %.2f (target 1.2 at most), apply %.2f (target 2 at most)\n",
                filled / exported, applied / exported);
    return 0;
}
