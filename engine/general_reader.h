// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "record_layout.h"
#include "roster.h"
#include "scan.h"
#include "stage.h"
#include "types.h"

namespace tv {

// Receives what a read finds, in the order of the read's steps. The window's sink puts each value
// into its control at once and may throw when a control cannot take it; the read then stops there.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void recordFound(FilePos /*recordPos*/) {}
    virtual void joinedPosition(FilePos /*joinedPos*/) {}  // right after recordFound
    virtual void joinedByte(std::uint8_t /*value*/) {}     // only for a general of another clan
    virtual void troopsFound(FilePos /*troopsPos*/) {}     // also 0 when missing
    virtual void field(FieldId /*id*/, int /*value*/) {}
    virtual void biography(std::string_view /*bytes*/) {}
    virtual void stage(const StageValues& /*values*/) {}
    virtual void abilitiesFound(FilePos /*abilityPos*/) {}  // also 0 when missing
    virtual void captainKeys(const CaptainKeys& /*keys*/) {}
};

enum class ReadOutcome {
    Found,
    CastleReached,     // F1: "nomatch!" / "please assure for opening correct file."
    TroopsMissing,     // F2: "nomatch for this one,try another"
    AbilitiesMissing,  // F2
};

struct ReadRequest {
    std::string path;
    bool rosterMode = true;
    // Roster mode: the 8 signature bytes (empty when the name was unknown, which never matches).
    // Search mode: the search text trimmed of spaces, used as a pattern.
    std::string pattern;
    bool otherClan = false;
    std::string generalName;  // his name as the roster lists it (its length places the biography)
    FilePos stagePos = 0;
    // When set, stagePos was learned in the content with this hash and is read only there: after
    // another program rewrote the save it would name other bytes.
    std::optional<std::uint64_t> stageHash{};
    // ReadOnly for a save that is only compared, never written.
    files::Access access = files::Access::ReadWrite;
};

// Everything a read learned; positions not reached stay 0, values not reached stay unset.
struct ReadResult {
    ReadOutcome outcome = ReadOutcome::CastleReached;
    FilePos recordPos = 0;
    FilePos troopsPos = 0;
    FilePos abilityPos = 0;
    FilePos joinedPos = 0;  // where the joined byte lies (read and written there)
    std::optional<std::uint8_t> joined;
    GeneralRecord record;
    std::optional<std::string> biography;  // raw bytes after the name
    std::optional<StageValues> stage;
    std::optional<CaptainKeys> captainKeys;
    std::uint64_t contentHash = 0;  // of the file as it was read
    // Where the locating window matched: the header's start, or the matched name's start after a
    // search (a search from there on finds the next match). 0 when nothing matched.
    FilePos matchStart = 0;
    // The name the matched record stores, as its bytes (Windows-1252; the caller decodes them): from
    // the match start after a search, from R + 19 otherwise, up to the 00 that ends it (at most
    // kMaxStoredName bytes, or the search text's length when longer, and never past the end of the
    // file). Set once a record matched.
    std::optional<std::string> storedName;
    // The roster row whose header opens the matched record; nullptr when the header names no roster
    // general (or, after a search, when the name found does not lie where a record keeps its name).
    const RosterRow* rosterRow = nullptr;
};

inline constexpr int kMaxStoredName = 64;

// Locates and reads one general (roster or search mode). Throws EngineError for the failures the
// window reports with their description (open failure, end of file, bad pattern, negative
// biography length); anything the sink throws propagates as well.
ReadResult readGeneralRecord(const ReadRequest& request, RecordSink& sink, ScanObserver& observer);

// A search by the name the save stores, with the next match and a plain "not there" outcome.
struct SearchRequest {
    std::string path;
    // The search text trimmed of spaces, in Windows-1252, used as a pattern.
    std::string text;
    // Letters match their other case too unless exactCase is set.
    bool exactCase = false;
    // The scan starts right after this position: 0 from the file's first byte, a former result's
    // matchStart for the next general whose name matches.
    FilePos startAfter = 0;
    bool otherClan = false;
    std::string generalName;  // as in ReadRequest (the window's list text, empty after a search)
    FilePos stagePos = 0;
    std::optional<std::uint64_t> stageHash{};  // as in ReadRequest
};

enum class SearchOutcome {
    Read,            // a name matched: read.outcome tells how much of his record was read
    NameNotFound,    // from the file's first byte, no name matched before the castle section or the end
    NoFurtherMatch,  // as NameNotFound, but after startAfter: the earlier matches were all there are
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NameNotFound;
    ReadResult read;  // positions and values as readGeneralRecord in search mode gives them
};

// Reads as readGeneralRecord does in search mode, from startAfter on. A name that matches nowhere
// ends the search with NameNotFound or NoFurtherMatch, be it at the castle section or at the end of
// the file (where readGeneralRecord fails with the end-of-file error). Throws as readGeneralRecord.
SearchResult searchGeneral(const SearchRequest& request, RecordSink& sink, ScanObserver& observer);

// The roster row of the record whose header starts at signatureStart, or nullptr (also for a
// position before or past the file).
const RosterRow* rosterRowAt(const SaveFile& file, FilePos signatureStart);

// The record whose header is 1F 80 0A 00 00 00 k1 k2 (a diverted general's bonusKey, or a captain
// key), read at roster-mode distances. The biography is read only when withBiography is set.
struct KeyReadRequest {
    std::string path;
    std::array<std::uint8_t, 2> key{};
    bool withBiography = false;
    bool otherClan = false;
    std::string generalName;
    FilePos stagePos = 0;
    std::optional<std::uint64_t> stageHash{};         // as in ReadRequest
    files::Access access = files::Access::ReadWrite;  // as in ReadRequest
};
ReadResult readGeneralByKey(const KeyReadRequest& request, RecordSink& sink, ScanObserver& observer);

// A general chosen by his roster name, among the Tavrin clan or among the other clans. The four diverted
// generals, whose numbers are pattern characters, are read by their key with their biography (and
// bonusKey is set to it); every other name by its signature. An unknown name is read with an empty
// signature, which reaches the castle section and reports CastleReached.
struct RosterReadRequest {
    std::string path;
    bool otherClan = false;
    std::string name;
    FilePos stagePos = 0;
    std::optional<std::uint64_t> stageHash{};         // as in ReadRequest
    files::Access access = files::Access::ReadWrite;  // as in ReadRequest
};
ReadResult readRosterGeneral(const RosterReadRequest& request, BonusKey& bonusKey, RecordSink& sink,
                             ScanObserver& observer);

// The record of a roster general whose signature (or, for a diverted general, key header) starts at
// signatureStart of an open file, read exactly as readRosterGeneral reads it once located. The
// content hash is left to the caller, who opened the file.
ReadResult readRosterRecordAt(SaveFile& file, FilePos signatureStart, const RosterRow& row, RecordSink& sink,
                              ScanObserver& observer);

}  // namespace tv
