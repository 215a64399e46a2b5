// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// The campaign has stages 1..8; the game time is a word counting years, so never below 0.
inline constexpr int kStageCount = 8;
inline constexpr std::string_view kGameTimeCaption = TV_TEXT("Message", "game time");
inline constexpr int kGameTimeMinimum = 0;
inline constexpr int kGameTimeMaximum = 32767;
inline constexpr std::string_view kStageCaption = TV_TEXT("Window", "campaign stage");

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

// The stage record as an apply's anchor search finds it, started at the file's first byte: the
// first window at position 1, then on from there. 0 when "CBattle" comes first or the end of the file
// is reached (a plain miss, never an exception). Leaves the progress range to the caller. castleMarker
// (when given) becomes whether the search passed a "CCastle" window on its way.
FilePos locateStageFromStart(SaveFile& file, ScanObserver& observer, bool* castleMarker = nullptr);

// What the window shows of the stage as soon as a save is opened.
struct StageAtOpen {
    FilePos stagePos = 0;                 // 0 = not found
    std::optional<StageValues> values{};  // unset when the record runs past the end of the file
    std::uint64_t contentHash = 0;        // of the content stagePos was found in
    // The stage record or a castle marker is there: the file is taken for a save of the game.
    bool looksLikeSave = false;
};
// Whether the file holds the stage record or a castle marker, as the open finds them: a save of the
// game, not a file cut short while it was written.
bool looksLikeSave(SaveFile& file, ScanObserver& observer);

// Opens the save, sets the progress range to 1..length and finds the stage record from the start.
// Throws EngineError only when the file cannot be opened.
StageAtOpen findStageAtOpen(const std::string& path, ScanObserver& observer);

}  // namespace tv
