/*
 * Feeds a WindowHook the messages and clicks a user would cause, then checks the window, the icon
 * list and the desktop's log of calls. The fixture joins a loaded main window to a fake desktop;
 * apply turns one action into a message or a click, and expectState compares the result with one
 * of four states. The parameterised suites run actions through these helpers, while the single
 * tests pin the call order, the icon record, a plain unload and a desktop without a notification
 * area. The hook is constructed before the window loads.
 */
#include "tray/window_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/fake_tray_service.h"
#include "ui/main_window.h"

namespace tv::tray {
namespace {

// What the user or the desktop does to the window or its icon.
enum class Do {
    Minimise,
    DoubleClick,
    LeftDown,
    LeftUp,
    RightDown,
    MiddleUp,
    MenuCallUp,     // right button released on the icon, "call up" picked
    MenuGoodLuck,   // right button released on the icon, "good luck" picked
    MenuDismissed,  // right button released on the icon, menu closed without a pick
    Maximise,
    MinimiseWithFlags,  // a minimise command with low bits set: not the exact value
    CloseBox,
    Command3,
};

// Shown and Restored both mean a visible window that is not minimised. They differ in the icon:
// there is none before the first minimise, and it stays after a restore.
enum class State { Shown, InTray, Restored, Ended };

// A window loaded as at program start with the hook wired to a fake desktop.
class WindowHookTest : public ::testing::Test {
protected:
    // The load runs in the body because by then all members exist, desk included, which is
    // declared before the hook and so is ready when the hook takes it.
    WindowHookTest() : window(platform), hook(window, desk) { window.load(); }

    void apply(Do action) {
        // Mouse actions on the icon share the callback message and the icon's id; only the last
        // value, the mouse message, tells them apart.
        const auto callback = [this](std::uint32_t mouse) {
            desk.send({kTrayCallbackMessage, kTrayIconId, mouse});
        };
        // The pick must be in place before the button release is sent, because the menu opens and
        // closes within that send. It is cleared afterwards so that a later menu cannot repeat it.
        // A null item stands for a menu closed without a pick.
        const auto menuPick = [this](ui::CommandButton* item) {
            desk.onPopUp = [item] {
                if (item != nullptr) {
                    item->click();
                }
            };
            desk.send({kTrayCallbackMessage, kTrayIconId, kRButtonUp});
            desk.onPopUp = nullptr;
        };
        switch (action) {
            case Do::Minimise:
                desk.send({kSysCommand, kScMinimize, 0});
                break;
            case Do::DoubleClick:
                callback(kLButtonDblClk);
                break;
            case Do::LeftDown:
                callback(kLButtonDown);
                break;
            case Do::LeftUp:
                callback(kLButtonUp);
                break;
            case Do::RightDown:
                callback(kRButtonDown);
                break;
            case Do::MiddleUp:
                callback(kMButtonUp);
                break;
            case Do::MenuCallUp:
                menuPick(&window.menu.callUp);
                break;
            case Do::MenuGoodLuck:
                menuPick(&window.menu.goodLuck);
                break;
            case Do::MenuDismissed:
                menuPick(nullptr);
                break;
            case Do::Maximise:
                desk.send({kSysCommand, kScMaximize, 0});
                break;
            case Do::MinimiseWithFlags:
                // Sets a low bit on the minimise command. A hook that masked the low bits before
                // comparing would send the window to the tray, and the case that expects Shown
                // would fail.
                desk.send({kSysCommand, kScMinimize | 2, 0});
                break;
            case Do::CloseBox:
                desk.send({kSysCommand, kScClose, 0});
                break;
            case Do::Command3:
                // The exit button belongs to the window itself, so this action sends no message
                // through the desktop.
                window.exitButton.click();
                break;
        }
    }

    // The hook's own flag and the desktop's pointer to it are checked together, so a hook that
    // believes it is removed while the desktop still holds it, or the reverse, fails in any state.
    void expectState(State state) {
        const bool ended = state == State::Ended;
        EXPECT_EQ(window.unloaded(), ended);
        EXPECT_EQ(hook.installed(), !ended);
        EXPECT_EQ(desk.hook, ended ? nullptr : &hook);
        switch (state) {
            case State::Shown:
                EXPECT_TRUE(desk.visible);
                EXPECT_FALSE(desk.minimised);
                EXPECT_TRUE(desk.icons.empty());
                break;
            case State::InTray:
                EXPECT_FALSE(desk.visible);
                EXPECT_TRUE(desk.minimised);
                // The count is exactly one, also after several minimises: Minimise, DoubleClick,
                // Minimise must not leave a second icon.
                EXPECT_EQ(desk.icons.size(), 1u);
                EXPECT_EQ(desk.tip, "Tavrin Velmor");
                break;
            case State::Restored:
                EXPECT_TRUE(desk.visible);
                EXPECT_FALSE(desk.minimised);
                EXPECT_EQ(desk.icons.size(), 1u);
                break;
            case State::Ended:
                // Visible and minimised are not compared here, since this state is reached from
                // shown, restored and hidden windows alike.
                EXPECT_TRUE(desk.icons.empty());
                break;
        }
    }

    // Members are destroyed in reverse order, so the hook goes first, while the window and the
    // desktop it was given still exist. Keep it last.
    test::FakePlatform platform;
    ui::MainWindow window;
    test::FakeTrayService desk;
    WindowHook hook;
};

// The name becomes part of the test's name, so it must be unique in the suite and hold no spaces
// or punctuation. The actions run in order on a freshly loaded window; an empty list checks the
// state right after the load.
struct StateCase {
    const char* name;
    std::vector<Do> actions;
    State expected;
};

class WindowHookStates : public WindowHookTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(WindowHookStates, EndsInTheExpectedState) {
    for (Do action : GetParam().actions) {
        apply(action);
    }
    // Compared once, after the last action. A list such as Minimise, LeftDown, LeftUp therefore
    // passes only if the later actions leave no lasting effect.
    expectState(GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WindowHook, WindowHookStates, ::testing::Values(
    StateCase{"StartUpShowsTheWindowWithoutIcon", {}, State::Shown},
    StateCase{"MinimiseGoesToTheTray", {Do::Minimise}, State::InTray},
    StateCase{"DoubleClickRestoresAndKeepsTheIcon", {Do::Minimise, Do::DoubleClick}, State::Restored},
    StateCase{"CallUpRestoresAndKeepsTheIcon", {Do::Minimise, Do::MenuCallUp}, State::Restored},
    StateCase{"MinimiseAfterRestoreStillShowsOneIcon", {Do::Minimise, Do::DoubleClick, Do::Minimise}, State::InTray},
    StateCase{"TwoRoundTripsStillShowOneIcon",
              {Do::Minimise, Do::MenuCallUp, Do::Minimise, Do::DoubleClick, Do::Minimise}, State::InTray},
    // Only the left double-click and the right button's release are handled.
    StateCase{"OtherMouseActionsOnTheIconDoNothing",
              {Do::Minimise, Do::LeftDown, Do::LeftUp, Do::RightDown, Do::MiddleUp, Do::MenuDismissed}, State::InTray},
    // The system command is compared exactly.
    StateCase{"OtherSystemCommandsDoNothing", {Do::Maximise, Do::MinimiseWithFlags}, State::Shown},
    StateCase{"CloseBoxWhenShownEnds", {Do::CloseBox}, State::Ended},
    StateCase{"CloseBoxWhenRestoredEnds", {Do::Minimise, Do::DoubleClick, Do::CloseBox}, State::Ended},
    StateCase{"CloseRequestInTrayEnds", {Do::Minimise, Do::CloseBox}, State::Ended},
    StateCase{"Command3WhenShownEnds", {Do::Command3}, State::Ended},
    StateCase{"Command3WhenRestoredEnds", {Do::Minimise, Do::MenuCallUp, Do::Command3}, State::Ended},
    StateCase{"GoodLuckInTrayEnds", {Do::Minimise, Do::MenuGoodLuck}, State::Ended},
    StateCase{"GoodLuckWhenRestoredEnds", {Do::Minimise, Do::DoubleClick, Do::MenuGoodLuck}, State::Ended}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(WindowHookTest, MinimiseMinimisesHidesThenAddsTheIcon) {
    apply(Do::Minimise);
    // The log is not cleared here, so it still begins with the hook's installation from the
    // fixture.
    EXPECT_EQ(desk.calls, (std::vector<std::string>{"install hook", "minimise", "hide", "add icon"}));
    ASSERT_EQ(desk.records.size(), 1u);
    EXPECT_EQ(desk.records[0], buildTrayRecord(desk.handle, kTrayIconId, kTrayFlags, kTrayCallbackMessage,
                                               desk.icon, "Tavrin Velmor"));
}

// Every way of quitting deletes the icon (the same record with an empty tip) before the window
// unloads, and the unload removes the hook.
class WindowHookQuit : public WindowHookTest, public ::testing::WithParamInterface<Do> {};

TEST_P(WindowHookQuit, DeletesTheIconThenUnloads) {
    apply(Do::Minimise);
    // Drops the installation and the minimise, so the expected lists start at the quit. The
    // records are kept, which is why the deletion is looked up as the last one.
    desk.calls.clear();
    bool iconGoneAtUnload = false;
    // The capture copies the present handler before the assignment replaces it. The icon is looked
    // at first and the old handler runs afterwards, so the unload still does its usual work.
    window.onUnload = [this, &iconGoneAtUnload, unload = window.onUnload] {
        iconGoneAtUnload = desk.icons.empty();
        unload();
    };
    apply(GetParam());
    EXPECT_TRUE(iconGoneAtUnload);
    EXPECT_TRUE(window.unloaded());
    EXPECT_EQ(desk.records.back(),
              buildTrayRecord(desk.handle, kTrayIconId, kTrayFlags, kTrayCallbackMessage, desk.icon, ""));
    // "good luck" runs inside the pop-up; once the menu returns the hook does nothing more.
    std::vector<std::string> expected{"delete icon", "remove hook"};
    if (GetParam() == Do::MenuGoodLuck) {
        expected = {"pop up menu", "delete icon", "remove hook", "menu closed"};
    }
    EXPECT_EQ(desk.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(WindowHook, WindowHookQuit,
                         ::testing::Values(Do::CloseBox, Do::Command3, Do::MenuGoodLuck),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Do::CloseBox:
                                     return std::string("CloseBox");
                                 case Do::Command3:
                                     return std::string("Command3");
                                 // Stands for MenuGoodLuck, the one value left in the list.
                                 // Another action added there needs its own case, or two tests
                                 // would get the same name.
                                 default:
                                     return std::string("GoodLuck");
                             }
                         });

TEST_F(WindowHookTest, UnloadAloneRemovesTheHookAndLeavesTheIcon) {
    apply(Do::Minimise);
    // Unloads directly, without a quitting action, so nothing deletes the icon added by the
    // minimise.
    window.unload();
    EXPECT_FALSE(hook.installed());
    EXPECT_EQ(desk.hook, nullptr);
    EXPECT_EQ(desk.icons.size(), 1u);
}

// A hidden window could never come back without a notification area, so it only minimises.
TEST_F(WindowHookTest, WithoutNotificationAreaMinimiseKeepsTheWindowInTheTaskBar) {
    // Set after the load, so the hook has to ask for the area when the minimise arrives, not once
    // at installation.
    desk.areaAvailable = false;
    apply(Do::Minimise);
    EXPECT_TRUE(desk.minimised);
    EXPECT_TRUE(desk.visible);
    EXPECT_TRUE(desk.icons.empty());
    EXPECT_EQ(desk.calls, (std::vector<std::string>{"install hook", "minimise"}));
}

}  // namespace
}  // namespace tv::tray
