// SPDX-License-Identifier: GPL-3.0-or-later
// The roster table's window over a builder save: sorting and filtering pick the general edited, a
// bulk set reaches exactly the selected generals, a save the game writes meanwhile is noticed, values
// show and take the window's names, and the window says which save it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "engine/castle.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "qt/castles_page.h"
#include "qt/roster_window.h"
#include "qt/save_watcher.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_columns.h"
#include "tests/support/roster_rows.h"

namespace tv::ui::qt {
namespace {

using test::joinedRosterColumn;
using test::rosterColumnOf;
using Bytes = std::vector<std::uint8_t>;

class RosterWindowTest : public ::testing::Test {
protected:
    RosterWindowTest() : model(platform), window(model) {
        model.load();
        // Leadership falls with the position, so sorting by it turns each clan's order round.
        for (const RosterRow& row : generalRoster()) {
            builder.general(row.number).leadership = static_cast<std::uint8_t>(120 - row.position);
        }
        builder.writeTo(save.path());
        model.openGivenSave(save.path());
        window.showAndRead();
    }

    // The file as the builder makes it with these generals' morale set.
    Bytes withMorale(const std::vector<std::string>& names, int morale) {
        test::SaveBuilder expected = builder;
        for (const RosterRow& row : generalRoster()) {
            if (std::find(names.begin(), names.end(), row.name) != names.end()) {
                expected.general(row.number).morale = static_cast<std::uint8_t>(morale);
            }
        }
        test::TempFile file{"expected.sav"};
        expected.writeTo(file.path());
        return file.read();
    }

    QString nameAt(int visibleRow) {
        return window.filter().index(visibleRow, kNameColumn).data().toString();
    }
    // Oda's first general, the clan filter on Oda.
    QModelIndex odaCell(int column) {
        window.clanFilter().setCurrentIndex(static_cast<int>(Clan::Oda) + 1);
        return window.filter().index(0, column);
    }
    // Whether the window noticed the save changed on disk within a few seconds (QTRY_ macros would
    // return from a failing gtest test unnoticed).
    bool noticed() {
        return QTest::qWaitFor([this] { return model.saveChangedOnDisk(); }, 5000);
    }
    QString status() { return window.findChild<QLabel*>(QStringLiteral("rosterStatus"))->text(); }

    test::FakePlatform platform;
    MainWindow model;
    RosterWindow window;
    test::SaveBuilder builder;
    test::TempFile save{"campaign.sav"};
};

TEST_F(RosterWindowTest, SortedAndFilteredTheRowEditedIsTheGeneralItShows) {
    ASSERT_EQ(window.table().rowCount(), static_cast<int>(generalRoster().size()));
    window.clanFilter().setCurrentIndex(static_cast<int>(Clan::Oda) + 1);
    window.view().sortByColumn(rosterColumnOf(FieldId::Leadership), Qt::AscendingOrder);
    const QString third = nameAt(2);
    // The lowest leadership is the last of the clan's list.
    const auto oda = clanRoster(Clan::Oda);
    EXPECT_EQ(third.toStdString(), oda[oda.size() - 3].name);

    const QModelIndex cell = window.filter().index(2, rosterColumnOf(FieldId::Morale));
    ASSERT_TRUE(window.typeInto(cell, QStringLiteral("42")));
    ASSERT_TRUE(window.apply());
    EXPECT_EQ(save.read(), withMorale({third.toStdString()}, 42));
    EXPECT_EQ(nameAt(2), third) << "the table keeps its order after the apply";
}

TEST_F(RosterWindowTest, ABulkSetReachesExactlyTheSelectedGeneralsAndOneUndoTakesItBack) {
    const Bytes original = save.read();
    window.clanFilter().setCurrentIndex(static_cast<int>(Clan::Oda) + 1);
    const int morale = rosterColumnOf(FieldId::Morale);
    QItemSelectionModel& selection = *window.view().selectionModel();
    std::vector<std::string> chosen;
    for (int row = 0; row < 3; ++row) {
        selection.select(window.filter().index(row, morale), QItemSelectionModel::Select);
        chosen.push_back(nameAt(row).toStdString());
    }
    ASSERT_TRUE(window.typeInto(window.filter().index(0, morale), QStringLiteral("=100")));
    EXPECT_EQ(window.table().changes().size(), std::size_t{3});

    // Beyond a byte for one of them: nothing changes.
    EXPECT_FALSE(window.typeInto(window.filter().index(1, morale), QStringLiteral("+200")));
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(window.filter().index(1, morale).data().toString(), QStringLiteral("100"));

    ASSERT_TRUE(window.apply());
    EXPECT_EQ(save.read(), withMorale(chosen, 100));
    model.undoLastChange();
    EXPECT_EQ(save.read(), original);
    EXPECT_EQ(window.filter().index(0, morale).data().toString(), QStringLiteral("80"))
        << "the table shows the undo at once";
}

TEST_F(RosterWindowTest, ASaveRenamedOverTheFileIsNoticedAndTypedEditsStay) {
    SaveWatcher watcher(model);
    watcher.watch(QString::fromStdString(save.path()));
    model.generalList.pick(1);
    ASSERT_TRUE(model.applyButton.enabled());
    model.menBox.setText("2500");

    // The game writes a new file and renames it over the save.
    test::SaveBuilder resaved = builder;
    resaved.general(test::numberOf(Clan::Oda, 1)).morale = 5;
    const std::string fresh = save.path() + ".new";
    resaved.writeTo(fresh);
    ASSERT_EQ(std::rename(fresh.c_str(), save.path().c_str()), 0);

    ASSERT_TRUE(noticed());
    EXPECT_FALSE(model.noticeLabel.caption().empty());
    EXPECT_EQ(model.menBox.text(), "2500") << "the typed count is kept";
    EXPECT_FALSE(model.applyButton.enabled());
    EXPECT_TRUE(window.stale());
    EXPECT_FALSE(window.apply()) << "the table applies nothing over the new save";

    // Reading the general again (the edit dropped after the question) clears the notice.
    platform.editsAnswers.push_back(Platform::EditsChoice::Discard);
    model.generalList.pick(1);
    EXPECT_FALSE(model.saveChangedOnDisk());
    EXPECT_TRUE(model.applyButton.enabled());
    window.readAgain();
    EXPECT_FALSE(window.stale());

    // The editor's own apply is no change from outside.
    model.menBox.setText("2600");
    model.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "success");
    QTest::qWait(200);
    EXPECT_FALSE(model.saveChangedOnDisk());
}

// A file system that keeps whole seconds (or a write within one clock tick) leaves the save's size,
// time and inode as they were when the game rewrites it in place: the content tells.
TEST_F(RosterWindowTest, ASaveRewrittenInPlaceAtTheSameSizeAndTimeIsNoticed) {
    const std::string path = save.path();
    const auto setModified = [&path](std::time_t second) {
        const std::array<timespec, 2> times{timespec{second, 0}, timespec{second, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0);
    };
    const std::time_t second = std::time(nullptr);
    setModified(second);
    SaveWatcher watcher(model);
    watcher.watch(QString::fromStdString(path));

    test::SaveBuilder resaved = builder;
    resaved.general(test::numberOf(Clan::Oda, 1)).morale = 5;
    const Bytes before = save.read();
    test::TempFile made{"resaved.sav"};
    resaved.writeTo(made.path());
    const Bytes theirs = made.read();
    ASSERT_EQ(theirs.size(), before.size());
    ASSERT_NE(theirs, before);
    save.write(theirs);  // in place: the same inode
    setModified(second);

    ASSERT_TRUE(noticed());
    EXPECT_TRUE(window.stale());
}

TEST_F(RosterWindowTest, ArmyTypeLifeAndJoinedShowAsInTheMainWindowAndTakeTheirNames) {
    const QModelIndex army = odaCell(rosterColumnOf(FieldId::ArmyType));
    const QModelIndex alive = odaCell(rosterColumnOf(FieldId::Alive));
    const QModelIndex joined = odaCell(joinedRosterColumn());
    EXPECT_EQ(army.data().toString(), QStringLiteral("0-sword"));
    EXPECT_EQ(alive.data().toString(), QStringLiteral("Live"));
    EXPECT_EQ(joined.data().toString(), QString());
    EXPECT_EQ(joined.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_TRUE(joined.flags().testFlag(Qt::ItemIsUserCheckable));

    ASSERT_TRUE(window.typeInto(army, QStringLiteral("4-musket")));
    ASSERT_TRUE(window.typeInto(alive, QStringLiteral("dead")));
    ASSERT_TRUE(window.filter().setData(joined, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(army.data().toString(), QStringLiteral("4-musket"));
    EXPECT_EQ(alive.data().toString(), QStringLiteral("Dead"));
    EXPECT_EQ(alive.data(Qt::ToolTipRole).toString(), QStringLiteral("was Live"));
    EXPECT_EQ(joined.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(window.table().changes().size(), std::size_t{3});
    ASSERT_TRUE(window.typeInto(army, QStringLiteral("2")));
    EXPECT_EQ(army.data().toString(), QStringLiteral("2-bow"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("3 value"))) << status().toStdString();

    // Discarded at the question before quitting: the table shows the save's values again.
    platform.editsAnswers = {Platform::EditsChoice::Discard};
    ASSERT_TRUE(model.mayDropEdits());
    EXPECT_EQ(army.data().toString(), QStringLiteral("0-sword"));
    EXPECT_EQ(status(), QStringLiteral("%1 generals read.").arg(generalRoster().size()));

    auto* clear = window.nameFilter().findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->accessibleName(), QStringLiteral("clear the name"));
}

TEST_F(RosterWindowTest, ARefusalLeavesThePlayerOnTheCell) {
    const QModelIndex morale = odaCell(rosterColumnOf(FieldId::Morale));
    window.view().setCurrentIndex(window.filter().index(3, kNameColumn + 1));
    EXPECT_FALSE(window.typeInto(morale, QStringLiteral("300")));
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(window.view().currentIndex(), morale);
    EXPECT_FALSE(window.table().hasEdits());
}

// Typing over a selection of a filtered, sorted table, by the keyboard, is one step: Ctrl+Z takes it
// back, Ctrl+Shift+Z puts it back. With no typing left to take back, Ctrl+Z in the table writes
// nothing and says that the main window's Ctrl+Z takes back applies.
TEST_F(RosterWindowTest, CtrlZAndCtrlShiftZTakeBackAndPutBackATypingOverSelectedCells) {
    const Bytes original = save.read();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.clanFilter().setCurrentIndex(static_cast<int>(Clan::Oda) + 1);
    window.view().sortByColumn(rosterColumnOf(FieldId::Leadership), Qt::AscendingOrder);
    const int morale = rosterColumnOf(FieldId::Morale);
    QTableView& view = window.view();
    const auto moraleOf = [&](int visibleRow) {
        return window.filter().index(visibleRow, morale).data().toString();
    };
    const auto shownMorale = [&] {
        std::vector<QString> all;
        for (int row = 0; row < window.filter().rowCount(); ++row) {
            all.push_back(moraleOf(row));
        }
        return all;
    };
    const std::vector<QString> before = shownMorale();
    const auto press = [&view](QKeyCombination keys) {
        QTest::keyClick(&view, keys.key(), keys.keyboardModifiers());
    };

    view.setFocus();
    view.setCurrentIndex(window.filter().index(0, morale));
    press(Qt::SHIFT | Qt::Key_Down);
    press(Qt::SHIFT | Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Equal);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no cell editor opened";
    QTest::keyClicks(editor, QStringLiteral("100"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor's Return commits a moment later
    std::vector<QString> typed = before;
    std::vector<std::string> chosen;
    for (int row = 0; row < 3; ++row) {
        typed[static_cast<std::size_t>(row)] = QStringLiteral("100");
        chosen.push_back(nameAt(row).toStdString());
    }
    ASSERT_EQ(shownMorale(), typed);
    EXPECT_EQ(chosen.back(), clanRoster(Clan::Oda)[clanRoster(Clan::Oda).size() - 3].name) << "sorted";

    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(shownMorale(), before);
    EXPECT_FALSE(window.table().hasEdits());
    press(Qt::CTRL | Qt::Key_Z);
    const QString nothingLeft = QStringLiteral(
        "No typing in the table is left to undo. Ctrl+Z in the main window takes back the changes applied.");
    EXPECT_EQ(status(), nothingLeft);
    EXPECT_EQ(save.read(), original);

    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(shownMorale(), typed);
    ASSERT_TRUE(window.apply());
    EXPECT_EQ(save.read(), withMorale(chosen, 100));

    // The apply leaves no typing to take back; the main window's Ctrl+Z takes back the apply.
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(status(), nothingLeft);
    EXPECT_EQ(save.read(), withMorale(chosen, 100));
}

// Another save opened in the main window: the table says it still shows the first until read again,
// which here finds no general in a file of random bytes.
TEST_F(RosterWindowTest, AnotherSaveOpenedLeavesTheTableNamingTheSaveItShows) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("tavrin velmor V2.0 — roster — campaign.sav"));
    EXPECT_EQ(status(), QStringLiteral("%1 generals read.").arg(generalRoster().size()));
    test::TempFile noise{"noise.sav"};
    std::mt19937 random(3);
    Bytes bytes(std::size_t{64} * 1024);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    noise.write(bytes);

    model.openGivenSave(noise.path());
    window.saveOpened();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("tavrin velmor V2.0 — roster — campaign.sav"));
    EXPECT_EQ(status(),
              QStringLiteral("The table still shows campaign.sav; the main window has opened another "
                             "save. Read it again to show that save."));
    EXPECT_FALSE(odaCell(rosterColumnOf(FieldId::Morale)).flags().testFlag(Qt::ItemIsEditable));

    window.readAgain();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("tavrin velmor V2.0 — roster — noise.sav"));
    EXPECT_EQ(status(), QStringLiteral("0 of %1 generals found").arg(generalRoster().size()));
}

// The castles tab: a castle's owner picked in its editor, two more typed at once over a selection,
// the stage set above the table, all reviewed as one change; assistive tools hear each castle's owner.
TEST_F(RosterWindowTest, TheCastlesTabHandsOverTheSelectedCastlesWithTheStageAsOneChange) {
    const Bytes original = save.read();
    window.showCastlesAndRead();
    ASSERT_TRUE(window.castlesShown());
    // Opened on this tab, the window is titled with the save the tab shows.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("tavrin velmor V2.0 — roster — campaign.sav"));
    CastlesPage& page = window.castlesPage();
    QTableView& castles = page.view();
    ASSERT_EQ(castles.model()->rowCount(), static_cast<int>(castleNames().size()));
    const auto rowOf = [](std::string_view name) {
        return static_cast<int>(std::find(castleNames().begin(), castleNames().end(), name) -
                                castleNames().begin());
    };
    const QModelIndex odawara = castles.model()->index(rowOf("Odawara"), CastlesModel::kOwnerColumn);
    EXPECT_EQ(odawara.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Odawara, owner: 4 Hojo"));

    // Picked in the editor: the clans of the list alone, never "other" or none.
    castles.setFocus();
    castles.setCurrentIndex(odawara);
    castles.edit(odawara);
    auto* editor = castles.viewport()->findChild<QComboBox*>();
    ASSERT_NE(editor, nullptr) << "no owner editor opened";
    EXPECT_EQ(editor->count(), kClanCount);
    editor->setCurrentIndex(0);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(odawara.data().toString(), QStringLiteral("1 Tavrin"));
    EXPECT_EQ(odawara.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Odawara, owner: 1 Tavrin, edited, was 4 Hojo"));

    // Two typed at once.
    QItemSelectionModel& selection = *castles.selectionModel();
    selection.clearSelection();
    for (const char* name : {"Sunpu", "Kyoto"}) {
        selection.select(castles.model()->index(rowOf(name), CastlesModel::kOwnerColumn),
                         QItemSelectionModel::Select);
    }
    ASSERT_TRUE(page.typeInto(rowOf("Sunpu"), QStringLiteral("6")));
    EXPECT_FALSE(page.typeInto(rowOf("Sunpu"), QStringLiteral("other")));
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);

    page.stageList().setCurrentIndex(5);
    emit page.stageList().activated(5);
    EXPECT_EQ(window.castlesTab().changes().size(), std::size_t{4});
    ASSERT_TRUE(window.applyCastles());
    EXPECT_EQ(save.read(), builder.buildChanged([](test::SaveBuilder& b) {
        b.castle("Odawara").owner = 1;
        b.castle("Sunpu").owner = 6;
        b.castle("Kyoto").owner = 6;
        b.stageNumber = 5;
    }));
    EXPECT_EQ(odawara.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Odawara, owner: 1 Tavrin"));
    model.undoLastChange();
    EXPECT_EQ(save.read(), original) << "one undo takes back the castles and the stage";
    EXPECT_EQ(odawara.data().toString(), QStringLiteral("4 Hojo")) << "the tab shows the undo at once";

    // Ctrl+T comes back to the generals.
    window.showAndRead();
    EXPECT_FALSE(window.castlesShown());
}

TEST_F(RosterWindowTest, TheCastlesTabPickedByItsTabReadsTheOpenSave) {
    window.showAndRead();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tableTabs"));
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(window.castlesShown());
    EXPECT_EQ(window.castlesPage().view().model()->rowCount(), static_cast<int>(castleNames().size()));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("tavrin velmor V2.0 — roster — campaign.sav"));
}

}  // namespace
}  // namespace tv::ui::qt
