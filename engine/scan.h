// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "pattern.h"
#include "savefile.h"
#include "types.h"

namespace tv {

// Where the engine reports scan progress and lets the window breathe.
class ScanObserver {
public:
    virtual ~ScanObserver() = default;
    virtual void setProgressRange(double minimum, double maximum) = 0;
    virtual void setProgress(double value) = 0;
    // The values first, first + 1, ..., last were reached one after another (first <= last).
    // Scans report a stretch without candidates this way; the default forwards each value.
    virtual void setProgressRun(double first, double last);
    virtual void yieldToEvents() = 0;
};

// An observer that ignores everything (the command-line companion, tests that do not watch).
class SilentObserver final : public ScanObserver {
public:
    void setProgressRange(double, double) override {}
    void setProgress(double) override {}
    void setProgressRun(double, double) override {}
    void yieldToEvents() override {}
};

// What a scan step does, in the order of its scanner. Read fetches the window at p and throws
// EndOfFileError when it would reach past the last byte; Stop and Match test it.
enum class ScanOp { Read, Stop, Yield, Progress, Match };
using StepOrder = std::array<ScanOp, 5>;

namespace order {
// The shared loop: stop test, yield, progress, match test.
inline constexpr StepOrder kShared{ScanOp::Read, ScanOp::Stop, ScanOp::Yield, ScanOp::Progress,
                                   ScanOp::Match};
// The general locate tests the match before the castle stop and yields last.
inline constexpr StepOrder kLocate{ScanOp::Read, ScanOp::Progress, ScanOp::Match, ScanOp::Stop,
                                   ScanOp::Yield};
// The castle marker search: the end test first, then yield, progress, match (no stop pattern).
inline constexpr StepOrder kMarker{ScanOp::Read, ScanOp::Yield, ScanOp::Progress, ScanOp::Match,
                                   ScanOp::Stop};
// The castle name and tag searches read after yielding and reporting progress.
inline constexpr StepOrder kYieldFirst{ScanOp::Yield, ScanOp::Progress, ScanOp::Read, ScanOp::Match,
                                       ScanOp::Stop};
}  // namespace order

struct ScanRequest {
    FilePos start = 1;
    int windowLength = 0;
    // Any of these ends the scan with a match (matchIndex tells which); none is allowed.
    std::vector<const Pattern*> matches;
    const Pattern* stop = nullptr;
    StepOrder order = order::kShared;
    // The progress value of the window at p is p + progressOffset.
    int progressOffset = 0;
    // 0 = no limit; otherwise the scan gives up after this many windows with Exhausted.
    int maxSteps = 0;
};

struct ScanHit {
    enum Kind { Match, Stop, Exhausted } kind = Exhausted;
    FilePos windowStart = 0;  // the window that ended the scan (Exhausted: the last one tested)
    int matchIndex = -1;
};

// Scans windows at start, start + 1, ... exactly as if one window were read and tested per byte,
// with the observer calls of that loop (progress runs may be reported in one call, and the yield
// may be made every few thousand steps instead of every step). Leaves the file's current position
// just after the last window read (at start when none was). Throws EndOfFileError when a window
// would reach past the end, and EngineError for a start before position 1, a negative window length
// or an order that tests a window before reading it.
ScanHit scanWindows(SaveFile& file, const ScanRequest& request, ScanObserver& observer);

// The troops block: 6-byte windows from start; a general record header (1F 80 0A) first gives 0,
// the bytes 01 00 00 00 ?? 01 give the block base, 21 bytes before them.
FilePos findTroopsBlock(SaveFile& file, FilePos start, ScanObserver& observer);

// The abilities block: 8-byte windows from start; a record header first gives 0, the bytes
// 00 00 00 00 02 00 00 00 give the position just after them.
FilePos findAbilityBlock(SaveFile& file, FilePos start, ScanObserver& observer);

}  // namespace tv
