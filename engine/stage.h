#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "savefile.h"
#include "scan.h"
#include "types.h"

namespace tv {

// The stage record follows the castle records: a lead-in (?? 00 00 ?? ?? 00 00) at or after the
// anchor "Asai?Castle" + 107, the game time word right after it, the campaign byte 12 further on.
struct StageValues {
    std::int16_t time = 0;
    std::uint8_t number = 0;
};

// The campaign has stages 1..8; the game time is a signed word of years.
inline constexpr int kStageCount = 8;
inline constexpr std::string_view kGameTimeCaption = "game time";
// The game time counts years: never below 0; the top is the word's limit.
inline constexpr int kGameTimeMinimum = 0;
inline constexpr int kGameTimeMaximum = 32767;
inline constexpr std::string_view kStageCaption = "campaign stage";

inline constexpr int kStageNumberOffset = 12;
inline constexpr int kAnchorToLeadIn = 107;

// R after the first lead-in from start, or 0 when a "CBattle" window comes first.
FilePos findStageRecord(SaveFile& file, FilePos start, ScanObserver& observer);

// Writes each value that is set; the bytes between them are never touched. Throws EngineError, having
// written nothing, when a field to be written lies past the end of the file.
void writeStage(SaveFile& file, FilePos stagePos, std::optional<std::int16_t> time,
                std::optional<std::uint8_t> number);

StageValues readStage(SaveFile& file, FilePos stagePos);

// The apply command's anchor search: the first window at the file's current position, then from
// base + 1 on; a "CCastle" window passed moves castleBase. Returns the stage record position, or 0
// when "CBattle" comes before the anchor or the lead-in (castleBase keeps what the scan set).
FilePos locateStageRecord(SaveFile& file, FilePos base, FilePos& castleBase, ScanObserver& observer);

}  // namespace tv
