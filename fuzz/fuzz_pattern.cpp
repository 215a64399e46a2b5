// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern compiler and matcher on arbitrary pattern and window bytes, and the scan's fast paths
// against one window tested per position.
//
// Input: a byte k, k pattern bytes, a byte w (scan window length), then the window / file bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/pattern.h"
#include "engine/scan.h"
#include "fuzz/fuzz_support.h"

using namespace tv;
using tv::fuzz::fault;

namespace {

void checkMatch(const Pattern& pattern, std::string_view window) {
    const bool matched = pattern.matches(window);
    if (!matched) {
        return;
    }
    if (static_cast<int>(window.size()) < pattern.minLength() ||
        (pattern.fixedLength() && static_cast<int>(window.size()) != pattern.minLength())) {
        fault("a window of the wrong length matched");
    }
    if (!window.empty() && !pattern.firstBytes().test(static_cast<unsigned char>(window[0]))) {
        fault("a window matched whose first byte is not among the pattern's first bytes");
    }
    for (int i = 0; i < pattern.fixedPrefixLength() && i < static_cast<int>(window.size()); ++i) {
        if (!pattern.byteSet(i).test(static_cast<unsigned char>(window[static_cast<std::size_t>(i)]))) {
            fault("a window matched against its fixed prefix");
        }
    }
}

// The first window from position 1 that matches, tested one position at a time; 0 for none.
FilePos naiveFirstMatch(std::string_view bytes, const Pattern& pattern, int n) {
    for (std::size_t p = 0; p + static_cast<std::size_t>(n) <= bytes.size(); ++p) {
        if (pattern.matches(bytes.substr(p, static_cast<std::size_t>(n)))) {
            return static_cast<FilePos>(p + 1);
        }
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tv::fuzz::ScratchSave scratch;
    tv::fuzz::FuzzInput in(data, size);
    const std::string text = in.text(in.byte());
    const int n = in.byte() % 24;
    const std::string window = in.rest();

    // Any bytes as a literal pattern match exactly themselves.
    const Pattern literal(literalPattern(window));
    if (!literal.matches(window) || !literal.fixedLength() ||
        literal.minLength() != static_cast<int>(window.size())) {
        fault("a literal pattern does not match exactly its own bytes");
    }
    if (literal.matches(window + "x")) {
        fault("a literal pattern matched a longer window");
    }

    try {
        const Pattern pattern(text);
        checkMatch(pattern, window);
        checkMatch(pattern, std::string_view(window).substr(0, window.size() / 2));

        scratch.write(window);
        SaveFile file(scratch.path());
        SilentObserver quiet;
        const FilePos expected = naiveFirstMatch(window, pattern, n);
        try {
            const ScanHit hit = scanWindows(file, {.windowLength = n, .matches = {&pattern}}, quiet);
            if (hit.kind != ScanHit::Match || hit.windowStart != expected) {
                fault("the scan found " + std::to_string(hit.windowStart) + ", one window per position " +
                      std::to_string(expected));
            }
        } catch (const EndOfFileError&) {
            if (expected != 0) {
                fault("the scan ran to the end past the match at " + std::to_string(expected));
            }
        }
    } catch (const EngineError&) {
        // A malformed pattern is reported with its description; that is the outcome wanted.
    }
    return 0;
}
