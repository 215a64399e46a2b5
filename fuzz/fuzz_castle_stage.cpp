// SPDX-License-Identifier: GPL-3.0-or-later
// The castle lookups (the first from the file's start, a second from the remembered castle base),
// the stage record search from any start, and the apply's stage search on arbitrary file bytes.
// The apply may write the alive byte, the castle owner byte and the stage fields, nothing else.
//
// Input: flags, two castle choices (an index into the castle list, or a length byte and any name),
// the start word of the stage search, the troops position word, the owner byte, then the file.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/castle.h"
#include "engine/general_writer.h"
#include "engine/record_layout.h"
#include "engine/savefile.h"
#include "engine/stage.h"
#include "fuzz/fuzz_support.h"
#include "testing/save_builder.h"

using namespace tv;

namespace {

std::string castleName(tv::fuzz::FuzzInput& in) {
    const auto& list = tv::test::SaveBuilder::castleList();
    const std::size_t choice = in.byte();
    if (choice < list.size()) {
        return list[choice];
    }
    return in.text(choice % 32);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tv::fuzz::ScratchSave scratch;
    tv::fuzz::FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    const std::string first = castleName(in);
    const std::string second = castleName(in);
    const FilePos stageStart = in.word();
    const FilePos troopsPos = in.word();
    const std::uint8_t owner = in.byte();
    const std::string file = in.rest();
    scratch.write(file);
    SilentObserver quiet;

    CastlePositions positions;
    try {
        for (const std::string& name : {first, second}) {
            if (!name.empty()) {
                const CastlePositions old = positions;
                if (!lookUpCastle(scratch.path(), name, positions, quiet) &&
                    (positions.castleBase != old.castleBase ||
                     positions.castleOwnerPos != old.castleOwnerPos)) {
                    tv::fuzz::fault("a lookup without an owner moved the castle positions");
                }
            }
        }
        if (stageStart >= 1) {
            SaveFile save(scratch.path());
            const FilePos stagePos = findStageRecord(save, stageStart, quiet);
            if (stagePos != 0) {
                readStage(save, stagePos);
            }
        }
    } catch (const EngineError&) {
        // The end of the file during a scan, reported with its description.
    }
    if (scratch.read() != file) {
        tv::fuzz::fault("a lookup or a stage search changed the file");
    }
    if (troopsPos == 0) {
        return 0;
    }

    ApplyRequest request;
    request.path = scratch.path();
    request.troopsPos = troopsPos;
    request.dead = (flags & 1) != 0;
    request.castleOwner = owner;
    request.castleOwnerPos = positions.castleOwnerPos;
    request.castleBase = positions.castleBase;
    request.gameTime = static_cast<std::int16_t>(flags);
    if ((flags & 2) != 0) {
        request.stageNumber = static_cast<std::uint8_t>(flags % 8 + 1);
    }
    const FilePos alivePos = fieldPosition(fieldEntry(FieldId::Alive), troopsPos, 0);
    std::set<FilePos> allowed{alivePos, positions.castleOwnerPos};
    try {
        const ApplyResult result = applyGeneralRecord(request, quiet);
        if (result.stagePos != 0) {
            allowed.insert({result.stagePos, result.stagePos + 1, result.stagePos + kStageNumberOffset});
        }
        tv::fuzz::checkWrites(scratch.path(), file, result, allowed);
    } catch (const EngineError&) {
        // Only the stage search can fail after a write, so the stage fields are not written.
        tv::fuzz::checkChangedOnly(scratch.path(), file, allowed);
    }
    return 0;
}
