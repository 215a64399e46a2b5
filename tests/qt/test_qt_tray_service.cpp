#include "ui/qt/qt_tray_service.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

#include "tray/window_hook.h"
#include "ui/main_window.h"
#include "ui/qt/main_view.h"
#include "ui/qt/window_icon.h"

namespace tv::ui::qt {
namespace {

class NullPlatform final : public Platform {
public:
    void showMessage(const std::string&, MessageIcon) override {}
    std::string showOpenDialog(const std::string&) override { return {}; }
    void checkPicture(const std::string&) override {}
    std::string programFolder() override { return "."; }
    void yieldToEvents() override {}
};

// The program's wiring, offscreen: view and tray first, then the load installs the hook.
class QtTrayServiceTest : public ::testing::Test {
protected:
    QtTrayServiceTest()
        : model(platform),
          view(std::make_unique<MainView>(model, platform)),
          tray(std::make_unique<QtTrayService>(model, *view, windowIcon())),
          hook(std::make_unique<tray::WindowHook>(model, *tray)) {
        model.load();
        view->show();
    }
    ~QtTrayServiceTest() override {
        hook.reset();
        tray.reset();
        view.reset();
    }

    QAction* action(const char* name) const {
        return tray->menu()->findChild<QAction*>(QString::fromUtf8(name));
    }

    NullPlatform platform;
    MainWindow model;
    std::unique_ptr<MainView> view;
    std::unique_ptr<QtTrayService> tray;
    std::unique_ptr<tray::WindowHook> hook;
};

TEST_F(QtTrayServiceTest, PopsUpTheModelsMenuWhoseItemsRunItsHandlers) {
    EXPECT_EQ(tray->menu()->title(), QStringLiteral("Menu"));
    const auto actions = tray->menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("call up"));
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("callup"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("good luck"));
    EXPECT_EQ(actions[1]->objectName(), QStringLiteral("goodluck"));

    view->hide();
    action("callup")->trigger();
    EXPECT_TRUE(view->isVisible());

    QSignalSpy unloaded(view.get(), &MainView::unloaded);
    action("goodluck")->trigger();
    EXPECT_TRUE(model.unloaded());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(tray->trayIcon()->isVisible());
}

TEST_F(QtTrayServiceTest, TheCloseBoxReachesTheHookAndUnloads) {
    ASSERT_TRUE(hook->installed());
    view->close();
    EXPECT_TRUE(model.unloaded());
    EXPECT_FALSE(hook->installed());
}

TEST_F(QtTrayServiceTest, TheExitButtonUnloads) {
    QSignalSpy unloaded(view.get(), &MainView::unloaded);
    QTest::mouseClick(view->findChild<QWidget*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_TRUE(model.unloaded());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(hook->installed());
}

TEST_F(QtTrayServiceTest, WithoutNotificationAreaMinimisingKeepsTheWindowShown) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "This desktop has a notification area; the real-window test covers it.";
    }
    view->showMinimized();
    EXPECT_TRUE(view->isMinimized());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(tray->trayIcon()->isVisible());
}

TEST(WindowIcon, HoldsOnePictureForEachSizeOfTheIconFile) {
    const QIcon icon = windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

}  // namespace
}  // namespace tv::ui::qt
