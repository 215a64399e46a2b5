// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>

#include <algorithm>

#include "qt/look.h"

namespace tv::ui::qt {

namespace {

// The language of a locale, where the window speaks it; empty otherwise. Taiwan, Hong Kong and Macau
// read the Traditional script.
std::string languageOf(const QLocale& locale) {
    switch (locale.language()) {
        case QLocale::English:
            return "en";
        case QLocale::Chinese:
            return locale.script() == QLocale::TraditionalChineseScript ? "zh_TW" : "zh_CN";
        case QLocale::Japanese:
            return "ja";
        default:
            return {};
    }
}

}  // namespace

bool isLanguage(const std::string& code) {
    return std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
}

std::string currentLanguage() {
    const std::string code = languageOf(QLocale());
    return code.empty() ? "en" : code;
}

std::string chooseLanguage(const std::string& requested, const std::string& setting, const QLocale& system) {
    if (isLanguage(requested)) {
        return requested;
    }
    if (isLanguage(setting)) {
        return setting;
    }
    // The system's languages in the order the user prefers them (LANGUAGE, then the locale).
    for (const QString& name : system.uiLanguages()) {
        std::string code = languageOf(QLocale(name));
        if (!code.empty()) {
            return code;
        }
    }
    return "en";
}

WindowLanguage::WindowLanguage(const std::string& code)
    : code_(isLanguage(code) ? code : "en"), previousLocale_(QLocale()), previousFont_(QApplication::font()) {
    QLocale::setDefault(QLocale(QString::fromStdString(code_)));
    const QString suffix = QString::fromStdString(code_);
    if (code_ == "en") {
        // English is the source; its file only chooses between "1 value" and "3 values".
        complete_ = own_.load(QStringLiteral(":/i18n/tavrin-velmor_en"));
        QCoreApplication::installTranslator(&own_);
        return;
    }
    complete_ =
        own_.load(QStringLiteral(":/i18n/tavrin-velmor_") + suffix) &&
        qt_.load(QStringLiteral("qtbase_") + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(&own_);
    QCoreApplication::installTranslator(&qt_);
    // Qt's own dialogs and menus draw Han characters in the language's glyph forms as well.
    QFont font = previousFont_;
    font.setFamilies({previousFont_.family(), cjkFamily(false)});
    QApplication::setFont(font);
}

WindowLanguage::~WindowLanguage() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
    QLocale::setDefault(previousLocale_);
    QApplication::setFont(previousFont_);
}

}  // namespace tv::ui::qt
