// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "journaled_write.h"
#include "message.h"
#include "roster.h"
#include "roster_reader.h"
#include "savefile.h"

namespace tv {

// A value as a comparison holds it: not read, found or not, a number, or a read's failure (English).
using ComparedValue = std::variant<std::monostate, bool, int, std::string>;

// One value that differs between two saves: as SAVE holds it against as OTHER holds it.
struct SaveDifference {
    enum class Kind { General, Castle, Stage };
    Kind kind = Kind::General;
    const RosterRow* general = nullptr;  // of a general's value
    std::string what;                    // the general's roster name, the castle's name or "stage"
    std::string field;                   // "men", "outlook3", "found", "error"; "owner"; "time", "stage"
    ComparedValue inSave;
    ComparedValue inOther;
    // A castle's owner byte in each save.
    std::optional<std::array<std::uint8_t, 2>> owners;
    // Where the value lies in each file, for a restore; unset for what no apply writes (a general or
    // castle found in one save only, a read's failure, the captain count).
    struct Bytes {
        FilePos inSave = 0;
        FilePos inOther = 0;
        int size = 0;
    };
    std::optional<Bytes> bytes{};

    // Found in one save only, or failed to read: the values themselves are not compared.
    bool unread() const { return field == "found" || field == "error"; }
};

// The general's values a comparison looks at, by the companion's names, in the order the export
// writes them: joined, the scalar fields, the two ability columns, the captain count.
const std::vector<std::string>& comparedGeneralFields();

struct DifferenceCounts {
    int generals = 0;  // differences in generals' records
    int castles = 0;
    int stage = 0;
};

// Two saves as one comparison reads them: each opened once, read only, and every value compared and
// restored comes from these copies in memory, whatever happens to the files meanwhile.
struct SaveComparison {
    SaveFile save;
    SaveFile other;
    RosterReading saveGenerals;
    std::vector<SaveDifference> differences;  // generals in roster order, then castles, then the stage

    DifferenceCounts counts() const;
};

// Every roster general field by field, the castle owners, the game time and the campaign stage.
// Neither file is written. Throws EngineError when either cannot be opened.
SaveComparison compareSaves(const std::string& savePath, const std::string& otherPath);

// A value of OTHER that a restore may not write: one that `import` (a general's) or `set` (a castle's
// owner, the time, the stage) would refuse.
struct RestoreRefusal {
    std::string what;  // the general's name, "castle Odawara", "stage"
    std::string field;
    bool inOther = true;  // the refused value is OTHER's; false: SAVE holds a value no apply writes into
    Message why;
    std::optional<int> value;  // the refused value, where it is a number out of range
};
// The first such value, or nullopt when the restore may go on.
std::optional<RestoreRefusal> refusedRestore(const SaveComparison& comparison);

// The restore of OTHER's differing values into `save`, the same content as the comparison's SAVE
// opened for writing: the writes planned on its copy (left as it was), one label per write, and the
// differences that are not restored (what no apply writes, and what is not read in both).
struct RestorePlan {
    PlannedChange change;
    std::vector<const SaveDifference*> notRestored;
};
// description names the change in the journal ("restore from demo.20250612T143005Z.sav").
RestorePlan planRestore(const SaveComparison& comparison, SaveFile& save, std::string description);

// "Tavrin Sadaharu: men", "castle Odawara: owner", "stage: time"
std::string restoreLabel(const SaveDifference& difference);

}  // namespace tv
