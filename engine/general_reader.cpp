#include "general_reader.h"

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

void readField(SaveFile& file, const FieldSpec& entry, ReadResult& result, RecordSink& sink) {
    const FilePos pos = fieldPosition(entry, result.troopsPos, result.abilityPos);
    const int value = *entry.read == Width::Byte ? file.readByte(pos) : file.readWord(pos);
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
    for (const FieldSpec& entry : fieldTable()) {
        if (entry.base == Base::Troops && entry.read) {
            readField(file, entry, result, sink);
        }
    }

    if (ctx.withBiography) {
        const int nameLength = static_cast<int>(ctx.generalName.size());
        const FilePos start =
            ctx.recordPos + (ctx.otherClan ? kBiographyOffsetOther : kBiographyOffsetTavrin) + nameLength;
        const long long count = static_cast<long long>(result.troopsPos) - 22 - ctx.recordPos - nameLength;
        if (count < 0) {
            throw EngineError(
                "The biography of \"" + std::string(ctx.generalName) + "\" would have a negative length (" +
                std::to_string(count) +
                " bytes): the record found does not have the expected layout. Choose the general "
                "again or open the right save file.");
        }
        result.biography = std::string(file.readText(start, static_cast<int>(count)));
        sink.biography(*result.biography);
    }

    if (ctx.stagePos != 0) {
        result.stage = readStage(file, ctx.stagePos);
        sink.stage(*result.stage);
    }

    result.abilityPos = findAbilityBlock(file, result.troopsPos + kAbilityFromTroops, observer);
    sink.abilitiesFound(result.abilityPos);
    if (result.abilityPos == 0) {
        result.outcome = ReadOutcome::AbilitiesMissing;
        return;
    }
    for (const FieldSpec& entry : fieldTable()) {
        if (entry.base == Base::Ability && entry.read && entry.id != FieldId::CaptainCount) {
            readField(file, entry, result, sink);
        }
    }
    // The captain count is shown after the ability values.
    readField(file, fieldSpec(FieldId::CaptainCount), result, sink);

    CaptainKeys keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = file.readByte(result.abilityPos + kCaptainKeyOffsets[i]);
    }
    result.captainKeys = keys;
    sink.captainKeys(keys);
    result.outcome = ReadOutcome::Found;
}

// Opens the file for one read: the content it was read from and the progress range come first.
SaveFile openForRead(const std::string& path, ReadResult& result, ScanObserver& observer) {
    SaveFile file(path);
    result.contentHash = file.contentHash();
    observer.setProgressRange(1, file.length());
    return file;
}

// The stage position a read may show values from: none when it was learned in other content.
FilePos stageIn(const ReadResult& opened, FilePos stagePos, const std::optional<std::uint64_t>& stageHash) {
    return stageHash && *stageHash != opened.contentHash ? 0 : stagePos;
}

}  // namespace

ReadResult readGeneralRecord(const ReadRequest& request, RecordSink& sink, ScanObserver& observer) {
    ReadResult result;
    SaveFile file = openForRead(request.path, result, observer);

    const std::string patternText = request.rosterMode ? literalPattern(request.pattern) : request.pattern;
    const int windowLength = request.rosterMode ? static_cast<int>(GeneralSignature{}.size())
                                                : static_cast<int>(request.pattern.size());
    // An empty search text would "match" at position 1 and send every later read before the file.
    if (!request.rosterMode && windowLength == 0) {
        throw EngineError("Type the general's name, as the save stores it, into the search box first.");
    }
    const Pattern match(patternText);
    const Pattern stop(kCastleStop);
    const ScanHit hit = scanWindows(file,
                                    {.windowLength = windowLength,
                                     .matches = {&match},
                                     .stop = &stop,
                                     .order = order::kLocate,
                                     .progressOffset = windowLength},
                                    observer);
    if (hit.kind != ScanHit::Match) {
        result.outcome = ReadOutcome::CastleReached;
        return result;
    }

    RecordContext ctx;
    ctx.recordPos = hit.windowStart + windowLength;
    ctx.joinedPos =
        request.rosterMode ? ctx.recordPos + kJoinedRosterOffset : hit.windowStart - kJoinedBeforeName;
    ctx.troopsStart =
        ctx.recordPos + (request.rosterMode ? kTroopsFromRecordRoster : kTroopsFromRecordSearch);
    ctx.otherClan = request.otherClan;
    ctx.generalName = request.generalName;
    ctx.stagePos = stageIn(result, request.stagePos, request.stageHash);
    readRecord(file, ctx, result, sink, observer);
    return result;
}

ReadResult readGeneralByKey(const KeyReadRequest& request, RecordSink& sink, ScanObserver& observer) {
    ReadResult result;
    SaveFile file = openForRead(request.path, result, observer);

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

    RecordContext ctx;
    ctx.recordPos = hit.windowStart + kKeyWindow;
    ctx.joinedPos = ctx.recordPos + kJoinedRosterOffset;
    ctx.troopsStart = ctx.recordPos + kTroopsFromRecordRoster;
    ctx.otherClan = request.otherClan;
    ctx.withBiography = request.withBiography;
    ctx.generalName = request.generalName;
    ctx.stagePos = stageIn(result, request.stagePos, request.stageHash);
    readRecord(file, ctx, result, sink, observer);
    return result;
}

ReadResult readRosterGeneral(const RosterReadRequest& request, BonusKey& bonusKey, RecordSink& sink,
                             ScanObserver& observer) {
    const SignatureLookup lookup = lookUpGeneralSignature(request.otherClan, request.name, bonusKey);
    if (lookup.kind == SignatureLookup::KeySet) {
        const KeyReadRequest byKey{request.path,     bonusKey,         true, request.otherClan, request.name,
                                   request.stagePos, request.stageHash};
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
    return readGeneralRecord(bySignature, sink, observer);
}

ReadResult readRosterRecordAt(SaveFile& file, FilePos signatureStart, const RosterRow& row, RecordSink& sink,
                              ScanObserver& observer) {
    // Both locates of readRosterGeneral match an 8-byte window and go on at roster-mode distances.
    constexpr int kWindow = static_cast<int>(GeneralSignature{}.size());
    static_assert(kWindow == kKeyWindow);
    ReadResult result;
    RecordContext ctx;
    ctx.recordPos = signatureStart + kWindow;
    ctx.joinedPos = ctx.recordPos + kJoinedRosterOffset;
    ctx.troopsStart = ctx.recordPos + kTroopsFromRecordRoster;
    ctx.otherClan = row.clan != Clan::Tavrin;
    ctx.generalName = row.name;
    readRecord(file, ctx, result, sink, observer);
    return result;
}

}  // namespace tv
