// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows view's own pieces, under Wine: its choice of language, its translations (the table the
// build makes of translations/*.ts, plural forms too), its rendering of messages and its file-dialog filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/message.h"
#include "form/shown_message.h"
#include "win32/language.h"
#include "win32/text.h"
#include "win32/win32_platform.h"

namespace tv::ui::win32 {
namespace {

// Back to English after each test: the language is the program's, not the test's.
class Win32Language : public ::testing::Test {
protected:
    void TearDown() override { setLanguage("en"); }
};

TEST_F(Win32Language, ChosenAsTheLinuxWindowChoosesIt) {
    struct Case {
        std::string requested, setting;
        std::vector<std::string> system;
        std::string chosen;
    };
    const Case cases[] = {
        {"ja", "zh_CN", {"zh-TW"}, "ja"},                  // the command line first
        {"", "zh_TW", {"ja-JP"}, "zh_TW"},                 // then the setting
        {"", "fr", {"de-DE", "zh-HK", "en-US"}, "zh_TW"},  // then the first system language it speaks
        {"", "", {"zh-Hant-TW"}, "zh_TW"},
        {"", "", {"zh-CN"}, "zh_CN"},
        {"", "", {"zh-SG"}, "zh_CN"},
        {"", "", {"ja"}, "ja"},
        {"", "", {"fr-FR", "de-DE"}, "en"},  // none it speaks: English
        {"xx", "", {}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseLanguage(c.requested, c.setting, c.system), c.chosen)
            << c.requested << "/" << c.setting;
    }
}

TEST_F(Win32Language, TranslatesFromTheProjectsFiles) {
    setLanguage("zh_CN");
    EXPECT_EQ(translate("Window", "Other"), "他势力");
    // A text no file translates, and a context it is not in, stay English.
    EXPECT_EQ(translate("Window", "no such text"), "no such text");
    EXPECT_EQ(translate("NoSuchContext", "Other"), "Other");
    setLanguage("ja");
    EXPECT_EQ(translate("Window", "&Apply"), "適用(&A)");
    setLanguage("en");
    EXPECT_EQ(translate("Window", "Other"), "Other");
}

TEST_F(Win32Language, ChoosesPluralFormsByTheCount) {
    const char* edited = "%n value(s) edited, not yet written.";
    struct Case {
        const char* language;
        std::size_t count;
        std::string shown;
    };
    const Case cases[] = {
        {"en", 1, "1 value edited, not yet written."},  // English's own file tells one from many
        {"en", 3, "3 values edited, not yet written."}, {"en", 0, "0 values edited, not yet written."},
        {"zh_CN", 1, "已修改 1 个数值，尚未写入。"},  // one form for every count
        {"zh_CN", 12, "已修改 12 个数值，尚未写入。"},
    };
    for (const Case& c : cases) {
        setLanguage(c.language);
        EXPECT_EQ(translatePlural("Roster", edited, c.count), c.shown) << c.language << " " << c.count;
    }
    // A text no file has: the source, the count in it.
    EXPECT_EQ(translatePlural("Roster", "%n thing(s), %n again", 2), "2 thing(s), 2 again");
}

TEST_F(Win32Language, ShowsMessagesThroughTheSharedRenderer) {
    setLanguage("zh_CN");
    const Message message(MessageId::NotASave, {std::string("demo.sav")});
    const std::string rendered = renderMessage(message, translate);
    EXPECT_EQ(shown(message), widen(rendered));
    EXPECT_NE(rendered.find("demo.sav"), std::string::npos);
    EXPECT_EQ(rendered.find("does not look like"), std::string::npos) << rendered;
    // The guide, line by line, its CR LF kept.
    EXPECT_EQ(narrow(shownText("Other\r\nTavrin Sadaharu")), "他势力\r\nTavrin Sadaharu");
}

TEST(Win32Text, RoundTripsAndFilters) {
    const std::string text = "武将 — Tavrin";
    EXPECT_EQ(narrow(widen(text)), text);
    EXPECT_EQ(toControlText("a\nb\r\nc"), L"a\r\nb\r\nc");
    const std::wstring filter = toDialogFilter(L"saves(*.sav)|*.sav|all(*.*)|*.*");
    EXPECT_EQ(filter, std::wstring(L"saves(*.sav)\0*.sav\0all(*.*)\0*.*\0\0", 33));
}

}  // namespace
}  // namespace tv::ui::win32
