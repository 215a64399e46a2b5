// SPDX-License-Identifier: GPL-3.0-or-later
#include "general_writer.h"

#include <algorithm>
#include <vector>

#include "value_text.h"

namespace tv {

namespace {

// One write of the record, worked out before the file changes. The caption is a view, so its text
// must outlive the plan; runWrites copies it into a string when it lists the change.
struct PlannedWrite {
    FilePos pos;
    Width width;
    int value;
    std::string_view caption;
    std::optional<FieldId> field;
    // Can differ from width: the joined value goes out as a word of 1, covering two bytes, but its
    // old value is taken from the first byte alone, as the readers take it.
    Width readWidth;  // how the readers take the old value
};

PlannedWrite fieldWrite(const FieldEntry& entry, FilePos pos, int value) {
    const Width width = entry.write.value();
    return {pos, width, value, entry.caption, entry.id, entry.read.value_or(width)};
}

int readValue(SaveFile& file, FilePos pos, Width width) {
    return width == Width::Byte ? file.readByte(pos) : file.readWord(pos);
}

int widthBytes(Width width) {
    return width == Width::Byte ? 1 : 2;
}

// The general's own writes, in the order of the apply command.
std::vector<PlannedWrite> planGeneralWrites(const ApplyRequest& request, const SaveFile& file) {
    if (request.troopsPos == 0) {
        throw EngineError(Message(MessageId::NoGeneralRead, {request.path}));
    }
    std::vector<PlannedWrite> plan;
    if (request.joinPlayer) {
        // Only where the read placed it: a search match whose joined byte would lie before the
        // file (position 0 or less) is refused by the bounds check below, never moved to R + 2.
        plan.push_back({request.joinedPos, Width::Word, 1, kJoinedCaption, std::nullopt, Width::Byte});
    }
    auto addFields = [&](Base base) {
        for (const FieldEntry& entry : fieldTable()) {
            const std::optional<int>& value = request.values[entry.id];
            if (entry.base != base || !entry.write || entry.id == FieldId::Alive ||
                entry.id == FieldId::BonusJoined || !value) {
                continue;
            }
            if (*value < minValue(*entry.write) || *value > maxValue(*entry.write)) {
                throw EngineError(
                    MessageId::FieldOutOfRange,
                    {fields({std::string(entry.name)}), minValue(*entry.write), maxValue(*entry.write)});
            }
            if (base == Base::Ability && request.abilityPos == 0) {
                throw EngineError(Message(MessageId::AbilitiesNotFound, {fields({std::string(entry.name)})}));
            }
            plan.push_back(
                fieldWrite(entry, fieldPosition(entry, request.troopsPos, request.abilityPos), *value));
        }
    };
    addFields(Base::Troops);

    const FieldEntry& alive = fieldEntry(FieldId::Alive);
    if (!request.aliveFromValue) {
        plan.push_back(fieldWrite(alive, fieldPosition(alive, request.troopsPos, 0), request.dead ? 0 : 1));
    } else if (const std::optional<int>& value = request.values[FieldId::Alive]) {
        if (*value < 0 || *value > maxValue(Width::Byte)) {
            throw EngineError(MessageId::FieldOutOfRange, {fields({std::string(alive.name)}),
                                                           minValue(Width::Byte), maxValue(Width::Byte)});
        }
        plan.push_back(fieldWrite(alive, fieldPosition(alive, request.troopsPos, 0), *value));
    }

    if (request.otherClan && request.joinPlayer) {
        const FieldEntry& bonusJoined = fieldEntry(FieldId::BonusJoined);
        plan.push_back(fieldWrite(bonusJoined, fieldPosition(bonusJoined, request.troopsPos, 0), 1));
    }
    addFields(Base::Ability);

    for (const PlannedWrite& write : plan) {
        if (!file.fits(write.pos, widthBytes(write.width))) {
            throw EngineError(Message(MessageId::WriteOutsideFile, {write.pos, request.path, file.length()}));
        }
    }
    return plan;
}

// Every value is checked, and every position placed, before the first byte goes out, so a bad
// request leaves the file untouched instead of half-written.
std::vector<PlannedWrite> planRecordWrites(const ApplyRequest& request, const SaveFile& file) {
    std::vector<PlannedWrite> plan;
    if (!request.withoutRecord) {
        plan = planGeneralWrites(request, file);
    }
    if (request.castleOwner && request.castleOwnerPos != 0 && !file.fits(request.castleOwnerPos, 1)) {
        throw EngineError(Message(MessageId::CastleOutsideFile, {request.path}));
    }
    const bool stageKnown = request.stagePos != 0 && (request.gameTime || request.stageNumber);
    if (stageKnown && !file.fits(request.stagePos, kStageNumberOffset + 1)) {
        throw EngineError(Message(MessageId::StageOutsideFile, {request.path}));
    }
    return plan;
}

// The stage values about to be written, with what they replace. A field cut by the end of the file
// is not listed: writeStage refuses it before any byte.
void noteStageChanges(SaveFile& file, FilePos stagePos, const ApplyRequest& request,
                      std::vector<FieldChange>& changes) {
    // The old values are read here, so this has to run before writeStage replaces them.
    if (request.gameTime && file.fits(stagePos, 2)) {
        changes.push_back({std::string(kGameTimeCaption), std::nullopt, stagePos, file.readWord(stagePos),
                           *request.gameTime});
    }
    const FilePos numberPos = stagePos + kStageNumberOffset;
    if (request.stageNumber && file.fits(numberPos, 1)) {
        changes.push_back({std::string(kStageCaption), std::nullopt, numberPos, file.readByte(numberPos),
                           *request.stageNumber});
    }
}

// The apply's writes on the file (the copy alone while planning), in the order of the apply command.
// Sets writing once the first write is due; a failure after that keeps the writes made before it.
ApplyOutcome runWrites(SaveFile& file, const ApplyRequest& request, const std::vector<PlannedWrite>& plan,
                       ScanObserver& observer, ApplyResult& result, bool& writing) {
    for (const PlannedWrite& write : plan) {
        writing = true;
        result.changes.push_back({std::string(write.caption), write.field, write.pos,
                                  readValue(file, write.pos, write.readWidth), write.value});
        if (write.width == Width::Byte) {
            file.writeByte(write.pos, static_cast<std::uint8_t>(write.value));
        } else {
            file.writeWord(write.pos, static_cast<std::int16_t>(write.value));
        }
    }

    if (request.castleOwner && request.castleOwnerPos != 0) {
        writing = true;
        result.changes.push_back({std::string(kCastleOwnerCaption), std::nullopt, request.castleOwnerPos,
                                  file.readByte(request.castleOwnerPos), *request.castleOwner});
        writeCastleOwner(file, request.castleOwnerPos, *request.castleOwner);
    }

    if (!request.gameTime && !request.stageNumber) {
        return ApplyOutcome::Written;
    }
    if (result.stagePos == 0) {
        FilePos base = request.castleOwnerPos != 0 ? request.castleOwnerPos : request.troopsPos;
        if (base == 0) {
            // Nothing written before it: the search starts where the companion's stage lookup does.
            base = result.castleBase != 0 ? result.castleBase : 1;
            file.seekTo(base);
        }
        result.stagePos = locateStageRecord(file, base, result.castleBase, observer);
        if (result.stagePos == 0) {
            return ApplyOutcome::StageNotFound;
        }
    }
    writing = true;
    noteStageChanges(file, result.stagePos, request, result.changes);
    writeStage(file, result.stagePos, request.gameTime, request.stageNumber);
    return ApplyOutcome::WrittenWithStage;
}

}  // namespace

std::vector<WriteSubject> writeSubjects(const ApplyRequest& request, const std::vector<FieldChange>& changes,
                                        const std::vector<SaveFile::WriteEntry>& writes) {
    std::vector<WriteSubject> subjects;
    for (const SaveFile::WriteEntry& write : writes) {
        const auto change = std::find_if(changes.begin(), changes.end(),
                                         [&](const FieldChange& c) { return c.pos == write.pos; });
        WriteSubject& subject = subjects.emplace_back();
        if (change == changes.end()) {
            continue;  // never so: every write is one of the changes
        }
        if (change->caption == kCastleOwnerCaption) {
            subject = {WriteSubject::Record::Castle, request.castleName, 0, "owner"};
        } else if (change->caption == kGameTimeCaption || change->caption == kStageCaption) {
            subject = {
                WriteSubject::Record::Stage, {}, 0, change->caption == kGameTimeCaption ? "time" : "stage"};
        } else {
            subject = {WriteSubject::Record::General, request.generalName, request.generalNumber,
                       change->field ? std::string(fieldEntry(*change->field).name) : change->caption};
        }
    }
    return subjects;
}

BatchResult applyGeneralRecords(const ApplyBatch& batch, ScanObserver& observer) {
    SaveFile file(batch.path);
    // Planned on the copy alone first: the stage search must see the record's writes, as it always did.
    file.setDryRun(true);
    BatchResult result;
    if (batch.expectedHash && file.contentHash() != *batch.expectedHash) {
        result.outcome = ApplyOutcome::FileChanged;
        result.contentHash = file.contentHash();
        return result;
    }

    std::optional<Message> failure;                           // writes planned before it stay, as the plan
    std::vector<std::pair<std::size_t, std::size_t>> slices;  // each general's writes in the log
    std::vector<WriteSubject> subjects;
    // A batch of many generals shows its planning on the progress bar.
    const bool many = batch.generals.size() > 1;
    if (many) {
        observer.setProgressRange(0, static_cast<double>(batch.generals.size()));
    }
    for (const ApplyRequest& request : batch.generals) {
        if (many) {
            observer.setProgress(static_cast<double>(result.generals.size()));
            observer.yieldToEvents();
        }
        const std::size_t from = file.writeLog().size();
        ApplyResult& one = result.generals.emplace_back();
        one.stagePos = request.stagePos;
        one.castleBase = request.castleBase;
        const std::vector<PlannedWrite> plan = planRecordWrites(request, file);
        bool writing = false;
        try {
            one.outcome = runWrites(file, request, plan, observer, one, writing);
        } catch (const EngineError& e) {
            if (!writing) {
                throw;  // nothing was written: a plain failure, the file as it was
            }
            failure = e.message();
        }
        slices.emplace_back(from, file.writeLog().size());
        const std::vector<SaveFile::WriteEntry> own(
            file.writeLog().begin() + static_cast<std::ptrdiff_t>(from), file.writeLog().end());
        for (WriteSubject& subject : writeSubjects(request, one.changes, own)) {
            subjects.push_back(std::move(subject));
        }
        if (one.outcome == ApplyOutcome::WrittenWithStage && result.outcome == ApplyOutcome::Written) {
            result.outcome = ApplyOutcome::WrittenWithStage;
        }
        if (failure || one.outcome == ApplyOutcome::StageNotFound) {
            result.outcome = failure ? result.outcome : ApplyOutcome::StageNotFound;
            break;
        }
    }

    if (!batch.dryRun) {
        PlannedChange change;
        change.writes = file.writeLog();
        change.hashAfter = file.contentHash();
        for (const WriteSubject& subject : subjects) {
            change.labels.push_back(english(describeWrite(subject)));
        }
        if (batch.description.empty()) {
            change.description = english(describeWrites(change.writes, subjects));
            change.subjects = std::move(subjects);
        } else {
            change.description = batch.description;  // the caller's own words, told as they stand
        }
        file.forgetDryRunWrites();
        file.setDryRun(false);
        Journal journal;
        result.unrecorded = writeThroughJournal(file, change, batch.beforeFirstWrite, journal);
    } else {
        file.commit();
    }
    if (failure) {
        // The copy in memory holds exactly what reached the file.
        throw ApplyInterrupted(*failure, file.contentHash());
    }
    result.contentHash = file.contentHash();
    result.writes = file.writeLog();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        ApplyResult& one = result.generals[i];
        one.contentHash = result.contentHash;
        one.writes.assign(result.writes.begin() + static_cast<std::ptrdiff_t>(slices[i].first),
                          result.writes.begin() + static_cast<std::ptrdiff_t>(slices[i].second));
    }
    return result;
}

ApplyResult applyGeneralRecord(const ApplyRequest& request, ScanObserver& observer) {
    BatchResult batch = applyGeneralRecords({.path = request.path,
                                             .generals = {request},
                                             .expectedHash = request.expectedHash,
                                             .dryRun = request.dryRun,
                                             .beforeFirstWrite = request.beforeFirstWrite,
                                             .description = {}},
                                            observer);
    // One request went in, so an empty list means that the expected hash did not match. Calling
    // front() on it would be undefined.
    if (batch.generals.empty()) {
        ApplyResult changed;
        changed.outcome = batch.outcome;
        changed.contentHash = batch.contentHash;
        return changed;
    }
    ApplyResult one = std::move(batch.generals.front());
    // The batch keeps this once for all generals, so it has to be moved over to the single result.
    one.unrecorded = std::move(batch.unrecorded);
    return one;
}

}  // namespace tv
