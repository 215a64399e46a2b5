// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "general_reader.h"
#include "general_writer.h"
#include "record_layout.h"
#include "types.h"

namespace tv {

// The seam between a read and an apply: the read says where the record lies (its target), the player
// says what to write (the edits), and planApply alone turns the two into the writer's request.

// Where a read found a general's record, in the content it found it in.
struct RecordTarget {
    FilePos recordPos = 0;
    FilePos troopsPos = 0;
    FilePos abilityPos = 0;
    FilePos joinedPos = 0;  // R + 2 when found by a roster name or key, the match's start - 17 by a search
    std::uint64_t contentHash = 0;
    bool rosterMode = false;  // found by a roster name (or a captain's key), not by a search text
    bool otherClan = false;   // one of another clan: joining him also sets his bonus word
    // For the journal: whose record it is, and his number in the save (0 when the roster does not
    // know him).
    std::string generalName;
    int generalNumber = 0;
};

// The target of a read that found the whole record; nullopt for any other outcome. Whose record it
// is (clan, name, number) is the caller's to say.
std::optional<RecordTarget> recordTarget(const ReadResult& read, bool rosterMode);

// What the player asks an apply to write: each field's new value (unset = leave it; the life byte
// only when set here), joining the player, the owner of the castle chosen, the time and the stage.
struct ApplyEdits {
    GeneralRecord values;
    bool joinPlayer = false;
    std::optional<std::uint8_t> castleOwner;
    std::optional<std::int16_t> gameTime;
    std::optional<std::uint8_t> stageNumber;
};

// The castle an apply may hand over, where its owner byte lies now.
struct CastleTarget {
    std::string name;
    FilePos ownerPos = 0;
};

// What else is known of the save, in the record's content: the castle (its owner position is also
// where a stage search begins), the castle section's start and the stage record (0 = search for it).
struct ApplyPlaces {
    std::optional<CastleTarget> castle;
    FilePos castleBase = 0;
    FilePos stagePos = 0;
    // The content the places were found in: without a general read, the content the file must
    // still have.
    std::optional<std::uint64_t> contentHash;
};

// The writer's request for the edits on the target. Without a target it writes only a castle
// hand-over (a castle placed and an owner) and the time and stage; with none of those either, the
// writer refuses it with the message that says no general was read. The content hash of the target is the one
// the file must still have. How it runs (dry, what comes before the first write) is the caller's to set.
ApplyRequest planApply(const std::string& path, const std::optional<RecordTarget>& target,
                       const ApplyEdits& edits, const ApplyPlaces& places);

}  // namespace tv
