// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "form/platform.h"
#include "form/window_model.h"
#include "session/tray_behaviour.h"

namespace tv::ui {

// The editor's main window: the window model with every handler wired.
class MainWindow : public WindowModel, public tray::TrayWindow {
public:
    explicit MainWindow(Platform& platform);
    virtual ~MainWindow() = default;

    // The window's start: the lists filled, the guide written, the window at its left half.
    void load();
    // Opens a save named from outside the dialog (the command line, a drop, the recent saves) as the
    // open button opens a chosen one, after the same question about unapplied edits. False when the
    // window is busy or the player kept his edits.
    bool openGivenSave(const std::string& path);
    // Undo and redo of the changes made to the open save, from here or from the companion.
    void undoLastChange();
    void redoLastChange();
    // Shows the general, the castle's owner and the stage again as the save now holds them, after
    // another view of the save (the roster table) wrote into it.
    void showWhatTheSaveHolds();
    // The last step of load: the tray starts taking the desktop's events here; unset, nothing happens.
    std::function<void()> onLoaded;

    // What the tray asks of the window.
    bool hasUnappliedEdits() const override { return WindowModel::hasUnappliedEdits(); }
    bool mayDropAllEdits() override { return mayDropEdits(EditScope::Everything); }
    void unload() override { WindowModel::unload(); }
    void routeTrayCommands(tray::TrayBehaviour* behaviour) override;
};

}  // namespace tv::ui
