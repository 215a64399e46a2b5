// SPDX-License-Identifier: GPL-3.0-or-later
#include "apply_plan.h"

namespace tv {

// Joins what a read found to what an apply writes. recordTarget copies a found record's positions
// and content hash, leaving clan, name and number neutral for the caller to fill in. planApply
// then merges that target with the edits and the known places into one ApplyRequest; neither
// function touches a file.
std::optional<RecordTarget> recordTarget(const ReadResult& read, bool rosterMode) {
    if (read.outcome != ReadOutcome::Found) {
        return std::nullopt;
    }
    return RecordTarget{.recordPos = read.recordPos,
                        .troopsPos = read.troopsPos,
                        .abilityPos = read.abilityPos,
                        .joinedPos = read.joinedPos,
                        .contentHash = read.contentHash,
                        .rosterMode = rosterMode,
                        .otherClan = false,
                        .generalName = {},
                        .generalNumber = 0};
}

ApplyRequest planApply(const std::string& path, const std::optional<RecordTarget>& target,
                       const ApplyEdits& edits, const ApplyPlaces& places) {
    ApplyRequest request;
    request.path = path;
    if (target) {
        request.troopsPos = target->troopsPos;
        request.abilityPos = target->abilityPos;
        request.joinedPos = target->joinedPos;
        request.otherClan = target->otherClan;
        request.generalName = target->generalName;
        request.generalNumber = target->generalNumber;
        request.expectedHash = target->contentHash;
    }
    request.values = edits.values;
    request.aliveFromValue = true;
    request.joinPlayer = edits.joinPlayer;
    // An owner edit without a placed castle is dropped here, as there is no position to write it
    // to.
    if (places.castle) {
        request.castleOwner = edits.castleOwner;
        request.castleOwnerPos = places.castle->ownerPos;
        request.castleName = places.castle->name;
    }
    request.castleBase = places.castleBase;
    request.stagePos = places.stagePos;
    request.gameTime = edits.gameTime;
    request.stageNumber = edits.stageNumber;
    if (!target) {
        // The optionals are tested for presence, so an owner, time or stage of 0 still counts. An
        // owner edit with ownerPos 0 and nothing else leaves withoutRecord false.
        const bool handover = places.castle && edits.castleOwner && places.castle->ownerPos != 0;
        request.withoutRecord = handover || edits.gameTime || edits.stageNumber;
        // With no record read, the places' hash stands in for the target's.
        request.expectedHash = places.contentHash;
    }
    return request;
}

}  // namespace tv
