// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/shown_message.h"

#include <cerrno>
#include <optional>
#include <vector>

#include "engine/record_layout.h"

namespace tv::ui {

namespace {

// The contexts the window's own texts are translated in.
constexpr const char* kWindowContext = "Window";
// Tried second by shownWord, so a text translated in both contexts takes the window's wording.
constexpr const char* kMessageContext = "Message";

// A caption or list entry: the window's word for it, or a message's, or itself.
std::string shownWord(std::string_view english, const Translate& translate) {
    std::string source(english);
    for (const char* context : {kWindowContext, kMessageContext}) {
        std::string translated = translate(context, source.c_str());
        // A translation equal to its source counts as unknown, because Translate hands back the
        // English when it has none. The next context is then tried, and after both the source
        // itself is returned.
        if (translated != source) {
            return translated;
        }
    }
    return source;
}

// A field as the window names it: its caption, an ability by its row and column.
std::string shownField(const std::string& name, const Translate& translate) {
    const FieldEntry* field = findField(name);
    if (field == nullptr) {
        return shownWord(name, translate);  // "joined", which the field table does not hold
    }
    // Ability fields are matched before the plain caption is used, because their shown name needs
    // both row and column. The row name travels as a word argument, so it is translated on its own
    // and then put into the OutlookOf or RealholdOf text.
    for (int row = 0; row < kAbilityRows; ++row) {
        const MessageArg rowName = word(abilityRowNames()[static_cast<std::size_t>(row)]);
        if (field->id == outlookField(row)) {
            return renderMessage({MessageId::OutlookOf, {rowName}}, translate);
        }
        if (field->id == realholdField(row)) {
            return renderMessage({MessageId::RealholdOf, {rowName}}, translate);
        }
    }
    return shownWord(field->caption, translate);
}

// The project's own words for the failures a save or a folder meets most often; the system's words
// and the number for any other.
std::string shownSystemError(const SystemError& error, const Translate& translate) {
    const auto ownWords = [](int number) -> std::optional<MessageId> {
        switch (number) {
            case ENOENT:
                return MessageId::SystemNoSuchFile;
            case EACCES:
                return MessageId::SystemPermissionDenied;
            case EPERM:
                return MessageId::SystemNotPermitted;
            case ENOSPC:
                return MessageId::SystemNoSpace;
            case EROFS:
                return MessageId::SystemReadOnly;
            case EIO:
                return MessageId::SystemInputOutput;
            case EISDIR:
                return MessageId::SystemIsADirectory;
            case EBUSY:
                return MessageId::SystemBusy;
#ifdef EDQUOT  // not among MinGW's numbers
            case EDQUOT:
                return MessageId::SystemQuotaExceeded;
#endif
            case ENOTDIR:
                return MessageId::SystemNotADirectory;
            default:
                return std::nullopt;
        }
    };
    if (const std::optional<MessageId> id = ownWords(error.number)) {
        return renderMessage({*id}, translate);
    }
    // Number 0 carries no system error, so the text stands alone, untranslated; any other number
    // not listed above is shown together with its text.
    if (error.number == 0) {
        return error.text;
    }
    return renderMessage({MessageId::SystemOther, {error.text, error.number}}, translate);
}

// Separators go only between items: three items a, b, c with ", " give "a, b, c", one item gives
// itself and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            result += separator;
        }
        result += items[i];
    }
    return result;
}

// Turns one argument into the text that fills its place. Nested and List arguments go back through
// renderMessage, which calls this again for their own arguments, so the recursion goes as deep as
// the message is nested.
std::string shownArg(const MessageArg& arg, const Translate& translate) {
    switch (arg.kind) {
        case MessageArg::Kind::Verbatim:
            return arg.text;
        case MessageArg::Kind::Number:
            return std::to_string(arg.number);
        case MessageArg::Kind::Word:
            return shownWord(arg.text, translate);
        case MessageArg::Kind::Fields: {
            std::vector<std::string> names;
            names.reserve(arg.items.size());
            for (const std::string& name : arg.items) {
                names.push_back(shownField(name, translate));
            }
            // The separator is itself a message, so a translation can supply its own list mark.
            return joined(names, renderMessage({MessageId::ChangeFieldSeparator}, translate));
        }
        case MessageArg::Kind::Nested:
            // The check guards front(), which is undefined on an empty vector.
            return arg.nested.empty() ? std::string() : renderMessage(arg.nested.front(), translate);
        case MessageArg::Kind::System:
            return shownSystemError(arg.system, translate);
        case MessageArg::Kind::List: {
            std::vector<std::string> items;
            items.reserve(arg.nested.size());
            for (const Message& item : arg.nested) {
                items.push_back(renderMessage(item, translate));
            }
            // Unlike Fields, a List argument brings the id of its own separator message.
            return joined(items, renderMessage({arg.separator}, translate));
        }
    }
    return {};
}

}  // namespace

// Renders the arguments first, then translates the catalogue text and fills them in. The values
// keep the order of message.args, one for each, so a place in the text still matches its argument.
// An empty message gives an empty string, which lets undo pass one when it has no change to
// describe.
std::string renderMessage(const Message& message, const Translate& translate) {
    if (message.empty()) {
        return {};
    }
    const CatalogueText& text = catalogueText(message.id);
    std::vector<std::string> values;
    values.reserve(message.args.size());
    for (const MessageArg& arg : message.args) {
        values.push_back(shownArg(arg, translate));
    }
    return fillIn(translate(text.context, text.english), values);
}

std::string renderText(std::string_view english, const Translate& translate) {
    // Text without a line feed is looked up whole, and empty text returns without asking for a
    // translation.
    if (english.find('\n') == std::string_view::npos) {
        return english.empty() ? std::string() : shownWord(english, translate);
    }
    // The guide, a line at a time (CR LF between its lines).
    const std::string_view lineEnd = english.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string result;
    std::size_t start = 0;
    while (true) {
        // With "guide\r\n" the first pass finds the end at 5, adds the translated "guide" and the
        // line end, and moves start to 7. The second finds no further end and takes an empty last
        // line; substr allows a start equal to the size.
        const std::size_t end = english.find(lineEnd, start);
        const std::string_view line =
            english.substr(start, end == std::string_view::npos ? end : end - start);
        // A blank line is not looked up, but its line end is still added below, so the spacing of
        // the text is kept.
        if (!line.empty()) {
            result += shownWord(line, translate);
        }
        // Leaving before the line end is added keeps a text that does not finish with one from
        // gaining it.
        if (end == std::string_view::npos) {
            break;
        }
        result += lineEnd;
        start = end + lineEnd.size();
    }
    return result;
}

}  // namespace tv::ui
