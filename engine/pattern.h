#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// A window pattern, compiled once: literal bytes, '?' one byte, '*' any run, '#' one digit, and
// bracket lists ("[a-z]", "[!0-9]"). Byte-exact and case-sensitive; a window matches only when the
// whole window is consumed by the whole pattern. Throws EngineError for a malformed pattern.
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
    explicit Pattern(std::string_view text);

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

// A pattern that matches exactly these bytes: each pattern character stands in a one-byte list.
std::string literalPattern(std::string_view bytes);

}  // namespace tv
