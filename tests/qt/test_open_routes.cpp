// SPDX-License-Identifier: GPL-3.0-or-later
// The ways to a save besides the open button's dialog, and what the program remembers of them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include "app/arguments.h"
#include "form/main_window.h"
#include "qt/main_view.h"
#include "qt/open_routes.h"
#include "qt/recent_saves.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui::qt {
namespace {

// Covers the path from a command line, a drop, a relative path, the recent menu or a shortcut to
// an opened save. Argument reading is tested by itself as a table, and the list of recent saves
// against a settings file in a temporary folder. The route tests build on that same folder and
// list, adding a model, a view and the routes between them. They judge an open by the path in the
// model's session and a refusal by the messages of the fake platform.
TEST(Arguments, ReadTheCommandLineAsTheHelpSays) {
    using A = app::Arguments::Action;
    struct Case {
        std::vector<std::string> line;
        A action;
        std::string save;
    };
    // The lines leave out the program's name. A lone "-" counts as a save's name, while an unknown
    // option or a second save is refused.
    const Case cases[] = {
        {{}, A::Run, ""},
        {{"a.sav"}, A::Run, "a.sav"},
        {{"--help"}, A::Help, ""},
        {{"-h"}, A::Help, ""},
        {{"--version"}, A::Version, ""},
        {{"a.sav", "--bogus", "--help"}, A::Help, ""},  // help answers whatever else the line holds
        {{"--bogus"}, A::Refuse, ""},
        {{"a.sav", "b.sav"}, A::Refuse, ""},
        {{"--", "--help"}, A::Run, "--help"},  // after "--", a save named like an option
        {{"--", "-"}, A::Run, "-"},
        {{"-"}, A::Run, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        const app::Arguments read = app::readArguments(c.line);
        EXPECT_EQ(read.action, c.action);
        EXPECT_EQ(read.save, c.save);
        // Ties the two results together: an error text is there exactly when the line is refused.
        EXPECT_EQ(read.error.empty(), c.action != A::Refuse);
    }
}

class RecentSavesTest : public ::testing::Test {
protected:
    // Writes a real save, because the list leaves out paths whose file is gone.
    QString makeSave(const QString& name) {
        QString path = dir.filePath(name);
        test::SaveBuilder().writeTo(path.toStdString());
        return path;
    }

    // The settings file lies in the temporary folder, so a test cannot touch the player's own
    // settings. The order matters too: the list refers to the settings, and both go before the
    // folder is deleted.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    RecentSaves recent{settings};
};

TEST_F(RecentSavesTest, KeepTheLastFewNewestFirstOnceEachAndOnlyWhileTheyExist) {
    EXPECT_TRUE(recent.paths().isEmpty());
    EXPECT_TRUE(recent.lastFolder().isEmpty());
    QStringList saves;
    // One save more than the list holds, so the oldest, 0.sav, drops out and leaves 5, 4, 3, 2, 1.
    for (int i = 0; i < RecentSaves::kKept + 1; ++i) {
        saves << makeSave(QStringLiteral("%1.sav").arg(i));
        recent.add(saves.back());
    }
    // Adding a save that is already listed moves it to the front: 3, 5, 4, 2, 1, with no second
    // entry and nothing pushed out.
    recent.add(saves[3]);
    EXPECT_EQ(recent.paths(), (QStringList{saves[3], saves[5], saves[4], saves[2], saves[1]}));
    QFile::remove(saves[5]);
    // A deleted file leaves a shorter list; the save that dropped out earlier does not come back
    // to fill the gap.
    EXPECT_EQ(recent.paths(), (QStringList{saves[3], saves[4], saves[2], saves[1]}));
    EXPECT_EQ(recent.lastFolder(), dir.path());

    // Another run reads what this one kept.
    settings.sync();
    QSettings again(settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(RecentSaves(again).paths(), recent.paths());
}

// A window with its routes to a save, the model loaded as at program start.
class OpenRoutesTest : public RecentSavesTest {
protected:
    // The routes are laid while the window is half wide, so the right half's widgets do not exist
    // yet when they are set up.
    OpenRoutesTest() : model(platform) {
        model.load();
        view = std::make_unique<MainView>(model, platform);
        routes = std::make_unique<OpenRoutes>(model, *view, recent);
        view->show();
        save = makeSave(QStringLiteral("dropped.sav"));
    }

    // Drops data on a widget as the desktop does, then lets the queued open run.
    bool drop(QWidget* target, QMimeData& data) {
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A drag enters a widget before it is dropped there, and the handler may depend on having
        // seen that.
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // The open is queued rather than done inside the drop, so the session's path is not set
        // until the events have run.
        QApplication::processEvents();
        return dropped.isAccepted();
    }

    // The routes are destroyed first, then the view, the model and the platform. The recent list
    // belongs to the base class and outlives them all.
    test::FakePlatform platform;
    MainWindow model;
    std::unique_ptr<MainView> view;
    std::unique_ptr<OpenRoutes> routes;
    QString save;
};

TEST_F(OpenRoutesTest, AFileDroppedAnywhereOpensEvenOnATextBox) {
    auto* menBox = view->findChild<QLineEdit*>(QStringLiteral("Text2_0"));
    ASSERT_NE(menBox, nullptr);
    // The right half's boxes are made when the window first widens, after the routes were laid.
    model.setOuterWidth(MainWindow::kFullOuterWidth);
    auto* searchBox = view->findChild<QLineEdit*>(QStringLiteral("Text4"));
    ASSERT_NE(searchBox, nullptr);
    for (QWidget* target : {static_cast<QWidget*>(view.get()), static_cast<QWidget*>(menBox),
                            static_cast<QWidget*>(searchBox)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // Opens an empty path before each drop. Otherwise the second and third targets would pass
        // on the path the first one left behind.
        model.openSave({});
        // As file managers send it: the path as text too, which a text box alone would take.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(save)});
        data.setText(save);
        EXPECT_TRUE(drop(target, data));
        EXPECT_EQ(model.session.path(), save.toStdString());
    }
    // Had the text box handled the drop itself, it would now hold the path as text.
    EXPECT_TRUE(menBox->text().isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OpenRoutesTest, DropsThatAreNoOneLocalFileAreLeftToTheControls) {
    QMimeData text;
    text.setText(QStringLiteral("1200"));
    QMimeData two;
    // Even the same file twice counts as two, so the number of URLs decides and not what they
    // point to.
    two.setUrls({QUrl::fromLocalFile(save), QUrl::fromLocalFile(save)});
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/a.sav"))});
    for (QMimeData* data : {&text, &two, &remote}) {
        drop(view.get(), *data);
    }
    EXPECT_TRUE(model.session.path().empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OpenRoutesTest, AMissingFileIsRefusedWithItsPath) {
    const QString missing = dir.filePath(QStringLiteral("gone.sav"));
    EXPECT_FALSE(routes->openFile(missing));
    EXPECT_TRUE(model.session.path().empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    // The message must name the path, while its wording is left free.
    EXPECT_NE(platform.messages[0].text.find(missing.toStdString()), std::string::npos);
}

TEST_F(OpenRoutesTest, ARelativePathOpensAsTheWholePath) {
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process. It is put back before the results are
    // compared, and the open is checked with EXPECT so that a failure does not skip that step.
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(routes->openFile(QStringLiteral("dropped.sav")));
    QDir::setCurrent(before);
    EXPECT_EQ(model.session.path(), save.toStdString());
    EXPECT_EQ(model.savePathLabel.caption(), save.toStdString());
}

TEST_F(OpenRoutesTest, TheRecentMenuListsTheSavesOpenedAndOpensThem) {
    // With no saves yet the menu holds a disabled entry instead of being empty.
    EXPECT_FALSE(routes->recentMenu()->actions().front()->isEnabled());  // nothing opened yet
    const QString first = makeSave(QStringLiteral("first & last.sav"));
    recent.add(first);
    recent.add(save);
    // The menu is asked for again after the additions, newest first: the dropped save is entry 0
    // and "first & last.sav" entry 1.
    const QList<QAction*> entries = routes->recentMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0]->text().startsWith(QStringLiteral("&1 ")));
    // A single ampersand in a menu text marks the access key, so one in a file name is doubled to
    // show as itself. The path that the entry opens keeps the single one.
    EXPECT_TRUE(entries[1]->text().endsWith(QStringLiteral("first && last.sav")));

    entries[1]->trigger();
    EXPECT_EQ(model.session.path(), first.toStdString());
}

TEST_F(OpenRoutesTest, CtrlOShowsTheOpenDialog) {
    // The answer is queued first, because the fake dialog is asked during the key press.
    platform.dialogAnswers.emplace_back(save.toStdString());
    view->activateWindow();
    // Shortcuts go to the active window, and activation may come later than the request for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QTest::keyClick(view.get(), Qt::Key_O, Qt::ControlModifier);
    // One recorded filter means the dialog was asked for once, so the save did not come by another
    // route.
    EXPECT_EQ(platform.dialogFilters.size(), 1u);
    EXPECT_EQ(model.session.path(), save.toStdString());
}

}  // namespace
}  // namespace tv::ui::qt
