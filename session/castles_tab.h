// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backup.h"
#include "engine/castle_table.h"
#include "engine/message.h"
#include "engine/scan.h"
#include "engine/stage.h"
#include "session/edit_session.h"
#include "session/roster_table.h"

namespace tv::ui {

// The table window's castles tab: a row per castle of the castle list with its owner as the main
// window's clan list names it, the game time and stage above them, the owners and values typed and
// not yet applied, and the one apply that hands them all over. No toolkit: the Qt view shows it.
class CastlesTab {
public:
    // The tab shows the saves the session opens, one at a time; the session outlives the tab.
    explicit CastlesTab(EditSession& session) : session_(session) {}

    // Looks every castle up, and the stage record, in the open save. Edits typed for that save stay;
    // those typed for another save are dropped. Throws EngineError when the save cannot be read.
    void read(ScanObserver& observer);
    // A read as the player asks for it, with the roster table's answers (no save open, busy, refused).
    RosterTable::ReadReport readOpenSave(ScanObserver& observer);
    // Reads again after the session's own write, keeping the edits; the tab's own apply is left alone.
    void readAfterOwnWrite(ScanObserver& observer);
    bool isRead() const { return !rows_.empty(); }
    const std::string& path() const { return path_; }
    bool showsOldSave() const { return isRead() && path_ != session_.path(); }
    // The save the tab shows changed on disk: nothing is applied until it is read again.
    void openSaveChangedOnDisk();
    bool stale() const { return stale_; }
    // "20 castles read.", "19 of 20 castles found", or that the tab shows an old save.
    // The table window's title while this tab is shown: the save the tab was read from.
    Message title(std::string_view program) const;
    Message summary() const;

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& castle(int row) const { return rowAt(row).name; }
    bool found(int row) const { return rowAt(row).owner.has_value(); }
    // Why a castle is not found ("its name is not in the castle section"); empty when it is.
    Message missingReason(int row) const { return castleMissingReason(rowAt(row).missing); }
    std::optional<std::uint8_t> stored(int row) const { return rowAt(row).owner; }
    // The owner as it will be written: the one typed, else the stored one.
    std::optional<std::uint8_t> owner(int row) const;
    // The owner as the clan list names it: "4 Hojo", "other" for 9 and up, "" for none or not found.
    std::string ownerText(int row) const;
    bool editable(int row) const { return found(row) && !showsOldSave(); }
    bool edited(int row) const { return owners_.count(row) != 0; }

    // The owner typed into the rows: a clan's number 1 to 8 or its entry in the clan list ("4 Hojo").
    // All rows or none: "other", an empty owner, anything else or a castle not found throws
    // CellRefused naming the first castle it would hit. Typing the stored owner back takes the edit away.
    void type(const std::vector<int>& rows, const std::string& text);

    // The time and stage as the save holds them; nullopt when the save has no stage record.
    const std::optional<StageValues>& storedStage() const { return stage_; }
    // The time and stage as they will be written, as text ("" when there is none).
    std::string timeText() const;
    std::string stageText() const;
    bool timeEdited() const { return time_.has_value(); }
    bool stageEdited() const { return stageNumber_.has_value(); }
    // A whole number 0 to 32767, a stage 1 to 8; an empty text or the stored value takes the edit away.
    // Anything else throws CellRefused with nothing changed.
    void typeTime(const std::string& text);
    void typeStage(const std::string& text);

    bool hasEdits() const { return !owners_.empty() || time_ || stageNumber_; }
    bool hasEditsForOpenSave() const { return hasEdits() && !showsOldSave(); }
    void discardEdits();
    // Every pending edit for the review: the castles in list order ("Odawara: owner 4 Hojo → 1
    // Tavrin"), then the time and the stage.
    std::vector<Message> changes() const;

    // Writes every edit as one change (one journal entry, one undo step) through the session,
    // refused as the roster table's apply is: busy, another save open, the save changed on disk since
    // the read (then marked stale), or no stage record for a time or stage typed.
    RosterTable::ApplyReport applyEdits(BackupKeeper& backups, ScanObserver& observer);

    // Runs whenever the tab's rows or edits changed, so that a view shows them.
    std::function<void()> onChanged;

private:
    const CastleRow& rowAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    void changed();

    EditSession& session_;
    std::string path_;
    std::vector<CastleRow> rows_;
    std::uint64_t contentHash_ = 0;
    std::optional<StageValues> stage_;
    FilePos stagePos_ = 0;
    bool stale_ = false;
    bool applying_ = false;
    std::map<int, std::uint8_t> owners_;  // by row
    std::optional<std::int16_t> time_;
    std::optional<std::uint8_t> stageNumber_;
};

}  // namespace tv::ui
