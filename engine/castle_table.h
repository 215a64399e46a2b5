// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "castle.h"
#include "message.h"
#include "savefile.h"
#include "scan.h"
#include "stage.h"
#include "types.h"

namespace tv {

// Every castle of the castle list at a glance, and any number of them handed to other clans as one
// change: each castle is looked up exactly as a single lookup does, from the castle base on.

struct CastleRow {
    std::string name;
    std::optional<std::uint8_t> owner;  // nullopt when not found
    FilePos ownerPos = 0;               // 0 when not found
    CastleMissing missing = CastleMissing::None;
};

struct CastleTable {
    std::vector<CastleRow> castles;  // the castle list, in its order
    FilePos castleBase = 0;          // 0 when the save has no castle section
    std::uint64_t contentHash = 0;   // of the content the rows were read from
};

// Throws EngineError when the file cannot be opened.
CastleTable readCastleTable(const std::string& path, ScanObserver& observer);
CastleTable readCastleTable(SaveFile& file, ScanObserver& observer);

struct CastleHandover {
    std::string castle;  // found by name as the lookup finds it
    int owner = 0;       // the clan's number, 1 to 8
};

struct CastleHandoverBatch {
    std::string path;
    std::vector<CastleHandover> castles;
    // When set, the file must still have this content hash, or nothing is written.
    std::optional<std::uint64_t> expectedHash;
    bool dryRun = false;
    // Called once, with the file as it is, right before the first byte is written (the backup).
    std::function<void(const SaveFile&)> beforeFirstWrite;
    // The game time and the stage written with the castles, in the same change; the stage record is
    // searched for from the file's start while stagePos is 0.
    std::optional<std::int16_t> gameTime;
    std::optional<std::uint8_t> stageNumber;
    FilePos stagePos = 0;
};

// One owner byte the change writes, in the order of the handovers.
struct CastleOwnerWrite {
    std::string castle;
    FilePos ownerPos = 0;
    std::uint8_t oldOwner = 0;
    std::uint8_t newOwner = 0;
};

struct CastleHandoverResult {
    bool fileChanged = false;  // the file does not have expectedHash: nothing was planned or written
    std::vector<CastleOwnerWrite> castles;
    std::vector<SaveFile::WriteEntry> writes;
    std::uint64_t contentHash = 0;      // of the file after the writes (as it would be, in a dry run)
    std::optional<Message> unrecorded;  // the change stands but could not be recorded for undo
    // Where the time and stage were written (0 when neither was asked for); stageNotFound: they were
    // asked for and the save has no stage record, so nothing was planned or written.
    FilePos stagePos = 0;
    bool stageNotFound = false;
};

// Why a handover cannot be made; nothing was written.
class CastleHandoverRefused : public EngineError {
public:
    enum class Reason { NotFound, OwnerOutOfRange, Twice };
    CastleHandoverRefused(Reason reason, std::string castle, Message what)
        : EngineError(std::move(what)), reason_(reason), castle_(std::move(castle)) {}
    Reason reason() const { return reason_; }
    const std::string& castle() const { return castle_; }

private:
    Reason reason_;
    std::string castle_;
};

// Looks every castle up on the copy in memory, then writes all their owner bytes as one journaled
// change (one entry, one undo step) through the apply's write path. Every owner is checked and every
// castle found before the first byte: a castle missing from the save, an owner outside 1 to 8 or a
// castle named twice throws CastleHandoverRefused with nothing written. Otherwise as an apply:
// EngineError when nothing could be written, ApplyInterrupted for a failure once writing began.
CastleHandoverResult handOverCastles(const CastleHandoverBatch& batch, ScanObserver& observer);

}  // namespace tv
