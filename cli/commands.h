// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/who.h"
#include "engine/savefile.h"
#include "engine/scan.h"

namespace tv::cli {

// Each command writes its result to `out` and returns normally on success. Failures are exceptions:
// UsageError (exit 2), NotFound (exit 1), EngineError (exit 3).

// Runs right before the first byte goes into a save (the run's backup); empty with --no-backup.
using BeforeFirstWrite = std::function<void(const SaveFile&)>;

// A change that stands but could not be recorded for undo, told on standard error: its report
// on `out` is still that it was made.
void warnUnrecorded(const std::optional<Message>& unrecorded);

void listGenerals(std::ostream& out, bool json);

struct ShowOptions {
    std::string save;
    Who who;
    bool json = false;
};
void showGeneral(std::ostream& out, const ShowOptions& options);

struct SetOptions {
    std::string save;
    Who who;
    std::vector<std::string> assignments;  // FIELD=VALUE
    bool join = false;
    std::optional<std::string> castle;
    std::optional<std::string> clan;
    std::optional<std::string> time;
    std::optional<std::string> stage;
    bool dryRun = false;
};
void setGeneral(std::ostream& out, const SetOptions& options, const BeforeFirstWrite& beforeFirstWrite);

struct CastleOptions {
    std::string save;
    std::string name;
    bool json = false;
    bool all = false;  // every castle of the list instead (cli/castle_io.h)
};
void showCastle(std::ostream& out, const CastleOptions& options);

struct StageOptions {
    std::string save;
    bool json = false;
};
void showStage(std::ostream& out, const StageOptions& options);

// The stage record as `stage` finds it: the apply command's anchor search from the castle base.
// Throws EndOfFileError when the search runs off the end of the file.
struct StageLookup {
    bool castleSection = false;  // the file has a "CCastle" marker to start from
    FilePos stagePos = 0;        // 0 = not found
};
StageLookup lookUpStage(SaveFile& file, ScanObserver& observer);

}  // namespace tv::cli
