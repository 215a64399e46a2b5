// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern.h"

#include <string>

#include "types.h"

namespace tv {

namespace {

// Compiles a wildcard pattern into a row of one-byte sets and stars, then tests whole windows of
// bytes against it. The constructor walks the text once, hands bracket lists to parseList, and
// records the minimum length, fixed prefix and possible opening bytes; matches only reads those
// results, so one compiled pattern can serve many windows. Letter case is settled while compiling,
// by widening the sets, so the matching loop has no case logic. Malformed lists leave through
// badPattern as an EngineError with the text made printable.
std::string describe(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F) {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[b >> 4];
            shown += kHex[b & 0xF];
        } else {
            shown += c;
        }
    }
    return "\"" + shown + "\"";
}

[[noreturn]] void badPattern(std::string_view text, std::size_t at, Message what) {
    // The index is zero-based and the reported position one-based: an unclosed list opening at
    // index 0 is reported at 1.
    throw EngineError(MessageId::BadPattern, {describe(text), std::move(what), at + 1});
}

// Without the cast, bytes from 0x80 up would be negative where char is signed, which would break
// both the range comparison and the bitset index.
unsigned char byteAt(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

// Adds the other case of every letter in the set.
void foldCase(std::bitset<256>& set) {
    const std::bitset<256> letters = set;
    for (unsigned b = 0; b < 256; ++b) {
        if (letters.test(b)) {
            set.set(otherLetterCase(static_cast<std::uint8_t>(b)));
        }
    }
}

// Parses the list whose '[' is at `open`; returns the index just after its ']'.
std::size_t parseList(std::string_view text, std::size_t open, std::bitset<256>& set, LetterCase letterCase) {
    std::size_t i = open + 1;
    bool negate = false;
    if (i < text.size() && text[i] == '!') {
        negate = true;
        ++i;
    }
    // Remembered so that a ']' standing here is a member. In "[!]]" the first member is index 2,
    // and only the ']' at index 3 closes the list.
    const std::size_t firstMember = i;
    for (;;) {
        if (i >= text.size()) {
            badPattern(text, open, {MessageId::PatternListUnclosed});
        }
        if (text[i] == ']' && i != firstMember) {
            break;
        }
        const unsigned char low = byteAt(text, i);
        // A range needs a real upper end: in "[a-]" the third byte is the closing ']', so 'a' and
        // '-' are added one at a time.
        if (i + 2 < text.size() && text[i + 1] == '-' && text[i + 2] != ']') {
            const unsigned char high = byteAt(text, i + 2);
            if (high < low) {
                badPattern(text, i, {MessageId::PatternRangeBackwards, {describe(text.substr(i, 3))}});
            }
            // The counter is wider than a byte; an unsigned char would wrap after 0xFF and the
            // loop would never end for a range reaching that far.
            for (unsigned b = low; b <= high; ++b) {
                set.set(b);
            }
            i += 3;
        } else {
            set.set(low);
            ++i;
        }
    }
    // Folded before the negation: "[!a]" means neither a nor A.
    if (letterCase == LetterCase::Ignore) {
        foldCase(set);
    }
    if (negate) {
        set.flip();
    }
    return i + 1;
}

}  // namespace

std::uint8_t otherLetterCase(std::uint8_t byte) {
    constexpr unsigned kCaseBit = 0x20;
    const unsigned b = byte;
    const auto flip = [&] { return static_cast<std::uint8_t>(b ^ kCaseBit); };
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
        return flip();
    }
    // Latin-1 letters, without the multiplication and division signs; DF (sharp s) has no capital.
    if ((b >= 0xC0 && b <= 0xDE && b != 0xD7) || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
        return flip();
    }
    switch (b) {
        case 0x8A:  // S with caron
        case 0x8C:  // OE
        case 0x8E:  // Z with caron
            // These pairs lie 0x10 apart, not 0x20, so flipping the case bit would miss: 0x8A
            // pairs with 0x9A.
            return static_cast<std::uint8_t>(b + 0x10);
        case 0x9A:
        case 0x9C:
        case 0x9E:
            return static_cast<std::uint8_t>(b - 0x10);
        case 0x9F:  // Y with diaeresis
            return 0xFF;
        case 0xFF:
            return 0x9F;
        default:
            return byte;
    }
}

Pattern::Pattern(std::string_view text, LetterCase letterCase) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '*') {
            if (tokens_.empty() || tokens_.back().kind != Token::Star) {
                tokens_.push_back({Token::Star, {}});
            }
            hasStar_ = true;
            ++i;
            continue;
        }
        Token token{Token::Set, {}};
        if (c == '?') {
            token.set.set();
            ++i;
        } else if (c == '#') {
            for (unsigned b = '0'; b <= '9'; ++b) {
                token.set.set(b);
            }
            ++i;
        } else if (c == '[') {
            i = parseList(text, i, token.set, letterCase);
        } else {
            token.set.set(byteAt(text, i));
            if (letterCase == LetterCase::Ignore) {
                foldCase(token.set);
            }
            ++i;
        }
        tokens_.push_back(token);
        // Every element but a star consumes exactly one byte. "ab*c?" gives a minimum length of 4
        // and a prefix of 2, since counting the prefix stops at the first star.
        ++minLength_;
        if (!hasStar_) {
            ++prefixLength_;
        }
    }
    if (!tokens_.empty()) {
        if (tokens_.front().kind == Token::Star) {
            firstBytes_.set();
        } else {
            firstBytes_ = tokens_.front().set;
        }
    }
}

bool Pattern::matches(std::string_view window) const {
    const std::size_t n = window.size();
    // Without a star the length must fit exactly, so most unsuitable windows are refused before
    // any byte is compared.
    if (n < static_cast<std::size_t>(minLength_) ||
        (!hasStar_ && n != static_cast<std::size_t>(minLength_))) {
        return false;
    }
    const std::size_t count = tokens_.size();
    std::size_t t = 0;
    std::size_t w = 0;
    // After a mismatch, retry from the last star with one more byte swallowed by it. Earlier stars
    // need no revisiting: any match found through them is also reachable through the last one.
    std::size_t starToken = count;
    std::size_t starResume = 0;
    while (w < n) {
        if (t < count && tokens_[t].kind == Token::Star) {
            starToken = t++;
            starResume = w;
        } else if (t < count && tokens_[t].set.test(static_cast<unsigned char>(window[w]))) {
            ++t;
            ++w;
        } else if (starToken != count) {
            t = starToken + 1;
            // For "a*bc" on "abbc", the star first swallows nothing and 'c' fails at index 2; the
            // walk resumes at index 2 with the star holding one 'b', and then matches to the end.
            w = ++starResume;
        } else {
            return false;
        }
    }
    // Stars left over match the empty run, so "ab*" accepts "ab".
    while (t < count && tokens_[t].kind == Token::Star) {
        ++t;
    }
    return t == count;
}

std::string literalPattern(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // A ']' needs no list of its own because it is literal outside one: "[x]" becomes "[[]x]".
        if (c == '#' || c == '*' || c == '?' || c == '[') {
            out += '[';
            out += c;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tv
