// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "message_catalogue.h"

// Marks a text of the window (a caption, a list entry, a line of the guide) where it is defined, for
// the translations; the window shows its translation in the context given.
#define TV_TEXT(context, english) english

namespace tv {

struct MessageArg;

// What happened, said once: a text of the catalogue with the values that go into its %1, %2 … The
// companion prints its English; the window shows it in the player's language.
struct Message {
    MessageId id = MessageId::Verbatim;
    std::vector<MessageArg> args;

    // Defined where MessageArg is complete: each holds the other.
    Message();
    Message(MessageId id);  // NOLINT(google-explicit-constructor): a message without values
    Message(MessageId id, std::vector<MessageArg> args);
    // No message at all (a control's note when it has none); its English is empty.
    bool empty() const;
    friend bool operator==(const Message&, const Message&);
};

// A failure the system reported: its number, to be told in the player's language, and its own words.
struct SystemError {
    int number = 0;  // errno's value; 0 where the system gave none of its numbers
    std::string text;
    friend bool operator==(const SystemError&, const SystemError&) = default;
};

// A value in a message, with what it is: the view shows each kind in its own way.
struct MessageArg {
    enum class Kind {
        Verbatim,  // a name, a path, a typed text: as it stands
        Number,    // a whole number
        Word,      // a text of the window (a caption such as "soldiers"): translated as the window's
        Fields,    // fields as the companion names them ("men", "armyType"): the window shows captions
        Nested,    // a message of its own
        System,    // a failure the system reported
        List,      // messages of their own, one after another with a separator of the catalogue
    };
    Kind kind = Kind::Verbatim;
    std::string text;                // Verbatim, Word
    std::int64_t number = 0;         // Number
    std::vector<std::string> items;  // Fields
    bool captionsInEnglish = false;  // Fields: the English names them by caption ("soldiers"), not name
    std::vector<Message> nested;     // Nested: exactly one; List: each in turn
    MessageId separator = MessageId::Verbatim;  // List: what stands between two of them
    SystemError system;                         // System

    MessageArg() = default;
    MessageArg(std::string verbatim);  // NOLINT(google-explicit-constructor): names and paths read as such
    MessageArg(const char* verbatim);  // NOLINT(google-explicit-constructor)
    MessageArg(std::string_view verbatim);  // NOLINT(google-explicit-constructor)
    MessageArg(int value);                  // NOLINT(google-explicit-constructor)
    MessageArg(long value);                 // NOLINT(google-explicit-constructor)
    MessageArg(long long value);            // NOLINT(google-explicit-constructor)
    MessageArg(unsigned value);             // NOLINT(google-explicit-constructor)
    MessageArg(unsigned long value);        // NOLINT(google-explicit-constructor)
    MessageArg(unsigned long long value);   // NOLINT(google-explicit-constructor)
    MessageArg(Message message);            // NOLINT(google-explicit-constructor)
    MessageArg(SystemError error);          // NOLINT(google-explicit-constructor)
    friend bool operator==(const MessageArg&, const MessageArg&);
};

// A caption or another text of the window, translated where the window shows it.
MessageArg word(std::string_view english);
// Fields as the companion names them.
MessageArg fields(std::vector<std::string> names);
// A field by what players call it ("soldiers", "outlook FB1"), in English as in the window.
MessageArg fieldCaption(std::string_view name);
// Messages one after another ("Tavrin Sadaharu: men; stage"), the separator's text between them.
MessageArg list(std::vector<Message> items, MessageId separator);
// The system's failure, its number kept where it has one of errno's.
SystemError systemError(const std::error_code& error);
SystemError systemErrorNumber(int number);

// A text of the window as a whole (a tip, a name for assistive tools), translated as the window's.
Message windowText(std::string_view english);
// A text that is no sentence of the catalogue (a name, a line the user typed) as a message.
Message verbatim(std::string text);

// The English, as the companion prints it and the tests read it.
std::string english(const Message& message);
std::string english(MessageId id);
std::string english(const MessageArg& arg);
// A text of the catalogue, or its translation, with %1, %2 … put in, each once (a value holding "%2"
// stays as it is): the companion and the window fill a text alike.
std::string fillIn(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace tv
