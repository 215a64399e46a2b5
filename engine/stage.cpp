// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stage.h"

#include <string>
#include <string_view>

#include "engine/castle.h"
#include "engine/pattern.h"

namespace tv {
namespace {

constexpr int kLeadInLength = 7;
constexpr int kAnchorWindow = 11;
constexpr int kCastleMarkerLength = 7;

}  // namespace

FilePos findStageRecord(SaveFile& file, FilePos start, ScanObserver& observer) {
    static const Pattern battle("CBattle");
    static const Pattern leadIn(std::string_view("?\0\0??\0\0", kLeadInLength));
    const ScanHit hit = scanWindows(file,
                                    {.start = start,
                                     .windowLength = kLeadInLength,
                                     .matches = {&leadIn},
                                     .stop = &battle,
                                     .progressOffset = kLeadInLength},
                                    observer);
    return hit.kind == ScanHit::Match ? hit.windowStart + kLeadInLength : 0;
}

void writeStage(SaveFile& file, FilePos stagePos, std::optional<std::int16_t> time,
                std::optional<std::uint8_t> number) {
    // Both fields are placed before either is written: a record cut by the end of the file gets
    // neither, rather than a time without its stage.
    if ((time && !file.fits(stagePos, 2)) || (number && !file.fits(stagePos + kStageNumberOffset, 1))) {
        throw EngineError(MessageId::StageRecordCut, {stagePos, file.path()});
    }
    if (time) {
        file.writeWord(stagePos, *time);
    }
    if (number) {
        file.writeByte(stagePos + kStageNumberOffset, *number);
    }
}

StageValues readStage(SaveFile& file, FilePos stagePos) {
    StageValues values;
    values.time = file.readWord(stagePos);
    values.number = file.readByte(stagePos + kStageNumberOffset);
    return values;
}

FilePos locateStageRecord(SaveFile& file, FilePos base, FilePos& castleBase, ScanObserver& observer) {
    static const Pattern battle("CBattle*");
    static const Pattern anchor("Asai?Castle");
    static const Pattern castle("CCastle*");
    constexpr int kAnchorMatch = 0;

    ScanRequest request;
    request.windowLength = kAnchorWindow;
    request.matches = {&anchor, &castle};
    request.stop = &battle;
    request.order = order::kShared;
    request.progressOffset = kAnchorWindow;
    // The apply command's first window is wherever its last write left the file; only then does the
    // scan go on from the base.
    request.start = file.currentPosition();
    request.maxSteps = 1;
    bool firstWindow = true;
    for (;;) {
        const ScanHit hit = scanWindows(file, request, observer);
        if (hit.kind == ScanHit::Stop) {
            return 0;
        }
        if (hit.kind == ScanHit::Match && hit.matchIndex == kAnchorMatch) {
            return findStageRecord(file, hit.windowStart + kAnchorToLeadIn, observer);
        }
        // A castle marker passed on the way moves the castle base; the scan goes on after it.
        if (hit.kind == ScanHit::Match) {
            castleBase = hit.windowStart + kCastleMarkerLength;
        }
        request.start = firstWindow ? base + 1 : hit.windowStart + 1;
        request.maxSteps = 0;
        firstWindow = false;
    }
}

FilePos locateStageFromStart(SaveFile& file, ScanObserver& observer, bool* castleMarker) {
    // The castle base the anchor scan moves is not the lookups' base (that is the first marker).
    FilePos castleBase = 0;
    file.seekTo(1);
    FilePos stagePos = 0;
    try {
        stagePos = locateStageRecord(file, 1, castleBase, observer);
    } catch (const EndOfFileError&) {
        stagePos = 0;
    }
    if (castleMarker != nullptr) {
        *castleMarker = castleBase != 0;
    }
    return stagePos;
}

bool looksLikeSave(SaveFile& file, ScanObserver& observer) {
    bool castleMarker = false;
    const FilePos stagePos = locateStageFromStart(file, observer, &castleMarker);
    return stagePos != 0 || castleMarker || findCastleBase(file, observer) != 0;
}

StageAtOpen findStageAtOpen(const std::string& path, ScanObserver& observer) {
    SaveFile file(path);
    observer.setProgressRange(1, file.length());
    StageAtOpen found;
    found.contentHash = file.contentHash();
    bool castleMarker = false;
    found.stagePos = locateStageFromStart(file, observer, &castleMarker);
    // The anchor search passes the castle markers of a save on its way; only a file that shows neither
    // them nor the stage record (a marker after "CBattle", or no save at all) is searched once more.
    found.looksLikeSave = found.stagePos != 0 || castleMarker || findCastleBase(file, observer) != 0;
    // A record cut by the end of the file has no values to show; an apply there is refused.
    if (found.stagePos != 0 && file.fits(found.stagePos, kStageNumberOffset + 1)) {
        found.values = readStage(file, found.stagePos);
    }
    return found;
}

}  // namespace tv
