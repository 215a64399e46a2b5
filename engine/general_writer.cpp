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
    return {pos, *entry.write, value, entry.caption, entry.id, entry.read.value_or(*entry.write)};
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
                throw EngineError(wholeNumberMessage(entry.name, *entry.write) + " Nothing was written.");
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
            throw EngineError(wholeNumberMessage(alive.name, Width::Byte) + " Nothing was written.");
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

}  // namespace

ApplyResult applyGeneralRecord(const ApplyRequest& request, ScanObserver& observer) {
    SaveFile file(request.path);
    file.setDryRun(request.dryRun);
    ApplyResult result;
    result.stagePos = request.stagePos;
    result.castleBase = request.castleBase;

    if (request.expectedHash && file.contentHash() != *request.expectedHash) {
        result.outcome = ApplyOutcome::FileChanged;
        result.contentHash = file.contentHash();
        return result;
    }

    // Runs inside the try below, so a failed sync after the writes is reported as interrupted.
    auto finish = [&](ApplyOutcome outcome) {
        file.commit();  // the outcome is reported only once the writes are on the disk
        result.outcome = outcome;
        result.contentHash = file.contentHash();
        result.writes = file.writeLog();
        return result;
    };

    const std::vector<PlannedWrite> plan = planRecordWrites(request, file);
    bool writing = false;
    auto aboutToWrite = [&] {
        if (!writing && !request.dryRun && request.beforeFirstWrite) {
            request.beforeFirstWrite(file);
        }
        writing = true;
    };
    try {
        for (const PlannedWrite& write : plan) {
            aboutToWrite();
            result.changes.push_back({std::string(write.caption), write.field, write.pos,
                                      readValue(file, write.pos, write.readWidth), write.value});
            if (write.width == Width::Byte) {
                file.writeByte(write.pos, static_cast<std::uint8_t>(write.value));
            } else {
                file.writeWord(write.pos, static_cast<std::int16_t>(write.value));
            }
        }

        if (request.castleOwner && request.castleOwnerPos != 0) {
            aboutToWrite();
            result.changes.push_back({std::string(kCastleOwnerCaption), std::nullopt, request.castleOwnerPos,
                                      file.readByte(request.castleOwnerPos), *request.castleOwner});
            writeCastleOwner(file, request.castleOwnerPos, *request.castleOwner);
        }

        if (!request.gameTime && !request.stageNumber) {
            return finish(ApplyOutcome::Written);
        }
        if (result.stagePos == 0) {
            const FilePos base = request.castleOwnerPos != 0 ? request.castleOwnerPos : request.troopsPos;
            result.stagePos = locateStageRecord(file, base, result.castleBase, observer);
            if (result.stagePos == 0) {
                return finish(ApplyOutcome::StageNotFound);
            }
        }
        aboutToWrite();
        noteStageChanges(file, result.stagePos, request, result.changes);
        writeStage(file, result.stagePos, request.gameTime, request.stageNumber);
        return finish(ApplyOutcome::WrittenWithStage);
    } catch (const EngineError& e) {
        if (!writing) {
            throw;  // nothing was written: a plain failure, the file as it was
        }
        // The copy in memory holds exactly what reached the file.
        throw ApplyInterrupted(e.what(), file.contentHash());
    }
}

}  // namespace tv
