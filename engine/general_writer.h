// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "castle.h"
#include "journaled_write.h"
#include "record_layout.h"
#include "savefile.h"
#include "scan.h"
#include "stage.h"
#include "types.h"

namespace tv {

// The writer's request: every position, value and name one apply writes. The window, the roster table
// and the companion have theirs made by planApply (engine/apply_plan.h) from a read's target and the
// player's edits.
struct ApplyRequest {
    std::string path;
    // No general was read: only the castle owner and the stage are written, and the record's
    // positions and values are not used.
    bool withoutRecord = false;
    FilePos troopsPos = 0;
    FilePos abilityPos = 0;
    // Where the read placed the joined byte: R + 2 in roster mode and after a read by key, name
    // start - 17 after a search. Required when joinPlayer.
    FilePos joinedPos = 0;
    bool joinPlayer = false;
    bool otherClan = false;
    bool dead = false;
    // New values of the writable fields; unset = leave unchanged. `alive` is taken from dead
    // unless aliveFromValue is set (the companion writes it only when asked).
    GeneralRecord values;
    bool aliveFromValue = false;
    std::optional<std::uint8_t> castleOwner;  // written at castleOwnerPos when set and known
    FilePos castleOwnerPos = 0;
    FilePos castleBase = 0;
    FilePos stagePos = 0;
    std::optional<std::int16_t> gameTime;
    std::optional<std::uint8_t> stageNumber;
    // When set, the file must still have this content hash, or nothing is written.
    std::optional<std::uint64_t> expectedHash;
    bool dryRun = false;
    // Called once, with the file as it is, right before the first byte is written (never in a dry
    // run, nor when nothing is written). An exception from it stops the apply with nothing written.
    std::function<void(const SaveFile&)> beforeFirstWrite;
    // Only for the journal: whose record this is (his number in the save, 0 when the roster does not
    // know him) and the castle's name, so that it can tell what the apply changed.
    std::string generalName;
    int generalNumber = 0;
    std::string castleName;
};

// One value an apply wrote, as players read it ("leadership 68 -> 77"). The old value is read as the
// readers read the field (armyType and the joined word as a byte), the new one as written.
struct FieldChange {
    std::string caption;             // the field table's caption, kJoinedCaption, kCastleOwnerCaption,
                                     // kGameTimeCaption or kStageCaption
    std::optional<FieldId> field{};  // the general's field, when it is one of the table
    FilePos pos = 0;
    int oldValue = 0;
    int newValue = 0;
};

// The word at the joined position (R + 2, or the matched name's start - 17).
inline constexpr std::string_view kJoinedCaption = TV_TEXT("Message", "joined");

enum class ApplyOutcome {
    Written,           // "success"
    WrittenWithStage,  // "total success!" / "Congratulations!"
    StageNotFound,     // F3: "nomatch! please open correctly file"; earlier writes stay
    FileChanged,       // the file is not the one the values came from; nothing written
};

struct ApplyResult {
    ApplyOutcome outcome = ApplyOutcome::Written;
    FilePos stagePos = 0;
    FilePos castleBase = 0;
    std::uint64_t contentHash = 0;  // of the file after this apply's writes
    std::vector<SaveFile::WriteEntry> writes;
    // Each value written, in the order of the writes (a dry run lists the same); alive is listed as
    // every apply rewrites it, also when unchanged.
    std::vector<FieldChange> changes;
    // Set when the change stands but could not be recorded for undo: what to tell the player.
    std::optional<Message> unrecorded;
};

// Whose each write is: the general's record, the castle's owner or the stage.
std::vector<WriteSubject> writeSubjects(const ApplyRequest& request, const std::vector<FieldChange>& changes,
                                        const std::vector<SaveFile::WriteEntry>& writes);

// Writes the values at the remembered positions in the order of the apply command, then the castle
// owner, then the stage (locating it first while stagePos is 0). The writes are first worked out on
// the copy in memory and recorded in the journal (engine/journal.h), so that a crash between them
// can be undone at the next open. Throws EngineError when the file cannot be opened or nothing
// could be written (the journal included); ApplyInterrupted for a failure once writing began.
ApplyResult applyGeneralRecord(const ApplyRequest& request, ScanObserver& observer);

// Several generals' applies as one change: planned in turn on the copy in memory (each sees the
// writes of those before it), recorded as one journal entry and written together, so that they are
// refused, interrupted and undone together. A request refused before its first write refuses them
// all with nothing written; a failure part-way (the end of the file in a stage search) keeps what
// was planned before it, as a single apply does, and so does a stage not found, which ends the batch.
struct ApplyBatch {
    std::string path;
    // Each general's positions and values; their path, expectedHash, dryRun and beforeFirstWrite are
    // not used.
    std::vector<ApplyRequest> generals;
    std::optional<std::uint64_t> expectedHash;
    bool dryRun = false;
    std::function<void(const SaveFile&)> beforeFirstWrite;
    // For the journal; empty = made from the generals' names and the fields they change (and then said
    // in the reader's language).
    std::string description;
};

struct BatchResult {
    // FileChanged (nothing planned), StageNotFound when one request's stage search failed, else
    // WrittenWithStage when any request wrote the stage, else Written.
    ApplyOutcome outcome = ApplyOutcome::Written;
    std::vector<ApplyResult> generals;  // one per request planned, with its own writes and changes
    std::uint64_t contentHash = 0;      // of the file after every write
    std::vector<SaveFile::WriteEntry> writes;
    std::optional<Message> unrecorded;  // as for one general
};

BatchResult applyGeneralRecords(const ApplyBatch& batch, ScanObserver& observer);

}  // namespace tv
