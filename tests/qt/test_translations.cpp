// SPDX-License-Identifier: GPL-3.0-or-later
// The window in Simplified and Traditional Chinese and Japanese: the translation files against the
// rules every translation keeps (finished, not the English, every value kept, the glossary's terms and
// the words it gave up, the language's code page and punctuation), and the window itself in each
// language, down to its messages.
#include <gtest/gtest.h>
#include <iconv.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/arguments.h"
#include "engine/castle.h"
#include "engine/pattern.h"
#include "engine/roster.h"
#include "engine/savefile.h"
#include "form/main_window.h"
#include "qt/control_widgets.h"
#include "qt/language.h"
#include "qt/look.h"
#include "qt/main_view.h"
#include "qt/open_routes.h"
#include "qt/qt_tray_service.h"
#include "qt/recent_saves.h"
#include "qt/roster_window.h"
#include "qt/shown_text.h"
#include "qt/undo_routes.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui::qt {
namespace {

const char* const kTranslated[] = {"zh_CN", "zh_TW", "ja"};

// The game's abbreviations and the case switch read the same in every language.
const std::set<QString> kKeptAsTheyStand = {"FB1", "FB2", "FE", "FB01", "FB02", "Aa"};

// The code page each language's texts must fit: the one its players' older systems and fonts use.
const char* codePageOf(const std::string& language) {
    return language == "ja" ? "SHIFT_JIS" : language == "zh_TW" ? "BIG5" : "GB2312";
}

QString sourceFile(const char* path) {
    // The macro and the slash join into one literal at compile time. Paths are relative to the
    // source root and must be Latin-1.
    return QStringLiteral(TV_SOURCE_DIR "/") + QString::fromLatin1(path);
}

QString readAll(const QString& path) {
    QFile file(path);
    // EXPECT, not ASSERT, as ASSERT needs a function returning void. A file that does not open
    // marks the test failed and gives an empty text, so the callers go on with nothing to read.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// --- the translation files ------------------------------------------------------------------------

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;          // "unfinished", "vanished", "obsolete", or empty for a finished translation
    bool numerus = false;  // a text with a count, translated in plural forms
};

// An element's text; lupdate writes a carriage return as <byte value="xd"/>.
QString elementText(QXmlStreamReader& reader) {
    // The reader must stand on the element's start tag. For a text with plural forms the loop ends
    // at the first </numerusform>, so the result is the first form with the white space before it.
    QString text;
    // A <byte/> gives an end tag of its own; without the exception for it the text would be cut
    // off at the first such character.
    while (reader.readNext() != QXmlStreamReader::EndElement || reader.name() == u"byte") {
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == u"byte") {
            // The value's leading x is dropped and the rest read as hexadecimal: "xd" becomes "d",
            // 13, a carriage return.
            text += QChar(reader.attributes().value(QStringLiteral("value")).mid(1).toInt(nullptr, 16));
        } else if (reader.atEnd()) {
            // At the end of the data or after an XML error no end tag comes any more, and the loop
            // would run for ever.
            break;
        }
    }
    return text;
}

// One pass over the start tags: a <name> sets the context for the messages after it, a <message>
// adds an entry, and <source> and <translation> fill the entry added last. This relies on the
// order lupdate writes them in.
std::vector<TsMessage> readTs(const std::string& language) {
    const QString path = sourceFile("translations/tavrin-velmor_") + QString::fromStdString(language) + ".ts";
    QXmlStreamReader reader(readAll(path));
    std::vector<TsMessage> messages;
    QString context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"name") {
            context = reader.readElementText();
        } else if (reader.name() == u"message") {
            // Added at the start tag with its texts still empty, since numerus is an attribute of
            // <message> and can't be read once the reader has moved on.
            messages.push_back(
                {context, {}, {}, {}, reader.attributes().value(QStringLiteral("numerus")) == u"yes"});
        } else if (reader.name() == u"source") {
            messages.back().source = elementText(reader);
        } else if (reader.name() == u"translation") {
            // The type has to be read before elementText, which moves the reader off the tag that
            // carries it.
            messages.back().type = reader.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = elementText(reader);
        }
    }
    // An empty text is an XML error too, so a missing file is reported here as well as in readAll.
    EXPECT_FALSE(reader.hasError()) << path.toStdString() << ": " << reader.errorString().toStdString();
    return messages;
}

// A table of docs/glossary.md under the heading: each row by its header's cells.
std::vector<std::map<QString, QString>> glossaryTable(const QString& heading) {
    std::vector<std::map<QString, QString>> rows;
    QStringList header;
    bool inSection = false;
    for (const QString& line : readAll(sourceFile("docs/glossary.md")).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) {
            inSection = line == QLatin1String("## ") + heading;
            header.clear();
            continue;
        }
        if (!inSection || !line.startsWith(QLatin1Char('|'))) {
            continue;
        }
        QStringList cells = line.split(QLatin1Char('|'));
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells) {
            cell = cell.trimmed();
        }
        if (header.isEmpty()) {
            header = cells;
        } else if (!cells.value(0).startsWith(QLatin1Char('-'))) {
            std::map<QString, QString> row;
            for (qsizetype i = 0; i < header.size(); ++i) {
                row[header[i]] = cells.value(i);
            }
            rows.push_back(row);
        }
    }
    return rows;
}

struct Term {
    QStringList english;  // the forms that name it
    QRegularExpression named;
    std::map<std::string, QStringList> translations;  // any one of them will do
};

// The glossary's table of terms. A form is not counted inside a longer term's form ("save" in "save
// file"): that term says how the longer one is translated.
std::vector<Term> readGlossary() {
    std::vector<Term> terms;
    QStringList allForms;
    for (const auto& row : glossaryTable(QStringLiteral("Terms"))) {
        Term term;
        for (const QString& form : row.at(QStringLiteral("English")).split(QLatin1Char(','))) {
            term.english << form.trimmed();
        }
        allForms << term.english;
        for (const char* language : kTranslated) {
            for (const QString& one : row.at(QString::fromLatin1(language)).split(QLatin1Char('/'))) {
                if (!one.trimmed().isEmpty()) {
                    term.translations[language] << one.trimmed();
                }
            }
        }
        terms.push_back(term);
    }
    for (Term& term : terms) {
        QStringList own;
        QStringList longer;
        for (const QString& form : term.english) {
            own << QRegularExpression::escape(form);
            for (const QString& other : allForms) {
                if (other.size() > form.size() && other.contains(form, Qt::CaseInsensitive)) {
                    longer << QRegularExpression::escape(other);
                }
            }
        }
        const QString pattern = longer.isEmpty()
                                    ? QStringLiteral("\\b(%1)\\b").arg(own.join(QLatin1Char('|')))
                                    : QStringLiteral("(?!\\b(%2)\\b)\\b(%1)\\b")
                                          .arg(own.join(QLatin1Char('|')), longer.join(QLatin1Char('|')));
        term.named = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    }
    return terms;
}

// Where a translation misses a glossary term its English names; empty if it misses none.
std::string missedTerms(const QString& english, const QString& translation, const std::string& language) {
    static const std::vector<Term> terms = readGlossary();
    std::string missed;
    for (const Term& term : terms) {
        const QStringList& wanted = term.translations.at(language);
        if (term.named.match(english).hasMatch() &&
            std::none_of(wanted.begin(), wanted.end(),
                         [&](const QString& one) { return translation.contains(one); })) {
            missed += "\"" + english.toStdString() + "\" names \"" + term.english.front().toStdString() +
                      "\", but \"" + translation.toStdString() + "\" has no \"" +
                      wanted.join(QStringLiteral("\" or \"")).toStdString() + "\"\n";
        }
    }
    return missed;
}

// The words the glossary says a language no longer uses, found in a text of it.
std::string wordsGivenUp(const QString& translation, const std::string& language) {
    static const std::vector<std::map<QString, QString>> words =
        glossaryTable(QStringLiteral("Words not used"));
    std::string found;
    for (const auto& row : words) {
        if (!row.at(QStringLiteral("Language"))
                 .split(QStringLiteral(", "))
                 .contains(QString::fromStdString(language))) {
            continue;
        }
        const QRegularExpression word(row.at(QStringLiteral("Word")));
        EXPECT_TRUE(word.isValid()) << row.at(QStringLiteral("Word")).toStdString();
        if (word.match(translation).hasMatch()) {
            found += "\"" + translation.toStdString() + "\" holds \"" +
                     row.at(QStringLiteral("Word")).toStdString() + "\" (" +
                     row.at(QStringLiteral("Instead")).toStdString() + " instead)\n";
        }
    }
    return found;
}

// The characters of text that the code page has no place for (every one, should the code page be
// unknown here).
QString outsideCodePage(const QString& text, const char* codePage) {
    iconv_t converter = iconv_open(codePage, "UTF-8");
    QString outside;
    // Goes by code points, so a character beyond the basic plane is tried whole and not as two
    // halves.
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QByteArray in = character.toUtf8();
        // Ample for one character, which takes at most two bytes in either code page.
        char out[16];
        char* inPointer = in.data();
        char* outPointer = out;
        // iconv moves both pointers and lowers both counts as it works, so all four are set afresh
        // for each character.
        auto inLeft = static_cast<std::size_t>(in.size());
        std::size_t outLeft = sizeof out;
        // iconv returns -1, as an unsigned number, when it can't convert. The character is then
        // kept, so a failing test can name it.
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
            outside += character;
        }
    }
    iconv_close(converter);
    return outside;
}

// A set leaves out order and repetition: "%2 of %1" and "%1 of %2" give the same result, as word
// order differs between languages.
std::set<std::string> placeholders(const QString& text) {
    std::set<std::string> found;
    // One digit from 1 to 9, or n for a count. "%10" would be read as "%1".
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found.insert(it.next().captured().toStdString());
    }
    return found;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EveryTextIsFinishedAndNotTheEnglish) {
    const std::vector<TsMessage> messages = readTs(GetParam());
    // Without this a file that gave no messages would pass, as the loop would check nothing.
    ASSERT_FALSE(messages.empty());
    for (const TsMessage& m : messages) {
        SCOPED_TRACE(m.context.toStdString() + ": \"" + m.source.toStdString() + "\"");
        EXPECT_TRUE(m.type.isEmpty()) << "a translation marked " << m.type.toStdString()
                                      << " (lupdate marks texts the code no longer has as vanished)";
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << "no translation";
        // The abbreviations are rightly equal to their English; they still have to be finished and
        // not empty.
        if (!kKeptAsTheyStand.contains(m.source)) {
            EXPECT_NE(m.translation.toStdString(), m.source.toStdString())
                << "the translation is the English";
        }
    }
}

TEST_P(TranslationFile, KeepsEveryNumberedValueOfItsText) {
    for (const TsMessage& m : readTs(GetParam())) {
        SCOPED_TRACE(m.source.toStdString() + " -> " + m.translation.toStdString());
        // Works both ways: a translation of "%1 of %2" fails when it loses "%2" and also when it
        // brings in "%3".
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
    }
}

TEST_P(TranslationFile, TranslatesEachGlossaryTermTheSameWayEverywhere) {
    ASSERT_GT(readGlossary().size(), 20U) << "the glossary's table of terms was not found";
    ASSERT_GT(glossaryTable(QStringLiteral("Words not used")).size(), 10U);
    for (const TsMessage& m : readTs(GetParam())) {
        EXPECT_EQ(missedTerms(m.source, m.translation, GetParam()), "");
        EXPECT_EQ(wordsGivenUp(m.translation, GetParam()), "");
    }
}

// Sentences end as the language ends them, and the guide's numbered lines keep a space after the
// number.
TEST_P(TranslationFile, EndsSentencesAndNumbersLinesTheLanguagesWay) {
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?]$"));
    static const QRegularExpression numbered(QStringLiteral("^[0-9]\\."));
    for (const TsMessage& m : readTs(GetParam())) {
        SCOPED_TRACE(m.source.toStdString() + " -> " + m.translation.toStdString());
        for (const QString& line : m.translation.split(QLatin1Char('\n'))) {
            EXPECT_FALSE(line.trimmed().endsWith(QLatin1Char('.'))) << "an ASCII full stop";
        }
        if (sentenceEnd.match(m.source.trimmed()).hasMatch()) {
            EXPECT_TRUE(QStringLiteral("。！？").contains(m.translation.trimmed().back()));
        }
        if (numbered.match(m.source).hasMatch()) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]\\. \\S")).match(m.translation).hasMatch());
        }
    }
}

TEST_P(TranslationFile, FitsTheLanguagesCodePage) {
    const std::string language = GetParam();
    for (const TsMessage& m : readTs(language)) {
        // Compared with the empty text, so a failure prints the very characters that don't fit.
        EXPECT_EQ(outsideCodePage(m.translation, codePageOf(language)).toStdString(), "")
            << "in \"" << m.translation.toStdString() << "\"";
    }
}

// The menu entry and the software centres' page say the same in each language, in the glossary's
// terms.
TEST_P(TranslationFile, DesktopEntryAndMetainfoSpeakTheLanguage) {
    const std::string language = GetParam();
    const QString suffix = QStringLiteral("[%1]=").arg(QString::fromStdString(language));
    std::map<QString, QString> english;
    std::map<QString, QString> translated;
    for (const QString& line : readAll(sourceFile("packaging/app.desktop.in")).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.contains(suffix)) {
            translated[line.left(line.indexOf(QLatin1Char('[')))] = line.mid(equals + 1);
        } else if (equals > 0 && !line.contains(QLatin1Char('['))) {
            english[line.left(equals)] = line.mid(equals + 1);
        }
    }
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        SCOPED_TRACE(key);
        const QString text = translated[QString::fromLatin1(key)];
        EXPECT_FALSE(text.isEmpty()) << "no " << key << "[" << language << "]";
        EXPECT_NE(text, english[QString::fromLatin1(key)]);
        EXPECT_EQ(outsideCodePage(text, codePageOf(language)).toStdString(), "");
        EXPECT_EQ(missedTerms(english[QString::fromLatin1(key)], text, language), "");
        EXPECT_EQ(wordsGivenUp(text, language), "");
    }

    // Every English text of the metainfo (but the developer's name and the release notes) has its
    // translation beside it, on one line: software centres turn a line break into a space, which
    // stands out between Han characters. The screenshot has a picture of the window in the language.
    QXmlStreamReader metainfo(readAll(sourceFile("packaging/app.metainfo.xml.in")));
    std::map<QString, int> englishTexts;
    std::map<QString, int> translatedTexts;
    std::map<QString, QString> lastEnglish;
    QString picture;
    QStringList open;
    while (!metainfo.atEnd()) {
        const QXmlStreamReader::TokenType token = metainfo.readNext();
        if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString tag = metainfo.name().toString();
        const QString lang = metainfo.attributes().value(QStringLiteral("xml:lang")).toString();
        open << tag;
        if (tag == u"image" && lang == QString::fromStdString(language)) {
            picture = metainfo.readElementText();
            open.removeLast();
            continue;
        }
        if (!QStringList{"name", "summary", "p", "caption"}.contains(tag) ||
            open.contains(QLatin1String("developer")) || open.contains(QLatin1String("release"))) {
            continue;
        }
        if (lang.isEmpty()) {
            ++englishTexts[tag];
            open.removeLast();
            lastEnglish[tag] = metainfo.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (lang == QString::fromStdString(language)) {
            ++translatedTexts[tag];
            open.removeLast();
            const QString text = metainfo.readElementText(QXmlStreamReader::IncludeChildElements);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(outsideCodePage(text, codePageOf(language)).toStdString(), "");
            EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << "a line break";
            EXPECT_EQ(missedTerms(lastEnglish[tag], text, language), "");
            EXPECT_EQ(wordsGivenUp(text, language), "");
        }
    }
    EXPECT_FALSE(metainfo.hasError()) << metainfo.errorString().toStdString();
    EXPECT_FALSE(englishTexts.empty());
    for (const auto& [tag, count] : englishTexts) {
        EXPECT_EQ(translatedTexts[tag], count) << tag.toStdString();
    }
    const QString shot = QStringLiteral("docs/screenshot-%1.png").arg(QString::fromStdString(language));
    EXPECT_TRUE(picture.endsWith(QLatin1Char('/') + shot))
        << "the screenshot's picture: " << picture.toStdString();
    EXPECT_TRUE(QFile::exists(sourceFile(shot.toLatin1().constData()))) << shot.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(kTranslated));

// --- the window in each language -------------------------------------------------------------------

// Names as the save stores them, which stay in every language, and the words of the file filter.
std::vector<QString> namesKept() {
    // "sav" of the file pattern, "Ctrl" and "Enter" of keys.
    std::vector<QString> names = {QStringLiteral("sav"), QStringLiteral("Ctrl"), QStringLiteral("Enter")};
    for (int clan = 0; clan < kClanCount; ++clan) {
        const QString name = QString::fromUtf8(clanName(static_cast<Clan>(clan)).data());
        names.push_back(name);
        // A name of six letters or fewer is listed twice, which changes nothing: the first removal
        // takes every occurrence.
        names.push_back(name.left(6));  // the clan buttons' short captions
        for (const RosterRow& row : clanRoster(static_cast<Clan>(clan))) {
            names.push_back(QString::fromUtf8(std::string(row.name).c_str()));
        }
    }
    for (const std::string_view castle : castleNames()) {
        names.push_back(QString::fromUtf8(std::string(castle).c_str()));
    }
    for (const QString& kept : kKeptAsTheyStand) {
        names.push_back(kept);
    }
    // The longest first, so that a name is taken out whole before a shorter one inside it.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return names;
}

// The English words left in a shown text once the names and the given values are taken out.
QString englishLeft(QString shown, const std::vector<QString>& values = {}) {
    // The given values go first. Were paths taken out before them, "/tmp/a bow.sav" would lose
    // only "/tmp/a", and "bow" would be reported as English.
    for (const QString& value : values) {
        shown.remove(value);
    }
    // Paths (the backups' folder, say) stand as they are.
    static const QRegularExpression path(QStringLiteral("/[A-Za-z0-9._/+-]*"));
    shown.remove(path);
    for (const QString& name : namesKept()) {
        shown.remove(name);
    }
    // Single letters pass, so a lone letter beside a number is no leftover word.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList left;
    for (auto it = word.globalMatch(shown); it.hasNext();) {
        left << it.next().captured();
    }
    return left.join(QLatin1Char(' '));
}

// --- the catalogue of messages ---------------------------------------------------------------------

// Each language the window speaks, English among them: English must come out exactly as the companion
// prints it.
class Catalogue : public ::testing::TestWithParam<const char*> {
protected:
    WindowLanguage language{GetParam()};
    bool english() const { return std::string_view(GetParam()) == "en"; }
};

// A value for each placeholder, told apart from every text a translation holds.
std::vector<MessageArg> samplesFor(const CatalogueText& text) {
    std::vector<MessageArg> args;
    for (std::size_t i = 0; i < placeholders(QString::fromUtf8(text.english)).size(); ++i) {
        args.emplace_back("<" + std::to_string(i + 1) + ">");
    }
    return args;
}

TEST_P(Catalogue, EveryMessageHasAFinishedTranslationThatTakesEachOfItsValues) {
    ASSERT_TRUE(language.complete());
    std::map<std::pair<QString, QString>, TsMessage> translations;
    for (TsMessage& m : readTs(GetParam())) {
        translations[{m.context, m.source}] = m;
    }
    for (const CatalogueText& text : catalogue()) {
        if (text.id == MessageId::Verbatim) {
            continue;
        }
        SCOPED_TRACE(std::string(text.context) + ": \"" + text.english + "\"");
        const std::vector<MessageArg> args = samplesFor(text);
        const Message message(text.id, args);
        const QString shown = qt::shown(message);
        if (english()) {
            EXPECT_EQ(shown.toStdString(), tv::english(message));
            continue;
        }
        const auto found =
            translations.find({QString::fromUtf8(text.context), QString::fromUtf8(text.english)});
        // A separator without a word (" | ", a line break) stands as it is in every language.
        static const QRegularExpression aWord(QStringLiteral("\\w"));
        if (found == translations.end() && !QString::fromUtf8(text.english).contains(aWord)) {
            EXPECT_EQ(shown.toStdString(), tv::english(message));
            continue;
        }
        ASSERT_NE(found, translations.end()) << "not in the translation file: update_translations";
        EXPECT_TRUE(found->second.type.isEmpty()) << "unfinished";
        QString expected = found->second.translation;
        for (std::size_t i = args.size(); i-- > 0;) {
            expected.replace(QStringLiteral("%%1").arg(i + 1), QString::fromStdString(args[i].text));
        }
        EXPECT_EQ(shown.toStdString(), expected.toStdString());
    }
}

// Two messages the engine raises on opening a save the system refuses; they used to stay English.
TEST_P(Catalogue, SaveRefusedByTheSystemIsToldInTheLanguage) {
    for (const MessageId id : {MessageId::SaveNotReadable, MessageId::SaveInUse}) {
        const QString shown = qt::shown({id, {"\"campaign.sav\""}});
        SCOPED_TRACE(shown.toStdString());
        EXPECT_TRUE(shown.contains(QStringLiteral("campaign.sav")));
        EXPECT_EQ(englishLeft(shown, {QStringLiteral("campaign.sav")}).isEmpty(), !english());
    }
}

// The system's failures a save meets most often are told in the player's words, whatever language the
// C library speaks (its words here are German); any other in the system's words with its number.
TEST_P(Catalogue, SystemFailuresAreToldByTheirNumber) {
    const std::pair<int, const char*> own[] = {{ENOENT, "No such file or directory"},
                                               {EACCES, "Permission denied"},
                                               {EPERM, "Operation not permitted"},
                                               {ENOSPC, "No space left on device"},
                                               {EROFS, "Read-only file system"},
                                               {EIO, "Input/output error"},
                                               {EISDIR, "Is a directory"},
                                               {EBUSY, "Device or resource busy"}};
    for (const auto& [number, words] : own) {
        const QString shown =
            qt::shown({MessageId::WriteFailed, {"\"a.sav\"", 9, SystemError{number, "Fehler"}}});
        SCOPED_TRACE(shown.toStdString());
        EXPECT_FALSE(shown.contains(QStringLiteral("Fehler")));
        EXPECT_TRUE(shown.contains(QCoreApplication::translate("Message", words)));
        if (!english()) {
            EXPECT_EQ(englishLeft(shown, {QStringLiteral("a.sav")}).toStdString(), "");
        }
    }
    // As the engine keeps them, from the system's error codes, while the C library speaks English.
    const std::string messagesLocale = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");
    for (const std::errc code : {std::errc::no_such_file_or_directory, std::errc::permission_denied,
                                 std::errc::no_space_on_device, std::errc::read_only_file_system}) {
        const QString shown =
            qt::shown({MessageId::SaveNotRead, {"\"a.sav\"", systemError(std::make_error_code(code))}});
        SCOPED_TRACE(shown.toStdString());
        EXPECT_EQ(englishLeft(shown, {QStringLiteral("a.sav")}).isEmpty(), !english());
    }
    std::setlocale(LC_MESSAGES, messagesLocale.c_str());
    const QString other = qt::shown({MessageId::WriteFailed, {"\"a.sav\"", 9, SystemError{EXDEV, "Fehler"}}});
    EXPECT_TRUE(other.contains(QStringLiteral("Fehler")) && other.contains(QStringLiteral("18")))
        << other.toStdString();
    // A failure whose number is none of errno's is told in the system's words alone.
    EXPECT_TRUE(qt::shown({MessageId::WriteFailed, {"\"a.sav\"", 9, SystemError{0, "Fehler"}}})
                    .contains(QStringLiteral("Fehler")));
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::Values("en", "zh_CN", "zh_TW", "ja"));

class WindowInLanguage : public ::testing::TestWithParam<const char*> {
protected:
    // The model has loaded, opened its save and picked a general before the view is made, so the
    // view starts from a filled window. Each later object takes the earlier ones by reference,
    // which fixes the order.
    WindowInLanguage() : model(platform) {
        model.load();
        test::SaveBuilder().writeTo(save.path());
        model.openGivenSave(save.path());
        model.generalList.pick(1);  // Tavrin Sadaharu
        view = std::make_unique<MainView>(model, platform);
        openRoutes = std::make_unique<OpenRoutes>(model, *view, recent);
        undoRoutes = std::make_unique<UndoRoutes>(model, *view, *openRoutes);
        view->show();
    }

    // Every text a widget of the window shows or tells assistive tools, with where it stands.
    std::vector<std::pair<std::string, QString>> shownTexts() const {
        std::vector<std::pair<std::string, QString>> texts;
        // Hidden widgets are found as well, so a text is checked whether or not it can be seen at
        // the moment. Empty texts are listed too.
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            const std::string where = widget->objectName().toStdString();
            // The biography is the save's own text, and the path label tells the path.
            if (where == "biotext") {
                continue;
            }
            QStringList shown{widget->toolTip(), widget->accessibleName()};
            // Only the accessible name is taken for this one; its text and tip, already gathered
            // or not, are left out.
            if (where == "Label1") {
                texts.emplace_back(where, widget->accessibleName());
                continue;
            }
            shown << widget->accessibleDescription();
            // The first type that fits decides where the widget's own text is read from; other
            // widgets give only their tip, name and description.
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                shown << button->text();
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                shown << label->text();
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                shown << group->title();
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                // Every entry, not just the chosen one, as each can be seen when the list is open.
                for (int i = 0; i < combo->count(); ++i) {
                    shown << combo->itemText(i);
                }
            } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
                shown << box->toPlainText();
            }
            for (const QString& text : shown) {
                texts.emplace_back(where, text);
            }
        }
        return texts;
    }

    // Declared first, so it is made before the model and the view and goes after them: no caption
    // is built in another language.
    WindowLanguage language{GetParam()};
    test::FakePlatform platform;
    MainWindow model;
    test::TempFile save{"campaign.sav"};
    // Comes before the settings, whose file lies in this folder, so the recent saves of the tests
    // never touch the user's own.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    RecentSaves recent{settings};
    // Pointers, because these can be made only in the constructor's body, after the save is open.
    // They go in reverse order, each before what it refers to.
    std::unique_ptr<MainView> view;
    std::unique_ptr<OpenRoutes> openRoutes;
    std::unique_ptr<UndoRoutes> undoRoutes;
};

TEST_P(WindowInLanguage, ShowsEveryCaptionTipEntryAndNameInTheLanguage) {
    ASSERT_TRUE(language.complete());
    // Done before the texts are gathered, so whatever the wider window and the guide bring in is
    // checked too.
    model.setOuterWidth(MainWindow::kFullOuterWidth);
    model.guideBox.setVisible(true);
    int texts = 0;
    for (const auto& [where, text] : shownTexts()) {
        ++texts;
        EXPECT_EQ(englishLeft(text).toStdString(), "") << where << ": \"" << text.toStdString() << "\"";
    }
    // Guards against a search that finds hardly a widget and so passes. Empty texts count here as
    // well.
    EXPECT_GT(texts, 200);
    // Names stay as the save stores them.
    auto* generals = qobject_cast<QComboBox*>(view->widgetFor(model.generalList));
    EXPECT_EQ(generals->currentText(), QStringLiteral("Tavrin Sadaharu"));
}

TEST_P(WindowInLanguage, ShowsTheRivalClansInTheirOwnScript) {
    QStringList expected;
    for (const auto& clan : glossaryTable(QStringLiteral("The clans in their own script"))) {
        expected << clan.at(QString::fromLatin1(GetParam()));
    }
    ASSERT_EQ(expected.size(), kClanCount - 1);
    QStringList buttons;
    QStringList heard;
    for (int i = 0; i < kClanCount - 1; ++i) {
        buttons << qobject_cast<QAbstractButton*>(view->widgetFor(model.clanButtons(i)))->text();
        heard << view->widgetFor(model.clanButtons(i))->accessibleName();
    }
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(heard, expected);

    RosterWindow roster(model);
    roster.showAndRead();
    auto* filter = roster.findChild<QComboBox*>(QStringLiteral("clanFilter"));
    QStringList filtered;
    for (int i = 1; i < filter->count(); ++i) {
        filtered << filter->itemText(i);
    }
    EXPECT_EQ(filtered, QStringList{QStringLiteral("Tavrin")} + expected);
    std::set<QString> column;
    const QAbstractItemModel& cells = *roster.view().model();
    for (int row = 0; row < cells.rowCount(); ++row) {
        column.insert(cells.index(row, kClanColumn).data().toString());
    }
    EXPECT_EQ(column, (std::set<QString>(filtered.begin(), filtered.end())));
    // The filter still picks a clan's generals by the clan, not by its caption.
    filter->setCurrentIndex(3);
    ASSERT_GT(cells.rowCount(), 0);
    EXPECT_EQ(cells.index(0, kClanColumn).data().toString(), expected[1]);
}

// The default portrait's words are in the language too: the Portrait folder holds one of its own for
// each language beside the English.
TEST_P(WindowInLanguage, TheDefaultPortraitSpeaksTheLanguage) {
    // The model builds the portrait's path from this folder, so it is set before the lists are
    // used.
    platform.folder = QCoreApplication::applicationDirPath().toStdString();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/Portrait/");
    model.otherClansCheck.click();
    model.rivalList.pick(static_cast<int>(model.rivalList.items().size()) - 1);  // the empty entry
    // The model names the English picture in every language; the choice of the translated one is
    // left to the view.
    ASSERT_EQ(model.portrait.filePath(), (folder + QStringLiteral("Default.jpg")).toStdString());
    const QString shown = qobject_cast<PictureBox*>(view->widgetFor(model.portrait))->source();
    // For "ja" the view turns Portrait/Default.jpg into Portrait/ja/Default.jpg.
    EXPECT_EQ(shown, folder + QString::fromLatin1(GetParam()) + QStringLiteral("/Default.jpg"));
    EXPECT_TRUE(qobject_cast<PictureBox*>(view->widgetFor(model.portrait))->hasPicture());
    // A portrait without words has no other.
    EXPECT_EQ(pictureFile(folder + QStringLiteral("2_0.JPG")), folder + QStringLiteral("2_0.JPG"));
}

TEST_P(WindowInLanguage, NotificationMenuAndOpenMenuSpeakTheLanguage) {
    const QtTrayService tray(model, *view, QIcon());
    QStringList entries;
    int menus = 0;
    // The notification menu is no child of the window, so it is looked for among the top-level
    // widgets, by its object name.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu != nullptr && menu->objectName() == QLatin1String("menu")) {
            ++menus;
            entries << menu->title();
            for (const QAction* action : menu->actions()) {
                entries << action->text();
            }
        }
    }
    // With no menu found the checks below would have none of its entries to judge, and a second
    // would be one left over.
    EXPECT_EQ(menus, 1) << "the notification icon's menu";
    for (const QAction* action : openRoutes->recentMenu()->actions()) {
        entries << action->text();
    }
    for (const QString& entry : entries) {
        EXPECT_EQ(englishLeft(entry, {recent.paths().join(QLatin1Char(' '))}).toStdString(), "")
            << entry.toStdString();
    }
}

// A path or a name that reads like a text the window translates stays as it stands.
TEST_P(WindowInLanguage, LeavesPathsAndNamesAsTheyStand) {
    const test::TempFile odd{"top, bow to exit.sav"};
    test::SaveBuilder().writeTo(odd.path());
    model.openGivenSave(odd.path());
    model.generalList.pick(1);
    // The whole path has to come through letter for letter, though its file name holds words and a
    // comma as a list of fields does.
    EXPECT_EQ(qobject_cast<QLabel*>(view->widgetFor(model.savePathLabel))->text().toStdString(), odd.path());
    EXPECT_EQ(qobject_cast<QComboBox*>(view->widgetFor(model.generalList))->currentText(),
              QStringLiteral("Tavrin Sadaharu"));
}

// The messages of a road through the window, as the model says them in English, then as the player
// reads them: no English word left but the values (names, the save's name, the patterns typed), and
// every number of the English kept.
TEST_P(WindowInLanguage, ShowsEveryMessageWithItsValuesInTheLanguage) {
    model.menBox.setText("99999");  // out of range
    model.applyButton.click();
    model.menBox.setText("2500");
    model.applyButton.click();
    model.undoLastChange();
    model.undoLastChange();  // nothing left to undo
    model.outlookBoxes(3).setText("300");
    model.applyButton.click();
    model.outlookBoxes(3).setText({});
    model.stageList.pick(4);
    model.applyButton.click();
    model.searchBox.setText("Nobody*");
    model.searchButton.click();
    model.searchBox.setText("[b-a");
    model.searchButton.click();
    model.searchBox.setText("[ab");
    model.searchButton.click();
    model.openGivenSave(dir.filePath(QStringLiteral("missing.sav")).toStdString());
    model.generalList.pick(2);
    model.openGivenSave(dir.path().toStdString());
    model.generalList.pick(2);
    model.openGivenSave({});
    model.undoLastChange();

    std::vector<Message> english;
    for (const test::FakePlatform::Message& message : platform.messages) {
        english.push_back(message.message);
        english.insert(english.end(), message.detailLines.begin(), message.detailLines.end());
    }
    ASSERT_GE(english.size(), 14U);
    const std::vector<QString> values = {QString::fromStdString(save.path()),
                                         dir.path(),
                                         QStringLiteral("campaign.sav"),
                                         QStringLiteral("missing.sav"),
                                         QStringLiteral("Nobody*"),
                                         QStringLiteral("[b-a"),
                                         QStringLiteral("[ab"),
                                         QStringLiteral("b-a")};
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    for (const Message& message : english) {
        const std::string text = tv::english(message);
        const QString shown = qt::shown(message);
        SCOPED_TRACE(text + "\n -> " + shown.toStdString());
        EXPECT_NE(shown.toStdString(), text);
        EXPECT_EQ(englishLeft(shown, values).toStdString(), "");
        for (auto it = number.globalMatch(QString::fromStdString(text)); it.hasNext();) {
            EXPECT_TRUE(shown.contains(it.next().captured()));
        }
    }
}

// The roster table's window: its captions, column headers, what each cell tells a screen reader, and
// the refusal of a typed value.
TEST_P(WindowInLanguage, RosterTableSpeaksTheLanguage) {
    RosterWindow roster(model);
    roster.showAndRead();
    QStringList texts{roster.windowTitle()};
    for (QWidget* widget : roster.findChildren<QWidget*>()) {
        texts << widget->accessibleName() << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            texts << line->placeholderText();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            texts << combo->itemText(0);
        }
    }
    const QAbstractItemModel& cells = *roster.view().model();
    for (int column = 0; column < cells.columnCount(); ++column) {
        texts << cells.headerData(column, Qt::Horizontal).toString()
              << cells.index(0, column).data(Qt::AccessibleTextRole).toString();
    }
    const int morale = static_cast<int>(rosterColumns().size()) - 1;
    EXPECT_FALSE(roster.typeInto(cells.index(0, morale), QStringLiteral("300")));
    texts << roster.findChild<QLabel*>(QStringLiteral("rosterStatus"))->text();
    EXPECT_TRUE(roster.typeInto(cells.index(0, morale), QStringLiteral("90")));
    texts << roster.findChild<QLabel*>(QStringLiteral("rosterStatus"))->text()
          << cells.index(0, morale).data(Qt::AccessibleTextRole).toString()
          << cells.index(0, morale).data(Qt::ToolTipRole).toString()
          << shown(roster.table().describe(roster.table().changes().front()));
    // Another save opened (its edits dropped at the question): the table says which save it shows.
    const test::TempFile another{"campaign.sav"};
    test::SaveBuilder().writeTo(another.path());
    model.openGivenSave(another.path());
    roster.saveOpened();
    texts << roster.windowTitle() << roster.findChild<QLabel*>(QStringLiteral("rosterStatus"))->text();
    for (const QString& text : texts) {
        EXPECT_EQ(englishLeft(text, {QStringLiteral("tavrin velmor V2.0"), QStringLiteral("campaign.sav")})
                      .toStdString(),
                  "")
            << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowInLanguage, ::testing::ValuesIn(kTranslated));

// English speaks of one value and of three values, for every text with a count.
TEST(Language, EnglishCountsInItsPluralForms) {
    const WindowLanguage english("en");
    ASSERT_TRUE(english.complete());
    int counted = 0;
    for (const TsMessage& m : readTs("en")) {
        // Texts without a count have a single form and say nothing about plurals.
        if (!m.numerus) {
            continue;
        }
        ++counted;
        const QByteArray context = m.context.toUtf8();
        const QByteArray source = m.source.toUtf8();
        // The last argument is the count: it picks the plural form and fills in %n.
        const QString one = QCoreApplication::translate(context.constData(), source.constData(), nullptr, 1);
        const QString three =
            QCoreApplication::translate(context.constData(), source.constData(), nullptr, 3);
        SCOPED_TRACE(one.toStdString() + " / " + three.toStdString());
        // A "(s)" left over means the source text was shown and not one of its plural forms.
        EXPECT_FALSE(one.contains(QStringLiteral("(s)")) || three.contains(QStringLiteral("(s)")));
        // Each text with a count must start with it, which the comparison below relies on.
        EXPECT_TRUE(one.startsWith(QStringLiteral("1 ")) && three.startsWith(QStringLiteral("3 ")));
        // Drops the one digit of each count and compares the rest, so " value" and " values"
        // differ as they should.
        EXPECT_NE(one.mid(1), three.mid(1)) << "one form for both counts";
    }
    EXPECT_GT(counted, 0);
}

// --- choosing the language -------------------------------------------------------------------------

TEST(Language, CommandLineThenSettingThenSystem) {
    struct Case {
        const char* requested;
        const char* setting;
        const char* system;
        const char* chosen;
    };
    const Case cases[] = {
        {"", "", "zh_CN", "zh_CN"},      {"", "", "ja_JP", "ja"},    {"", "", "de_DE", "en"},
        {"", "", "zh_TW", "zh_TW"},      {"", "", "zh_HK", "zh_TW"}, {"", "", "zh_MO", "zh_TW"},
        {"", "", "zh_SG", "zh_CN"},      {"", "ja", "zh_CN", "ja"},  {"en", "ja", "zh_CN", "en"},
        {"zh_CN", "", "ja_JP", "zh_CN"}, {"", "fr", "ja_JP", "ja"},  {"", "zh_TW", "zh_CN", "zh_TW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.requested) + " / " + c.setting + " / " + c.system);
        EXPECT_EQ(chooseLanguage(c.requested, c.setting, QLocale(QString::fromLatin1(c.system))), c.chosen);
    }
}

TEST(Language, TheCommandLineNamesOneOfTheWindowsLanguages) {
    struct Case {
        std::vector<std::string> line;
        app::Arguments::Action action;
        const char* language;
        const char* save;
    };
    using A = app::Arguments::Action;
    const Case cases[] = {
        {{"--lang", "ja", "x.sav"}, A::Run, "ja", "x.sav"},
        {{"x.sav", "--lang=zh_CN"}, A::Run, "zh_CN", "x.sav"},
        {{"--lang", "zh_TW", "x.sav"}, A::Run, "zh_TW", "x.sav"},
        {{"--lang", "fr"}, A::Refuse, "", ""},
        {{"--lang"}, A::Refuse, "", ""},
        {{"--", "--lang"}, A::Run, "", "--lang"},
    };
    for (const Case& c : cases) {
        const app::Arguments read = app::readArguments(c.line);
        EXPECT_EQ(read.action, c.action) << c.line.front();
        EXPECT_EQ(read.language, c.language) << c.line.front();
        EXPECT_EQ(read.save, c.save) << c.line.front();
    }
}

// Han characters take the glyph forms of the language: the Japanese faces for Japanese, the
// Traditional Chinese ones for Traditional Chinese, the Simplified Chinese ones otherwise; Qt's own
// dialogs follow. The italic preset captions stand upright in Han, which has no italic.
TEST(Language, FacesDrawTheLanguagesOwnGlyphForms) {
    const Font song{"宋体", 10.5, 400, false, 134};
    const Font bookman{"Bookman Old Style", 9, 600, true, 0};
    for (const auto& [code, serif, sans] : {std::tuple{"zh_CN", "Noto Serif CJK SC", "Noto Sans CJK SC"},
                                            std::tuple{"zh_TW", "Noto Serif CJK TC", "Noto Sans CJK TC"},
                                            std::tuple{"ja", "Noto Serif CJK JP", "Noto Sans CJK JP"}}) {
        SCOPED_TRACE(code);
        const WindowLanguage language(code);
        EXPECT_EQ(toQFont(song, QFont()).family().toStdString(), serif);
        EXPECT_TRUE(toQFont(bookman, QFont()).families().contains(QString::fromLatin1(serif)));
        EXPECT_FALSE(toQFont(bookman, QFont()).italic());
        EXPECT_TRUE(windowFont(QFont()).families().contains(QString::fromLatin1(sans)));
        EXPECT_TRUE(QApplication::font().families().contains(QString::fromLatin1(sans)));
    }
    EXPECT_EQ(toQFont(song, QFont()).family().toStdString(), "Noto Serif CJK SC") << "English, as before";
    EXPECT_TRUE(toQFont(bookman, QFont()).italic());
}

// The rival clans show in their own script wherever the window names them; English keeps the
// design's captions.
TEST(Language, ClansShowInTheirOwnScriptAsTheGlossarySays) {
    const std::vector<std::map<QString, QString>> clans =
        glossaryTable(QStringLiteral("The clans in their own script"));
    ASSERT_EQ(clans.size(), 7U);
    const WindowLanguage english("en");
    for (const auto& clan : clans) {
        for (const QString& name : clan.at(QStringLiteral("English")).split(QStringLiteral(", "))) {
            EXPECT_EQ(shownText(name.toStdString()), name);
        }
    }
}

// The picture buttons' words are in the language too; pictures without words are shared.
TEST(Language, PictureButtonsCarryTheLanguagesWord) {
    // Asked before any language is made, so the plain path is the answer.
    EXPECT_EQ(pictureResource(QStringLiteral("Command1.jpg")).toStdString(), ":/pictures/Command1.jpg");
    for (const char* code : kTranslated) {
        SCOPED_TRACE(code);
        const WindowLanguage language(code);
        for (const char* picture :
             {"Command1.jpg", "about.jpg", "bio_disabled.jpg", "Command2.jpg", "Command3.jpg"}) {
            const QString resource = pictureResource(QString::fromLatin1(picture));
            EXPECT_EQ(resource.toStdString(), std::string(":/pictures/") + code + "/" + picture);
            // The path alone proves nothing: a picture left out of the resources gives the right
            // name and a null pixmap.
            EXPECT_FALSE(QPixmap(resource).isNull()) << picture;
        }
        // Asked while the language is still in force, to show that a picture without words keeps
        // the shared path.
        EXPECT_EQ(pictureResource(QStringLiteral("ImageList1/3.jpg")).toStdString(),
                  ":/pictures/ImageList1/3.jpg");
    }
}

}  // namespace
}  // namespace tv::ui::qt
