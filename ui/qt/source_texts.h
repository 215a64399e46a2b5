// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace tv::ui::qt {

// The translation contexts of the English texts the window model and the engine produce.
inline constexpr const char* kWindowContext = "Window";    // captions, tips, list entries, the guide
inline constexpr const char* kMessageContext = "Message";  // message boxes and their details
inline constexpr const char* kChangeContext = "Change";    // the journal's words for a change

// One English text as the model shows it; the translations are looked up by it.
struct SourceText {
    const char* context;
    const char* english;
};

// What a value put into a pattern is, and so how it is shown.
enum class Value {
    Verbatim,  // a name or a path: as it stands
    Number,    // a whole number, as it stands; matched as digits only, so that it tells texts apart
    Text,      // a text of the window or a message of its own: translated in turn
    Fields,    // fields as the companion names them ("men, armyType"): their captions, translated
    Change,    // the journal's description of a change ("Tavrin Sadaharu: men; castle Odawara")
    Place,     // where a change wrote ("Tavrin Sadaharu: men", "castle Odawara: owner", "position 9")
};

// A text the model builds from values, as the English with %1, %2 … where the values go.
struct SourcePattern {
    const char* context;
    const char* english;
    std::span<const Value> values;  // one for each of %1, %2 …
};

// The fixed texts: captions, tips, list entries and messages, and the lines of the guide.
std::span<const SourceText> sourceTexts();
// The texts built from values.
std::span<const SourcePattern> sourcePatterns();

}  // namespace tv::ui::qt
