// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer both views show messages and window texts through, with a dictionary for translations.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <utility>

#include "engine/message.h"
#include "form/shown_message.h"

namespace tv::ui {
namespace {

class ShownMessage : public ::testing::Test {
protected:
    std::map<std::pair<std::string, std::string>, std::string> dictionary;
    Translate translate = [this](const char* context, const char* english) {
        const auto it = dictionary.find({context, english});
        return it != dictionary.end() ? it->second : std::string(english);
    };
    void add(MessageId id, std::string translation) {
        const CatalogueText& text = catalogueText(id);
        dictionary[{text.context, text.english}] = std::move(translation);
    }
};

TEST_F(ShownMessage, WindowTextsTranslatedLineByLine) {
    dictionary[{"Window", "Other"}] = "他势力";
    dictionary[{"Message", "stage"}] = "阶段";  // a word only messages know
    EXPECT_EQ(renderText("Other", translate), "他势力");
    EXPECT_EQ(renderText("stage", translate), "阶段");
    EXPECT_EQ(renderText("Tavrin Sadaharu", translate), "Tavrin Sadaharu");  // a name stays
    EXPECT_EQ(renderText("", translate), "");
    // The guide keeps its line ends and empty lines; each line is translated alone.
    EXPECT_EQ(renderText("Other\r\n\r\nTavrin\r\nOther", translate), "他势力\r\n\r\nTavrin\r\n他势力");
    EXPECT_EQ(renderText("Other\nOther", translate), "他势力\n他势力");
}

TEST_F(ShownMessage, ValuesShownAsTheirKindsAsk) {
    add(MessageId::NotASave, "「%1」不是存档");
    EXPECT_EQ(renderMessage(Message(MessageId::NotASave, {std::string("Other")}), translate),
              "「Other」不是存档");
    dictionary[{"Window", "Other"}] = "他势力";
    // A word is the window's, translated; a verbatim value (a file named like a word) is not.
    EXPECT_EQ(renderMessage(Message(MessageId::NotASave, {word("Other")}), translate), "「他势力」不是存档");
    EXPECT_EQ(renderMessage(Message(MessageId::NotASave, {42}), translate), "「42」不是存档");
    // A failure the system names by one of the numbers the project has its own words for.
    add(MessageId::SystemNoSuchFile, "文件不存在");
    EXPECT_EQ(renderMessage(Message(MessageId::NotASave, {systemErrorNumber(ENOENT)}), translate),
              "「文件不存在」不是存档");
    EXPECT_EQ(renderMessage(Message(), translate), "");
}

}  // namespace
}  // namespace tv::ui
