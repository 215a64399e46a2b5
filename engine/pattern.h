// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// How a pattern treats letters: byte-exact, or each letter also matching its other case.
enum class LetterCase { Exact, Ignore };

// A window pattern, compiled once: literal bytes, '?' one byte, '*' any run, '#' one digit, and
// bracket lists ("[a-z]", "[!0-9]"). Byte-exact and case-sensitive unless compiled with
// LetterCase::Ignore; a window matches only when the whole window is consumed by the whole
// pattern. Throws EngineError for a malformed pattern.
//
// LetterCase::Ignore: a letter, literal or in a list (also inside a range), matches its other case
// too, before a '!' negates the list, so "[!a]" refuses "A" as well. Letters are those of the
// save's code page (Windows-1252, see otherLetterCase); digits and pattern characters are unchanged.
//
// Bracket lists: '!' right after '[' negates the list; a ']' right after "[" or "[!" is a member,
// so "[]]" matches ']' and "[]" alone is an unclosed list; "a-b" is the inclusive range a..b and
// a descending range is an error; a '-' first, last or right after a range is a member. Inside a
// list '?', '*', '#' and '[' stand for themselves, which is the way to match them literally. Any
// byte outside a list that is not one of "?*#[" is literal, including ']', '!' and NUL.
//
// Matching is the classic glob walk that remembers only the last '*' (runs of '*' are merged when
// compiling): at worst window length x pattern length steps, never exponential.
class Pattern {
public:
    explicit Pattern(std::string_view text, LetterCase letterCase = LetterCase::Exact);

    bool matches(std::string_view window) const;

    // Bytes that can open a matching non-empty window; all 256 when the pattern starts with '*'.
    const std::bitset<256>& firstBytes() const { return firstBytes_; }
    // True when the pattern can match only windows of exactly minLength() bytes.
    bool fixedLength() const { return !hasStar_; }
    int minLength() const { return minLength_; }

    // The one-byte elements before the first '*': element i must accept byte i of any match.
    int fixedPrefixLength() const { return prefixLength_; }
    const std::bitset<256>& byteSet(int i) const { return tokens_[static_cast<std::size_t>(i)].set; }

private:
    struct Token {
        enum Kind { Set, Star } kind;
        std::bitset<256> set;  // for Set: the bytes this position accepts
    };
    std::vector<Token> tokens_;
    std::bitset<256> firstBytes_;
    bool hasStar_ = false;
    int minLength_ = 0;
    int prefixLength_ = 0;
};

// The same letter in its other case in Windows-1252 (A-Z and a-z, the accented letters C0-DE and
// E0-FE but for the signs D7 and F7, and the pairs 8A/9A, 8C/9C, 8E/9E, 9F/FF); any other byte,
// including the letters without a partner in that code page (DF, 83, AA, B5, BA), is returned as is.
std::uint8_t otherLetterCase(std::uint8_t byte);

// A pattern that matches exactly these bytes: each pattern character stands in a one-byte list.
std::string literalPattern(std::string_view bytes);

}  // namespace tv
