// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/shown_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/record_layout.h"
#include "ui/qt/source_texts.h"

namespace tv::ui::qt {

namespace {

QString fromModel(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The model's English is the window's own while it speaks English: nothing to look up or match (which
// would cost the first frame the compiling of every pattern).
bool speaksEnglish() {
    return QLocale().language() == QLocale::English;
}

// The translation of a text known as it stands, in whichever context knows it; a null string when
// none does.
QString knownText(const QString& english) {
    const QByteArray source = english.toUtf8();
    for (const char* context : {kWindowContext, kMessageContext, kChangeContext}) {
        QString translated = QCoreApplication::translate(context, source.constData());
        if (translated != english) {
            return translated;
        }
    }
    return {};
}

// A pattern as a regular expression over the whole text, each %n capturing its value.
struct CompiledPattern {
    const SourcePattern* source;
    QRegularExpression expression;
    std::vector<int> order;  // the placeholder number of each capture, in the order they appear
    qsizetype fixedLength;   // the pattern's own characters: the more, the more specific
};

std::vector<CompiledPattern> compile(std::span<const SourcePattern> patterns) {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    std::vector<CompiledPattern> compiled;
    for (const SourcePattern& pattern : patterns) {
        const QString english = QString::fromUtf8(pattern.english);
        QString expression = QStringLiteral("^");
        std::vector<int> order;
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(english); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const int number = match.captured(1).toInt();
            const bool digits = number <= static_cast<int>(pattern.values.size()) &&
                                pattern.values[static_cast<std::size_t>(number - 1)] == Value::Number;
            expression += QRegularExpression::escape(english.mid(from, match.capturedStart() - from));
            expression += digits ? QStringLiteral("(-?[0-9]+)") : QStringLiteral("(.*?)");
            order.push_back(number);
            from = match.capturedEnd();
        }
        expression += QRegularExpression::escape(english.mid(from)) + QStringLiteral("$");
        const qsizetype fixed = english.size() - 2 * static_cast<qsizetype>(order.size());
        // A value never runs over a line end: a text of several lines is matched line by line.
        compiled.push_back({&pattern, QRegularExpression(expression), std::move(order), fixed});
    }
    // "castle %1: owner" before "%1: %2": the pattern that fixes more of the text wins.
    std::stable_sort(compiled.begin(), compiled.end(),
                     [](const auto& a, const auto& b) { return a.fixedLength > b.fixedLength; });
    return compiled;
}

const std::vector<CompiledPattern>& compiledPatterns() {
    static const std::vector<CompiledPattern> compiled = compile(sourcePatterns());
    return compiled;
}

QString shownValue(const QString& value, Value kind);

// The text translated by the first pattern of the context that matches it; a null string when none
// does.
QString byPattern(const QString& english, const char* context) {
    for (const CompiledPattern& pattern : compiledPatterns()) {
        if (std::string_view(pattern.source->context) != context) {
            continue;
        }
        const QRegularExpressionMatch match = pattern.expression.match(english);
        if (!match.hasMatch()) {
            continue;
        }
        std::vector<QString> values(pattern.source->values.size());
        for (std::size_t i = 0; i < pattern.order.size(); ++i) {
            const auto number = static_cast<std::size_t>(pattern.order[i]);
            if (number >= 1 && number <= values.size()) {
                values[number - 1] =
                    shownValue(match.captured(static_cast<int>(i) + 1), pattern.source->values[number - 1]);
            }
        }
        // Each %n is replaced once, so a value holding "%2" is not taken for a placeholder.
        const QString translated = QCoreApplication::translate(context, pattern.source->english);
        QString shown;
        for (qsizetype i = 0; i < translated.size(); ++i) {
            const QChar next = i + 1 < translated.size() ? translated[i + 1] : QChar();
            const int number = next.digitValue();
            if (translated[i] == QLatin1Char('%') && number >= 1 &&
                number <= static_cast<int>(values.size())) {
                shown += values[static_cast<std::size_t>(number - 1)];
                ++i;
            } else {
                shown += translated[i];
            }
        }
        return shown;
    }
    return {};
}

// A text of several lines, line by line (CR LF in the guide, LF in a message's details).
QString byLine(const QString& english, QString (*shownLine)(const QString&)) {
    const bool crlf = english.contains(QStringLiteral("\r\n"));
    const QString lineEnd = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = english.split(lineEnd);
    for (QString& line : lines) {
        if (!line.isEmpty()) {
            line = shownLine(line);
        }
    }
    return lines.join(lineEnd);
}

QString shownWindowLine(const QString& english) {
    const QString known = knownText(english);
    return known.isNull() ? english : known;
}

QString shownMessageLine(const QString& english) {
    if (QString known = knownText(english); !known.isNull()) {
        return known;
    }
    if (QString patterned = byPattern(english, kMessageContext); !patterned.isNull()) {
        return patterned;
    }
    return english;
}

// A value inside a message: a message or a window text of its own.
QString shownTerm(const QString& english) {
    if (QString known = knownText(english); !known.isNull()) {
        return known;
    }
    for (const char* context : {kMessageContext, kWindowContext}) {
        if (QString patterned = byPattern(english, context); !patterned.isNull()) {
            return patterned;
        }
    }
    return english;
}

// Fields as the companion names them ("men, armyType"), each by what players call it.
QString shownFields(const QString& names) {
    if (QString known = knownText(names); !known.isNull()) {
        return known;
    }
    QStringList shown;
    for (const QString& name : names.split(QStringLiteral(", "))) {
        // A field the translations know by its caption shows as that; untranslated (in English), the
        // companion's name stays, as the journal has it.
        const FieldSpec* field = findField(name.toStdString());
        const QString caption = field != nullptr ? fromModel(field->caption) : name;
        const QString translated = shownTerm(caption);
        shown << (translated == caption ? name : translated);
    }
    return shown.join(QCoreApplication::translate(kChangeContext, ", "));
}

// One part of a change, or the place one of its writes went to.
QString shownChangePart(const QString& english) {
    if (QString known = knownText(english); !known.isNull()) {
        return known;
    }
    if (QString patterned = byPattern(english, kChangeContext); !patterned.isNull()) {
        return patterned;
    }
    return shownFields(english);
}

QString shownValue(const QString& value, Value kind) {
    switch (kind) {
        case Value::Verbatim:
        case Value::Number:
            return value;
        case Value::Text:
            return shownTerm(value);
        case Value::Fields:
            return shownFields(value);
        case Value::Change:
            return shownChange(value.toStdString());
        case Value::Place:
            return shownChangePart(value);
    }
    return value;
}

}  // namespace

QString shownText(std::string_view english) {
    QString text = fromModel(english);
    if (speaksEnglish()) {
        return text;
    }
    if (text.contains(QLatin1Char('\n'))) {
        return byLine(text, shownWindowLine);
    }
    return text.isEmpty() ? text : shownWindowLine(text);
}

QString shownDescription(std::string_view english) {
    QString text = fromModel(english);
    if (speaksEnglish()) {
        return text;
    }
    if (text.isEmpty()) {
        return text;
    }
    if (QString known = knownText(text); !known.isNull()) {
        return known;
    }
    const QString patterned = byPattern(text, kWindowContext);
    return patterned.isNull() ? text : patterned;
}

QString shownMessage(std::string_view english) {
    QString text = fromModel(english);
    if (speaksEnglish()) {
        return text;
    }
    if (text.isEmpty()) {
        return text;
    }
    if (QString known = knownText(text); !known.isNull()) {
        return known;
    }
    return text.contains(QLatin1Char('\n')) ? byLine(text, shownMessageLine) : shownMessageLine(text);
}

QString shownChange(std::string_view description) {
    if (speaksEnglish()) {
        return fromModel(description);
    }
    // Several generals changed at once are told apart by " | ", the parts of one by "; ".
    QStringList generals = fromModel(description).split(QStringLiteral(" | "));
    for (QString& general : generals) {
        QStringList parts = general.split(QStringLiteral("; "));
        for (QString& part : parts) {
            part = shownChangePart(part);
        }
        general = parts.join(QCoreApplication::translate(kChangeContext, "; "));
    }
    return generals.join(QStringLiteral(" | "));
}

}  // namespace tv::ui::qt
