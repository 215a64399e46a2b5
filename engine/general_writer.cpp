// SPDX-License-Identifier: GPL-3.0-or-later
#include "general_writer.h"

#include <vector>

#include "journal.h"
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

// "Tavrin Sadaharu: men, alive; castle Odawara; stage", for the player who reads the journal.
std::string describe(const ApplyRequest& request, const std::vector<FieldChange>& changes) {
    std::string fields;
    bool castle = false;
    bool stage = false;
    for (const FieldChange& change : changes) {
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
    std::string text = request.generalName.empty() ? fields : request.generalName + ": " + fields;
    if (castle) {
        text += "; castle " + (request.castleName.empty() ? std::string("owner") : request.castleName);
    }
    if (stage) {
        text += "; stage";
    }
    return text;
}

}  // namespace

ApplyResult applyGeneralRecord(const ApplyRequest& request, ScanObserver& observer) {
    SaveFile file(request.path);
    // Planned on the copy alone first: the stage search must see the record's writes, as it always did.
    file.setDryRun(true);
    ApplyResult result;
    result.stagePos = request.stagePos;
    result.castleBase = request.castleBase;

    if (request.expectedHash && file.contentHash() != *request.expectedHash) {
        result.outcome = ApplyOutcome::FileChanged;
        result.contentHash = file.contentHash();
        return result;
    }

    const std::vector<PlannedWrite> plan = planRecordWrites(request, file);
    bool writing = false;
    ApplyOutcome outcome = ApplyOutcome::Written;
    std::optional<std::string> failure;  // writes made before it stay, as the plan
    try {
        outcome = runWrites(file, request, plan, observer, result, writing);
    } catch (const EngineError& e) {
        if (!writing) {
            throw;  // nothing was written: a plain failure, the file as it was
        }
        failure = e.what();
    }

    if (!request.dryRun) {
        const std::vector<SaveFile::WriteEntry> planned = file.writeLog();
        const std::uint64_t hashAfter = file.contentHash();
        file.forgetDryRunWrites();
        file.setDryRun(false);
        if (writing && request.beforeFirstWrite) {
            request.beforeFirstWrite(file);
        }
        Journal journal;
        std::optional<JournalEntry> entry;
        if (!planned.empty()) {
            entry = JournalEntry{request.path,
                                 file.length(),
                                 file.contentHash(),
                                 hashAfter,
                                 planned,
                                 {},
                                 describe(request, result.changes),
                                 JournalState::Pending,
                                 {}};
            journal.begin(*entry);  // not stored: nothing is written
        }
        try {
            for (const SaveFile::WriteEntry& write : planned) {
                file.write(write.pos, write.after);
            }
            file.commit();  // the outcome is reported only once the writes are on the disk
        } catch (const EngineError& e) {
            // The player is told now; an undo at the next open would take back what he was told of.
            if (entry) {
                try {
                    journal.mark(*entry, JournalState::Abandoned);
                } catch (const EngineError&) {
                }
            }
            throw ApplyInterrupted(e.what(), file.contentHash());
        }
        if (entry) {
            try {
                journal.mark(*entry, JournalState::Complete);
            } catch (const EngineError& e) {
                // A pending entry left behind would undo these writes at the next open.
                try {
                    journal.drop(*entry);
                } catch (const EngineError&) {
                    throw ApplyInterrupted(std::string("The change was written, but ") + e.what() +
                                               " Remove that file before opening the save again.",
                                           file.contentHash());
                }
            }
        }
    } else {
        file.commit();
    }
    if (failure) {
        // The copy in memory holds exactly what reached the file.
        throw ApplyInterrupted(*failure, file.contentHash());
    }
    result.outcome = outcome;
    result.contentHash = file.contentHash();
    result.writes = file.writeLog();
    return result;
}

}  // namespace tv
