// SPDX-License-Identifier: GPL-3.0-or-later
#include "message.h"

#include <cerrno>
#include <cstring>

#include "record_layout.h"
#include "types.h"

namespace tv {

// Builds translatable messages and turns them into English text. A message is an id plus
// arguments, and an argument can itself hold messages, so rendering recurses: english(Message)
// renders each argument, which may call back into it, and fillIn puts the results into the
// catalogue's pattern. EngineError renders its message once on construction and keeps the
// structured form beside the text.
Message::Message() = default;
Message::Message(MessageId id) : id(id) {}
Message::Message(MessageId id, std::vector<MessageArg> args) : id(id), args(std::move(args)) {}

// A verbatim message holding an empty string is not empty by this test, since it has one argument.
bool Message::empty() const {
    return id == MessageId::Verbatim && args.empty();
}

// Spelled out: a defaulted comparison of two types that hold each other is beyond some compilers.
bool operator==(const Message& a, const Message& b) {
    return a.id == b.id && a.args == b.args;
}

bool operator==(const MessageArg& a, const MessageArg& b) {
    // Members that a kind does not use are compared too, so they must keep their defaults for
    // equal arguments to match.
    return a.kind == b.kind && a.text == b.text && a.number == b.number && a.items == b.items &&
           a.captionsInEnglish == b.captionsInEnglish && a.nested == b.nested && a.separator == b.separator &&
           a.system == b.system;
}

MessageArg::MessageArg(std::string verbatim) : text(std::move(verbatim)) {}
MessageArg::MessageArg(const char* verbatim) : text(verbatim) {}
MessageArg::MessageArg(std::string_view verbatim) : text(verbatim) {}
// An overload for each integer type keeps calls from being ambiguous; each one ends in the long
// long constructor, which sets the kind.
MessageArg::MessageArg(int value) : MessageArg(static_cast<long long>(value)) {}
MessageArg::MessageArg(long value) : MessageArg(static_cast<long long>(value)) {}
MessageArg::MessageArg(long long value) : kind(Kind::Number), number(value) {}
MessageArg::MessageArg(unsigned value) : MessageArg(static_cast<long long>(value)) {}
MessageArg::MessageArg(unsigned long value) : MessageArg(static_cast<long long>(value)) {}
MessageArg::MessageArg(unsigned long long value) : MessageArg(static_cast<long long>(value)) {}
MessageArg::MessageArg(Message message) : kind(Kind::Nested), nested{std::move(message)} {}
MessageArg::MessageArg(SystemError error) : kind(Kind::System), system(std::move(error)) {}

MessageArg word(std::string_view english) {
    MessageArg arg(english);
    arg.kind = MessageArg::Kind::Word;
    return arg;
}

MessageArg fields(std::vector<std::string> names) {
    MessageArg arg;
    arg.kind = MessageArg::Kind::Fields;
    arg.items = std::move(names);
    return arg;
}

MessageArg list(std::vector<Message> items, MessageId separator) {
    MessageArg arg;
    arg.kind = MessageArg::Kind::List;
    arg.nested = std::move(items);
    arg.separator = separator;
    return arg;
}

// The flag makes english() look up the field's caption, where plain fields() prints the names as
// given.
MessageArg fieldCaption(std::string_view name) {
    MessageArg arg = fields({std::string(name)});
    arg.captionsInEnglish = true;
    return arg;
}

SystemError systemError(const std::error_code& error) {
    // The number is errno's where the code is one of the portable conditions (on Windows too).
    const std::error_condition condition = error.default_error_condition();
    // Zero stands for a code with no portable equivalent. On Windows, access denied is system code
    // 5 but maps to EACCES, so 13 is stored.
    const int number = condition.category() == std::generic_category() ? condition.value() : 0;
    return {number, error.message()};
}

SystemError systemErrorNumber(int number) {
    return {number, std::strerror(number)};
}

Message windowText(std::string_view english) {
    return {MessageId::Verbatim, {word(english)}};
}

Message verbatim(std::string text) {
    return {MessageId::Verbatim, {MessageArg(std::move(text))}};
}

std::string english(const MessageArg& arg) {
    switch (arg.kind) {
        case MessageArg::Kind::Verbatim:
        case MessageArg::Kind::Word:
            return arg.text;
        case MessageArg::Kind::Number:
            return std::to_string(arg.number);
        case MessageArg::Kind::Fields: {
            std::string joined;
            for (const std::string& name : arg.items) {
                const FieldEntry* field = arg.captionsInEnglish ? findField(name) : nullptr;
                // A name findField does not know is printed as it stands. The separator depends on
                // the text so far, so an empty first name gets no comma after it.
                joined +=
                    (joined.empty() ? "" : ", ") + (field != nullptr ? std::string(field->caption) : name);
            }
            return joined;
        }
        case MessageArg::Kind::Nested:
            return arg.nested.empty() ? std::string() : english(arg.nested.front());
        case MessageArg::Kind::System:
            return arg.system.text;
        case MessageArg::Kind::List: {
            std::string joined;
            for (std::size_t i = 0; i < arg.nested.size(); ++i) {
                // The separator goes by position, so an empty first item is still followed by one.
                // Its catalogue text is used raw, without fillIn.
                joined += (i == 0 ? "" : catalogueText(arg.separator).english) + english(arg.nested[i]);
            }
            return joined;
        }
    }
    return {};
}

// One pass from left to right: inserted values are not scanned again, so a file name containing
// "%1" stays intact. "%2: %1" with {"a", "b"} gives "b: a"; with the same values "%3" is left as
// written.
std::string fillIn(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit is read, so "%12" is the first value followed by "2". The range check
        // comes before the index is used.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            out += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// With no values to fill in, placeholders in the pattern stay visible.
std::string english(MessageId id) {
    return english(Message(id));
}

std::string english(const Message& message) {
    // Returns before the catalogue is consulted; otherwise the pattern would be rendered with no
    // value for its placeholders.
    if (message.empty()) {
        return {};
    }
    std::vector<std::string> values;
    values.reserve(message.args.size());
    for (const MessageArg& arg : message.args) {
        values.push_back(english(arg));
    }
    return fillIn(catalogueText(message.id).english, values);
}

// The base class is initialised before message_, so the text is rendered before the message is
// moved from.
EngineError::EngineError(Message message)
    : std::runtime_error(english(message)), message_(std::move(message)) {}

EngineError::EngineError(MessageId id, std::vector<MessageArg> args)
    : EngineError(Message(id, std::move(args))) {}

}  // namespace tv
