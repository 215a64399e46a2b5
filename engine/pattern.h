#pragma once

#include <bitset>
#include <string_view>
#include <vector>

namespace tv {

// A window pattern, compiled once: literal bytes, '?' one byte, '*' any run, '#' one digit, and
// bracket lists ("[a-z]", "[!0-9]"). Byte-exact and case-sensitive; a window matches only when the
// whole window is consumed by the whole pattern. Throws EngineError for a malformed pattern.
class Pattern {
public:
    explicit Pattern(std::string_view text);

    bool matches(std::string_view window) const;

    // Bytes that can open a matching non-empty window; all 256 when the pattern starts with '*'.
    const std::bitset<256>& firstBytes() const { return firstBytes_; }
    // True when the pattern can match only windows of exactly minLength() bytes.
    bool fixedLength() const { return !hasStar_; }
    int minLength() const { return minLength_; }

private:
    struct Token {
        enum Kind { Set, Star } kind;
        std::bitset<256> set;  // for Set: the bytes this position accepts
    };
    std::vector<Token> tokens_;
    std::bitset<256> firstBytes_;
    bool hasStar_ = false;
    int minLength_ = 0;
};

}  // namespace tv
