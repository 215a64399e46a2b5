// SPDX-License-Identifier: GPL-3.0-or-later
#include "castle_table.h"

#include <algorithm>

#include "journal.h"
#include "journaled_write.h"
#include "roster.h"

namespace tv {

// Reads the owners of all listed castles into a table, and hands castles to new clans as one
// change. Both use findCastleOwner with one CastlePositions for the whole run, so a stored base
// serves the later lookups. A handover checks the request, opens the save, finds each castle,
// plans the writes in a dry run and only then writes through the journal. Its own refusals all
// come before the first real write.
CastleTable readCastleTable(const std::string& path, ScanObserver& observer) {
    SaveFile file(path);
    return readCastleTable(file, observer);
}

CastleTable readCastleTable(SaveFile& file, ScanObserver& observer) {
    CastleTable table;
    table.contentHash = file.contentHash();
    // One set of positions for the whole list: only the first lookup searches the marker.
    CastlePositions positions;
    for (const std::string_view name : castleNames()) {
        const CastleLookup found = findCastleOwner(file, name, positions, observer);
        // The position is taken only with an owner: after a failed lookup, positions still holds
        // that of the castle found before.
        table.castles.push_back({.name = std::string(name),
                                 .owner = found.owner,
                                 .ownerPos = found.owner ? positions.castleOwnerPos : 0,
                                 .missing = found.missing});
        // The row just added counts in size(): when the first castle fails, subspan(1) yields the
        // other names. The span is taken once, before the loop adds rows, so the growing table
        // does not shift it.
        if (found.missing == CastleMissing::NoCastleSection) {
            // Every later lookup would search the whole file for the marker again, to the same end.
            for (const std::string_view rest : castleNames().subspan(table.castles.size())) {
                table.castles.push_back({.name = std::string(rest),
                                         .owner = std::nullopt,
                                         .ownerPos = 0,
                                         .missing = CastleMissing::NoCastleSection});
            }
            break;
        }
    }
    // Stays 0 unless some lookup reached an owner byte, as positions is stored only then.
    table.castleBase = positions.castleBase;
    return table;
}

CastleHandoverResult handOverCastles(const CastleHandoverBatch& batch, ScanObserver& observer) {
    using Reason = CastleHandoverRefused::Reason;
    // The request alone is checked before the save is even opened.
    for (auto it = batch.castles.begin(); it != batch.castles.end(); ++it) {
        if (it->castle.empty()) {
            throw EngineError(MessageId::CastleNameMissing, {batch.path});
        }
        // The owner is still an int here and has to be checked before it is narrowed to a byte
        // below, where 257 would become 1.
        if (it->owner < 1 || it->owner > kClanCount) {
            throw CastleHandoverRefused(
                Reason::OwnerOutOfRange, it->castle,
                Message(MessageId::FieldOutOfRange,
                        {Message(MessageId::WroteCastleOwner, {it->castle}), 1, int{kClanCount}}));
        }
        // Looks only at the entries before this one, so the second naming of a castle is the one
        // refused.
        if (std::any_of(batch.castles.begin(), it,
                        [&](const CastleHandover& h) { return h.castle == it->castle; })) {
            throw CastleHandoverRefused(Reason::Twice, it->castle,
                                        Message(MessageId::CastleHandedOverTwice, {it->castle}));
        }
    }

    SaveFile file(batch.path);
    CastleHandoverResult result;
    if (batch.expectedHash && file.contentHash() != *batch.expectedHash) {
        result.fileChanged = true;
        result.contentHash = file.contentHash();
        return result;
    }

    // Every castle is found before any owner byte changes: a lookup never sees another's write.
    CastlePositions positions;
    for (const CastleHandover& handover : batch.castles) {
        const CastleLookup found = findCastleOwner(file, handover.castle, positions, observer);
        if (!found.owner) {
            throw CastleHandoverRefused(
                Reason::NotFound, handover.castle,
                Message(MessageId::CastleNotInSave, {handover.castle, castleMissingReason(found.missing)}));
        }
        result.castles.push_back({.castle = handover.castle,
                                  .ownerPos = positions.castleOwnerPos,
                                  .oldOwner = *found.owner,
                                  .newOwner = static_cast<std::uint8_t>(handover.owner)});
    }

    const bool stage = batch.gameTime || batch.stageNumber;
    if (stage) {
        result.stagePos = batch.stagePos != 0 ? batch.stagePos : locateStageFromStart(file, observer);
        if (result.stagePos == 0) {
            result.stageNotFound = true;
            // Taken back so that the result does not list owner changes that will not be made.
            result.castles.clear();
            result.contentHash = file.contentHash();
            return result;
        }
    }

    // Planned on the copy alone, then written through the journal as one change.
    file.setDryRun(true);
    // One subject per write, in the order of the writes: two castles with a time and a stage give
    // castle, castle, time, stage. The labels come from this list, so an added write needs its
    // subject at the same place.
    std::vector<WriteSubject> subjects;
    for (const CastleOwnerWrite& write : result.castles) {
        writeCastleOwner(file, write.ownerPos, write.newOwner);
        subjects.push_back({WriteSubject::Record::Castle, write.castle, 0, "owner"});
    }
    if (stage) {
        writeStage(file, result.stagePos, batch.gameTime, batch.stageNumber);
        // One write per value, time first.
        if (batch.gameTime) {
            subjects.push_back({WriteSubject::Record::Stage, {}, 0, "time"});
        }
        if (batch.stageNumber) {
            subjects.push_back({WriteSubject::Record::Stage, {}, 0, "stage"});
        }
    }
    result.writes = file.writeLog();
    result.contentHash = file.contentHash();
    if (batch.dryRun) {
        return result;
    }
    PlannedChange change;
    change.writes = file.writeLog();
    change.hashAfter = file.contentHash();
    for (const WriteSubject& subject : subjects) {
        change.labels.push_back(english(describeWrite(subject)));
    }
    change.description = english(describeWrites(change.writes, subjects));
    // Moved last, since the labels and the description above are built from subjects.
    change.subjects = std::move(subjects);
    // The log has to be copied into change before this, as the planned writes are dropped here and
    // real writing is switched on next.
    file.forgetDryRunWrites();
    file.setDryRun(false);
    Journal journal;
    result.unrecorded = writeThroughJournal(file, change, batch.beforeFirstWrite, journal);
    // Read again after the real write; the hash stored above came from the dry run.
    result.contentHash = file.contentHash();
    return result;
}

}  // namespace tv
