// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scan.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "testing/save_builder.h"

namespace tv {
namespace {

using namespace std::string_literals;
using test::openBytes;

// Checks scanWindows and the two block finders on small hand-made inputs whose results can be
// worked out by eye. openBytes turns a byte string into a SaveFile, the scan slides a fixed-length
// window over it one position at a time, and ProgressLog records what the scan reports. The tests
// then compare the result, the file's position afterwards and the recorded progress, with span
// building the expected list. Positions count from 1.
class ProgressLog : public ScanObserver {
public:
    void setProgressRange(double minimum, double maximum) override { ranges.emplace_back(minimum, maximum); }
    void setProgress(double value) override { values.push_back(value); }
    // A run stands for one report per position with both ends included: a run from 11 to 13
    // records 11, 12 and 13, as three setProgress calls would. Tests therefore don't depend on how
    // the scan groups its reports.
    void setProgressRun(double first, double last) override {
        // A reversed run would add nothing to the list, so it is flagged here.
        EXPECT_LE(first, last);
        // Progress values are whole positions.
        for (auto v = static_cast<long long>(first); v <= static_cast<long long>(last); ++v) {
            values.push_back(static_cast<double>(v));
        }
    }
    void yieldToEvents() override { ++yields; }

    std::vector<double> values;
    std::vector<std::pair<double, double>> ranges;
    int yields = 0;
};

// Both ends are included, so span(11, 12) is {11, 12}. A last value below the first gives an empty
// list.
std::vector<double> span(double first, double last) {
    std::vector<double> v;
    for (auto x = static_cast<long long>(first); x <= static_cast<long long>(last); ++x) {
        v.push_back(static_cast<double>(x));
    }
    return v;
}

// Where a step's progress call sits relative to its tests and read decides which values are
// reported at the step that ends the scan.
TEST(ScanWindows, ReportsProgressAsTheStepOrderSays) {
    const Pattern ab("AB");
    const Pattern cd("CD");
    struct Case {
        const char* label;
        StepOrder order;
        std::string data;
        ScanHit::Kind kind;
        FilePos at;
        std::vector<double> progress;  // offset 10
    };
    // In the first case the windows are xx at 1, xC at 2 and CD at 3. The first two report 11 and
    // 12; at 3 the stop is tested before progress, so 13 is missing. In xxAB under kLocate, AB at
    // 3 is reported before it is matched, so the list runs to 13.
    const Case cases[] = {
        {"shared, stop ends before progress", order::kShared, "xxCDAB", ScanHit::Stop, 3, span(11, 12)},
        {"shared, match after progress", order::kShared, "xxABCD", ScanHit::Match, 3, span(11, 13)},
        {"locate, progress before match", order::kLocate, "xxAB", ScanHit::Match, 3, span(11, 13)},
        {"locate, match tested before stop", order::kLocate, "xCDxx", ScanHit::Stop, 2, span(11, 12)},
        {"marker, stop last", order::kMarker, "xCD", ScanHit::Stop, 2, span(11, 12)},
        {"yield first", order::kYieldFirst, "ABx", ScanHit::Match, 1, {11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveFile file = openBytes(c.data);
        ScanRequest request;
        request.windowLength = 2;
        // The request holds pointers, so the patterns have to outlive the scan.
        request.matches = {&ab};
        request.stop = &cd;
        request.order = c.order;
        request.progressOffset = 10;
        ProgressLog log;
        const ScanHit hit = scanWindows(file, request, log);
        EXPECT_EQ(hit.kind, c.kind);
        EXPECT_EQ(hit.windowStart, c.at);
        EXPECT_EQ(log.values, c.progress);
        // Reading a window leaves the position just after it, two past its start.
        EXPECT_EQ(file.currentPosition(), c.at + 2);
        EXPECT_TRUE(log.ranges.empty()) << "the scan loop never sets the range";
    }
}

TEST(ScanWindows, EndOfFileFollowsTheStepsBeforeTheRead) {
    const Pattern never("QQ");
    // With kShared the read at 5 fails before progress is reported, so 4 is the last value. With
    // kYieldFirst progress comes before the read, so 5 is reported as well.
    for (const auto& [order, last] : {std::pair{order::kShared, 4.0}, std::pair{order::kYieldFirst, 5.0}}) {
        SaveFile file = openBytes("abcde");
        ScanRequest request;
        request.start = 2;
        request.windowLength = 2;
        request.matches = {&never};
        request.order = order;
        ProgressLog log;
        try {
            scanWindows(file, request, log);
            ADD_FAILURE() << "no end of file";
        } catch (const EndOfFileError& e) {
            EXPECT_NE(std::string(e.what()).find("end of the save file"), std::string::npos);
        }
        // Windows at 2, 3, 4 were read; the one at 5 would reach past the last byte.
        EXPECT_EQ(log.values, span(2, last));
        // The failed read leaves the position where the window at 4 put it, 4 + 2.
        EXPECT_EQ(file.currentPosition(), 6);
    }
}

TEST(ScanWindows, LowestPositionWinsThenLowestPatternIndex) {
    const Pattern anyB("?B");
    const Pattern ab("AB");
    // In xyABzB both patterns match at 3 and index 0 wins. In zBAB only ?B matches at 1, and that
    // beats the AB at 3 although AB is listed first.
    for (const auto& [data, at, index] : {std::tuple{"xyABzB", 3, 0}, std::tuple{"zBAB", 1, 1}}) {
        SCOPED_TRACE(data);
        SaveFile file = openBytes(data);
        ScanRequest request;
        request.windowLength = 2;
        request.matches = {&ab, &anyB};
        ProgressLog log;
        const ScanHit hit = scanWindows(file, request, log);
        EXPECT_EQ(hit.kind, ScanHit::Match);
        EXPECT_EQ(hit.windowStart, at);
        EXPECT_EQ(hit.matchIndex, index);
    }
}

TEST(ScanWindows, MaxStepsEndsWithExhausted) {
    const Pattern ab("AB");
    SaveFile file = openBytes("xxxxAB");
    ScanRequest request;
    request.start = 2;
    request.windowLength = 2;
    request.matches = {&ab};
    request.maxSteps = 2;
    ProgressLog log;
    const ScanHit hit = scanWindows(file, request, log);
    EXPECT_EQ(hit.kind, ScanHit::Exhausted);
    // Two steps from 2 test the windows at 2 and 3, so the AB at 5 is not reached.
    EXPECT_EQ(hit.windowStart, 3);  // the last window tested
    EXPECT_EQ(log.values, span(2, 3));
    EXPECT_EQ(file.currentPosition(), 5);
}

TEST(ScanWindows, ALongStretchWithoutCandidatesIsReportedWholeAndYields) {
    // The closing * may match nothing, so the pattern fits a window of exactly three bytes.
    const Pattern header("\x1F\x80\x0A*"s);
    // One stretch shorter than the byte search's look-ahead, one longer.
    for (const int size : {30000, 100000}) {
        SCOPED_TRACE(size);
        std::string data(static_cast<std::size_t>(size), '\0');
        data.replace(data.size() - 3, 3, "\x1F\x80\x0A"s);
        SaveFile file = openBytes(data);
        ScanRequest request;
        request.windowLength = 3;
        request.stop = &header;
        ProgressLog log;
        const ScanHit hit = scanWindows(file, request, log);
        EXPECT_EQ(hit.kind, ScanHit::Stop);
        EXPECT_EQ(hit.windowStart, size - 2);
        // For 30000 bytes the header starts at 29998. The stop is tested before progress, so the
        // last value is 29997.
        EXPECT_EQ(log.values, span(1, size - 3));
        EXPECT_GE(log.yields, 1);
    }
}

// Shared by the tests of both finders. An expected value of 0 means that the header came first and
// no block was found.
struct BlockCase {
    const char* label;
    std::string data;
    FilePos start;
    FilePos expected;
};

// The letter z occurs in neither the header nor the block bytes, so padding cannot create a hit.
// What follows pad(n) starts at position n + 1.
std::string pad(int n) {
    return std::string(static_cast<std::size_t>(n), 'z');
}

TEST(FindTroopsBlock, FindsTheBlockOrStopsAtTheNextRecord) {
    const std::string match = "\x01\x00\x00\x00\x05\x01"s;
    // The result is the match position less 21: after pad(40) the match is at 41, giving 20. It
    // may lie before the start, as with the match at 31 and start 25, giving 10. In the
    // overlapping case, matches begin at 31 and 36, and the earlier one counts.
    const BlockCase cases[] = {
        {"header at start gives 0 at once", "\x1F\x80\x0A"s + match, 1, 0},
        {"header after start", pad(30) + "\x1F\x80\x0A"s + match, 1, 0},
        {"base 21 before the match", pad(40) + match, 1, 20},
        {"base before start", pad(30) + match, 25, 10},
        {"overlapping candidates: first 01 wins", pad(30) + "\x01\x00\x00\x00\x01\x01\x00\x00\x00x\x01"s, 1,
         10},
        {"open byte may be 1F", pad(30) + "\x01\x00\x00\x00\x1F\x01"s, 1, 10},
        {"near misses are passed", pad(30) + "\x01\x00\x00\x01\x05\x01\x01\x00\x00\x00\x00\x00"s + match, 1,
         22},
        {"match in the last window", pad(50) + match, 1, 30},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.label);
        SaveFile file = openBytes(c.data);
        ProgressLog log;
        EXPECT_EQ(findTroopsBlock(file, c.start, log), c.expected);
    }
}

TEST(FindTroopsBlock, ProgressIsThePositionAfterEachWindow) {
    SaveFile file = openBytes(pad(24) + "\x01\x00\x00\x00\x05\x01"s);
    ProgressLog log;
    EXPECT_EQ(findTroopsBlock(file, 22, log), 25 - 21);
    // Windows at 22 to 25 are six bytes long, so the reports are 28 to 31. The matching window is
    // reported too.
    EXPECT_EQ(log.values, span(28, 31));
    EXPECT_EQ(file.currentPosition(), 31);
}

TEST(FindAbilityBlock, FindsThePositionAfterTheBytesOrStops) {
    const std::string match = "\x00\x00\x00\x00\x02\x00\x00\x00"s;
    // The result is the match position plus 8: after pad(9) the match is at 10, giving 18. With
    // six zeros at 4 to 9 and the 02 at 10, the match takes the last four zeros and starts at 6,
    // giving 14.
    const BlockCase cases[] = {
        {"header at start gives 0 at once", "\x1F\x80\x0A"s + pad(5) + match, 1, 0},
        {"match gives the position after it", pad(9) + match + "tail", 1, 18},
        {"zeros before the match are near misses", pad(3) + "\0\0\0\0\0\0\x02\0\0\0"s, 1, 14},
        {"match at start", match, 1, 9},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.label);
        SaveFile file = openBytes(c.data);
        ProgressLog log;
        EXPECT_EQ(findAbilityBlock(file, c.start, log), c.expected);
    }
}

TEST(FindAbilityBlock, RunsIntoTheEndOfTheFileWhenNothingIsThere) {
    SaveFile file = openBytes(pad(20) + "\x00\x00\x00\x00\x02\x00\x00"s);
    ProgressLog log;
    EXPECT_THROW(findAbilityBlock(file, 1, log), EndOfFileError);
    // The file has 27 bytes, one short of a match. The last full window starts at 20 and reports
    // 28.
    EXPECT_EQ(log.values, span(9, 28));
}

}  // namespace
}  // namespace tv
