// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a general whose record lies behind 64 MiB of other bytes: through the window with the Qt
// platform (the progress bar moving, pending events processed every few milliseconds) and by the
// engine alone, on the same file in the same run. Prints the window/engine ratio.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/best_seconds.h"
#include "engine/general_reader.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "qt/main_view.h"
#include "qt/qt_platform.h"
#include "testing/save_builder.h"

namespace {

// Builds one large save in the temp directory, opens it in a real window, and times the same
// lookup from the window and from the engine. main creates the QApplication first, then the
// Fixture, and stores its address in `fixture`; the benchmark functions dereference that pointer,
// so it must be set before they run. Both reads return the troops position, and main compares the
// two before it times anything. The filler size is 64 << 20 = 67108864 bytes.
constexpr std::size_t kFillerSize = std::size_t{64} << 20;
const std::string kGeneral = "Tavrin Sadaharu";

// Random filler (no signature or marker forms by chance in 64 MiB), then a complete builder save.
std::string writeSave() {
    std::string path = (std::filesystem::temp_directory_path() / "tv-bench-window.sav").string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The fixed seed yields the same filler on every run, so separate runs scan the same bytes.
    std::mt19937_64 rng(11);
    // 131072 words of 8 bytes make 1 MiB, so the loop below writes 64 chunks and the whole filler
    // is never in memory at once.
    std::vector<std::uint64_t> chunk((std::size_t{1} << 20) / 8);
    for (std::size_t written = 0; written < kFillerSize; written += chunk.size() * 8) {
        for (auto& word : chunk) {
            word = rng();
        }
        out.write(reinterpret_cast<const char*>(chunk.data()),
                  static_cast<std::streamsize>(chunk.size() * 8));
    }
    const std::vector<std::uint8_t> save = tv::test::SaveBuilder().build();
    out.write(reinterpret_cast<const char*>(save.data()), static_cast<std::streamsize>(save.size()));
    // `out` is flushed and closed as it leaves scope, so the file is complete before the Fixture
    // opens it.
    return path;
}

struct Fixture {
    // Members are initialised in this order: the save is written first, and the window and view
    // are built from members above them. Reordering them would pass on objects not yet
    // constructed.
    std::string path = writeSave();
    tv::ui::qt::QtPlatform platform;
    tv::ui::MainWindow window{platform};
    tv::ui::qt::MainView view{window, platform};
    int listIndex = 0;

    Fixture() {
        window.load();
        view.show();
        platform.setWindow(&view);
        window.openSave(path);
        window.generalList.setEnabled(true);
        const auto& items = window.generalList.items();
        listIndex = static_cast<int>(std::find(items.begin(), items.end(), kGeneral) - items.begin());
    }
    ~Fixture() { std::filesystem::remove(path); }

    // The user's choice in the list: portrait, lock, read, unlock.
    tv::FilePos windowRead() {
        window.generalList.pick(listIndex);
        // 0 means the window holds no record; main takes it as a failed read.
        return window.session.record() ? window.session.record()->troopsPos : 0;
    }

    tv::FilePos engineRead() {
        tv::RecordSink sink;
        tv::SilentObserver silent;
        tv::BonusKey key{};
        return tv::readRosterGeneral({path, false, kGeneral, 0}, key, sink, silent).troopsPos;
    }
};

Fixture* fixture = nullptr;

void BM_WindowRead(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fixture->windowRead());
    }
}
BENCHMARK(BM_WindowRead)->Unit(benchmark::kMillisecond);

void BM_EngineRead(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fixture->engineRead());
    }
}
BENCHMARK(BM_EngineRead)->Unit(benchmark::kMillisecond);

}  // namespace

using tv::bench::bestSeconds;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Fixture f;
    fixture = &f;
    const tv::FilePos window = f.windowRead();
    const tv::FilePos engine = f.engineRead();
    // Timings are comparable only if both paths found the same record and the window finished in a
    // state that allows applying.
    if (window == 0 || window != engine || !f.window.applyButton.enabled()) {
        std::fprintf(stderr, "the reads disagree: window %d, engine %d\n", window, engine);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // These runs are separate from the benchmark's own, so the ratio is printed whatever benchmark
    // filter was given. 2.00 would mean the window needs twice the engine's time.
    const double windowSeconds = bestSeconds([&] { return f.windowRead(); });
    const double engineSeconds = bestSeconds([&] { return f.engineRead(); });
    std::printf("window read %.2f ms, engine read %.2f ms, ratio window/engine: %.2f\n", windowSeconds * 1e3,
                engineSeconds * 1e3, windowSeconds / engineSeconds);
    return 0;
}
