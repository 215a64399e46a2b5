// SPDX-License-Identifier: GPL-3.0-or-later
// Locating a general's signature at the end of a 64 MiB save, by the engine's scan and by memmem
// over the same bytes, plus a search text whose first element is '?'. Prints the scan/memmem
// ratio and the peak memory against the file size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/best_seconds.h"
#include "engine/scan.h"

namespace {

using namespace std::string_literals;

// Times searches that must cross a whole 64 MiB file, because what they look for sits in its last
// 40 bytes. One static Fixture writes the file, opens it and holds the patterns; the benchmarks
// and main share it. main first checks that the engine's scan and memmem report the expected
// positions, then runs the registered benchmarks, and last takes its own timings for the printed
// ratio and reads the peak memory.
constexpr std::size_t kFileSize = std::size_t{64} << 20;
// The s suffix keeps all 8 bytes; as a plain C string the signature would end at its first zero,
// after 3 bytes.
const std::string kSignature = "\x1F\x80\x0A\x00\x00\x00\x2A\x00"s;
const std::string kSearchText = "?ashiba Nobu";  // a name searched for with a wildcard first

// The save: random filler in which 1F, 'C' and every other byte occur at their normal rate,
// written in chunks so that only the engine's copy is ever held whole; the search name and the
// signature sit in the last bytes.
std::string writeSave() {
    std::string path = (std::filesystem::temp_directory_path() / "tv-bench-XXXXXX").string();
    // mkstemp replaces the XXXXXX in path itself, so path names a new, unique file from here on.
    // The descriptor isn't needed, as the stream below opens the file again by name.
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    ::close(fd);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The fixed seed gives the same filler on every run, so timings of different runs compare the
    // same bytes.
    std::mt19937_64 rng(7);
    std::vector<std::uint64_t> chunk((std::size_t{1} << 20) / 8);
    // 12 bytes of name, 20 zeros and 8 of signature make 40 bytes; the name thus starts 32 bytes
    // before the signature, a distance main's check relies on.
    const std::string tail = "Kashiba Nobu" + std::string(20, '\0') + kSignature;
    for (std::size_t written = 0; written < kFileSize - tail.size();) {
        for (auto& word : chunk) {
            word = rng();
        }
        // The last chunk is cut to leave room for the tail: 63 full chunks of 1048576 bytes, then
        // one of 1048536, and the 40 bytes of tail bring the file to exactly 64 MiB.
        const std::size_t n = std::min(chunk.size() * 8, kFileSize - tail.size() - written);
        out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(n));
        written += n;
    }
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    return path;
}

// Member order matters: path is initialised first, which writes and closes the file before the
// SaveFile opens it. The requests point at the patterns held here, so these must outlive each
// scan.
struct Fixture {
    std::string path = writeSave();
    tv::SaveFile file{path};
    tv::Pattern signature{kSignature};
    tv::Pattern castle{"CCastle*"};
    tv::Pattern searchText{kSearchText};
    tv::SilentObserver silent;

    ~Fixture() { std::filesystem::remove(path); }

    tv::FilePos locate() {
        tv::ScanRequest request;
        // Equals the signature's 8 bytes; a signature of another length needs this and
        // progressOffset changed with it.
        request.windowLength = 8;
        request.matches = {&signature};
        request.stop = &castle;
        request.order = tv::order::kLocate;
        request.progressOffset = 8;
        return tv::scanWindows(file, request, silent).windowStart;
    }
    tv::FilePos search() {
        tv::ScanRequest request;
        request.windowLength = static_cast<int>(kSearchText.size());
        request.matches = {&searchText};
        request.stop = &castle;
        request.order = tv::order::kLocate;
        request.progressOffset = request.windowLength;
        return tv::scanWindows(file, request, silent).windowStart;
    }
    tv::FilePos memmemLocate() const {
        const auto bytes = file.bytes();
        const void* hit = ::memmem(bytes.data(), bytes.size(), kSignature.data(), kSignature.size());
        // Positions count from 1, as the scan's windowStart does, so a hit on the very first byte
        // gives 1 and 0 is left to mean not found.
        return hit == nullptr
                   ? 0
                   : static_cast<tv::FilePos>(static_cast<const std::uint8_t*>(hit) - bytes.data() + 1);
    }
};

Fixture& fixture() {
    // Built at the first call, which main makes before any timing, and destroyed at normal exit,
    // which removes the temporary file.
    static Fixture f;
    return f;
}

void BM_ScanLocateSignature(benchmark::State& state) {
    Fixture& f = fixture();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(f.locate());
    }
    // Each iteration counts as the full file size, which holds because the signature is at the
    // very end; the library derives the bytes per second from this.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kFileSize));
}
BENCHMARK(BM_ScanLocateSignature)->Unit(benchmark::kMillisecond);

void BM_MemmemSignature(benchmark::State& state) {
    Fixture& f = fixture();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(f.memmemLocate());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kFileSize));
}
BENCHMARK(BM_MemmemSignature)->Unit(benchmark::kMillisecond);

void BM_ScanSearchTextWithLeadingWildcard(benchmark::State& state) {
    Fixture& f = fixture();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(f.search());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kFileSize));
}
BENCHMARK(BM_ScanSearchTextWithLeadingWildcard)->Unit(benchmark::kMillisecond);

void BM_ContentHash(benchmark::State& state) {
    Fixture& f = fixture();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(f.file.contentHash());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kFileSize));
}
BENCHMARK(BM_ContentHash)->Unit(benchmark::kMillisecond);

}  // namespace

using tv::bench::bestSeconds;

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Fixture& f = fixture();
    // The 1-based start of the signature: 67108864 - 8 + 1 = 67108857. The name searched for
    // starts 32 bytes earlier, at 67108825.
    const auto expected = static_cast<tv::FilePos>(kFileSize - kSignature.size() + 1);
    if (f.locate() != expected || f.memmemLocate() != expected || f.search() != expected - 32) {
        std::fprintf(stderr, "wrong positions: scan %d, memmem %d, search %d, expected %d\n", f.locate(),
                     f.memmemLocate(), f.search(), expected);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double scan = bestSeconds([&] { return f.locate(); });
    const double reference = bestSeconds([&] { return f.memmemLocate(); });
    // The peak covers the whole life of the process, so it is read after every search has run.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    std::printf("scan %.2f ms, memmem %.2f ms, ratio scan/memmem: %.2f\n", scan * 1e3, reference * 1e3,
                scan / reference);
    // With a ru_maxrss of 71680 KiB this prints 70.0 MiB, 6.0 of them above the file.
    std::printf("peak memory %.1f MiB for a %.1f MiB file (%.1f MiB above the file)\n", peakMiB,
                static_cast<double>(kFileSize) / (1 << 20),
                peakMiB - static_cast<double>(kFileSize) / (1 << 20));
    return 0;
}
