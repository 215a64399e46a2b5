// SPDX-License-Identifier: GPL-3.0-or-later
// The history window over a builder save: its title, its rows read as sentences, the comparison of the
// row picked, the restore of that copy, and a snapshot of the game's save through the save watcher.
#include "qt/history_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "form/main_window.h"
#include "qt/save_watcher.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui::qt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Drives the history window against a temporary save on disk that already holds one applied edit.
// The constructor opens the save through the model, points the watcher at the same path, applies a
// soldier count of 2500 and then shows the window, so a test starts with one change row and one
// backup row. Watcher and window both work on that one model, and the tests check the outcome in
// the window's widgets as well as in the bytes of the save.
class HistoryWindowTest : public ::testing::Test {
protected:
    // The untouched bytes are read before the edit, since a restore is measured against them. The
    // dialog answer must be queued before the click that asks for it, and the refresh comes last
    // so that the list includes the edit.
    HistoryWindowTest() : model(platform), watcher(model), window(model) {
        model.load();
        test::SaveBuilder().writeTo(save.path());
        original = save.read();
        platform.dialogAnswers.emplace_back(save.path());
        model.openButton.click();
        watcher.watch(QString::fromStdString(save.path()));
        model.generalList.pick(1);
        model.menBox.setText("2500");
        model.applyButton.click();
        window.showAndRefresh();
    }

    // Gives -1 when no row is of that kind; check it before use, as a tree widget has no item at
    // -1.
    int rowOfKind(const QString& kind) {
        for (int i = 0; i < window.list().topLevelItemCount(); ++i) {
            if (window.list().topLevelItem(i)->text(1) == kind) {
                return i;
            }
        }
        return -1;
    }
    void pick(int row) {
        // Clearing first leaves exactly one row selected, even where the list lets several be
        // selected at once.
        window.list().clearSelection();
        window.list().topLevelItem(row)->setSelected(true);
    }

    test::TempFile save{"campaign.sav"};
    Bytes original;
    test::FakePlatform platform;
    MainWindow model;
    SaveWatcher watcher;
    HistoryWindow window;
};

TEST_F(HistoryWindowTest, ComparesThePickedBackupAndRestoresIt) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("tavrin velmor V2.0 — history — campaign.sav"));
    ASSERT_EQ(window.list().topLevelItemCount(), 2);
    const QString heard = window.list().topLevelItem(0)->data(2, Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(heard.endsWith(QStringLiteral(", change: Tavrin Sadaharu: soldiers; can be undone")))
        << heard.toStdString();

    const int backup = rowOfKind(QStringLiteral("backup"));
    ASSERT_GE(backup, 0);
    pick(backup);
    EXPECT_EQ(window.summary().text(),
              QStringLiteral("1 difference(s): 1 in generals, 0 in castles, 0 in the stage"));
    ASSERT_EQ(window.comparison().topLevelItemCount(), 1);
    EXPECT_EQ(window.comparison().topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Tavrin Sadaharu, soldiers: 2500, then 1200"));

    // The review is made from the picked row, so a backup must be selected before this point.
    const RestoreReview review = model.history.reviewRestore(*window.picked().at(0));
    ASSERT_TRUE(window.restore(review));
    EXPECT_EQ(save.read(), original);
    EXPECT_EQ(window.list().topLevelItemCount(), 3);
    // The backup stays picked: it now holds what the save holds.
    EXPECT_EQ(window.summary().text(), QStringLiteral("No differences: both hold the same values."));
    EXPECT_EQ(model.menBox.text(), "1200") << "the main window shows what the save now holds";
    model.undoLastChange();
    EXPECT_NE(save.read(), original) << "the restore is one undo step";
}

TEST_F(HistoryWindowTest, TheGamesSaveBecomesASnapshotRow) {
    window.filter().setCurrentIndex(3);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is sent by
    // hand.
    emit window.filter().activated(3);  // snapshots only
    EXPECT_EQ(window.list().topLevelItemCount(), 0);
    Bytes bytes = save.read();
    bytes[bytes.size() / 2] ^= 0x01;  // the game rewrites the file in place
    save.write(bytes);
    // The watcher reports through the event loop, so the test keeps it running, for 8 seconds at
    // the longest.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.list().topLevelItemCount() == 1; }, 8000));
    EXPECT_EQ(window.list().topLevelItem(0)->text(1), QStringLiteral("snapshot"));
    EXPECT_EQ(model.noticeLabel.message().id, MessageId::SnapshotKeptNotice);
}

}  // namespace
}  // namespace tv::ui::qt
