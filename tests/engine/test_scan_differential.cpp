// SPDX-License-Identifier: GPL-3.0-or-later
// The fast scan against a deliberately naive one: one window per step, every op of the step in its
// order. Positions, results, every progress value, the end-of-file failure and the current
// position afterwards must be the same; only the number of yields may differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scan.h"
#include "testing/save_builder.h"

namespace tv {
namespace {

using namespace std::string_literals;
using test::openBytes;

// Runs the same request through naiveScan, on a plain string, and through fastScan, on a SaveFile,
// and requires equal Outcomes. Requests and data come from seeded random generators, with byte
// sequences planted to cause hits and near misses; another test places hits around the look-ahead
// boundary. Both scans use Pattern::matches or the same Pattern objects in the first tests, so
// those compare the scanning and not the pattern rules. The last test instead compares patterns
// that ignore case with small-letter patterns on a small-letter copy of the data.
struct Outcome {
    bool endOfFile = false;
    // The result fields keep these defaults when a scan runs into the end of the file, because
    // both scans then fill in just the flag, the progress and the position.
    ScanHit::Kind kind = ScanHit::Exhausted;
    FilePos windowStart = 0;
    int matchIndex = -1;
    std::vector<double> progress;
    FilePos current = 0;

    // Compares every member, including the whole progress list.
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    os << (o.endOfFile ? "end of file" : "hit") << " kind " << o.kind << " at " << o.windowStart << " index "
       << o.matchIndex << " current " << o.current << " progress[" << o.progress.size() << "]";
    // Prints just the ends, since the list can hold more than a hundred thousand values. Two
    // outcomes that print alike can therefore still differ inside the list.
    if (!o.progress.empty()) {
        os << " " << o.progress.front() << ".." << o.progress.back();
    }
    return os;
}

// Walks p forward one position per step and runs the step's operations in the requested order
// until one of them ends the scan. It trades speed for being easy to check by reading.
Outcome naiveScan(const std::string& data, FilePos current, const ScanRequest& r) {
    Outcome out;
    const std::int64_t n = r.windowLength;
    std::int64_t p = r.start;
    // The scan starts by moving to the start position, so the caller's position has no effect,
    // even when the first read fails.
    current = r.start;
    for (int steps = 0;; ++steps, ++p) {
        // Tested before any operation of the next step, when p has already moved on; the last
        // window tested is therefore p - 1. From start 2 with two steps, p is 4 and the result is
        // 3. A maxSteps of 0 means no limit.
        if (r.maxSteps > 0 && steps == r.maxSteps) {
            out.kind = ScanHit::Exhausted;
            out.windowStart = static_cast<FilePos>(p - 1);
            out.current = current;
            return out;
        }
        std::string_view window;
        for (const ScanOp op : r.order) {
            switch (op) {
                case ScanOp::Read:
                    // With 5 bytes and a window of 2, p = 4 gives 5 and fits, while p = 5 gives 6
                    // and ends the scan. The position stays after the last window that was read.
                    if (p - 1 + n > static_cast<std::int64_t>(data.size())) {
                        out.endOfFile = true;
                        out.current = current;
                        return out;
                    }
                    // A view into data, not a copy. The tests below rely on an order that reads
                    // first, as validOrders ensures; otherwise they would see an empty window.
                    window = std::string_view(data).substr(static_cast<std::size_t>(p - 1),
                                                           static_cast<std::size_t>(n));
                    current = static_cast<FilePos>(p + n);
                    break;
                case ScanOp::Stop:
                    if (r.stop != nullptr && r.stop->matches(window)) {
                        out.kind = ScanHit::Stop;
                        out.windowStart = static_cast<FilePos>(p);
                        out.current = current;
                        return out;
                    }
                    break;
                case ScanOp::Yield:
                    break;
                case ScanOp::Progress:
                    // Added on reaching this operation, so whether the final step reports depends
                    // on its place in the order.
                    out.progress.push_back(static_cast<double>(p + r.progressOffset));
                    break;
                case ScanOp::Match:
                    // All patterns are tried on one window before p moves, so the lowest position
                    // wins and then the lowest index.
                    for (std::size_t i = 0; i < r.matches.size(); ++i) {
                        if (r.matches[i]->matches(window)) {
                            out.kind = ScanHit::Match;
                            out.windowStart = static_cast<FilePos>(p);
                            out.matchIndex = static_cast<int>(i);
                            out.current = current;
                            return out;
                        }
                    }
                    break;
            }
        }
    }
}

// Writes straight into the caller's vector, so the values reported before an exception survive it.
// The vector has to outlive the recorder.
class Recorder : public ScanObserver {
public:
    explicit Recorder(std::vector<double>& values) : values_(values) {}
    void setProgressRange(double, double) override { ADD_FAILURE() << "the scan set the range"; }
    void setProgress(double value) override { values_.push_back(value); }
    // Expands a run into single values, which makes it comparable with the naive scan's one value
    // per step.
    void setProgressRun(double first, double last) override {
        ASSERT_LE(first, last);
        // Progress values are whole positions.
        for (auto v = static_cast<long long>(first); v <= static_cast<long long>(last); ++v) {
            values_.push_back(static_cast<double>(v));
        }
    }
    void yieldToEvents() override {}

private:
    std::vector<double>& values_;
};

Outcome fastScan(SaveFile& file, const ScanRequest& r) {
    Outcome out;
    Recorder recorder(out.progress);
    try {
        const ScanHit hit = scanWindows(file, r, recorder);
        out.kind = hit.kind;
        out.windowStart = hit.windowStart;
        out.matchIndex = hit.matchIndex;
    } catch (const EndOfFileError&) {
        // Running off the end is an expected outcome that has to agree with the naive scan. Other
        // exceptions pass through and fail the test.
        out.endOfFile = true;
    }
    // Read after the try block, so the position is compared for failed scans as well.
    out.current = file.currentPosition();
    return out;
}

// Every order in which the window is read before it is tested.
std::vector<StepOrder> validOrders() {
    StepOrder o{ScanOp::Read, ScanOp::Stop, ScanOp::Yield, ScanOp::Progress, ScanOp::Match};
    // next_permutation visits all orders only when it starts from the sorted one.
    std::sort(o.begin(), o.end());
    std::vector<StepOrder> all;
    do {
        const auto at = [&](ScanOp op) { return std::find(o.begin(), o.end(), op) - o.begin(); };
        // Five operations have 120 orders. Read comes first among Read, Stop and Match in a third
        // of them, so 40 remain.
        if (at(ScanOp::Read) < at(ScanOp::Stop) && at(ScanOp::Read) < at(ScanOp::Match)) {
            all.push_back(o);
        }
    } while (std::next_permutation(o.begin(), o.end()));
    return all;
}

std::string hex(const std::string& s) {
    std::ostringstream os;
    for (const char c : s) {
        // Without the step through unsigned char, a byte such as 80 could be sign-extended and
        // print as ffffff80.
        os << std::hex << static_cast<int>(static_cast<unsigned char>(c)) << ' ';
    }
    return os.str();
}

TEST(ScanWindows, AgreesWithTheNaiveScanOnRandomAndAdversarialData) {
    // Anchored on one byte, on a byte after '?', on a large set, unanchored ('*' first), never
    // matching a window of the chosen length, and the scanners' own patterns.
    const std::vector<std::string> texts = {
        "\x1F\x80\x0A*"s,
        "\x01\x00\x00\x00?\x01"s,
        "\0\0\0\0\x02\0\0\0"s,
        "CCastle*",
        "?\0\0??\0\0"s,
        "*ab",
        "[ab]x#",
        "[!a]b",
        "[a-h]?",
        "a*b",
        "ab",
        "x#",
        "?",
        "*",
        "[\x01\x02\x1F]\0*"s,
        "#",
        "\x1F\x80",
        "C?a",
    };
    // Requests keep raw pointers to these patterns; the pool owns them and lives until the test
    // ends.
    std::vector<std::unique_ptr<Pattern>> pool;
    pool.reserve(texts.size());
    for (const std::string& t : texts) {
        pool.push_back(std::make_unique<Pattern>(t));
    }
    // Includes whole hits, a hit that overlaps another, and a header followed by the beginning of
    // a second one.
    const std::vector<std::string> plants = {
        "\x1F\x80\x0A"s,
        "\x01\x00\x00\x00\x07\x01"s,
        "\x01\x00\x00\x00\x01\x01\x00\x00\x00x\x01"s,
        "\0\0\0\0\x02\0\0\0"s,
        "CCastle",
        "ab",
        "x5",
        "aab",
        "\x1F\x80\x0A\x1F\x80"s,
    };
    // The literal is split after \x0A because the C that follows would otherwise be read as part
    // of the hex escape. The s suffix keeps the leading zero byte.
    const std::string smallAlphabet =
        "\x00\x01\x02\x1F\x80\x0A"
        "Cabx05"s;
    const std::vector<StepOrder> orders = validOrders();

    // The fixed seed makes a failure repeatable with the same standard library. Another library
    // may draw different numbers from it, since the distribution's method is left to the
    // implementation.
    std::mt19937 rng(20240611);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    for (int dataset = 0; dataset < 600; ++dataset) {
        // Some files outrun the yield interval and the byte search's look-ahead.
        const bool large = dataset % 100 == 99;
        const int length = large               ? uniform(140000, 150000)
                           : dataset % 50 == 0 ? uniform(4097, 9000)
                                               : uniform(0, 120);
        std::string data(static_cast<std::size_t>(length), '\0');
        // Mode 0 gives bytes of any value, mode 1 draws from the small alphabet so that partial
        // matches are frequent, and mode 2 is mostly zeros. Large files use mode 2, which leaves
        // long stretches without a candidate.
        const int mode = large ? 2 : dataset % 3;
        for (char& c : data) {
            if (mode == 0) {
                c = static_cast<char>(uniform(0, 255));
            } else if (mode == 1) {
                c = smallAlphabet[static_cast<std::size_t>(
                    uniform(0, static_cast<int>(smallAlphabet.size()) - 1))];
            } else {
                // About one byte in ten is non-zero, or one in 20001 for large files. Index 0 of
                // the alphabet is the zero byte, so the draw starts at 1.
                c = uniform(0, large ? 20000 : 9) == 0
                        ? smallAlphabet[static_cast<std::size_t>(uniform(1, 11))]
                        : '\0';
            }
        }
        // Near misses and hits, including right at the start and reaching the last byte.
        for (int k = uniform(0, 6); k > 0 && length > 0; --k) {
            const std::string& plant =
                plants[static_cast<std::size_t>(uniform(0, static_cast<int>(plants.size()) - 1))];
            const int room = length - static_cast<int>(plant.size());
            if (room < 0) {
                continue;
            }
            // A quarter of the plants go to an edge, split between the very start and flush with
            // the last byte, where off-by-one errors would show.
            const int where = uniform(0, 3) == 0 ? (uniform(0, 1) == 0 ? 0 : room) : uniform(0, room);
            data.replace(static_cast<std::size_t>(where), plant.size(), plant);
        }
        SaveFile file = openBytes(data);

        // The naive scan visits every position, so large files get fewer trials.
        for (int trial = 0; trial < (large ? 10 : 40); ++trial) {
            ScanRequest r;
            r.windowLength = uniform(1, 9);
            // May lie up to two past the last byte, so that some scans fail at their first read.
            r.start = uniform(1, length + 2);
            r.order = orders[static_cast<std::size_t>(uniform(0, static_cast<int>(orders.size()) - 1))];
            r.progressOffset = uniform(-3, 9);
            // A third of the trials have a step limit, which may exceed the number of windows in
            // the file; the others run until a hit or the end of the file.
            r.maxSteps = uniform(0, 2) == 0 ? uniform(1, length + 3) : 0;
            const auto pick = [&]() {
                return pool[static_cast<std::size_t>(uniform(0, static_cast<int>(pool.size()) - 1))].get();
            };
            r.stop = uniform(0, 2) == 0 ? nullptr : pick();
            // May add no pattern at all, or the same one twice, in which case the lower index has
            // to be reported.
            for (int m = uniform(0, 3); m > 0; --m) {
                r.matches.push_back(pick());
            }
            const FilePos before = uniform(1, 50);
            // Leaves the file at an arbitrary position, so a scan that failed to move to its own
            // start would be noticed.
            file.seekTo(before);
            const Outcome expected = naiveScan(data, before, r);
            const Outcome actual = fastScan(file, r);
            if (!(actual == expected)) {
                ADD_FAILURE() << "dataset " << dataset << " trial " << trial << " length " << length
                              << " start " << r.start << " n " << r.windowLength << " maxSteps " << r.maxSteps
                              << "\n  expected " << expected << "\n  actual   " << actual
                              << (length <= 120 ? "\n  data " + hex(data) : "");
                // Stops at the first mismatch, as later ones would mostly bury the useful report.
                return;
            }
        }
    }
}

TEST(ScanWindows, AgreesWithTheNaiveScanAroundTheByteSearchLookAhead) {
    // The fast scan searches at most this far ahead before it reports progress and yields; hits
    // just before, at and after such a boundary must not be skipped or seen twice.
    constexpr int kLookAhead = 65536;
    const Pattern header("\x1F\x80\x0A*"s);
    const Pattern troops("\x01\x00\x00\x00?\x01"s);
    for (const int hitAt : {1, 2, kLookAhead - 1, kLookAhead, kLookAhead + 1, kLookAhead + 2,
                            2 * kLookAhead + 1, 2 * kLookAhead + 2, 3 * kLookAhead}) {
        for (const bool useStop : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "hit at distance " << hitAt << (useStop ? " stop" : " match"));
            // Three look-ahead stretches plus 64 bytes leave room for the farthest hit, which ends
            // at position 196623.
            std::string data(3 * kLookAhead + 64, '\0');
            const std::string plant = useStop ? "\x1F\x80\x0A"s : "\x01\x00\x00\x00\x09\x01"s;
            data.replace(static_cast<std::size_t>(hitAt) + 9, plant.size(), plant);  // window at 10 + hitAt
            SaveFile file = openBytes(data);
            ScanRequest r;
            r.start = 10;
            r.windowLength = 6;
            // Both patterns are set in every case while just one of them is planted, so the hit's
            // kind is checked along with its place.
            r.stop = &header;
            r.matches = {&troops};
            r.progressOffset = 6;
            const Outcome expected = naiveScan(data, 1, r);
            ASSERT_EQ(fastScan(file, r), expected);
            // Checks the test itself: the planted bytes have to be hit at the intended distance,
            // or the boundary would not be exercised.
            ASSERT_EQ(expected.windowStart, 10 + hitAt);
        }
    }
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// Windows-1252 capitals to their small letters, written out here as the reference the folded
// patterns are held to: ASCII, the Latin-1 letters (not the sign D7), and the four pairs of 80..9F.
unsigned char smallLetter(unsigned char b) {
    // Adding 0x20 takes 41 to 61 and DE to FE. The range ends before DF, a small letter that has
    // no capital in this code page and would otherwise turn into FF.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<unsigned char>(b + 0x20);
    }
    switch (b) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
            return static_cast<unsigned char>(b + 0x10);
        // The small form of this letter lies outside the 80..9F block, so neither fixed offset
        // fits.
        case 0x9F:
            return 0xFF;
        default:
            return b;
    }
}

// Changes bytes one for one, so the length and every position stay the same. Pattern signs such as
// *, ? and [ pass through unchanged.
std::string smallLetters(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(smallLetter(static_cast<unsigned char>(c)));
    }
    return text;
}

// A pattern that ignores case finds what an exact pattern of small letters finds in the file with
// every letter made small: at the same position, with the same progress, for every step order.
TEST(ScanWindows, AFoldedPatternAgreesWithTheNaiveScanOfTheFileInSmallLetters) {
    // Lists hold letters of one case, so that making them small keeps their meaning.
    const std::vector<std::string> texts = {
        "uesugi",         "UeSuGi K*", "[a-c]e#", "[!k]en",   "*\xC9mune"s, "tad\xE9m?ne"s, "[\xC0-\xC5]x"s,
        "\x8A\x9A\x9F*"s, "\xFF\xDF"s, "#?u",     "*s[!A-D]", "Ke*n",       "\xD7q"s,
    };
    // Holds D7 with F7 and DF with FF, pairs that are 0x20 apart without being one letter in two
    // cases. Folding by offset alone would treat them as equal.
    const std::string alphabet =
        "aAbBcCdDeEkKnNsSuUgGiI09 \xE9\xC9\xC0\xE0\xC5\xE5\x8A\x9A\x9F\xFF\xDF\xD7\xF7q"s;
    // Mixes cases within a word. In tadEmune the plain E is a near miss for the pattern with E9:
    // ignoring case does not ignore accents.
    const std::vector<std::string> plants = {"Uesugi Kenshin",   "uESUGI k", "AE7", "tadEmune",
                                             "T\301D\311MUNE",  // octal: a hex escape would take the D
                                             "\x9A\x8A\xFF\x9F", "ken",      "KEN"};
    // The two lists run in parallel: folded[i] and small[i] come from the same text, and pick
    // relies on that.
    std::vector<std::unique_ptr<Pattern>> folded;
    std::vector<std::unique_ptr<Pattern>> small;
    for (const std::string& t : texts) {
        folded.push_back(std::make_unique<Pattern>(t, LetterCase::Ignore));
        small.push_back(std::make_unique<Pattern>(smallLetters(t)));
    }
    const std::vector<StepOrder> orders = validOrders();
    std::mt19937 rng(1252);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    for (int dataset = 0; dataset < 300; ++dataset) {
        // Five of the 300 files are longer than 65536 bytes, so they outrun the look-ahead.
        const int length = dataset % 60 == 59 ? uniform(70000, 80000) : uniform(0, 150);
        std::string data(static_cast<std::size_t>(length), '\0');
        for (char& c : data) {
            c = alphabet[static_cast<std::size_t>(uniform(0, static_cast<int>(alphabet.size()) - 1))];
        }
        for (int k = uniform(0, 5); k > 0; --k) {
            const std::string& plant =
                plants[static_cast<std::size_t>(uniform(0, static_cast<int>(plants.size()) - 1))];
            const int room = length - static_cast<int>(plant.size());
            if (room >= 0) {
                data.replace(static_cast<std::size_t>(uniform(0, room)), plant.size(), plant);
            }
        }
        SaveFile file = openBytes(data);
        const std::string smallData = smallLetters(data);

        for (int trial = 0; trial < 20; ++trial) {
            ScanRequest foldedRequest;
            foldedRequest.windowLength = uniform(1, 10);
            foldedRequest.start = uniform(1, length + 2);
            foldedRequest.order =
                orders[static_cast<std::size_t>(uniform(0, static_cast<int>(orders.size()) - 1))];
            foldedRequest.progressOffset = uniform(0, 9);
            // Copied before any pattern is chosen, so both requests share the window, start, order
            // and offset and differ just in their patterns.
            ScanRequest smallRequest = foldedRequest;
            // Fills both pointers from one index, so the two requests get matching patterns in the
            // same order and their match indexes can be compared.
            auto pick = [&](const Pattern*& f, const Pattern*& s) {
                const auto i = static_cast<std::size_t>(uniform(0, static_cast<int>(texts.size()) - 1));
                f = folded[i].get();
                s = small[i].get();
            };
            if (uniform(0, 2) != 0) {
                pick(foldedRequest.stop, smallRequest.stop);
            }
            for (int m = uniform(1, 3); m > 0; --m) {
                const Pattern* f = nullptr;
                const Pattern* s = nullptr;
                pick(f, s);
                foldedRequest.matches.push_back(f);
                smallRequest.matches.push_back(s);
            }
            file.seekTo(1);
            // The reference reads the small-letter copy with exact patterns, while the fast scan
            // reads the unchanged bytes and has to do the folding itself.
            const Outcome expected = naiveScan(smallData, 1, smallRequest);
            const Outcome actual = fastScan(file, foldedRequest);
            if (!(actual == expected)) {
                ADD_FAILURE() << "dataset " << dataset << " trial " << trial << " start "
                              << foldedRequest.start << " n " << foldedRequest.windowLength << "\n  expected "
                              << expected << "\n  actual   " << actual;
                return;
            }
        }
    }
}

}  // namespace
}  // namespace tv
