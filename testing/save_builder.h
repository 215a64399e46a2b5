// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/general_writer.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "engine/savefile.h"
#include "engine/types.h"

namespace tv::test {

// What one general's record holds. Defaults are plausible values that form no landmark.
struct BuiltGeneral {
    std::uint8_t number = 0;
    std::array<std::uint8_t, 2> lead{0x1F, 0x80};
    std::string name;  // as the save stores it (the roster display name by default)
    // From name + 3 up to the troops block; padded with blanks when too short for the scan distances.
    std::string biography;
    std::uint8_t joined = 0;
    std::int16_t men = 1200;
    std::int16_t horses = 300;
    std::int16_t muskets = 150;
    std::uint8_t armyType = 0;
    std::uint8_t leadership = 70;
    std::int16_t birthYear = 1530;
    std::uint8_t alive = 1;
    std::uint8_t fb01 = 40;
    std::uint8_t fb02 = 45;
    std::uint8_t morale = 80;
    std::array<std::uint8_t, 8> outlook{50, 51, 52, 53, 54, 55, 56, 57};
    std::array<std::uint8_t, 8> realhold{60, 61, 62, 63, 64, 65, 66, 67};
    std::uint8_t captainCount = 0;
    CaptainKeys captainKeys{};
    std::int16_t bonusJoined = 0;
    // Failure switches.
    bool withTroopsBlock = true;
    bool withAbilityBlock = true;
};

struct BuiltCastle {
    std::string name;
    std::uint8_t owner = 1;
    // Bytes placed between the name and the owner tag; a "KU\0" here within the skipped 161 bytes
    // is a decoy the lookup must not see. Longer than 140 bytes, it pushes the owner byte back.
    std::string afterName;
};

// Where the builder put things (1-based positions), so tests can check the engine's findings.
struct GeneralLayout {
    FilePos signatureStart = 0;
    FilePos recordPos = 0;       // signatureStart + 8
    FilePos nameStart = 0;       // recordPos + 19: search mode's joined byte is nameStart - 17 = R + 2
    FilePos troopsPos = 0;       // 0 when the block was left out
    FilePos abilityPos = 0;      // where the abilities block is, even when its scan cannot reach it
    FilePos biographyStart = 0;  // recordPos + 22 + name length; the biography runs up to troopsPos - 1
    FilePos recordEnd = 0;       // just after the record's last byte (the next record starts here)
};

struct SaveLayout {
    std::map<std::uint8_t, GeneralLayout> generals;  // by general number
    FilePos generalsEnd = 0;                         // just after the last general record
    FilePos castleMarker = 0;                        // start of the first "CCastle"; 0 when left out
    FilePos castleBase = 0;                          // castleMarker + 7
    std::vector<FilePos> castleMarkers;              // every "CCastle" in file order
    std::map<std::string, FilePos> castleNameStart;
    std::map<std::string, FilePos> castleOwnerPos;
    FilePos anchorStart = 0;  // "Asai?Castle"
    FilePos leadInDecoy = 0;  // start of the decoy lead-in, 0 without one
    FilePos stagePos = 0;     // R of the stage record (just after its lead-in); 0 when left out
    FilePos battlePos = 0;    // "CBattle"
    FilePos length = 0;
};

// Assembles a complete synthetic save: all 126 generals (Tavrin position 1 with lead bytes 6F 6E)
// with names, biographies, troops and abilities blocks; the castle section with a "CCastle" per
// castle record, the 20 castles of the castle list with owner bytes and "KU\0" tags; the anchor
// "Asai?Castle", the stage record and "CBattle". Filler cannot form a landmark by accident.
class SaveBuilder {
public:
    SaveBuilder();

    BuiltGeneral& general(std::uint8_t number);  // by general number
    BuiltCastle& castle(const std::string& name);
    // The 20 castles of the castle list, in list order (the order of their records).
    static const std::vector<std::string>& castleList();

    // Order of the general records in the file (general numbers); the roster order by default.
    std::vector<std::uint8_t> order;
    // Game time and campaign stage stored in the stage record.
    std::int16_t gameTime = 3;
    std::uint8_t stageNumber = 1;

    // Failure switches.
    bool withCastleMarker = true;
    // Each castle record (and the anchor's) opens with its own "CCastle"; false: one for the section.
    bool castleMarkerPerRecord = true;
    bool withAnchor = true;
    bool withStageRecord = true;
    bool withBattle = true;
    // A stage lead-in placed this many bytes after the anchor start, at least 11 (< 107: a decoy not
    // to be seen; from 107 on it is the one the stage search finds).
    std::optional<int> leadInDecoyAt;
    // Put "CBattle" between the anchor + 107 and the stage record (instead of after the record).
    bool battleBeforeStage = false;
    // Bytes appended right after the general records, before the castle section.
    std::string beforeCastles;
    // Cut the file to this many bytes (0 = no cut).
    FilePos truncateTo = 0;

    std::vector<std::uint8_t> build(SaveLayout* layout = nullptr) const;
    // The save a copy of this builder makes once the change is made to the copy.
    std::vector<std::uint8_t> buildChanged(const std::function<void(SaveBuilder&)>& change) const {
        SaveBuilder changed = *this;
        change(changed);
        return changed.build();
    }
    // Writes the save and returns its layout.
    SaveLayout writeTo(const std::string& path) const;

private:
    std::map<std::uint8_t, BuiltGeneral> generals_;
    std::vector<BuiltCastle> castles_;
};

// The apply a read of this general leaves behind, with no value asked for yet: where his record is.
inline ApplyRequest applyRequestFor(const std::string& path, const GeneralLayout& general) {
    ApplyRequest r;
    r.path = path;
    r.troopsPos = general.troopsPos;
    r.abilityPos = general.abilityPos;
    r.joinedPos = general.recordPos + 2;
    return r;
}

// A new, empty folder "<prefix>XXXXXX" in the system's temporary folder; its UTF-8 path.
std::string makeTemporaryFolder(const std::string& prefix);

// A fresh file path in the test's temporary folder, removed when the object goes.
class TempFile {
public:
    explicit TempFile(const std::string& name = "test.sav");
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }
    std::vector<std::uint8_t> read() const;
    void write(const std::vector<std::uint8_t>& bytes) const;

private:
    std::string dir_;
    std::string path_;
};

// The bytes as an open save file; the file on disk is gone already, the open file and its copy remain.
SaveFile openBytes(std::string_view bytes);

}  // namespace tv::test
