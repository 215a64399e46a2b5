// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/handlers.h"

#include <functional>
#include <initializer_list>

#include "form/window_model.h"

namespace tv::ui {

void wireHandlers(WindowModel& w) {
    // A command that arrives during a scan's event yields is dropped before it changes anything, so
    // no control shows another general or castle than the one the session holds.
    const auto idle = [&w] { return !w.session.busy(); };
    // A command that shows another record (or none, or another save) first asks about the edits it
    // would drop.
    using Scope = WindowModel::EditScope;
    const auto idleAndNothingLost = [&w] { return !w.session.busy() && w.mayDropEdits(Scope::ShownRecord); };
    for (Control* control :
         std::initializer_list<Control*>{&w.applyButton, &w.topBuildButton, &w.topBaseButton}) {
        control->acceptsInput = idle;
    }
    w.castleList.acceptsInput = [&w] { return !w.session.busy() && w.mayDropEdits(Scope::ChosenCastle); };
    w.openButton.acceptsInput = [&w] { return !w.session.busy() && w.mayDropEdits(Scope::Everything); };
    for (Control* control :
         std::initializer_list<Control*>{&w.generalList, &w.rivalList, &w.otherClansCheck, &w.searchButton}) {
        control->acceptsInput = idleAndNothingLost;
    }
    const auto gateAll = [](const auto& array, const std::function<bool()>& gate) {
        for (const auto& [index, member] : array.members()) {
            member->acceptsInput = gate;
        }
    };
    gateAll(w.clanButtons, idleAndNothingLost);
    gateAll(w.captainButtons, idleAndNothingLost);
    gateAll(w.topButtons, idle);
    wireOpenFile(w);
    wireSelection(w);
    wireOtherClans(w);
    wireCaptains(w);
    wireCastle(w);
    wireApply(w);
    wirePresets(w);
    wireSearch(w);
    wirePanels(w);
    // The roster table is a window of its own; it shares the session and waits for no record.
    const auto showRoster = [&w] {
        if (w.showRosterTable) {
            w.showRosterTable();
        }
    };
    w.rosterButton.onClick = showRoster;
    w.menu.rosterTable.onClick = showRoster;
    // A write from the main window (an apply, an undo) shows in the table at once; its edits stay.
    w.session.afterOwnWrite = [&w] {
        w.rosterTable.readAfterOwnWrite(w.scanObserver());
        w.history.refresh();
        w.castlesTab.readAfterOwnWrite(w.scanObserver());
    };
    // The history is a window of its own too; a snapshot of the game's save shows in the notice.
    w.menu.history.onClick = [&w] {
        if (w.showHistory) {
            w.showHistory();
        }
    };
    w.history.onSnapshotKept = [&w](const std::string& /*snapshot*/) { w.snapshotKept(); };
    w.onSaveChangedOnDisk = [&w] {
        w.rosterTable.openSaveChangedOnDisk();
        w.castlesTab.openSaveChangedOnDisk();
    };
}

}  // namespace tv::ui
