// SPDX-License-Identifier: GPL-3.0-or-later
#include "general_reader.h"

#include <algorithm>

#include "pattern.h"
#include "savefile.h"

namespace tv {

namespace {

const std::string_view kCastleStop = "CCastle*";
constexpr int kKeyWindow = 8;
constexpr int kKeyProgressOffset = 6;

std::string asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// What the steps after the locate need to know about how the record was found.
struct RecordContext {
    FilePos recordPos = 0;
    FilePos joinedPos = 0;
    FilePos troopsStart = 0;
    bool otherClan = false;
    bool withBiography = true;
    std::string_view generalName;
    FilePos stagePos = 0;
};

void readField(SaveFile& file, const FieldEntry& entry, ReadResult& result, RecordSink& sink) {
    const FilePos pos = fieldPosition(entry, result.troopsPos, result.abilityPos);
    const int value = entry.read.value() == Width::Byte ? file.readByte(pos) : file.readWord(pos);
    result.record[entry.id] = value;
    sink.field(entry.id, value);
}

// The steps from the joined byte to the captain keys, shared by both readers.
void readRecord(SaveFile& file, const RecordContext& ctx, ReadResult& result, RecordSink& sink,
                ScanObserver& observer) {
    result.recordPos = ctx.recordPos;
    result.joinedPos = ctx.joinedPos;
    sink.recordFound(ctx.recordPos);
    sink.joinedPosition(ctx.joinedPos);

    if (ctx.otherClan) {
        const std::uint8_t joined = file.readByte(ctx.joinedPos);
        result.joined = joined;
        sink.joinedByte(joined);
    }

    result.troopsPos = findTroopsBlock(file, ctx.troopsStart, observer);
    sink.troopsFound(result.troopsPos);
    if (result.troopsPos == 0) {
        result.outcome = ReadOutcome::TroopsMissing;
        return;
    }
    for (const FieldEntry& entry : fieldTable()) {
        if (entry.base == Base::Troops && entry.read) {
            readField(file, entry, result, sink);
        }
    }

    if (ctx.withBiography) {
        const int nameLength = static_cast<int>(ctx.generalName.size());
        const FilePos start =
            ctx.recordPos + (ctx.otherClan ? kBiographyOffsetOther : kBiographyOffsetTavrin) + nameLength;
        // Up to the troops block, not into it: the window and the companion show the same text.
        const long long count = static_cast<long long>(result.troopsPos) - start;
        if (count < 0) {
            throw EngineError(MessageId::NegativeBiography, {std::string(ctx.generalName), count});
        }
        result.biography = std::string(file.readText(start, static_cast<int>(count)));
        sink.biography(*result.biography);
    }

    // A stage record cut by the end of the file has nothing to show; the general is read all the same.
    if (ctx.stagePos != 0 && file.fits(ctx.stagePos, kStageNumberOffset + 1)) {
        result.stage = readStage(file, ctx.stagePos);
        sink.stage(*result.stage);
    }

    result.abilityPos = findAbilityBlock(file, result.troopsPos + kAbilityFromTroops, observer);
    sink.abilitiesFound(result.abilityPos);
    if (result.abilityPos == 0) {
        result.outcome = ReadOutcome::AbilitiesMissing;
        return;
    }
    for (const FieldEntry& entry : fieldTable()) {
        if (entry.base == Base::Ability && entry.read && entry.id != FieldId::CaptainCount) {
            readField(file, entry, result, sink);
        }
    }
    // The captain count is shown after the ability values.
    readField(file, fieldEntry(FieldId::CaptainCount), result, sink);

    CaptainKeys keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = file.readByte(result.abilityPos + kCaptainKeyOffsets[i]);
    }
    result.captainKeys = keys;
    sink.captainKeys(keys);
    result.outcome = ReadOutcome::Found;
}

// The name stored from start, up to the 00 that ends it (a search window may reach past it).
std::string storedNameAt(const SaveFile& file, FilePos start, int windowLength) {
    const auto bytes = file.bytes();
    std::string name;
    if (start < 1) {
        return name;
    }
    const auto first = static_cast<std::size_t>(start - 1);
    const auto longest = static_cast<std::size_t>(std::max(windowLength, kMaxStoredName));
    for (std::size_t i = first; i < bytes.size() && i - first < longest && bytes[i] != 0x00; ++i) {
        name += static_cast<char>(bytes[i]);
    }
    return name;
}

// What the match itself tells: where it lies, the name the record stores and whose record it is.
void noteMatch(const SaveFile& file, FilePos windowStart, int windowLength, bool rosterMode,
               ReadResult& result) {
    result.matchStart = windowStart;
    if (rosterMode) {
        result.storedName = storedNameAt(file, windowStart + kHeaderLength + kNameFromRecord, 0);
        result.rosterRow = rosterRowAt(file, windowStart);
    } else {
        result.storedName = storedNameAt(file, windowStart, windowLength);
        // A name kept where records keep theirs has its record's header 19 + 8 bytes before it.
        result.rosterRow = rosterRowAt(file, windowStart - kNameFromRecord - kHeaderLength);
    }
}

// Opens the file for one read: the content it was read from and the progress range come first.
SaveFile openForRead(const std::string& path, files::Access access, ReadResult& result,
                     ScanObserver& observer) {
    SaveFile file(path, access);
    result.contentHash = file.contentHash();
    observer.setProgressRange(1, file.length());
    return file;
}

// The stage position a read may show values from: none when it was learned in other content.
FilePos stageIn(const ReadResult& opened, FilePos stagePos, const std::optional<std::uint64_t>& stageHash) {
    return stageHash && *stageHash != opened.contentHash ? 0 : stagePos;
}

// The locate of readGeneralRecord and searchGeneral: the pattern's windows from start on, until one
// matches or one begins with "CCastle". Throws EndOfFileError when the end of the file comes first.
ScanHit locateByPattern(SaveFile& file, const Pattern& match, int windowLength, FilePos start,
                        ScanObserver& observer) {
    const Pattern stop(kCastleStop);
    return scanWindows(file,
                       {.start = start,
                        .windowLength = windowLength,
                        .matches = {&match},
                        .stop = &stop,
                        .order = order::kLocate,
                        .progressOffset = windowLength},
                       observer);
}

// The steps after a match at windowStart, at the distances of the mode; ctx says whose record the
// caller takes it for (clan, name, stage, biography), the positions come from the match.
void readMatched(SaveFile& file, FilePos windowStart, int windowLength, bool rosterMode, RecordContext ctx,
                 ReadResult& result, RecordSink& sink, ScanObserver& observer) {
    noteMatch(file, windowStart, windowLength, rosterMode, result);
    ctx.recordPos = windowStart + windowLength;
    ctx.joinedPos = rosterMode ? ctx.recordPos + kJoinedRosterOffset : windowStart - kJoinedBeforeName;
    ctx.troopsStart = ctx.recordPos + (rosterMode ? kTroopsFromRecordRoster : kTroopsFromRecordSearch);
    readRecord(file, ctx, result, sink, observer);
}

// An empty search text would "match" at position 1 and send every later read before the file.
void requireSearchText(std::string_view text) {
    if (text.empty()) {
        throw EngineError(MessageId::SearchTextMissing);
    }
}

}  // namespace

ReadResult readGeneralRecord(const ReadRequest& request, RecordSink& sink, ScanObserver& observer) {
    ReadResult result;
    SaveFile file = openForRead(request.path, request.access, result, observer);

    const std::string patternText = request.rosterMode ? literalPattern(request.pattern) : request.pattern;
    const int windowLength = request.rosterMode ? static_cast<int>(GeneralSignature{}.size())
                                                : static_cast<int>(request.pattern.size());
    if (!request.rosterMode) {
        requireSearchText(request.pattern);
    }
    const Pattern match(patternText);
    const ScanHit hit = locateByPattern(file, match, windowLength, 1, observer);
    if (hit.kind != ScanHit::Match) {
        result.outcome = ReadOutcome::CastleReached;
        return result;
    }
    readMatched(file, hit.windowStart, windowLength, request.rosterMode,
                {.otherClan = request.otherClan,
                 .generalName = request.generalName,
                 .stagePos = stageIn(result, request.stagePos, request.stageHash)},
                result, sink, observer);
    return result;
}

SearchResult searchGeneral(const SearchRequest& request, RecordSink& sink, ScanObserver& observer) {
    SearchResult search;
    ReadResult& result = search.read;
    SaveFile file = openForRead(request.path, files::Access::ReadWrite, result, observer);
    requireSearchText(request.text);
    if (request.startAfter < 0) {
        throw EngineError(MessageId::SearchBeforeFirstByte);
    }
    const Pattern match(request.text, request.exactCase ? LetterCase::Exact : LetterCase::Ignore);
    const int windowLength = static_cast<int>(request.text.size());
    const SearchOutcome miss =
        request.startAfter == 0 ? SearchOutcome::NameNotFound : SearchOutcome::NoFurtherMatch;

    ScanHit hit;
    if (request.startAfter >= file.length()) {
        search.outcome = miss;  // nothing left to search
        result.outcome = ReadOutcome::CastleReached;
        return search;
    }
    try {
        hit = locateByPattern(file, match, windowLength, request.startAfter + 1, observer);
    } catch (const EndOfFileError&) {
        // Only the locate's end of the file means "no such name"; later scans fail as in any read.
        hit.kind = ScanHit::Exhausted;
    }
    if (hit.kind != ScanHit::Match) {
        search.outcome = miss;
        result.outcome = ReadOutcome::CastleReached;
        return search;
    }
    search.outcome = SearchOutcome::Read;
    readMatched(file, hit.windowStart, windowLength, false,
                {.otherClan = request.otherClan,
                 .generalName = request.generalName,
                 .stagePos = stageIn(result, request.stagePos, request.stageHash)},
                result, sink, observer);
    return search;
}

const RosterRow* rosterRowAt(const SaveFile& file, FilePos signatureStart) {
    if (signatureStart < 1 || !file.fits(signatureStart, kHeaderLength)) {
        return nullptr;
    }
    return rosterRowOfHeader(
        file.bytes().subspan(static_cast<std::size_t>(signatureStart - 1), kHeaderLength));
}

ReadResult readGeneralByKey(const KeyReadRequest& request, RecordSink& sink, ScanObserver& observer) {
    ReadResult result;
    SaveFile file = openForRead(request.path, request.access, result, observer);

    const std::array<std::uint8_t, kKeyWindow> header{0x1F, 0x80, 0x0A,           0x00,
                                                      0x00, 0x00, request.key[0], request.key[1]};
    const Pattern match(literalPattern(asText(header)));
    const Pattern stop(kCastleStop);
    const ScanHit hit = scanWindows(file,
                                    {.windowLength = kKeyWindow,
                                     .matches = {&match},
                                     .stop = &stop,
                                     .order = order::kShared,
                                     .progressOffset = kKeyProgressOffset},
                                    observer);
    if (hit.kind != ScanHit::Match) {
        result.outcome = ReadOutcome::CastleReached;
        return result;
    }

    readMatched(file, hit.windowStart, kKeyWindow, true,
                {.otherClan = request.otherClan,
                 .withBiography = request.withBiography,
                 .generalName = request.generalName,
                 .stagePos = stageIn(result, request.stagePos, request.stageHash)},
                result, sink, observer);
    return result;
}

ReadResult readRosterGeneral(const RosterReadRequest& request, BonusKey& bonusKey, RecordSink& sink,
                             ScanObserver& observer) {
    const SignatureLookup lookup = lookUpGeneralSignature(request.otherClan, request.name, bonusKey);
    if (lookup.kind == SignatureLookup::KeySet) {
        const KeyReadRequest byKey{request.path,      bonusKey,      true,
                                   request.otherClan, request.name,  request.stagePos,
                                   request.stageHash, request.access};
        return readGeneralByKey(byKey, sink, observer);
    }
    ReadRequest bySignature;
    bySignature.path = request.path;
    bySignature.rosterMode = true;
    if (lookup.kind == SignatureLookup::Signature) {
        bySignature.pattern.assign(lookup.signature.begin(), lookup.signature.end());
    }
    bySignature.otherClan = request.otherClan;
    bySignature.generalName = request.name;
    bySignature.stagePos = request.stagePos;
    bySignature.stageHash = request.stageHash;
    bySignature.access = request.access;
    return readGeneralRecord(bySignature, sink, observer);
}

ReadResult readRosterRecordAt(SaveFile& file, FilePos signatureStart, const RosterRow& row, RecordSink& sink,
                              ScanObserver& observer) {
    // Both locates of readRosterGeneral match an 8-byte window and go on at roster-mode distances.
    constexpr int kWindow = static_cast<int>(GeneralSignature{}.size());
    static_assert(kWindow == kKeyWindow);
    ReadResult result;
    readMatched(file, signatureStart, kWindow, true,
                {.otherClan = row.clan != Clan::Tavrin, .generalName = row.name}, result, sink, observer);
    return result;
}

}  // namespace tv
