// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/tray_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_tray_service.h"

namespace tv::tray {
namespace {

// What the user or the desktop does to the window or its icon.
enum class Do {
    Minimise,
    DoubleClick,
    MenuCallUp,     // the icon's menu, "call up" picked
    MenuGoodLuck,   // the icon's menu, "good luck" picked
    MenuDismissed,  // the icon's menu, closed without a pick
    CloseRequest,
    ExitButton,
};

enum class State { Shown, InTray, Restored, Ended };

std::string nameOf(Do action) {
    switch (action) {
        case Do::Minimise:
            return "Minimise";
        case Do::DoubleClick:
            return "DoubleClick";
        case Do::MenuCallUp:
            return "CallUp";
        case Do::MenuGoodLuck:
            return "GoodLuck";
        case Do::MenuDismissed:
            return "MenuDismissed";
        case Do::CloseRequest:
            return "CloseRequest";
        case Do::ExitButton:
            return "ExitButton";
    }
    return "?";
}

std::string nameOf(State state) {
    switch (state) {
        case State::Shown:
            return "Shown";
        case State::InTray:
            return "InTray";
        case State::Restored:
            return "Restored";
        case State::Ended:
            return "Ended";
    }
    return "?";
}

// A window loaded as at program start with the tray logic wired to a fake desktop.
class TrayBehaviourTest : public ::testing::Test {
protected:
    TrayBehaviourTest() : window(platform), behaviour(window, desk) { window.load(); }

    void apply(Do action) {
        switch (action) {
            case Do::Minimise:
                desk.minimise();
                break;
            case Do::DoubleClick:
                desk.doubleClickIcon();
                break;
            case Do::MenuCallUp:
                desk.openMenu([this] { window.menu.callUp.click(); });
                break;
            case Do::MenuGoodLuck:
                desk.openMenu([this] { window.menu.goodLuck.click(); });
                break;
            case Do::MenuDismissed:
                desk.openMenu(nullptr);
                break;
            case Do::CloseRequest:
                desk.requestClose();
                break;
            case Do::ExitButton:
                window.exitButton.click();
                break;
        }
    }

    void reach(State state) {
        switch (state) {
            case State::Shown:
                break;
            case State::InTray:
                apply(Do::Minimise);
                break;
            case State::Restored:
                apply(Do::Minimise);
                apply(Do::DoubleClick);
                break;
            case State::Ended:
                apply(Do::ExitButton);
                break;
        }
    }

    void expectState(State state) {
        const bool ended = state == State::Ended;
        EXPECT_EQ(window.unloaded(), ended);
        EXPECT_EQ(behaviour.listening(), !ended);
        EXPECT_EQ(desk.events, ended ? nullptr : &behaviour);
        switch (state) {
            case State::Shown:
                EXPECT_TRUE(desk.visible);
                EXPECT_FALSE(desk.minimised);
                EXPECT_FALSE(desk.iconShown);
                break;
            case State::InTray:
                EXPECT_FALSE(desk.visible);
                EXPECT_TRUE(desk.minimised);
                EXPECT_TRUE(desk.iconShown);
                EXPECT_EQ(desk.tip, "Tavrin Velmor");
                break;
            case State::Restored:
                EXPECT_TRUE(desk.visible);
                EXPECT_FALSE(desk.minimised);
                EXPECT_TRUE(desk.iconShown);
                break;
            case State::Ended:
                EXPECT_FALSE(desk.iconShown);
                break;
        }
    }

    test::FakePlatform platform;
    ui::MainWindow window;
    test::FakeTrayService desk;
    TrayBehaviour behaviour;
};

// One row: from a state, one thing the user does, the state it leads to and the desktop's calls on the
// way. Rows that cannot happen are left out: the icon's events before the first minimise (there is no
// icon yet) and a minimise or the exit button while in the tray (the window is hidden). Ended is final:
// its window is gone and the desktop's events no longer reach the tray logic.
struct Transition {
    State from{};
    Do action{};
    State to{};
    std::vector<std::string> calls;
};

const std::vector<std::string> kQuit{"remove icon", "stop listening"};
// "good luck" runs inside the menu; once the menu returns nothing more happens.
const std::vector<std::string> kGoodLuck{"show menu", "remove icon", "stop listening", "menu closed"};

class TrayBehaviourStates : public TrayBehaviourTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(TrayBehaviourStates, LeadsToTheStateWithTheseCalls) {
    const Transition& row = GetParam();
    reach(row.from);
    desk.calls.clear();
    // Every way of quitting removes the icon before the window unloads.
    bool iconGoneAtUnload = false;
    window.onUnload = [this, &iconGoneAtUnload, unload = window.onUnload] {
        iconGoneAtUnload = !desk.iconShown;
        unload();
    };
    apply(row.action);
    expectState(row.to);
    EXPECT_EQ(desk.calls, row.calls);
    EXPECT_EQ(iconGoneAtUnload, row.to == State::Ended);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TrayBehaviour, TrayBehaviourStates, ::testing::Values(
    Transition{State::Shown, Do::Minimise, State::InTray, {"hide to tray"}},
    Transition{State::Shown, Do::CloseRequest, State::Ended, kQuit},
    Transition{State::Shown, Do::ExitButton, State::Ended, kQuit},

    Transition{State::InTray, Do::DoubleClick, State::Restored, {"restore"}},
    Transition{State::InTray, Do::MenuCallUp, State::Restored, {"show menu", "restore", "menu closed"}},
    Transition{State::InTray, Do::MenuDismissed, State::InTray, {"show menu", "menu closed"}},
    Transition{State::InTray, Do::MenuGoodLuck, State::Ended, kGoodLuck},
    Transition{State::InTray, Do::CloseRequest, State::Ended, kQuit},

    Transition{State::Restored, Do::Minimise, State::InTray, {"hide to tray"}},
    Transition{State::Restored, Do::DoubleClick, State::Restored, {"restore"}},
    Transition{State::Restored, Do::MenuCallUp, State::Restored, {"show menu", "restore", "menu closed"}},
    Transition{State::Restored, Do::MenuDismissed, State::Restored, {"show menu", "menu closed"}},
    Transition{State::Restored, Do::MenuGoodLuck, State::Ended, kGoodLuck},
    Transition{State::Restored, Do::CloseRequest, State::Ended, kQuit},
    Transition{State::Restored, Do::ExitButton, State::Ended, kQuit}
), [](const auto& info) {
    return "From" + nameOf(info.param.from) + nameOf(info.param.action) + "To" + nameOf(info.param.to);
});
// clang-format on

// With edits not yet applied every way of quitting asks first; keeping them (Cancel, or an apply that
// writes nothing) leaves the window where it was, except that "good luck" brings it back from the tray
// to ask over the edits.
struct KeptQuit {
    State from{};
    Do action{};
    ui::Platform::EditsChoice answer{};
    State to{};
    std::vector<std::string> calls;
};

class TrayBehaviourKeepsEdits : public TrayBehaviourTest, public ::testing::WithParamInterface<KeptQuit> {};

TEST_P(TrayBehaviourKeepsEdits, AndTheWindow) {
    const KeptQuit& row = GetParam();
    test::TempFile save;
    test::SaveBuilder().writeTo(save.path());
    window.openGivenSave(save.path());
    window.generalList.pick(1);
    ASSERT_TRUE(window.applyButton.enabled());
    window.menBox.setText("5");  // an edit of the general shown
    reach(row.from);
    desk.calls.clear();
    platform.editsAnswers = {row.answer};
    if (row.answer == ui::Platform::EditsChoice::Apply) {
        test::SaveBuilder other;  // rewritten by another program: the apply writes nothing
        other.gameTime = 9;
        other.writeTo(save.path());
    }
    apply(row.action);
    EXPECT_EQ(platform.editsQuestions, 1);
    expectState(row.to);
    EXPECT_EQ(desk.calls, row.calls);
    EXPECT_EQ(window.menBox.text(), "5");
}

const std::vector<std::string> kMenuRestore{"show menu", "restore", "menu closed"};
using Answer = ui::Platform::EditsChoice;

// clang-format off
INSTANTIATE_TEST_SUITE_P(TrayBehaviour, TrayBehaviourKeepsEdits, ::testing::Values(
    KeptQuit{State::Shown, Do::CloseRequest, Answer::Cancel, State::Shown, {}},
    KeptQuit{State::Shown, Do::ExitButton, Answer::Cancel, State::Shown, {}},
    KeptQuit{State::InTray, Do::MenuGoodLuck, Answer::Cancel, State::Restored, kMenuRestore},
    KeptQuit{State::InTray, Do::CloseRequest, Answer::Cancel, State::InTray, {}},
    KeptQuit{State::Restored, Do::MenuGoodLuck, Answer::Cancel, State::Restored, kMenuRestore},
    KeptQuit{State::Restored, Do::CloseRequest, Answer::Cancel, State::Restored, {}},
    KeptQuit{State::Restored, Do::ExitButton, Answer::Cancel, State::Restored, {}},
    KeptQuit{State::Shown, Do::ExitButton, Answer::Apply, State::Shown, {}}
), [](const auto& info) {
    return "From" + nameOf(info.param.from) + nameOf(info.param.action) +
           (info.param.answer == Answer::Cancel ? "Cancelled" : "ApplyFailed");
});
// clang-format on

TEST_F(TrayBehaviourTest, RoundTripsKeepTheOneIconAndNeverRemoveIt) {
    for (Do action : {Do::Minimise, Do::MenuCallUp, Do::Minimise, Do::DoubleClick, Do::Minimise}) {
        apply(action);
    }
    expectState(State::InTray);
    EXPECT_EQ(desk.calls,
              (std::vector<std::string>{"listen", "hide to tray", "show menu", "restore", "menu closed",
                                        "hide to tray", "restore", "hide to tray"}));
}

TEST_F(TrayBehaviourTest, UnloadAloneStopsListeningAndLeavesTheIcon) {
    apply(Do::Minimise);
    window.unload();
    EXPECT_FALSE(behaviour.listening());
    EXPECT_EQ(desk.events, nullptr);
    EXPECT_TRUE(desk.iconShown);
}

// A hidden window could never come back without a notification area, so it only minimises.
TEST_F(TrayBehaviourTest, WithoutNotificationAreaMinimiseKeepsTheWindowInTheTaskBar) {
    desk.areaAvailable = false;
    apply(Do::Minimise);
    EXPECT_TRUE(desk.minimised);
    EXPECT_TRUE(desk.visible);
    EXPECT_FALSE(desk.iconShown);
    EXPECT_EQ(desk.calls, (std::vector<std::string>{"listen"}));
}

// The desktop is heard from the end of the load on, and nothing of the tray logic is left on the
// window or the desktop once it is gone.
TEST(TrayBehaviourLifetime, ListensFromTheLoadUntilDestroyed) {
    test::FakePlatform platform;
    ui::MainWindow window(platform);
    test::FakeTrayService desk;
    {
        TrayBehaviour behaviour(window, desk);
        EXPECT_EQ(desk.events, nullptr);
        window.load();
        EXPECT_EQ(desk.events, &behaviour);
    }
    EXPECT_EQ(desk.events, nullptr);
    EXPECT_EQ(desk.calls, (std::vector<std::string>{"listen", "stop listening"}));
    window.exitButton.click();
    window.menu.goodLuck.click();
    EXPECT_FALSE(window.unloaded());
}

}  // namespace
}  // namespace tv::tray
