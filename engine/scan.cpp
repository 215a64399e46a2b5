// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tv {

void ScanObserver::setProgressRun(double first, double last) {
    // Counted in whole steps: the values are whole numbers, and a floating counter could drift.
    const auto steps = static_cast<long long>(last - first);
    for (long long i = 0; i <= steps; ++i) {
        setProgress(first + static_cast<double>(i));
    }
}

namespace {

using Pos = std::int64_t;  // positions inside the loop, safe from overflow near the 32-bit limit
constexpr Pos kNone = std::numeric_limits<Pos>::max();
// A stretch without a hit is reported and the window allowed to breathe after this many
// positions; a byte search looks at most kSearchAhead positions ahead so that this happens often.
constexpr Pos kYieldEvery = 4096;
constexpr Pos kSearchAhead = 65536;

// A pattern of the scan, with the byte it is anchored on: a window at p can only match when its
// byte at offset `anchor` lies in `anchorSet`.
struct Tester {
    const Pattern* pattern = nullptr;
    bool possible = false;
    int anchor = -1;  // -1: no one-byte element before a '*', any window may match
    std::bitset<256> anchorSet;
    int check = -1;  // a second element that filters the anchor's candidates cheaply; -1: none
    std::bitset<256> checkSet;
};

bool commonByte(unsigned b) {
    return b == 0x00 || b == 0x01 || b == 0x20 || b == 0xFF;
}

Tester prepare(const Pattern* pattern, int n) {
    Tester t;
    t.pattern = pattern;
    if (pattern == nullptr) {
        return t;
    }
    t.possible = pattern->fixedLength() ? pattern->minLength() == n : pattern->minLength() <= n;
    // Anchor on the element that accepts the fewest bytes; among single bytes avoid the zeros and
    // other fillers that saves are full of.
    int best = std::numeric_limits<int>::max();
    for (int k = 0; k < pattern->fixedPrefixLength(); ++k) {
        const std::bitset<256>& set = pattern->byteSet(k);
        const int count = static_cast<int>(set.count());
        if (count == 0) {
            t.possible = false;  // an element that accepts no byte matches nothing
            return t;
        }
        int score = count * 4;
        if (count == 1) {
            for (unsigned b = 0; b < 256; ++b) {
                if (set.test(b)) {
                    score += b == 0x00 ? 3 : (commonByte(b) ? 1 : 0);
                }
            }
        }
        if (score < best) {
            best = score;
            t.anchor = k;
            t.anchorSet = set;
        }
    }
    if (t.anchor >= 0 && t.anchorSet.all()) {
        t.anchor = -1;  // '?' everywhere: every window is a candidate
        return t;
    }
    std::size_t fewest = 256;
    for (int k = 0; k < pattern->fixedPrefixLength(); ++k) {
        if (k != t.anchor && pattern->byteSet(k).count() < fewest) {
            fewest = pattern->byteSet(k).count();
            t.check = k;
            t.checkSet = pattern->byteSet(k);
        }
    }
    return t;
}

// Finds the windows whose anchor byte fits one tester (memchr for a single byte, a table walk for
// a larger set) and whose check byte fits too. `next` is the lowest such position at or after the
// last search start.
struct Stream {
    int anchor = 0;
    bool single = false;
    unsigned char byte = 0;
    std::array<bool, 256> table{};
    int check = -1;
    std::array<bool, 256> checkTable{};
    Pos next = -1;  // kNone: no candidate up to `searched`
    Pos searched = 0;

    Pos search(const std::uint8_t* data, Pos from, Pos to) const {
        const std::uint8_t* const end = data + (to - 1 + anchor) + 1;  // just after the last anchor byte
        const std::uint8_t* q = data + (from - 1 + anchor);
        const std::ptrdiff_t toCheck = check - anchor;
        while (q < end) {
            if (single) {
                q = static_cast<const std::uint8_t*>(std::memchr(q, byte, static_cast<std::size_t>(end - q)));
                if (q == nullptr) {
                    return kNone;
                }
            } else if (!table[*q]) {
                ++q;
                continue;
            }
            if (check < 0 || checkTable[q[toCheck]]) {
                return (q - data) - anchor + 1;
            }
            ++q;
        }
        return kNone;
    }
};

void checkOrder(const StepOrder& order) {
    std::array<int, 5> seen{};
    int readAt = -1;
    for (int i = 0; i < 5; ++i) {
        const int op = static_cast<int>(order[static_cast<std::size_t>(i)]);
        ++seen[op];
        if (order[static_cast<std::size_t>(i)] == ScanOp::Read) {
            readAt = i;
        }
        if ((order[static_cast<std::size_t>(i)] == ScanOp::Stop ||
             order[static_cast<std::size_t>(i)] == ScanOp::Match) &&
            readAt < 0) {
            throw EngineError(MessageId::ScanStepTestsBeforeReading);
        }
    }
    for (const int count : seen) {
        if (count != 1) {
            throw EngineError(MessageId::ScanStepNamesOperationsOnce);
        }
    }
}

}  // namespace

ScanHit scanWindows(SaveFile& file, const ScanRequest& request, ScanObserver& observer) {
    checkOrder(request.order);
    const int n = request.windowLength;
    if (n < 0 || request.start < 1) {
        throw EngineError(MessageId::ScanWindowRequested, {n, request.start});
    }
    const std::uint8_t* data = file.bytes().data();
    const Pos start = request.start;
    const Pos lastReadable = static_cast<Pos>(file.length()) - n + 1;
    const Pos stepLimit = request.maxSteps > 0 ? start + request.maxSteps - 1 : kNone;
    const Pos end = std::min(lastReadable, stepLimit);
    const double offset = request.progressOffset;

    const Tester stop = prepare(request.stop, n);
    std::vector<Tester> matches;
    matches.reserve(request.matches.size());
    for (const Pattern* p : request.matches) {
        matches.push_back(prepare(p, n));
    }

    // Candidate streams; a possible tester without an anchor makes every position a candidate.
    bool everyPosition = false;
    std::vector<Stream> streams;
    auto addStreams = [&](const Tester& t) {
        if (!t.possible) {
            return;
        }
        if (t.anchor < 0) {
            everyPosition = true;
            return;
        }
        Stream s;
        s.anchor = t.anchor;
        s.check = t.check;
        for (unsigned b = 0; b < 256; ++b) {
            s.table[b] = t.anchorSet.test(b);
            s.checkTable[b] = t.check >= 0 && t.checkSet.test(b);
        }
        if (t.anchorSet.count() <= 3) {
            s.single = true;
            for (unsigned b = 0; b < 256; ++b) {
                if (t.anchorSet.test(b)) {
                    s.byte = static_cast<unsigned char>(b);
                    streams.push_back(s);
                }
            }
        } else {
            streams.push_back(s);
        }
    };
    addStreams(stop);
    for (const Tester& t : matches) {
        addStreams(t);
    }

    auto windowAt = [&](Pos p) {
        return std::string_view(reinterpret_cast<const char*>(data) + (p - 1), static_cast<std::size_t>(n));
    };
    auto hits = [&](const Tester& t, Pos p, std::string_view window) {
        return t.possible && (t.anchor < 0 || t.anchorSet.test(data[p - 1 + t.anchor])) &&
               t.pattern->matches(window);
    };

    file.seekTo(request.start);
    Pos p = start;
    Pos runStart = p;  // positions runStart .. p - 1 passed without a hit, not yet reported
    auto flush = [&] {
        if (runStart < p) {
            observer.setProgressRun(static_cast<double>(runStart) + offset,
                                    static_cast<double>(p - 1) + offset);
            runStart = p;
        }
    };

    while (p <= end) {
        Pos candidate = p;
        if (!everyPosition) {
            const Pos horizon = std::min(end, p + kSearchAhead);
            candidate = kNone;
            for (Stream& s : streams) {
                if (s.next < p || (s.next == kNone && s.searched < horizon)) {
                    s.next = s.search(data, std::max(p, s.next == kNone ? s.searched + 1 : p), horizon);
                    s.searched = horizon;
                }
                candidate = std::min(candidate, s.next);
            }
            if (candidate > horizon) {
                p = horizon + 1;
                if (p - runStart >= kYieldEvery) {
                    flush();
                    observer.yieldToEvents();
                }
                continue;
            }
        }
        const std::string_view window = windowAt(candidate);
        const bool stopHit = hits(stop, candidate, window);
        int matchIndex = -1;
        for (std::size_t i = 0; i < matches.size() && matchIndex < 0; ++i) {
            if (hits(matches[i], candidate, window)) {
                matchIndex = static_cast<int>(i);
            }
        }
        if (stopHit || matchIndex >= 0) {
            p = candidate;
            // A long stretch skipped on the way to the hit still lets the window breathe once.
            const bool longRun = p - runStart >= kYieldEvery;
            flush();
            if (longRun) {
                observer.yieldToEvents();
            }
            for (const ScanOp op : request.order) {
                switch (op) {
                    case ScanOp::Read:
                        file.seekTo(static_cast<FilePos>(p + n));
                        break;
                    case ScanOp::Stop:
                        if (stopHit) {
                            return {ScanHit::Stop, static_cast<FilePos>(p), -1};
                        }
                        break;
                    case ScanOp::Match:
                        if (matchIndex >= 0) {
                            return {ScanHit::Match, static_cast<FilePos>(p), matchIndex};
                        }
                        break;
                    case ScanOp::Progress:
                        observer.setProgress(static_cast<double>(p) + offset);
                        break;
                    case ScanOp::Yield:
                        break;
                }
            }
        }
        p = candidate + 1;
        if (p - runStart >= kYieldEvery) {
            flush();
            observer.yieldToEvents();
        }
    }
    flush();
    if (p > start) {
        file.seekTo(static_cast<FilePos>(p - 1 + n));
    }
    if (stepLimit <= lastReadable) {
        return {ScanHit::Exhausted, static_cast<FilePos>(stepLimit), -1};
    }

    // The step at p cannot read its window: the operations before the read still happen.
    for (const ScanOp op : request.order) {
        switch (op) {
            case ScanOp::Yield:
                observer.yieldToEvents();
                break;
            case ScanOp::Progress:
                observer.setProgress(static_cast<double>(p) + offset);
                break;
            case ScanOp::Read:
                throw EndOfFileError(MessageId::EndOfFileWhileSearching, {file.path()});
            case ScanOp::Stop:
            case ScanOp::Match:
                break;
        }
    }
    throw std::logic_error("a scan step without a read");  // checkOrder guarantees a Read
}

namespace {

FilePos blockScan(SaveFile& file, FilePos start, ScanObserver& observer, const Pattern& match, int n) {
    static const Pattern header(std::string_view("\x1F\x80\x0A*", 4));
    const ScanHit hit = scanWindows(
        file, {.start = start, .windowLength = n, .matches = {&match}, .stop = &header, .progressOffset = n},
        observer);
    return hit.kind == ScanHit::Match ? hit.windowStart : 0;
}

}  // namespace

FilePos findTroopsBlock(SaveFile& file, FilePos start, ScanObserver& observer) {
    static const Pattern troops(std::string_view("\x01\x00\x00\x00?\x01", 6));
    const FilePos p = blockScan(file, start, observer, troops, 6);
    // The block base lies 21 bytes before the matched bytes.
    return p == 0 ? 0 : p - 21;
}

FilePos findAbilityBlock(SaveFile& file, FilePos start, ScanObserver& observer) {
    static const Pattern ability(std::string_view("\x00\x00\x00\x00\x02\x00\x00\x00", 8));
    const FilePos p = blockScan(file, start, observer, ability, 8);
    return p == 0 ? 0 : p + 8;
}

}  // namespace tv
