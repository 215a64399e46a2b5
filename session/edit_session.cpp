// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/edit_session.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/castle.h"
#include "engine/journal.h"
#include "engine/stage.h"
#include "engine/value_text.h"

namespace tv::ui {

namespace {

// Shows everything through the window's sink and keeps the captains' keys for the session.
class LearningSink final : public RecordSink {
public:
    // Holds references only, so it must not outlive the sink or the key store; runRead makes one
    // on the stack for each read.
    LearningSink(RecordSink& shown, CaptainKeys& captainKeys) : shown_(shown), captainKeys_(captainKeys) {}

    void recordFound(FilePos recordPos) override { shown_.recordFound(recordPos); }
    void joinedPosition(FilePos joinedPos) override { shown_.joinedPosition(joinedPos); }
    void joinedByte(std::uint8_t value) override { shown_.joinedByte(value); }
    void troopsFound(FilePos troopsPos) override { shown_.troopsFound(troopsPos); }
    void field(FieldId id, int value) override { shown_.field(id, value); }
    void biography(std::string_view bytes) override { shown_.biography(bytes); }
    void stage(const StageValues& values) override { shown_.stage(values); }
    void abilitiesFound(FilePos abilityPos) override { shown_.abilitiesFound(abilityPos); }
    // The one call that is more than passed on: the keys are stored first, because readCaptain
    // later takes a captain's key from this copy.
    void captainKeys(const CaptainKeys& keys) override {
        captainKeys_ = keys;
        shown_.captainKeys(keys);
    }

private:
    RecordSink& shown_;
    CaptainKeys& captainKeys_;
};

}  // namespace

// Thrown by applyShown when the castle last looked up can't be found again in the content about to
// be written.
CastleGone::CastleGone(const std::string& name) : EngineError(Message(MessageId::CastleGone, {name})) {}

// Raises busy for one operation and lowers it on every exit.
class EditSession::Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) {
        if (flag_) {
            // Throws before the flag is touched. The destructor of an object whose constructor
            // threw does not run, so the outer operation keeps its flag raised.
            throw std::logic_error("an edit-session operation started while another one runs");
        }
        flag_ = true;
    }
    ~Busy() { flag_ = false; }
    // A copy would lower the flag at its own end, while the operation still runs.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

std::optional<Message> EditSession::open(std::string path) {
    // Everything learned belongs to the save before: positions, hashes and the way to repeat the
    // last read. It is dropped before the recovery runs, so that nothing of the old save is left
    // under the new path even if the recovery throws. A knownHash_ of 0 means that no content has
    // been read yet.
    path_ = std::move(path);
    record_.reset();
    lastSearch_.reset();
    castleBase_ = {};
    castle_.reset();
    stage_.reset();
    shownRead_ = nullptr;
    knownHash_ = 0;
    unlikeASave_ = false;
    return recoverInterruptedApply(path_);
}

// The frame shared by the reads of one general, from the list, by search or by captain's key. It
// raises busy, drops the old record, runs the given read with the stage position learned so far,
// and then keeps the new content hash and the record that apply() will write to. The callers
// differ in the read they pass and in whose, which settles the general's name.
template <class Read>
ReadResult EditSession::runRead(bool rosterMode, const WhoseRecord& whose, RecordSink& sink, Read&& read) {
    const Busy busy(busy_);
    // Until the new record is whole, no record is the apply's target: positions of two generals
    // never mix.
    record_.reset();
    LearningSink learning(sink, captainKeys_);
    // Position 0 goes with an empty hash and stands for no known stage. With a hash, the reader
    // can tell whether the position still fits the content.
    const FilePos stagePos = stage_ ? stage_->pos : 0;
    const std::optional<std::uint64_t> stageHash =
        stage_ ? std::optional<std::uint64_t>(stage_->contentHash) : std::nullopt;
    ReadResult result = std::forward<Read>(read)(learning, stagePos, stageHash);
    // A hash of 0 means the read brought none; the last known one is then kept.
    knownHash_ = result.contentHash != 0 ? result.contentHash : knownHash_;
    // The reader showed no stage values from a position found in other content; forget it.
    if (stage_ && stage_->contentHash != result.contentHash) {
        stage_.reset();
    }
    // Without a target, record_ stays empty, so a later apply has no general to write to.
    if (std::optional<ShownRecord> target = recordTarget(result, rosterMode)) {
        ShownRecord& learned = *target;
        const std::string stored = result.storedName ? decodeWindows1252(*result.storedName) : std::string();
        const RosterRow* row = result.rosterRow;
        // Each naming has a first choice and a fallback. Listed takes the name picked, or the
        // roster's if that is empty; Roster takes the roster's name, or the stored one; Stored
        // takes the stored name, or the roster's. With neither a row nor a stored name the result
        // can be empty, and applyShown then fills in the name from the edits.
        switch (whose.naming) {
            case Naming::Listed:
                learned.generalName =
                    whose.listed.empty() && row != nullptr ? std::string(row->name) : whose.listed;
                break;
            case Naming::Roster:
                learned.generalName = row != nullptr ? std::string(row->name) : stored;
                break;
            case Naming::Stored:
                learned.generalName = stored.empty() && row != nullptr ? std::string(row->name) : stored;
                break;
        }
        learned.generalNumber = row != nullptr ? row->number : 0;
        record_ = std::move(target);
    }
    return result;
}

ReadResult EditSession::readFromList(bool otherClans, const std::string& name, RecordSink& sink,
                                     ScanObserver& observer) {
    // Path and name are captured by value because the function is kept in shownRead_ and runs
    // again after this call has returned. bonusKey_ is reached through this and so is read at the
    // time of each run.
    ShownRead read = [this, path = path_, otherClans, name](RecordSink& learning, FilePos stagePos,
                                                            std::optional<std::uint64_t> stageHash,
                                                            ScanObserver& scanObserver) {
        return readRosterGeneral({path, otherClans, name, stagePos, stageHash}, bonusKey_, learning,
                                 scanObserver);
    };
    const WhoseRecord whose{Naming::Listed, name};
    ReadResult result =
        runRead(true, whose, sink,
                [&](RecordSink& learning, FilePos stagePos, std::optional<std::uint64_t> stageHash) {
                    return read(learning, stagePos, stageHash, observer);
                });
    // Stored only once the read has returned. If it throws, the older function stays, but runRead
    // has already emptied record_, so rereadShown does nothing.
    shownRead_ = std::move(read);
    shownWhose_ = whose;
    return result;
}

// The search from right after startAfter; found (when given) receives the whole result.
EditSession::ShownRead EditSession::searchFrom(bool otherClans, const std::string& generalName,
                                               const std::string& text, bool exactCase, FilePos startAfter,
                                               SearchResult* found) const {
    // found is a bare pointer to the caller's variable, good only while that caller runs. The
    // version kept in shownRead_ is therefore made with nullptr.
    return [path = path_, otherClans, generalName, text, exactCase, startAfter, found](
               RecordSink& learning, FilePos stagePos, std::optional<std::uint64_t> stageHash,
               ScanObserver& observer) {
        SearchResult result = searchGeneral({.path = path,
                                             .text = text,
                                             .exactCase = exactCase,
                                             .startAfter = startAfter,
                                             .otherClan = otherClans,
                                             .generalName = generalName,
                                             .stagePos = stagePos,
                                             .stageHash = stageHash},
                                            learning, observer);
        if (found != nullptr) {
            *found = result;
        }
        return result.read;
    };
}

SearchResult EditSession::searchByName(bool otherClans, const std::string& generalName,
                                       const std::string& text, bool exactCase, RecordSink& sink,
                                       ScanObserver& observer) {
    // The same text in the same letter case continues behind the last match; a change in either
    // starts from the top.
    const bool goOn = lastSearch_ && lastSearch_->text == text && lastSearch_->exactCase == exactCase;
    SearchResult found;
    // Each call is a full read through runRead, so a second one also drops the record of the first
    // and sends its values to the sink again.
    const auto search = [&](FilePos startAfter) {
        const ShownRead read = searchFrom(otherClans, generalName, text, exactCase, startAfter, &found);
        runRead(false, {Naming::Stored, {}}, sink,
                [&](RecordSink& learning, FilePos stagePos, std::optional<std::uint64_t> stageHash) {
                    return read(learning, stagePos, stageHash, observer);
                });
    };
    // A match at 500 makes the next search start after 500. Repeating the shown read starts after
    // 499 instead, and so lands on 500 again.
    search(goOn ? lastSearch_->matchStart : 0);
    // A match learned in other content means nothing here: the search starts from the top.
    if (goOn && found.read.contentHash != lastSearch_->contentHash) {
        search(0);
    }
    if (found.outcome == SearchOutcome::Read) {
        lastSearch_ = LastSearch{text, exactCase, found.read.matchStart, found.read.contentHash};
        // Read again, the same match is found from just before it.
        shownRead_ = searchFrom(otherClans, generalName, text, exactCase, found.read.matchStart - 1, nullptr);
        shownWhose_ = {Naming::Stored, {}};
    } else {
        // After a search without a readable match, the same text starts from the top again.
        lastSearch_.reset();
    }
    return found;
}

std::optional<StageValues> EditSession::findStage(ScanObserver& observer) {
    const Busy busy(busy_);
    const StageAtOpen found = findStageAtOpen(path_, observer);
    knownHash_ = found.contentHash != 0 ? found.contentHash : knownHash_;
    unlikeASave_ = !found.looksLikeSave;
    if (found.stagePos == 0) {
        return std::nullopt;
    }
    // The position is kept together with the hash of the content it was found in; later users
    // compare that hash before they trust the position.
    stage_ = LearnedPos{found.stagePos, found.contentHash};
    return found.values;
}

ReadResult EditSession::readCaptain(int captain, bool otherClans, const std::string& generalName,
                                    RecordSink& sink, ScanObserver& observer) {
    // Checked before the key is picked, since the number is turned into an index into
    // captainKeys_.
    if (captain < 1 || captain > 3) {
        throw std::logic_error("a general has captains 1 to 3");
    }
    // Each captain has two neighbouring bytes: captain 1 has 0 and 1, captain 2 has 2 and 3,
    // captain 3 has 4 and 5.
    const auto pair = static_cast<std::size_t>(captain - 1) * 2;
    // The key is copied into the function now. Reading the captain can replace captainKeys_ with
    // keys of his own, and a repeated read must still look for the same man.
    ShownRead read =
        [path = path_, key = std::array<std::uint8_t, 2>{captainKeys_[pair], captainKeys_[pair + 1]},
         otherClans, generalName](RecordSink& learning, FilePos stagePos,
                                  std::optional<std::uint64_t> stageHash, ScanObserver& scanObserver) {
            return readGeneralByKey({.path = path,
                                     .key = key,
                                     .withBiography = false,
                                     .otherClan = otherClans,
                                     .generalName = generalName,
                                     .stagePos = stagePos,
                                     .stageHash = stageHash},
                                    learning, scanObserver);
        };
    ReadResult result =
        runRead(true, {Naming::Roster, {}}, sink,
                [&](RecordSink& learning, FilePos stagePos, std::optional<std::uint64_t> stageHash) {
                    return read(learning, stagePos, stageHash, observer);
                });
    shownRead_ = std::move(read);
    shownWhose_ = {Naming::Roster, {}};
    return result;
}

std::optional<ReadResult> EditSession::rereadShown(RecordSink& sink, ScanObserver& observer) {
    // Both are needed: record_ says that a whole record is shown, shownRead_ how to fetch it
    // again.
    if (!record_ || !shownRead_) {
        return std::nullopt;
    }
    const ShownRead read = shownRead_;
    // rosterMode is passed by value, which matters because runRead empties record_ before it
    // reads.
    return runRead(record_->rosterMode, shownWhose_, sink,
                   [&](RecordSink& learning, FilePos stagePos, std::optional<std::uint64_t> stageHash) {
                       return read(learning, stagePos, stageHash, observer);
                   });
}

std::optional<std::uint8_t> EditSession::lookUpCastle(const std::string& name, ScanObserver& observer) {
    const Busy busy(busy_);
    // Cleared first, so that after a failed search apply() does not write an owner to the castle
    // looked up before.
    castle_.reset();
    // Goes in with the last castle base and the hash it belongs to, and comes back with what this
    // search found. The base is replaced only on success.
    CastlePositions positions{castleBase_.pos, 0, castleBase_.contentHash};
    const std::optional<std::uint8_t> owner = tv::lookUpCastle(path_, name, positions, observer);
    knownHash_ = positions.contentHash != 0 ? positions.contentHash : knownHash_;
    if (owner) {
        castleBase_ = {positions.castleBase, positions.contentHash};
        castle_ = ShownCastle{name, {positions.castleOwnerPos, positions.contentHash}};
    }
    return owner;
}

// Moves what was learned from the content before a write to the content after it. Only hashes
// equal to from change: if a write turns content 7 into 9, a record read at 7 becomes valid for 9,
// while a castle found at 5 keeps 5 and is looked up again before it is written.
void EditSession::renewHashes(std::uint64_t from, std::uint64_t to) {
    if (knownHash_ == from) {
        knownHash_ = to;
    }
    // Writes in place move no byte: what was true of the old content is true of the new.
    for (std::uint64_t* hash :
         {record_ ? &record_->contentHash : nullptr, &castleBase_.contentHash,
          castle_ ? &castle_->owner.contentHash : nullptr, stage_ ? &stage_->contentHash : nullptr}) {
        if (hash != nullptr && *hash == from) {
            *hash = to;
        }
    }
}

// Wraps applyShown, whose busy flag is down again by the time wrote() runs, so the listener can
// start a read of its own. An interrupted apply is announced too, as part of it may be in the
// file, and is then passed on to the caller.
ApplyResult EditSession::apply(const ApplyEdits& edits,
                               const std::function<void(const SaveFile&)>& beforeFirstWrite,
                               ScanObserver& observer) {
    ApplyResult result;
    try {
        result = applyShown(edits, beforeFirstWrite, observer);
    } catch (const ApplyInterrupted&) {
        wrote();
        throw;
    }
    // With FileChanged nothing was written, so there is nothing to announce.
    if (result.outcome != ApplyOutcome::FileChanged) {
        wrote();
    }
    return result;
}

ApplyResult EditSession::applyShown(const ApplyEdits& edits,
                                    const std::function<void(const SaveFile&)>& beforeFirstWrite,
                                    ScanObserver& observer) {
    const Busy busy(busy_);
    // The window rewrites the life byte on every apply, as its two buttons stand.
    tv::ApplyEdits wanted = edits;
    wanted.values[FieldId::Alive] = edits.dead ? 0 : 1;
    // Turns target and places into a request and runs it; shared by the normal path and the one
    // without any positions.
    const auto run = [&](const std::optional<RecordTarget>& target, const ApplyPlaces& places) {
        ApplyRequest request = planApply(path_, target, wanted, places);
        request.beforeFirstWrite = beforeFirstWrite;
        return applyGeneralRecord(request, observer);
    };
    // A copy: the name and clan filled in below serve this request alone and leave record_ as the
    // read made it.
    std::optional<RecordTarget> target = record_;
    std::uint64_t expected = 0;
    if (target) {
        // The record's own name: after a captain read or a search no list names him.
        if (target->generalName.empty()) {
            target->generalName = edits.generalName;
        }
        target->otherClan = edits.otherClan;
        // From here on, expected is the one content this apply may write to. Each position below
        // is used only if it was learned from that content.
        expected = target->contentHash;
    } else if ((edits.castleOwner && castle_) || edits.gameTime || edits.stageNumber) {
        // No general read: the castle and the stage are written in the save as it is now, since no
        // value shown was read from an older one.
        expected = SaveFile(path_).contentHash();
        knownHash_ = expected;
    } else {
        // The engine refuses a request without positions with the message that says why.
        return run(std::nullopt, {});
    }

    ApplyPlaces places;
    // A target brings its own content hash; without one, the places have to carry it.
    if (!target) {
        places.contentHash = expected;
    }
    if (edits.castleOwner && castle_) {
        if (castle_->owner.contentHash != expected) {
            // Found in other content: find the castle again in the content the record was read from.
            SaveFile file(path_);
            // The file no longer holds what the record was read from. The apply stops before its
            // first write and reports the hash found.
            if (file.contentHash() != expected) {
                ApplyResult changed;
                changed.outcome = ApplyOutcome::FileChanged;
                changed.contentHash = file.contentHash();
                return changed;
            }
            CastlePositions fresh{};
            // Searches the same SaveFile whose hash was just checked, so the new position surely
            // belongs to the expected content.
            if (!tv::lookUpCastle(file, castle_->name, fresh, observer)) {
                // The name is copied first, because the reset destroys the string it lives in.
                const std::string name = castle_->name;
                castle_.reset();
                throw CastleGone(name);
            }
            castleBase_ = {fresh.castleBase, fresh.contentHash};
            castle_->owner = {fresh.castleOwnerPos, fresh.contentHash};
        }
        places.castle = CastleTarget{.name = castle_->name, .ownerPos = castle_->owner.pos};
    }
    // A base or stage position learned from other content is left out of the request instead of
    // being passed on.
    if (castleBase_.contentHash == expected) {
        places.castleBase = castleBase_.pos;
    }
    if (stage_ && stage_->contentHash == expected) {
        places.stagePos = stage_->pos;
    }

    ApplyResult result;
    try {
        result = run(target, places);
    } catch (const ApplyInterrupted& e) {
        // The bytes written before the failure are this session's own, not another program's.
        renewHashes(expected, e.contentHash());
        throw;
    }
    if (result.outcome == ApplyOutcome::FileChanged) {
        return result;
    }
    renewHashes(expected, result.contentHash);
    // Follows renewHashes, so a position reported by the apply itself replaces the carried-over
    // one. A base of 0 means none was reported.
    if (result.castleBase != 0) {
        castleBase_ = {result.castleBase, result.contentHash};
    }
    if (result.outcome == ApplyOutcome::WrittenWithStage) {
        stage_ = LearnedPos{result.stagePos, result.contentHash};
    }
    return result;
}

RosterReading EditSession::readRoster(ScanObserver& observer) {
    const Busy busy(busy_);
    RosterReading reading = readWholeRoster(path_, observer);
    knownHash_ = reading.contentHash;
    return reading;
}

CastleTable EditSession::readCastles(ScanObserver& observer) {
    const Busy busy(busy_);
    CastleTable table = readCastleTable(path_, observer);
    knownHash_ = table.contentHash;
    return table;
}

bool EditSession::changedOnDisk() const {
    // With no save open, or none read yet, there is nothing to compare with.
    if (path_.empty() || knownHash_ == 0) {
        return false;
    }
    try {
        // Compares content, not file times: a file written again with the same bytes counts as
        // unchanged.
        return SaveFile(path_).contentHash() != knownHash_;
    } catch (const EngineError&) {
        return false;  // replaced part-way: the next change of the file tells
    }
}

BatchResult EditSession::applyBatch(ApplyBatch batch, ScanObserver& observer) {
    BatchResult result;
    {
        const Busy busy(busy_);
        // The session's own path replaces whatever the caller put in, so a batch cannot reach a
        // save other than the open one.
        batch.path = path_;
        const std::uint64_t expected = batch.expectedHash.value_or(0);
        try {
            result = applyGeneralRecords(batch, observer);
        } catch (const ApplyInterrupted& e) {
            renewHashes(expected, e.contentHash());
            wrote();
            throw;
        }
        // Nothing was written: the hashes stay as they are and wrote() is not called.
        if (result.outcome == ApplyOutcome::FileChanged) {
            return result;
        }
        renewHashes(expected, result.contentHash);
    }
    wrote();
    return result;
}

CastleHandoverResult EditSession::handOverCastles(CastleHandoverBatch batch, ScanObserver& observer) {
    CastleHandoverResult result;
    {
        const Busy busy(busy_);
        batch.path = path_;
        const std::uint64_t expected = batch.expectedHash.value_or(0);
        try {
            result = tv::handOverCastles(batch, observer);
        } catch (const ApplyInterrupted& e) {
            renewHashes(expected, e.contentHash());
            wrote();
            throw;
        }
        // In these three cases the file is untouched: it holds other content, the stage was not
        // found, or the call was only a trial.
        if (result.fileChanged || result.stageNotFound || batch.dryRun) {
            return result;
        }
        renewHashes(expected, result.contentHash);
        // The position the hand-over reports replaces the one known so far; 0 means it reported
        // none.
        if (result.stagePos != 0) {
            stage_ = LearnedPos{result.stagePos, result.contentHash};
        }
    }
    // Comes after the block, so busy is already down when the listener runs.
    wrote();
    return result;
}

void EditSession::wrote() {
    if (afterOwnWrite) {
        afterOwnWrite();
    }
}

RevertResult EditSession::undo(const std::function<void(const SaveFile&)>& beforeFirstWrite) {
    return revert(false, beforeFirstWrite);
}

RevertResult EditSession::redo(const std::function<void(const SaveFile&)>& beforeFirstWrite) {
    return revert(true, beforeFirstWrite);
}

// The shared path of undo and redo, one change at a time. The caller gives no expected hash here,
// so the result itself names the content before and after, and what was learned from the first is
// carried over to the second.
RevertResult EditSession::revert(bool redo, const std::function<void(const SaveFile&)>& beforeFirstWrite) {
    RevertResult result;
    {
        const Busy busy(busy_);
        Journal journal;
        result = redo ? redoChange(path_, false, beforeFirstWrite, journal)
                      : undoChanges(path_, 1, false, beforeFirstWrite, journal);
        renewHashes(result.hashBefore, result.contentHash);
    }
    wrote();
    return result;
}

// For a write the caller has already made: what was learned moves on to the new content and the
// listener is told, as after the session's own writes.
void EditSession::ownWriteMade(std::uint64_t from, std::uint64_t to) {
    renewHashes(from, to);
    wrote();
}

std::optional<Message> EditSession::nextUndo() {
    const UndoStacks stacks = currentStacks();
    // Describes the entry at the back of the stack. An empty answer means there is nothing to
    // undo, no save open or a journal that can't be read.
    return stacks.undoable.empty() ? std::nullopt : std::optional(describeChange(stacks.undoable.back()));
}

std::optional<Message> EditSession::nextRedo() {
    const UndoStacks stacks = currentStacks();
    return stacks.redoable.empty() ? std::nullopt : std::optional(describeChange(stacks.redoable.back()));
}

UndoStacks EditSession::currentStacks() const {
    if (path_.empty()) {
        return {};
    }
    // A journal that cannot be read offers nothing; undo itself then says why.
    try {
        // The journal is opened anew on each call, so the answer includes entries added since the
        // last one.
        Journal journal;
        return undoStacks(journal.entriesFor(path_));
    } catch (const EngineError&) {
        return {};
    }
}

}  // namespace tv::ui
