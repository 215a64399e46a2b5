#include "pattern.h"

#include <string>

#include "types.h"

namespace tv {

namespace {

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

[[noreturn]] void badPattern(std::string_view text, std::size_t at, const std::string& what) {
    throw EngineError("The search pattern " + describe(text) + " is not valid: " + what + " (at character " +
                      std::to_string(at + 1) + "). Correct the pattern and search again.");
}

unsigned char byteAt(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

// Parses the list whose '[' is at `open`; returns the index just after its ']'.
std::size_t parseList(std::string_view text, std::size_t open, std::bitset<256>& set) {
    std::size_t i = open + 1;
    bool negate = false;
    if (i < text.size() && text[i] == '!') {
        negate = true;
        ++i;
    }
    const std::size_t firstMember = i;
    for (;;) {
        if (i >= text.size()) {
            badPattern(text, open,
                       "the character list has no closing ']' (a ']' right after '[' or '[!' is a member of "
                       "the list, so \"[]\" is not an empty list)");
        }
        if (text[i] == ']' && i != firstMember) {
            break;
        }
        const unsigned char low = byteAt(text, i);
        if (i + 2 < text.size() && text[i + 1] == '-' && text[i + 2] != ']') {
            const unsigned char high = byteAt(text, i + 2);
            if (high < low) {
                badPattern(text, i,
                           "the range " + describe(text.substr(i, 3)) +
                               " runs backwards; write its lower character first");
            }
            for (unsigned b = low; b <= high; ++b) {
                set.set(b);
            }
            i += 3;
        } else {
            set.set(low);
            ++i;
        }
    }
    if (negate) {
        set.flip();
    }
    return i + 1;
}

}  // namespace

Pattern::Pattern(std::string_view text) {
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
            i = parseList(text, i, token.set);
        } else {
            token.set.set(byteAt(text, i));
            ++i;
        }
        tokens_.push_back(token);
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
            w = ++starResume;
        } else {
            return false;
        }
    }
    while (t < count && tokens_[t].kind == Token::Star) {
        ++t;
    }
    return t == count;
}

std::string literalPattern(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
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
