// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/shown_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "engine/record_layout.h"

namespace tv::ui::qt {

namespace {

// The contexts the window's own texts are translated in.
constexpr const char* kWindowContext = "Window";
constexpr const char* kMessageContext = "Message";

QString fromModel(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption or list entry: the window's word for it, or a message's, or itself.
QString shownWord(std::string_view english) {
    const std::string source(english);
    for (const char* context : {kWindowContext, kMessageContext}) {
        QString translated = QCoreApplication::translate(context, source.c_str());
        if (translated != fromModel(english)) {
            return translated;
        }
    }
    return fromModel(english);
}

// A field as the window names it: its caption, an ability by its row and column.
QString shownField(const std::string& name) {
    const FieldSpec* field = findField(name);
    if (field == nullptr) {
        return shownWord(name);  // "joined", which the field table does not hold
    }
    for (int row = 0; row < kAbilityRows; ++row) {
        const MessageArg rowName = word(abilityRowNames()[static_cast<std::size_t>(row)]);
        if (field->id == outlookField(row)) {
            return shown({MessageId::OutlookOf, {rowName}});
        }
        if (field->id == realholdField(row)) {
            return shown({MessageId::RealholdOf, {rowName}});
        }
    }
    return shownWord(field->caption);
}

// The project's own words for the failures a save or a folder meets most often; the system's words
// and the number for any other.
QString shownSystemError(const SystemError& error) {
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
            case EDQUOT:
                return MessageId::SystemQuotaExceeded;
            case ENOTDIR:
                return MessageId::SystemNotADirectory;
            default:
                return std::nullopt;
        }
    };
    if (const std::optional<MessageId> id = ownWords(error.number)) {
        return shown({*id});
    }
    if (error.number == 0) {
        return fromModel(error.text);
    }
    return shown({MessageId::SystemOther, {error.text, error.number}});
}

QString shownArg(const MessageArg& arg) {
    switch (arg.kind) {
        case MessageArg::Kind::Verbatim:
            return fromModel(arg.text);
        case MessageArg::Kind::Number:
            return QString::number(arg.number);
        case MessageArg::Kind::Word:
            return shownWord(arg.text);
        case MessageArg::Kind::Fields: {
            QStringList names;
            for (const std::string& name : arg.items) {
                names << shownField(name);
            }
            return names.join(shown({MessageId::ChangeFieldSeparator}));
        }
        case MessageArg::Kind::Nested:
            return arg.nested.empty() ? QString() : shown(arg.nested.front());
        case MessageArg::Kind::System:
            return shownSystemError(arg.system);
        case MessageArg::Kind::List: {
            QStringList items;
            for (const Message& item : arg.nested) {
                items << shown(item);
            }
            return items.join(shown({arg.separator}));
        }
    }
    return {};
}

}  // namespace

QString shown(const Message& message) {
    if (message.empty()) {
        return {};
    }
    const CatalogueText& text = catalogueText(message.id);
    const QString translated = QCoreApplication::translate(text.context, text.english);
    std::vector<std::string> values;
    values.reserve(message.args.size());
    for (const MessageArg& arg : message.args) {
        values.push_back(shownArg(arg).toStdString());
    }
    return QString::fromStdString(fillIn(translated.toStdString(), values));
}

QString shownText(std::string_view english) {
    const QString text = fromModel(english);
    if (!text.contains(QLatin1Char('\n'))) {
        return text.isEmpty() ? text : shownWord(english);
    }
    // The guide, a line at a time (CR LF between its lines).
    const QString lineEnd =
        text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = text.split(lineEnd);
    for (QString& line : lines) {
        if (!line.isEmpty()) {
            line = shownWord(line.toStdString());
        }
    }
    return lines.join(lineEnd);
}

}  // namespace tv::ui::qt
