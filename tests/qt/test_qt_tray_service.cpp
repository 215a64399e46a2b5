// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_tray_service.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <string>

#include "form/main_window.h"
#include "qt/main_view.h"
#include "qt/window_icon.h"
#include "session/tray_behaviour.h"

namespace tv::ui::qt {
namespace {

// Drives the tray icon, its menu and the main window together, with a platform whose methods do
// nothing or give fixed answers so that no dialog interrupts a test. The fixture builds model,
// view, tray service and tray behaviour in that order, then loads the model and shows the view.
// Tests act through menu items, the icon's signal, window events or direct calls, and then look at
// the view, the icon and the model's unloaded state. Menus that run their own event loop are
// handled by timers started beforehand. The last test stands apart and compares the window icon
// with the icon file.
class NullPlatform final : public Platform {
public:
    void showMessage(const Message&, MessageIcon) override {}
    EditsChoice askAboutUnappliedEdits() override { return EditsChoice::Discard; }
    std::string showOpenDialog(const std::string&) override { return {}; }
    void saveOpened(const std::string&) override {}
    void checkPicture(const std::string&) override {}
    std::string programFolder() override { return "."; }
    void yieldToEvents() override {}
};

// The program's wiring, offscreen: view and tray first, then the load has the tray listen.
class QtTrayServiceTest : public ::testing::Test {
protected:
    QtTrayServiceTest()
        : model(platform),
          view(std::make_unique<MainView>(model, platform)),
          tray(std::make_unique<QtTrayService>(model, *view, windowIcon())),
          behaviour(std::make_unique<tray::TrayBehaviour>(model, *tray)) {
        model.load();
        view->show();
    }
    // Takes the objects down from the dependent end: the behaviour refers to the tray, and the
    // tray was built on the view.
    ~QtTrayServiceTest() override {
        behaviour.reset();
        tray.reset();
        view.reset();
    }

    // Finds an item by its object name, not its visible text. An unknown name gives null, and the
    // callers use the result at once, so the name must exist.
    QAction* action(const char* name) const {
        return tray->menu()->findChild<QAction*>(QString::fromUtf8(name));
    }

    // The desktop reports what the mouse did on the icon; the report arrives through the event loop.
    void activateIcon(QSystemTrayIcon::ActivationReason reason) {
        // Emits the icon's own signal by hand, so a test needs no real click on a desktop. For a
        // context gesture the call returns only after the menu has closed.
        emit tray->trayIcon()->activated(reason);
        QCoreApplication::processEvents();
    }

    // The order of these members matters: they are initialised from top to bottom, and each later
    // one is built from references to earlier ones.
    NullPlatform platform;
    MainWindow model;
    std::unique_ptr<MainView> view;
    std::unique_ptr<QtTrayService> tray;
    std::unique_ptr<tray::TrayBehaviour> behaviour;
};

TEST_F(QtTrayServiceTest, PopsUpTheModelsMenuWhoseItemsRunItsHandlers) {
    EXPECT_EQ(tray->menu()->title(), QStringLiteral("Menu"));
    const auto actions = tray->menu()->actions();
    // Stops here on a wrong count, since the checks below index the list up to 3.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("call up"));
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("callup"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("roster table"));
    EXPECT_EQ(actions[1]->objectName(), QStringLiteral("rostertable"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("history"));
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("history"));
    EXPECT_EQ(actions[3]->text(), QStringLiteral("good luck"));
    EXPECT_EQ(actions[3]->objectName(), QStringLiteral("goodluck"));

    int historyShown = 0;
    // Puts a counter in place of the model's handler, so the check shows that the item reaches the
    // model.
    model.showHistory = [&historyShown] { ++historyShown; };
    action("history")->trigger();
    EXPECT_EQ(historyShown, 1);

    // Hidden first, so that being visible afterwards can only come from the item.
    view->hide();
    action("callup")->trigger();
    EXPECT_TRUE(view->isVisible());

    QSignalSpy unloaded(view.get(), &MainView::unloaded);
    action("goodluck")->trigger();
    EXPECT_TRUE(model.unloaded());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(tray->trayIcon()->isVisible());
}

TEST_F(QtTrayServiceTest, TheCloseBoxReachesTheTrayAndUnloads) {
    ASSERT_TRUE(behaviour->listening());
    // Puts the icon up first, so the last check shows that the unload removed it and not that it
    // was never there.
    tray->hideToTray("Tavrin Velmor");
    view->close();
    EXPECT_TRUE(model.unloaded());
    EXPECT_FALSE(behaviour->listening());
    EXPECT_FALSE(tray->trayIcon()->isVisible());
}

TEST_F(QtTrayServiceTest, HidesToTheTrayWithTheTipAndRestoresKeepingTheIcon) {
    tray->hideToTray("Tavrin Velmor");
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(tray->trayIcon()->isVisible());
    EXPECT_EQ(tray->trayIcon()->toolTip(), QStringLiteral("Tavrin Velmor"));

    tray->restore();
    EXPECT_TRUE(view->isVisible());
    // A minimised window still counts as visible in Qt, so the check above alone would not prove a
    // full restore.
    EXPECT_FALSE(view->isMinimized());
    EXPECT_TRUE(tray->trayIcon()->isVisible());

    tray->removeIcon();
    EXPECT_FALSE(tray->trayIcon()->isVisible());
}

// Only the double-click and the context gesture on the icon do something.
TEST_F(QtTrayServiceTest, TheIconsDoubleClickRestoresAndOtherClicksDoNothing) {
    tray->hideToTray("Tavrin Velmor");
    // A menu popped up by mistake would wait for a pick: close it and say so.
    bool menuShown = false;
    QTimer dismiss;
    // Runs even while a menu's own event loop holds up the test, which is what lets it close the
    // menu and let the test go on.
    QObject::connect(&dismiss, &QTimer::timeout, [&] {
        if (tray->menu()->isVisible()) {
            menuShown = true;
            tray->menu()->hide();
        }
    });
    dismiss.start(10);
    for (const auto reason :
         {QSystemTrayIcon::Trigger, QSystemTrayIcon::MiddleClick, QSystemTrayIcon::Unknown}) {
        activateIcon(reason);
        EXPECT_FALSE(view->isVisible()) << reason;
        EXPECT_FALSE(menuShown) << reason;
    }
    // The same route with the reason that does act: it shows that the silence above was not due to
    // a signal nobody heard.
    activateIcon(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(tray->trayIcon()->isVisible());
}

TEST_F(QtTrayServiceTest, TheIconsContextGesturePopsUpTheMenuWhereGoodLuckEnds) {
    tray->hideToTray("Tavrin Velmor");
    QSignalSpy unloaded(view.get(), &MainView::unloaded);
    // The menu runs its own event loop: the pick happens once it is up, as the user's would.
    QTimer pick;
    QObject::connect(&pick, &QTimer::timeout, [&] {
        QMenu* menu = tray->menu();
        if (menu->isVisible()) {
            // Stopped before the click so that the pick happens once. The stopped timer is also
            // the evidence, checked below, that the menu came up.
            pick.stop();
            // The item's rectangle is in the menu's own coordinates, so its centre can be clicked
            // directly.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action("goodluck")).center());
        }
    });
    // Must be running before the gesture, because control stays inside the menu until something is
    // picked.
    pick.start(10);
    activateIcon(QSystemTrayIcon::Context);
    EXPECT_FALSE(pick.isActive()) << "The menu did not pop up.";
    EXPECT_TRUE(model.unloaded());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(tray->trayIcon()->isVisible());
    EXPECT_FALSE(tray->menu()->isVisible());
}

// Once the window has unloaded, the desktop's events no longer reach the tray logic.
TEST_F(QtTrayServiceTest, AfterTheUnloadTheIconIsNotHeard) {
    tray->hideToTray("Tavrin Velmor");
    model.unload();
    EXPECT_FALSE(behaviour->listening());
    // The same double-click brings the window back while the behaviour is listening, so a window
    // that stays hidden shows that the link is cut.
    activateIcon(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(QtTrayServiceTest, TheExitButtonUnloads) {
    QSignalSpy unloaded(view.get(), &MainView::unloaded);
    QTest::mouseClick(view->findChild<QWidget*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_TRUE(model.unloaded());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(behaviour->listening());
}

TEST_F(QtTrayServiceTest, WithoutNotificationAreaMinimisingKeepsTheWindowShown) {
    // The expectations below hold only where there is no notification area, so elsewhere the test
    // is skipped rather than failed.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "This desktop has a notification area; the real-window test covers it.";
    }
    view->showMinimized();
    EXPECT_TRUE(view->isMinimized());
    // Tells a window that is merely minimised from one that was hidden to the tray, which would
    // not be visible.
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(tray->trayIcon()->isVisible());
}

TEST(WindowIcon, HoldsOnePictureForEachSizeOfTheIconFile) {
    const QIcon icon = windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));

    // Each size's picture is the file's last (8-bit) one of that size, not the 4-bit one before it.
    QImageReader reader(QStringLiteral(":/pictures/tavrin.ico"));
    std::map<int, QImage> last;
    std::map<int, int> count;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        // Later images overwrite earlier ones of the same width, so the map ends up with the last
        // of each size.
        last[image.width()] = image;
        ++count[image.width()];
    }
    for (const auto& [side, image] : last) {
        SCOPED_TRACE(side);
        // Two images per size confirm that there was an earlier one to be passed over.
        EXPECT_EQ(count[side], 2);
        // Images in different pixel formats compare as unequal, so both sides are brought to the
        // same one first.
        EXPECT_EQ(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32),
                  image.convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
}  // namespace tv::ui::qt
