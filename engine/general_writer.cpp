// SPDX-License-Identifier: GPL-3.0-or-later
#include "general_writer.h"

#include <vector>

#include "value_text.h"

namespace tv {

namespace {

struct PlannedWrite {
    FilePos pos;
    Width width;
    int value;
    std::string_view caption;
    std::optional<FieldId> field;
    Width readWidth;  // how the readers take the old value
};

PlannedWrite fieldWrite(const FieldSpec& entry, FilePos pos, int value) {
    const Width width = entry.write.value();
    return {pos, width, value, entry.caption, entry.id, entry.read.value_or(width)};
}

int readValue(SaveFile& file, FilePos pos, Width width) {
    return width == Width::Byte ? file.readByte(pos) : file.readWord(pos);
}

int widthBytes(Width width) {
    return width == Width::Byte ? 1 : 2;
}

// Every value is checked, and every position placed, before the first byte goes out, so a bad
// request leaves the file untouched instead of half-written.
std::vector<PlannedWrite> planRecordWrites(const ApplyRequest& request, const SaveFile& file) {
    if (request.troopsPos == 0) {
        throw EngineError("No general has been read from \"" + request.path +
                          "\" yet, so there is nothing to write. Choose a general first.");
    }
    std::vector<PlannedWrite> plan;
    if (request.joinPlayer) {
        // Only where the read placed it: a search match whose joined byte would lie before the
        // file (position 0 or less) is refused by the bounds check below, never moved to R + 2.
        plan.push_back({request.joinedPos, Width::Word, 1, kJoinedCaption, std::nullopt, Width::Byte});
    }
    auto addFields = [&](Base base) {
        for (const FieldSpec& entry : fieldTable()) {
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
                throw EngineError("The abilities of this general were not found, so \"" +
                                  std::string(entry.name) + "\" cannot be written. Nothing was written.");
            }
            plan.push_back(
                fieldWrite(entry, fieldPosition(entry, request.troopsPos, request.abilityPos), *value));
        }
    };
    addFields(Base::Troops);

    const FieldSpec& alive = fieldSpec(FieldId::Alive);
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
        const FieldSpec& bonusJoined = fieldSpec(FieldId::BonusJoined);
        plan.push_back(fieldWrite(bonusJoined, fieldPosition(bonusJoined, request.troopsPos, 0), 1));
    }
    addFields(Base::Ability);

    for (const PlannedWrite& write : plan) {
        if (!file.fits(write.pos, widthBytes(write.width))) {
            throw EngineError("Position " + std::to_string(write.pos) + " lies outside \"" + request.path +
                              "\" (" + std::to_string(file.length()) +
                              " bytes). Nothing was written. Please choose the general again.");
        }
    }
    if (request.castleOwner && request.castleOwnerPos != 0 && !file.fits(request.castleOwnerPos, 1)) {
        throw EngineError("The castle owner position lies outside \"" + request.path +
                          "\". Nothing was written. Please choose the castle again.");
    }
    const bool stageKnown = request.stagePos != 0 && (request.gameTime || request.stageNumber);
    if (stageKnown && !file.fits(request.stagePos, kStageNumberOffset + 1)) {
        throw EngineError("The campaign stage position lies outside \"" + request.path +
                          "\". Nothing was written. Please open the save file again.");
    }
    return plan;
}

// The stage values about to be written, with what they replace. A field cut by the end of the file
// is not listed: writeStage refuses it before any byte.
void noteStageChanges(SaveFile& file, FilePos stagePos, const ApplyRequest& request,
                      std::vector<FieldChange>& changes) {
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
        const FilePos base = request.castleOwnerPos != 0 ? request.castleOwnerPos : request.troopsPos;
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

// "Tavrin Sadaharu: men, alive; castle Odawara; stage", for the player who reads the journal: the
// values the apply changes, not those it writes over themselves.
std::string describe(const ApplyRequest& request, const std::vector<FieldChange>& changes) {
    std::string fields;
    bool castle = false;
    bool stage = false;
    for (const FieldChange& change : changes) {
        if (change.oldValue == change.newValue) {
            continue;
        }
        if (change.caption == kCastleOwnerCaption) {
            castle = true;
        } else if (change.caption == kGameTimeCaption || change.caption == kStageCaption) {
            stage = true;
        } else {
            const std::string name =
                change.field ? std::string(fieldSpec(*change.field).name) : change.caption;
            fields += (fields.empty() ? "" : ", ") + name;
        }
    }
    const std::string who = request.generalName.empty() ? std::string() : request.generalName + ": ";
    std::string text = fields.empty() ? std::string() : who + fields;
    if (castle) {
        text += (text.empty() ? "" : "; ") + std::string("castle ") +
                (request.castleName.empty() ? std::string("owner") : request.castleName);
    }
    if (stage) {
        text += (text.empty() ? "" : "; ") + std::string("stage");
    }
    return text.empty() ? who + "no value changed" : text;
}

// What a write is to a player: "Tavrin Sadaharu: men", "castle Odawara: owner", "stage: time".
std::string writeLabel(const ApplyRequest& request, const std::vector<FieldChange>& changes, FilePos pos) {
    for (const FieldChange& change : changes) {
        if (change.pos != pos) {
            continue;
        }
        if (change.caption == kCastleOwnerCaption) {
            return "castle " + (request.castleName.empty() ? std::string("owner") : request.castleName) +
                   ": owner";
        }
        if (change.caption == kGameTimeCaption || change.caption == kStageCaption) {
            return "stage: " + std::string(change.caption == kGameTimeCaption ? "time" : "stage");
        }
        const std::string field = change.field ? std::string(fieldSpec(*change.field).name) : change.caption;
        return request.generalName.empty() ? field : request.generalName + ": " + field;
    }
    return "position " + std::to_string(pos);
}

}  // namespace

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

    std::optional<std::string> failure;                       // writes planned before it stay, as the plan
    std::vector<std::pair<std::size_t, std::size_t>> slices;  // each general's writes in the log
    std::vector<std::string> labels;
    std::string description;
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
            failure = e.what();
        }
        slices.emplace_back(from, file.writeLog().size());
        for (std::size_t i = from; i < file.writeLog().size(); ++i) {
            labels.push_back(writeLabel(request, one.changes, file.writeLog()[i].pos));
        }
        description += (description.empty() ? "" : " | ") + describe(request, one.changes);
        if (one.outcome == ApplyOutcome::WrittenWithStage && result.outcome == ApplyOutcome::Written) {
            result.outcome = ApplyOutcome::WrittenWithStage;
        }
        if (failure || one.outcome == ApplyOutcome::StageNotFound) {
            result.outcome = failure ? result.outcome : ApplyOutcome::StageNotFound;
            break;
        }
    }

    if (!batch.dryRun) {
        PlannedChange change{file.writeLog(), std::move(labels), file.contentHash(),
                             batch.description.empty() ? description : batch.description};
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
    if (batch.generals.empty()) {
        ApplyResult changed;
        changed.outcome = batch.outcome;
        changed.contentHash = batch.contentHash;
        return changed;
    }
    ApplyResult one = std::move(batch.generals.front());
    one.unrecorded = std::move(batch.unrecorded);
    return one;
}

}  // namespace tv
