// SPDX-License-Identifier: GPL-3.0-or-later
// The general locate and record reads (roster mode, search mode, by key) on arbitrary file bytes,
// then an apply of every field at the positions the read learned: it may write those positions and
// the stage record's, nothing else.
//
// Input: flags, the locating bytes (8 signature bytes, a length byte and the search text, or the
// 2 key bytes), a length byte and the list text, the stage position word, the values byte, then
// the file.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/general_reader.h"
#include "engine/general_writer.h"
#include "engine/record_layout.h"
#include "engine/savefile.h"
#include "engine/stage.h"
#include "fuzz/fuzz_support.h"

using namespace tv;

namespace {

enum Flags : std::uint8_t {
    kOther = 1 << 2,
    kJoin = 1 << 3,
    kStage = 1 << 4,
    kBiography = 1 << 5,
    kDead = 1 << 6,
    kApply = 1 << 7,
};

std::set<FilePos> allowedWrites(const ReadResult& read, FilePos stagePos) {
    std::set<FilePos> allowed{read.joinedPos, read.joinedPos + 1};
    for (const FieldEntry& entry : fieldTable()) {
        if (entry.write && (entry.base == Base::Troops || read.abilityPos != 0)) {
            const FilePos pos = fieldPosition(entry, read.troopsPos, read.abilityPos);
            allowed.insert(pos);
            allowed.insert(pos + 1);  // a word's high byte; harmless for a byte field
        }
    }
    if (stagePos != 0) {
        allowed.insert({stagePos, stagePos + 1, stagePos + kStageNumberOffset});
    }
    return allowed;
}

void applyAfter(const ReadResult& read, const std::string& path, const std::string& before,
                std::uint8_t flags, std::uint8_t values, FilePos stagePos) {
    ApplyRequest request;
    request.path = path;
    request.troopsPos = read.troopsPos;
    request.abilityPos = read.abilityPos;
    request.joinedPos = read.joinedPos;
    request.joinPlayer = (flags & kJoin) != 0;
    request.otherClan = (flags & kOther) != 0;
    request.dead = (flags & kDead) != 0;
    for (const FieldEntry& entry : fieldTable()) {
        if (entry.write && entry.id != FieldId::Alive && entry.id != FieldId::BonusJoined) {
            request.values[entry.id] = entry.id == FieldId::ArmyType ? values % 5 : values;
        }
    }
    request.stagePos = stagePos;
    if ((flags & kStage) != 0) {
        request.gameTime = static_cast<std::int16_t>(values);
        request.stageNumber = static_cast<std::uint8_t>(values % 8 + 1);
    }
    request.expectedHash = read.contentHash;
    SilentObserver quiet;
    ApplyResult result;
    try {
        result = applyGeneralRecord(request, quiet);
    } catch (const EngineError&) {
        // Reported with its description; what was written before it still lies where it may.
        tv::fuzz::checkChangedOnly(path, before, allowedWrites(read, stagePos));
        return;
    }
    tv::fuzz::checkWrites(path, before, result, allowedWrites(read, result.stagePos));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tv::fuzz::ScratchSave scratch;
    tv::fuzz::FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    const int mode = flags % 4;  // 0 roster, 1 search, 2 by key with biography, 3 by key without
    std::string locate;
    if (mode == 0) {
        locate = in.text(8);
    } else if (mode == 1) {
        locate = in.text(in.byte());
    } else {
        locate = in.text(2);
    }
    const std::string generalName = in.text(in.byte() % 48);
    const FilePos stagePos = in.word();
    const std::uint8_t values = in.byte();
    const std::string file = in.rest();
    scratch.write(file);

    RecordSink sink;
    SilentObserver quiet;
    ReadResult read;
    try {
        if (mode <= 1) {
            read = readGeneralRecord({.path = scratch.path(),
                                      .rosterMode = mode == 0,
                                      .pattern = locate,
                                      .otherClan = (flags & kOther) != 0,
                                      .generalName = generalName,
                                      .stagePos = stagePos},
                                     sink, quiet);
        } else {
            KeyReadRequest request{.path = scratch.path(),
                                   .withBiography = mode == 2,
                                   .otherClan = (flags & kOther) != 0,
                                   .generalName = generalName,
                                   .stagePos = stagePos};
            request.key = {static_cast<std::uint8_t>(locate.size() > 0 ? locate[0] : 0),
                           static_cast<std::uint8_t>(locate.size() > 1 ? locate[1] : 0)};
            read = readGeneralByKey(request, sink, quiet);
        }
    } catch (const EngineError&) {
        return 0;  // the caller shows the description and resets the window
    }
    if (scratch.read() != file) {
        tv::fuzz::fault("a read changed the file");
    }
    if (read.outcome == ReadOutcome::Found && (flags & kApply) != 0) {
        applyAfter(read, scratch.path(), file, flags, values, stagePos);
    }
    return 0;
}
