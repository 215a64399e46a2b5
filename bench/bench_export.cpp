// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's export of the whole roster from a 64 MiB builder save against one `show` on the
// same file, both run as the program runs them. Prints export/show ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench/best_seconds.h"
#include "bench/large_save.h"
#include "cli/commands.h"
#include "cli/roster_io.h"
#include "engine/roster.h"
#include "testing/save_builder.h"

namespace {

constexpr std::size_t kFileSize = std::size_t{64} << 20;

// The roster with one general left out (so the export must pass the whole file to the castle
// section), and random bytes between the generals and the castles to make up 64 MiB.
struct Fixture {
    tv::test::TempFile file{"big.sav"};
    std::string missing = std::string(tv::clanRoster(tv::Clan::Oda)[4].name);
    std::string last = std::string(tv::generalRoster().back().name);

    Fixture() {
        tv::test::SaveBuilder builder;
        const std::uint8_t gone = tv::clanRoster(tv::Clan::Oda)[4].number;
        builder.order.erase(std::find(builder.order.begin(), builder.order.end(), gone));
        tv::bench::padBeforeCastles(builder, kFileSize);
        builder.writeTo(file.path());
    }

    std::size_t exportRoster() const {
        std::ostringstream out;
        tv::cli::exportRoster(out, {file.path(), false});
        return out.str().size();
    }
    std::size_t show(const std::string& name) const {
        std::ostringstream out;
        tv::cli::ShowOptions options;
        options.save = file.path();
        options.who.general = name;
        options.who.byGeneral = true;
        options.json = true;
        try {
            tv::cli::showGeneral(out, options);
        } catch (const std::runtime_error&) {
            return 0;  // the missing general: not found, as the program reports it
        }
        return out.str().size();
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

void BM_ShowLastGeneral(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fixture().show(fixture().last));
    }
}
BENCHMARK(BM_ShowLastGeneral)->Unit(benchmark::kMillisecond);

void BM_ShowMissingGeneral(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fixture().show(fixture().missing));
    }
}
BENCHMARK(BM_ShowMissingGeneral)->Unit(benchmark::kMillisecond);

}  // namespace

using tv::bench::bestSeconds;

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Fixture& f = fixture();
    if (std::filesystem::file_size(f.file.path()) != kFileSize || f.show(f.last) == 0 ||
        f.show(f.missing) != 0) {
        std::fprintf(stderr, "the benchmark save is not as intended\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double all = bestSeconds([&] { return f.exportRoster(); });
    const double one = bestSeconds([&] { return f.show(f.last); });
    const double none = bestSeconds([&] { return f.show(f.missing); });
    std::printf("export %.2f ms, show (found) %.2f ms, show (not in the save) %.2f ms\n", all * 1e3,
                one * 1e3, none * 1e3);
    std::printf("ratio export/show: %.2f (found), %.2f (not in the save)\n", all / one, all / none);
    return 0;
}
