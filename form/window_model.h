// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/scan.h"
#include "engine/types.h"
#include "form/changed_fields.h"
#include "form/controls.h"
#include "form/platform.h"
#include "form/window_form.h"
#include "session/castles_tab.h"
#include "session/edit_session.h"
#include "session/flag_scope.h"
#include "session/history_model.h"
#include "session/roster_table.h"

namespace tv::ui {

// What the window remembers between user actions besides the open save (which the session holds).
struct WindowState {
    int clanButton = 0;  // the clan button pressed last: 0 Uesugi .. 6 Murakami
    bool guideShown = false;
    bool bioShown = false;
    bool lastApplyWritten = false;  // the last apply wrote everything it was asked to
};

// A live/dead byte other than 0 (dead) or 1 (alive): neither option button can show it.
class UnshowableAliveByte : public EngineError {
public:
    explicit UnshowableAliveByte(int value);
};

// The window itself (outer width, visibility, unload) for the view to mirror.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void windowChanged() = 0;
};

// Which roster list a command reads from: the Tavrin clan's, the other clans', or neither (search).
enum class RosterList { Tavrin, OtherClans, None };

// The editor's window as a model: the form's controls and what they show, the window state, the open
// save, the edits not yet applied, and the one command runner. No toolkit: the Qt view mirrors it,
// tests drive it directly. The handlers are wired by MainWindow.
class WindowModel : public WindowForm {
public:
    explicit WindowModel(Platform& platform);
    ~WindowModel();
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    Platform& platform() { return platform_; }
    ScanObserver& scanObserver();

    // --- the window -------------------------------------------------------------------------
    static constexpr const char* kTitle = "tavrin velmor V2.0";
    static constexpr int kFullOuterWidth = 9210;
    static constexpr int kHalfOuterWidth = 4605;
    int outerWidth() const { return outerWidth_; }
    void setOuterWidth(int twips);
    bool unloaded() const { return unloaded_; }
    void unload();
    // Runs as the window unloads (the tray stops taking the desktop's events here).
    std::function<void()> onUnload;
    // Shows the roster table (the view owns that window); unset, the roster button does nothing.
    std::function<void()> showRosterTable;

    // The save's file or folder changed on disk (the view watches them). When the content is no longer
    // what the session last read or wrote, the notice says so in the progress bar's place, apply waits
    // for the general to be read again, and onSaveChangedOnDisk runs (the roster table marks itself
    // stale). Typed edits stay.
    void checkSaveOnDisk();
    std::function<void()> onSaveChangedOnDisk;
    // The game saved over the open save and a snapshot of it was kept (or could not be): the notice
    // says so.
    void snapshotKept(const std::optional<Message>& failure = std::nullopt);
    // Shows the open save's history (the view owns that window); unset, nothing happens.
    std::function<void()> showHistory;
    // A read showed the save as it is now: the notice goes.
    void saveReadAgain();
    bool saveChangedOnDisk() const { return noticeLabel.visible(); }
    void setWindowObserver(WindowObserver* observer) { windowObserver_ = observer; }

    static constexpr int kDefaultPortrait = 31;  // the picture list's "no portrait"

    WindowState state;
    // The open save and what was learned from it.
    EditSession session;
    // The saves this run has copied before its first write into them, and where the copies go.
    BackupKeeper backups;
    // Every general of the open save in one table, a window of its own; its edits wait for its apply.
    RosterTable rosterTable{session};
    // The open save's changes, backups and snapshots, a window of its own.
    HistoryModel history{session, backups};
    // Every castle of the open save with its owner, and the time and stage: the table window's
    // castles tab; its edits wait for its apply too.
    CastlesTab castlesTab{session};

    // The values the player changed since the save showed them, as the last refresh of the edits found.
    ChangedFields changedFields{[this](FieldId id) -> const Control* { return boxFor(id); }, timeBox,
                                stageList};

    // --- edits not yet applied ----------------------------------------------------------------
    // "tavrin velmor V2.0 — NAME.sav" while a save is open, with "*" after it while edits are
    // unapplied.
    std::string title() const;
    // The general's values shown now become the ones read: none of them is edited.
    void takeReadValues();
    // A value changed since the save showed it: a general's (a typed text, a preset, Join in me,
    // live/dead) while his record is shown, the time or stage while a save is open, a castle's owner
    // while the castle is shown; or the roster table's for the open save. Marked, kept until applied
    // or discarded.
    bool hasUnappliedEdits() const {
        return unappliedEdits_ || rosterTable.hasEditsForOpenSave() || castlesTab.hasEditsForOpenSave();
    }
    // The edits a command would drop: a read drops the general's (the time, the stage and a castle's
    // owner outlive it), another castle drops the owner chosen, undo and redo the window's, quitting
    // or another save all, the roster table's too.
    enum class EditScope { ShownRecord, ChosenCastle, Window, Everything };
    // Before edits are dropped the player chooses: apply them (going on only when the apply wrote
    // them), discard them (the values the save holds shown again), or cancel. True when the caller
    // may go on.
    bool mayDropEdits(EditScope scope = EditScope::Everything);
    // The same question for the roster table's edits of the open save: Apply writes them as one
    // change, through the table's own checks and messages.
    bool mayDropRosterEdits();
    // Shows a value as the save stores it in a control whose edits outlive a read (the time, the
    // stage, a castle's owner): stored (in the control's terms: a text, a list index) becomes the
    // value read, and show puts it in the control unless the player changed it since.
    void showStoredValue(Control& control, const std::string& stored, const std::function<void()>& show);
    // After an apply: every value shown is what the save now holds.
    void takeAppliedValues();

    // --- operations the handlers share --------------------------------------------------------
    // A read locks the list it reads from (and the other clans' buttons with it) until it is over.
    void lockSelection(RosterList list);
    // Unlocking leaves the apply and captain buttons as the read left them.
    void unlockSelection(RosterList list);
    // After a failed read: the list back on its empty entry and every shown value cleared.
    void clearShownRecord(RosterList list);
    // Empties the troop, army-type, leadership, birth-year and live/dead fields, as a new file or a
    // switch of roster leaves them. The time and stage belong to the save, not to a general: they
    // stay, and so do the player's edits of them.
    void clearGeneralFields();
    // No general is shown (none read yet, another save or list, a failed read): the captain buttons go
    // off and the captain count says nothing.
    void withdrawCaptains();
    // Starts on the save at path (empty: none): the session forgets the last save, the path label
    // shows the path, and the castle hand-over is emptied.
    void openSave(const std::string& path);
    // The owner entry of a castle's owner byte: the clan's, "other" beyond the clans, none for 0. The
    // same castle shown again keeps an owner the player chose; a castle newly chosen shows its own.
    enum class CastleShown { Again, NewlyChosen };
    void showCastleOwner(std::uint8_t owner, CastleShown shown);
    // The list of the clan `otherClansCheck` selects, and its general's roster name.
    RosterList shownList() const;
    ComboBox& shownListBox();

    // How a failed command names a live/dead byte the window cannot show: the list picks ask the
    // player to change the general in the game, the other commands give the failure's description.
    enum class AliveFailure { Describe, AskToChangeInGame };
    // Runs one command of the player. While a scan runs it is dropped before it changes anything. A
    // failure is shown once (its description, with the exclamation icon), then recover runs: the way
    // the window lets go of what failed (a reset, an emptied box).
    void runCommand(const std::function<void()>& command, const std::function<void()>& recover = {},
                    AliveFailure alive = AliveFailure::Describe);

private:
    // What an edit belongs to, which decides while it counts and which commands drop it.
    enum class EditGroup { Record, Stage, CastleOwner };
    struct Editable {
        Control* control;
        EditGroup group;
    };
    std::vector<Editable> editableControls();
    bool groupApplies(EditGroup group) const;
    bool edited(const Editable& editable) const;
    bool hasEditsIn(EditScope scope) const;
    void dropEdits(EditScope scope);
    void refreshEdits();
    // The window itself changed (width, unload, title).
    void tellView();
    // Shows the notice in the progress bar's place; empty: the bar again.
    void showNotice(const Message& notice);

    Platform& platform_;
    std::unique_ptr<ScanObserver> scanObserver_;
    WindowObserver* windowObserver_ = nullptr;
    bool reportingFailure_ = false;   // the recovery of a failed command is running
    std::vector<Editable> editable_;  // the controls whose changes are edits
    std::map<const Control*, std::string> readValues_;
    bool unappliedEdits_ = false;
    // The save changed on disk while a general's record was shown: apply waits for a read, but what
    // was typed for him is still an edit.
    bool recordKeptThroughChange_ = false;
    // No general is read and apply is on for a castle hand-over or a time or stage edited alone.
    bool applyForHandover_ = false;
    int outerWidth_ = kFullOuterWidth;
    bool unloaded_ = false;
};

}  // namespace tv::ui
