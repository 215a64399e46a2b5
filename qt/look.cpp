// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/look.h"

#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace tv::ui::qt {

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect toPixels(const Rect& rect) {
    return {twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
            twipsToPixels(rect.height)};
}

int clientWidthForOuter(int outerTwips) {
    return twipsToPixels(outerTwips - kBorderTwips);
}

QColor toQColor(Colour colour) {
    if ((colour & 0x80000000u) != 0) {
        // The system colours the window names are all text colours, dark on every default scheme.
        switch (colour & 0xFFu) {
            case 0x07:
                return {0x20, 0x20, 0x20};
            case 0x08:
                return {0x10, 0x10, 0x10};
            case 0x12:
                return {0x30, 0x30, 0x30};
            default:
                return {0x28, 0x28, 0x28};
        }
    }
    return {static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
            static_cast<int>((colour >> 16) & 0xFFu)};
}

namespace {

QString firstInstalled(std::initializer_list<const char*> families, const QString& fallback) {
    // Every labelled control asks: the answer for a list is kept for the program's life. Fonts belong to
    // the GUI thread, so no lock guards the map.
    static std::map<std::string, QString> found;  // list of faces -> first installed, empty for none
    std::string key;
    for (const char* family : families) {
        key.append(family).push_back('\n');
    }
    auto it = found.find(key);
    if (it == found.end()) {
        // The installed families, listed once: hasFamily would have fontconfig resolve each name missing
        // here as an alias first, which costs the first frame more than everything it draws.
        static const QStringList installed = QFontDatabase::families();
        QString first;
        for (const char* family : families) {
            if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) {
                first = QString::fromUtf8(family);
                break;
            }
        }
        it = found.emplace(std::move(key), first).first;
    }
    return it->second.isEmpty() ? fallback : it->second;
}

bool japanese() {
    return QLocale().language() == QLocale::Japanese;
}

// Traditional Chinese draws its Han characters in their own forms, not the Simplified ones.
bool traditionalChinese() {
    return QLocale().language() == QLocale::Chinese &&
           QLocale().script() == QLocale::TraditionalChineseScript;
}

// The window speaks a language written in Han characters: the Latin faces need a CJK face beside them.
bool writtenInHan() {
    return japanese() || QLocale().language() == QLocale::Chinese;
}

QString substituteFamily(const std::string& face, const QString& fallback) {
    if (face == "宋体") {
        // The Song-style face of the font package the program depends on comes first, so that every
        // installation draws the same captions; CaptionLabel keeps its taller lines one em apart.
        // Japanese takes the same design in its own glyph forms.
        if (japanese()) {
            return firstInstalled({"Noto Serif CJK JP", "IPAMincho", "Noto Serif CJK SC"}, fallback);
        }
        if (traditionalChinese()) {
            return firstInstalled({"Noto Serif CJK TC", "AR PL UMing TW", "Noto Serif CJK SC"}, fallback);
        }
        return firstInstalled({"Noto Serif CJK SC", "SimSun", "Noto Sans CJK SC", "AR PL UMing CN",
                               "WenQuanYi Zen Hei", "DejaVu Sans Condensed", "DejaVu Sans"},
                              fallback);
    }
    if (face == "Bookman Old Style") {
        return firstInstalled(
            {"Bookman Old Style", "URW Bookman", "URW Bookman L", "TeX Gyre Bonum", "DejaVu Serif"},
            fallback);
    }
    return firstInstalled({face.c_str()}, fallback);
}

}  // namespace

QFont toQFont(const Font& font, const QFont& base) {
    QFont result = base;
    if (!font.face.empty()) {
        result.setFamily(substituteFamily(font.face, base.family()));
    }
    if (font.points > 0) {
        result.setPointSizeF(font.points);
    }
    result.setWeight(static_cast<QFont::Weight>(font.weight));
    result.setItalic(font.italic);
    if (font.face == "Bookman Old Style" && writtenInHan()) {
        result.setFamilies({result.family(), cjkFamily(true)});
        // The CJK faces have no italic: a slanted Han caption looks broken, so it stands upright.
        result.setItalic(false);
    }
    return result;
}

QFont windowFont(const QFont& base) {
    QFont result = base;
    result.setFamily(
        firstInstalled({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans Condensed"}, base.family()));
    if (writtenInHan()) {
        result.setFamilies({result.family(), cjkFamily(false)});
    }
    result.setPointSizeF(8);
    return result;
}

QString cjkFamily(bool serif) {
    if (japanese()) {
        return serif ? firstInstalled({"Noto Serif CJK JP", "IPAMincho", "Noto Sans CJK JP"}, {})
                     : firstInstalled({"Noto Sans CJK JP", "IPAGothic"}, {});
    }
    if (traditionalChinese()) {
        return serif ? firstInstalled({"Noto Serif CJK TC", "AR PL UMing TW", "Noto Sans CJK TC"}, {})
                     : firstInstalled({"Noto Sans CJK TC", "WenQuanYi Zen Hei"}, {});
    }
    return serif ? firstInstalled({"Noto Serif CJK SC", "SimSun", "AR PL UMing CN", "Noto Sans CJK SC"}, {})
                 : firstInstalled({"Noto Sans CJK SC", "WenQuanYi Zen Hei"}, {});
}

QString toQtFileFilter(const std::string& filter) {
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (i + 1 >= parts.size()) {
            if (!parts[i].isEmpty()) {
                entries << parts[i];
            }
            break;
        }
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // "*.*" means every file, with or without a dot in its name.
            if (pattern == QLatin1String("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        entries << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

QColor focusColour() {
    return {0xFF, 0xD4, 0x00};
}

QString wrapToWidth(const QString& caption, const QFontMetrics& metrics, int width) {
    // The words are the pieces between Unicode's line-break opportunities: blanks end them, and Han
    // characters and kana, which are written without blanks, are pieces of their own.
    QStringList words;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, caption);
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end != -1;
         start = end, end = breaks.toNextBoundary()) {
        words << caption.mid(start, end - start);
    }
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line + word;
        if (!line.trimmed().isEmpty() && metrics.horizontalAdvance(longer.trimmed()) > width) {
            lines << line.trimmed();
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.trimmed().isEmpty()) {
        lines << line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string toStdString(const QString& text) {
    return text.toStdString();
}

QString toWidgetText(const std::string& modelText) {
    QString text = toQString(modelText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string toModelText(const QString& widgetText) {
    QString text = widgetText;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return toStdString(text);
}

}  // namespace tv::ui::qt
