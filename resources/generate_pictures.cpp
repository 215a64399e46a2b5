// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the program carries, and the Portrait folder, into the given directories; with
// a language's translations, the pictures with words once more with their words in that language: the
// picture buttons into <pictures dir>/<language>/, the default portrait into <portrait dir>/<language>/.
// Usage: tv_generate_pictures <pictures dir> <portrait dir> [<language>=<translations .qm>]...
#include "engine/roster.h"
#include "resources/picture_art.h"
#include "resources/picture_formats.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using tv::ButtonState;
using tv::ButtonSymbol;
using tv::Clan;
using tv::MonFigure;

struct ClanStyle {
    QColor colour;
    MonFigure mon;
};

// Indexed by tv::Clan.
const std::array<ClanStyle, tv::kClanCount> kClanStyles = {{
    {QColor(0xb0, 0x3a, 0x2e), MonFigure::Commas},       // Tavrin: vermilion
    {QColor(0x2d, 0x4f, 0x86), MonFigure::Petals4},      // Uesugi: indigo
    {QColor(0x6a, 0x3d, 0x7c), MonFigure::Bars},         // Imagawa: purple
    {QColor(0x2e, 0x6f, 0x63), MonFigure::Scales},       // Hojo: teal
    {QColor(0xb0, 0x84, 0x2a), MonFigure::Petals5},      // Oda: ochre
    {QColor(0x3d, 0x6b, 0x35), MonFigure::Leaves},       // Tokugawa: pine green
    {QColor(0x8e, 0x4a, 0x26), MonFigure::BarAndStars},  // Mouri: rust
    {QColor(0x4d, 0x5a, 0x6b), MonFigure::Wheel},        // Murakami: slate
}};

constexpr int kPortraitWidth = 114;  // twice the portrait box of the window, 57 x 49 px
constexpr int kPortraitHeight = 98;
// The default portrait's words, as the window's translations know them.
constexpr const char* kNoPortrait = QT_TRANSLATE_NOOP("Window", "no portrait");

QStringList wordsOf(std::string_view displayName) {
    return QString::fromUtf8(displayName.data(), static_cast<qsizetype>(displayName.size()))
        .split(QRegularExpression(QStringLiteral("[\\s\\-_.]+")), Qt::SkipEmptyParts);
}

// "Family Given" gives "FG"; a single word gives its first letter.
QString initialsOf(const QStringList& words) {
    if (words.isEmpty())
        return QStringLiteral("?");
    QString initials = words.front().left(1).toUpper();
    if (words.size() > 1)
        initials += words.back().left(1).toUpper();
    return initials;
}

// Initials alone repeat within a clan (several Hojo are "HU"), so the given name goes with them.
// The list pictures are all Tavrin by colour and use their band for the name; the folder
// portraits name the clan there.
tv::PortraitLook lookOf(const tv::RosterRow& row, bool inList) {
    const ClanStyle& style = kClanStyles[static_cast<std::size_t>(row.clan)];
    const QStringList words = wordsOf(row.name);
    const QString given = words.isEmpty() ? QString() : words.back();
    const std::string_view clan = tv::clanName(row.clan);
    tv::PortraitLook look;
    look.initials = initialsOf(words);
    look.subtitle = inList ? QString() : given;
    look.clanLabel = inList ? given : QString::fromUtf8(clan.data(), static_cast<qsizetype>(clan.size()));
    look.colour = style.colour;
    look.mon = style.mon;
    look.seed = 1000u * static_cast<std::uint32_t>(row.clan) + static_cast<std::uint32_t>(row.position);
    return look;
}

void save(const QImage& image, const QString& path, const char* format) {
    if (!image.save(path, format, 95))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void saveBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void makeDir(const QString& path) {
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create " + path.toStdString());
}

struct Button {
    const char* file;
    int width, height;
    const char* word;
    // The button's name in the window's translations, whose translation is its word there.
    const char* name;
    ButtonSymbol symbol;
    ButtonState state;
};

constexpr Button kButtons[] = {
    {"Command1.jpg", 62, 49, "open", "open", ButtonSymbol::Scroll, ButtonState::Normal},
    {"Command1_down.jpg", 69, 50, "open", "open", ButtonSymbol::Scroll, ButtonState::Pressed},
    {"about.jpg", 64, 55, "about", "about", ButtonSymbol::Circle, ButtonState::Normal},
    {"bio.jpg", 61, 63, "bio", "biography", ButtonSymbol::Brush, ButtonState::Normal},
    {"bio_down.jpg", 83, 53, "bio", "biography", ButtonSymbol::Brush, ButtonState::Pressed},
    {"bio_disabled.jpg", 61, 57, "bio", "biography", ButtonSymbol::Brush, ButtonState::Disabled},
    {"Command2.jpg", 103, 40, "apply", "apply", ButtonSymbol::Seal, ButtonState::Normal},
    {"Command2_down.jpg", 83, 35, "apply", "apply", ButtonSymbol::Seal, ButtonState::Pressed},
    {"Command2_disabled.jpg", 122, 54, "apply", "apply", ButtonSymbol::Seal, ButtonState::Disabled},
    {"Command3.jpg", 83, 31, "exit", "exit", ButtonSymbol::Gate, ButtonState::Normal},
};

// The buttons and the default portrait with the words of a language ("zh_CN=.../tavrin-velmor_zh_CN.qm"),
// in its own glyph forms.
void drawTranslatedPictures(const QString& dir, const QString& portraitDir,
                            const QString& languageAndTranslations) {
    const QString language = languageAndTranslations.section(QLatin1Char('='), 0, 0);
    QTranslator translations;
    if (!translations.load(languageAndTranslations.section(QLatin1Char('='), 1))) {
        throw std::runtime_error("cannot read the translations " + languageAndTranslations.toStdString());
    }
    const QString hanFamily = language == QLatin1String("ja")      ? QStringLiteral("Noto Serif CJK JP")
                              : language == QLatin1String("zh_TW") ? QStringLiteral("Noto Serif CJK TC")
                                                                   : QStringLiteral("Noto Serif CJK SC");
    const auto translated = [&](const char* english) {
        const QString word = translations.translate("Window", english);
        if (word.isEmpty()) {
            throw std::runtime_error(std::string("no translation of \"") + english + "\" for " +
                                     language.toStdString());
        }
        return word;
    };
    makeDir(dir + "/" + language);
    for (const Button& b : kButtons) {
        save(tv::drawButton(b.width, b.height, translated(b.name), b.symbol, b.state, hanFamily),
             dir + "/" + language + "/" + QString::fromLatin1(b.file), "JPG");
    }
    makeDir(portraitDir + "/" + language);
    save(tv::drawNoPortrait(kPortraitWidth, kPortraitHeight, translated(kNoPortrait), hanFamily),
         portraitDir + "/" + language + "/Default.jpg", "JPG");
}

void drawProgramPictures(const QString& dir) {
    makeDir(dir + "/ImageList1");
    std::vector<QImage> icons;
    for (int side : {16, 32, 48}) {
        icons.push_back(tv::drawWindowIcon(side));
        save(icons.back(), QStringLiteral("%1/icon_%2.png").arg(dir).arg(side), "PNG");
    }
    saveBytes(tv::encodePalettedIco(icons), dir + "/tavrin.ico");

    saveBytes(tv::encodeBmp565(tv::drawLeftBackground(207, 209)), dir + "/Image1.bmp");
    save(tv::drawRightBackground(257, 440), dir + "/Image2.jpg", "JPG");

    for (const Button& b : kButtons) {
        save(tv::drawButton(b.width, b.height, QString::fromLatin1(b.word), b.symbol, b.state),
             dir + "/" + QString::fromLatin1(b.file), "JPG");
    }

    for (const tv::RosterRow& row : tv::clanRoster(Clan::Tavrin)) {
        save(tv::drawPortrait(64, 64, lookOf(row, true)),
             QStringLiteral("%1/ImageList1/%2.jpg").arg(dir).arg(row.position), "JPG");
    }
    save(tv::drawNoPortrait(46, 43, QString()), dir + "/ImageList1/31.jpg", "JPG");
}

void drawPortraitFolder(const QString& dir) {
    makeDir(dir);
    for (int clan = 1; clan < tv::kClanCount; ++clan) {
        for (const tv::RosterRow& row : tv::clanRoster(static_cast<Clan>(clan))) {
            // The window composes "<clan + 1>_<list index>.JPG", the extension in capitals.
            save(tv::drawPortrait(kPortraitWidth, kPortraitHeight, lookOf(row, false)),
                 QStringLiteral("%1/%2_%3.JPG").arg(dir).arg(clan + 1).arg(row.position - 1), "JPG");
        }
    }
    save(tv::drawNoPortrait(kPortraitWidth, kPortraitHeight, QString::fromLatin1(kNoPortrait)),
         dir + "/Default.jpg", "JPG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <pictures dir> <portrait dir> [<language>=<translations .qm>]...\n",
                     argv[0]);
        return 2;
    }
    // Text needs a font database, which needs a platform; offscreen works without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        drawProgramPictures(QString::fromLocal8Bit(argv[1]));
        drawPortraitFolder(QString::fromLocal8Bit(argv[2]));
        for (int i = 3; i < argc; ++i) {
            drawTranslatedPictures(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                   QString::fromLocal8Bit(argv[i]));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tv_generate_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
