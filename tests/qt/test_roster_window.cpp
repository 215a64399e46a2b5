// SPDX-License-Identifier: GPL-3.0-or-later
// The roster table's window over a builder save: sorting and filtering pick the general edited, a
// bulk set reaches exactly the selected generals, and a save the game writes meanwhile is noticed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/roster.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"
#include "ui/main_window.h"
#include "ui/qt/roster_window.h"
#include "ui/qt/save_watcher.h"

namespace tv::ui::qt {
namespace {

using Bytes = std::vector<std::uint8_t>;

int columnOf(FieldId id) {
    const auto& columns = rosterColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].field == id) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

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

    test::FakePlatform platform;
    MainWindow model;
    RosterWindow window;
    test::SaveBuilder builder;
    test::TempFile save{"campaign.sav"};
};

TEST_F(RosterWindowTest, SortedAndFilteredTheRowEditedIsTheGeneralItShows) {
    ASSERT_EQ(window.table().rowCount(), static_cast<int>(generalRoster().size()));
    window.clanFilter().setCurrentIndex(static_cast<int>(Clan::Oda) + 1);
    window.view().sortByColumn(columnOf(FieldId::Leadership), Qt::AscendingOrder);
    const QString third = nameAt(2);
    // The lowest leadership is the last of the clan's list.
    const auto oda = clanRoster(Clan::Oda);
    EXPECT_EQ(third.toStdString(), oda[oda.size() - 3].name);

    const QModelIndex cell = window.filter().index(2, columnOf(FieldId::Morale));
    ASSERT_TRUE(window.typeInto(cell, QStringLiteral("42")));
    ASSERT_TRUE(window.apply());
    EXPECT_EQ(save.read(), withMorale({third.toStdString()}, 42));
    EXPECT_EQ(nameAt(2), third) << "the table keeps its order after the apply";
}

TEST_F(RosterWindowTest, ABulkSetReachesExactlyTheSelectedGeneralsAndOneUndoTakesItBack) {
    const Bytes original = save.read();
    window.clanFilter().setCurrentIndex(static_cast<int>(Clan::Oda) + 1);
    const int morale = columnOf(FieldId::Morale);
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

    QTRY_VERIFY(model.saveChangedOnDisk());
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

}  // namespace
}  // namespace tv::ui::qt
