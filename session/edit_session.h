// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/apply_plan.h"
#include "engine/castle_table.h"
#include "engine/general_reader.h"
#include "engine/general_writer.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "engine/roster_reader.h"
#include "engine/savefile.h"
#include "engine/scan.h"
#include "engine/types.h"
#include "engine/undo.h"

namespace tv::ui {

// The record shown: the target of the read that showed it. Its clan is the window's to say at the
// apply (the list it shows then), so the session leaves otherClan unset.
using ShownRecord = RecordTarget;

// A position in the save and the content of the save it was found in.
struct LearnedPos {
    FilePos pos = 0;
    std::uint64_t contentHash = 0;
};

// The castle whose owner the clan box shows.
struct ShownCastle {
    std::string name;
    LearnedPos owner;
};

// What the player asks an apply to write; where it goes is the session's business. Besides the
// engine's edits, the window says whose record it means and how its life buttons stand.
struct ApplyEdits : tv::ApplyEdits {
    std::string generalName;  // for the journal, when the record shown has no name of its own
    bool otherClan = false;
    bool dead = false;  // the window rewrites the life byte on every apply
};

// An apply wanted to hand over a castle that is no longer in the save; nothing was written.
class CastleGone : public EngineError {
public:
    explicit CastleGone(const std::string& name);
};

// The open save and everything learned from it. Every position it keeps carries the content hash of
// the save it was found in, and an apply uses a position only in that content: one learned before
// another program rewrote the save is found again or forgotten, never written.
class EditSession {
public:
    // Starts on another save (or on none, with an empty path), forgetting all learned from the last.
    // First undoes an apply of that save a crash cut short, and returns the report for the player
    // (nullopt when there was none). Throws EngineError, the save open all the same, when the undo fails.
    std::optional<Message> open(std::string path);
    const std::string& path() const { return path_; }

    // A read, lookup or apply is running: its scan yields to the event loop, where the player's
    // commands must wait.
    bool busy() const { return busy_; }

    const std::optional<ShownRecord>& record() const { return record_; }
    const LearnedPos& castleBase() const { return castleBase_; }
    const std::optional<ShownCastle>& castle() const { return castle_; }
    const std::optional<LearnedPos>& stage() const { return stage_; }

    // Each read shows what it finds through the sink as it goes; the record becomes the one shown
    // (and an apply's target) only when the whole record was found.
    // A general of the list `otherClans` selects, by his roster name (the diverted four by key).
    ReadResult readFromList(bool otherClans, const std::string& name, RecordSink& sink,
                            ScanObserver& observer);
    // The general whose stored name matches the search text (Windows-1252). The same text searched
    // again goes on after the last match; a new text, the other letter case rule or changed content
    // starts from the top. generalName names him in the biography.
    SearchResult searchByName(bool otherClans, const std::string& generalName, const std::string& text,
                              bool exactCase, RecordSink& sink, ScanObserver& observer);
    // Captain 1..3 of the record read last, by his key.
    ReadResult readCaptain(int captain, bool otherClans, const std::string& generalName, RecordSink& sink,
                           ScanObserver& observer);

    // The stored time and stage, found as an apply would find them, from the file's first byte; the
    // stage position is kept for the reads and applies that follow. nullopt when there is none.
    std::optional<StageValues> findStage(ScanObserver& observer);
    // The last findStage read the file and found neither the stage record nor a castle marker in it.
    bool unlikeASave() const { return unlikeASave_; }

    // The owner byte of the castle, which becomes the one shown; nullopt when the save has no such
    // castle (none is shown then).
    std::optional<std::uint8_t> lookUpCastle(const std::string& name, ScanObserver& observer);
    void forgetCastle() { castle_.reset(); }

    // Writes the edits at the shown record's positions, the castle owner and the stage; with no record
    // shown, only the castle owner and the stage, in the save as it is now. A castle
    // found in other content is looked up again first (CastleGone when it is no longer there); a
    // stage position found in other content is searched afresh. The outcome is FileChanged, with
    // nothing written, when the save is no longer the content the record was read from.
    ApplyResult apply(const ApplyEdits& edits, const std::function<void(const SaveFile&)>& beforeFirstWrite,
                      ScanObserver& observer);

    // Whether the save on disk holds other content than this session last read or wrote (the game
    // saved over it); false while nothing was read yet or the file cannot be read.
    bool changedOnDisk() const;

    // Every roster general of the save, read in one pass (the roster table).
    RosterReading readRoster(ScanObserver& observer);
    // Every castle of the castle list with its owner (the castles tab).
    CastleTable readCastles(ScanObserver& observer);
    // Several generals applied as one change (the roster table), to the content batch.expectedHash
    // names; what was learned stays good. The batch's path is the session's.
    BatchResult applyBatch(ApplyBatch batch, ScanObserver& observer);
    // Castles handed over, with the time and stage, as one change (the castles tab), to the content
    // batch.expectedHash names; what was learned stays good. The batch's path is the session's.
    CastleHandoverResult handOverCastles(CastleHandoverBatch batch, ScanObserver& observer);

    // Runs after each write of this session (an apply, a batch, an undo or a redo), so that every
    // view of the save shows what it now holds.
    std::function<void()> afterOwnWrite;

    // Takes back the newest change to the save still in effect (an apply from here or from the
    // companion), or puts back the change undone last, through the journal. Positions learned stay
    // good: writes in place move no byte. Throws EngineError, nothing written, when there is nothing
    // to take back or the bytes it wrote have changed since.
    RevertResult undo(const std::function<void(const SaveFile&)>& beforeFirstWrite);
    RevertResult redo(const std::function<void(const SaveFile&)>& beforeFirstWrite);
    // A change this program wrote into the save through the journal elsewhere (the history's restore),
    // in place: what was learned in content `from` holds in `to`, as after an undo.
    void ownWriteMade(std::uint64_t from, std::uint64_t to);
    // What undo and redo would take back or put back now ("Tavrin Sadaharu: men"); nullopt for nothing.
    std::optional<Message> nextUndo();
    std::optional<Message> nextRedo();

    // The record shown read again as it was found (the list's general, the search's match, the
    // captain's key), for values another write changed; nullopt when no record is shown.
    std::optional<ReadResult> rereadShown(RecordSink& sink, ScanObserver& observer);

private:
    class Busy;
    using ShownRead =
        std::function<ReadResult(RecordSink&, FilePos, std::optional<std::uint64_t>, ScanObserver&)>;
    // How the window names the general a read finds: by the list's name, by the roster's name for his
    // record's header (a captain), or by the name his record stores (a search).
    enum class Naming { Listed, Roster, Stored };
    struct WhoseRecord {
        Naming naming = Naming::Listed;
        std::string listed;
    };
    // Runs one read through a sink that keeps the positions; read takes that sink and the stage
    // position (with the content it was found in) the read may show values from.
    template <class Read>
    ReadResult runRead(bool rosterMode, const WhoseRecord& whose, RecordSink& sink, Read&& read);
    void renewHashes(std::uint64_t from, std::uint64_t to);
    UndoStacks currentStacks() const;
    ApplyResult applyShown(const ApplyEdits& edits,
                           const std::function<void(const SaveFile&)>& beforeFirstWrite,
                           ScanObserver& observer);
    RevertResult revert(bool redo, const std::function<void(const SaveFile&)>& beforeFirstWrite);
    void wrote();
    ShownRead searchFrom(bool otherClans, const std::string& generalName, const std::string& text,
                         bool exactCase, FilePos startAfter, SearchResult* found) const;

    std::string path_;
    std::optional<ShownRecord> record_;
    CaptainKeys captainKeys_{};
    BonusKey bonusKey_{};
    LearnedPos castleBase_;
    std::optional<ShownCastle> castle_;
    std::optional<LearnedPos> stage_;
    // The last search by name, for the next match.
    struct LastSearch {
        std::string text;
        bool exactCase = false;
        FilePos matchStart = 0;
        std::uint64_t contentHash = 0;
    };
    std::optional<LastSearch> lastSearch_;
    // How the record shown was found, to read it again.
    ShownRead shownRead_;
    WhoseRecord shownWhose_;
    // The content this session last read or wrote; 0 before the first read.
    std::uint64_t knownHash_ = 0;
    bool unlikeASave_ = false;
    bool busy_ = false;
};

}  // namespace tv::ui
