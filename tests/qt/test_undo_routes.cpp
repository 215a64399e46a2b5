// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Z and Ctrl+Shift+Z, and the open button's menu: a text box keeps the keys for its own typing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "engine/journal.h"
#include "form/main_window.h"
#include "qt/language.h"
#include "qt/main_view.h"
#include "qt/open_routes.h"
#include "qt/recent_saves.h"
#include "qt/shown_text.h"
#include "qt/undo_routes.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui::qt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Sets the real window model and view over a fake platform and a save in a temporary file, so a
// key press takes the same way as in the running program. Tests judge each step by the box's text,
// the bytes on disk and whether a menu entry is enabled.
class UndoRoutesTest : public ::testing::Test {
protected:
    // The order matters: the routes are built from the loaded model and its view, and the view is
    // shown and made active so that a box can take keyboard focus. The original bytes are read
    // before the save is opened, and a general is picked so the men box has a value to edit.
    UndoRoutesTest() : model(platform) {
        model.load();
        view = std::make_unique<MainView>(model, platform);
        openRoutes = std::make_unique<OpenRoutes>(model, *view, recent);
        undoRoutes = std::make_unique<UndoRoutes>(model, *view, *openRoutes);
        view->show();
        QApplication::setActiveWindow(view.get());
        test::SaveBuilder().writeTo(save.path());
        original = save.read();
        model.openGivenSave(save.path());
        model.generalList.pick(1);
        menBox = qobject_cast<QLineEdit*>(view->widgetFor(model.menBox));
    }

    QAction* menuEntry(const char* name) {
        return openRoutes->recentMenu()->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Focus is set before every press, so the key starts from the men box wherever the step before
    // left the focus.
    void press(QKeyCombination keys) {
        menBox->setFocus();
        QTest::keyClick(menBox, keys.key(), keys.keyboardModifiers());
    }

    // Members are built from top to bottom and destroyed in reverse, so keep each one below those
    // it is built from: the model after the platform, the routes after the view.
    test::FakePlatform platform;
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    RecentSaves recent{settings};
    MainWindow model;
    std::unique_ptr<MainView> view;
    std::unique_ptr<OpenRoutes> openRoutes;
    std::unique_ptr<UndoRoutes> undoRoutes;
    test::TempFile save{"campaign.sav"};
    Bytes original;
    // Owned by the view; null if the cast fails, which is why the tests assert on it first.
    QLineEdit* menBox = nullptr;
};

TEST_F(UndoRoutesTest, CtrlZUndoesTheTypingFirstThenTheApply) {
    ASSERT_NE(menBox, nullptr);
    const QString oldMen = menBox->text();
    EXPECT_FALSE(menuEntry("undoLastApply")->isEnabled()) << "nothing applied yet";
    // The number goes in as key strokes over the selected text because typing fills the box's own
    // undo history, while QLineEdit::setText would clear it.
    menBox->selectAll();
    QTest::keyClicks(menBox, QStringLiteral("2500"));
    model.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "success");
    const Bytes applied = save.read();
    EXPECT_EQ(menuEntry("undoLastApply")->text(), QStringLiteral("&Undo: Tavrin Sadaharu: soldiers"));

    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(menBox->text(), oldMen) << "the box's own typing comes first";
    EXPECT_EQ(save.read(), applied);

    // The box has no typing left to undo, so the same key now reaches the apply and the file
    // returns to its first bytes.
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(save.read(), original);
    EXPECT_EQ(menBox->text(), oldMen);
    EXPECT_FALSE(menuEntry("undoLastApply")->isEnabled());

    // Redo walks the same way forward: the typing, then the apply.
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // The box's redo history has to outlive the undo of the apply: refilling the box with setText
    // there would clear it, and 2500 could not come back as typing.
    EXPECT_EQ(menBox->text(), QStringLiteral("2500"));
    EXPECT_EQ(save.read(), original);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(save.read(), applied);
    EXPECT_EQ(menBox->text(), QStringLiteral("2500"));

    // The menu reaches the same commands.
    menuEntry("undoLastApply")->trigger();
    // One trigger restores the file, where the keys needed two presses.
    EXPECT_EQ(save.read(), original);
    ASSERT_TRUE(menuEntry("redoLastApply")->isEnabled());
    menuEntry("redoLastApply")->trigger();
    EXPECT_EQ(save.read(), applied);
}

// The right half's boxes are made when the window first widens, after the routes were laid; Ctrl+Z in
// one with no typing of its own takes back the apply all the same.
TEST_F(UndoRoutesTest, CtrlZInABoxOfTheRightHalfUndoesTheApply) {
    ASSERT_NE(menBox, nullptr);
    menBox->selectAll();
    QTest::keyClicks(menBox, QStringLiteral("2500"));
    model.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "success");
    model.setOuterWidth(MainWindow::kFullOuterWidth);
    // Looked up only after the widening, since the box does not exist before it.
    auto* searchBox = view->findChild<QLineEdit*>(QStringLiteral("Text4"));
    ASSERT_NE(searchBox, nullptr);
    searchBox->setFocus();
    // One press is enough: the typing in the men box does not count, because only the focused box
    // is asked first.
    QTest::keyClick(searchBox, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(save.read(), original);
}

// A change is told from its writes: the window names each field by its caption in the player's
// language, and a general's name stays whole whatever it holds, the description's separators included.
TEST(ShownChange, NamesEachFieldByItsCaptionAndKeepsTheGeneralsNameWhole) {
    // The name holds the same marks that the description puts between fields, records and
    // generals, so code that split the finished text at them would cut the name apart.
    const std::string name = "Sada; ha | ru, jr: the elder";
    const auto general = [](const std::string& who, int number, const char* field) {
        return WriteSubject{WriteSubject::Record::General, who, number, field};
    };
    const std::vector<WriteSubject> subjects = {
        general(name, 125, "men"),
        general(name, 125, "horses"),
        general(name, 125, "alive"),  // written over itself: no change
        general(name, 125, "armyType"),
        {WriteSubject::Record::Castle, "Odawara", 0, "owner"},
        {WriteSubject::Record::Stage, "", 0, "time"},
        general("Oda Nobunaga", 1, "muskets"),
    };
    std::vector<SaveFile::WriteEntry> writes;
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        // Before and after are both 1 for "alive", so that write must drop out of the text; the
        // others go from 0 to 1 and are listed.
        const std::uint8_t before = subjects[i].field == "alive" ? 1 : 0;
        writes.push_back({static_cast<FilePos>(100 + i), {before}, {1}});
    }
    const Message undone(MessageId::Undone, {describeWrites(writes, subjects)});
    // Writes to one general gather under a single name, a castle or the stage is named without its
    // field, and the English log form keeps the raw field names, such as armyType, that the window
    // replaces with captions.
    EXPECT_EQ(english(undone),
              "Undone: " + name + ": men, horses, armyType; castle Odawara; stage | Oda Nobunaga: muskets");

    const struct {
        const char* language;
        std::string shown;
    } cases[] = {
        {"en", "Undone: " + name +
                   ": soldiers, horses, default army type; castle Odawara; stage | Oda Nobunaga: muskets"},
        {"zh_CN",
         "已撤销：" + name + "（兵力、战马、默认兵种）；Odawara 城；战役阶段 | Oda Nobunaga（铁炮）"},
        {"zh_TW",
         "已撤銷：" + name + "（兵力、戰馬、預設兵種）；Odawara 城；戰役階段 | Oda Nobunaga（鐵砲）"},
        {"ja",
         "元に戻しました：" + name + "（兵数、軍馬、基本兵科）／Odawara城／戦役段階 | Oda Nobunaga（鉄砲）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The message was built once, above; its words are chosen when it is shown, so the
        // language must be set before the call to shown().
        const WindowLanguage language(c.language);
        EXPECT_EQ(shown(undone).toStdString(), c.shown);
    }
}

}  // namespace
}  // namespace tv::ui::qt
