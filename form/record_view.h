// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "session/edit_session.h"

namespace tv::ui {

class WindowModel;

// A general's record in the window: the reads that show one in the controls, and the edits the
// controls ask an apply to write. Each field's box and caption come from the field table.

// Read a general into the controls: the one chosen in the list shown, the one the search text names,
// or captain 1..3 of the general read last. Until a whole record is shown, apply and bio stay off.
void readListedGeneral(WindowModel& w);
void readSearchedGeneral(WindowModel& w);
void readCaptain(WindowModel& w, int captain);

// Shows the general, the castle's owner and the stage again as the save now holds them (after an
// undo), with nothing left edited.
void rereadShownRecord(WindowModel& w);

// Puts the stored time and stage into the time box and the stage list (throws when the list cannot
// show the stage).
void showStage(WindowModel& w, std::int16_t time, std::uint8_t number);

// Finds the stage record from the file's first byte, as an apply would, and shows its time and stage;
// a save without one (or a stage the list cannot show) leaves both boxes empty, without a word.
void showStoredStage(WindowModel& w);

// The edits the controls ask for. Throws EngineError naming the first box whose text cannot be stored.
ApplyEdits gatherEdits(WindowModel& w);

}  // namespace tv::ui
