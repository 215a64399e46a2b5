// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/general_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/save_builder.h"

namespace tv {
namespace {

using test::BuiltGeneral;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

// Returns a reference into the roster, so generalRoster() must hand out storage that outlives the
// call. An unknown number throws, which makes a mistyped number in a test fail at once instead of
// reading the wrong general.
const RosterRow& rowOf(std::uint8_t number) {
    for (const RosterRow& row : generalRoster()) {
        if (row.number == number) {
            return row;
        }
    }
    throw std::logic_error("no roster row for general " + std::to_string(number));
}

std::string nameOf(std::uint8_t number) {
    return std::string(rowOf(number).name);
}

// Takes the search bytes from the engine's own roster lookup, with the clan test telling it
// whether the general is outside Tavrin. The key passed along is dropped. Copying by range keeps
// any zero byte inside the signature, where a C string would end.
std::string signatureOf(std::uint8_t number) {
    BonusKey key{};
    const RosterRow& row = rowOf(number);
    const SignatureLookup lookup = lookUpGeneralSignature(row.clan != Clan::Tavrin, row.name, key);
    return {lookup.signature.begin(), lookup.signature.end()};
}

// Records every call in order, and can throw at a chosen field to stand for a control that refuses it.
class RecordingSink : public RecordSink {
public:
    // One entry per accepted call, so comparing the whole list checks the order and also that
    // nothing was reported twice or left out.
    std::vector<std::string> events;
    std::optional<FieldId> throwAt;

    void recordFound(FilePos) override { events.emplace_back("record"); }
    void joinedPosition(FilePos) override { events.emplace_back("joinedPos"); }
    void joinedByte(std::uint8_t v) override { events.push_back("joined=" + std::to_string(v)); }
    // Position 0 is logged under its own name, so a block reported as not found cannot pass for a
    // found one; abilitiesFound does the same.
    void troopsFound(FilePos pos) override { events.emplace_back(pos == 0 ? "troops=0" : "troops"); }
    void field(FieldId id, int) override {
        // Throws before logging, so the last event is always the last one the sink accepted. While
        // throwAt is empty it equals no field and nothing is refused.
        if (throwAt == id) {
            throw std::out_of_range("control refused " + std::string(fieldEntry(id).name));
        }
        events.emplace_back(fieldEntry(id).name);
    }
    void biography(std::string_view) override { events.emplace_back("biography"); }
    void stage(const StageValues&) override { events.emplace_back("stage"); }
    void abilitiesFound(FilePos pos) override { events.emplace_back(pos == 0 ? "abilities=0" : "abilities"); }
    void captainKeys(const CaptainKeys&) override { events.emplace_back("captainKeys"); }
};

class GeneralReader : public ::testing::Test {
protected:
    static constexpr std::uint8_t kTavrin = 125;  // Tavrin position 2
    static constexpr std::uint8_t kUesugi = 25;   // Uesugi position 1

    // Writes the builder as it stands now, so a test must arrange its generals first; later
    // changes need another write.
    SaveLayout write() { return builder.writeTo(file.path()); }

    // Positions count from 1 and the end is not included: from 5 to 8 gives the bytes at positions
    // 5, 6 and 7, which are indexes 4 to 6.
    std::string bytesAt(FilePos from, FilePos to) const {
        const std::vector<std::uint8_t> bytes = file.read();
        return {bytes.begin() + (from - 1), bytes.begin() + (to - 1)};
    }

    // Builds the request for a general picked from the roster. The name matters even though the
    // signature finds the record, because its length enters the calculation of where the biography
    // lies. stagePos is left for the test to set.
    ReadRequest rosterRequest(std::uint8_t number, bool other) const {
        ReadRequest r;
        r.path = file.path();
        r.rosterMode = true;
        r.pattern = signatureOf(number);
        r.otherClan = other;
        r.generalName = nameOf(number);
        return r;
    }

    SaveBuilder builder;
    TempFile file;
    RecordingSink sink;
    SilentObserver observer;
};

// Gives the fields telling values, reads the record once, then checks the result, the raw
// positions and the order of the sink calls. The order is part of the contract, because a sink
// that throws stops the read at that point.
TEST_F(GeneralReader, ReadsEveryFieldInStepOrder) {
    BuiltGeneral& g = builder.general(kUesugi);
    g.biography = "Lord of Echigo.";
    g.joined = 1;
    // The three troop counts cover -1 and both ends of a signed 16-bit number, so a reader that
    // took them as unsigned would fail.
    g.men = -1;
    g.horses = 32767;
    g.muskets = -32768;
    g.armyType = 4;
    // 255 must stay positive: this one is an unsigned byte.
    g.leadership = 255;
    g.birthYear = 1521;
    g.alive = 0;
    g.fb01 = 1;
    g.fb02 = 2;
    g.morale = 3;
    // No two slots share a value, so a reader that is off by one slot, or mixes up the two groups,
    // gives a wrong number.
    g.outlook = {10, 11, 12, 13, 14, 15, 16, 17};
    g.realhold = {20, 21, 22, 23, 24, 25, 26, 27};
    g.captainCount = 5;
    g.captainKeys = {0x23, 0x00, 0x2A, 0x00, 0x3F, 0x01};
    const SaveLayout layout = write();

    ReadRequest request = rosterRequest(kUesugi, true);
    request.stagePos = layout.stagePos;
    const ReadResult r = readGeneralRecord(request, sink, observer);

    ASSERT_EQ(r.outcome, ReadOutcome::Found);
    const test::GeneralLayout& at = layout.generals.at(kUesugi);
    EXPECT_EQ(r.recordPos, at.recordPos);
    // The record opens with the two key bytes, and the joined byte follows them.
    EXPECT_EQ(r.joinedPos, at.recordPos + 2);
    EXPECT_EQ(r.troopsPos, at.troopsPos);
    EXPECT_EQ(r.abilityPos, at.abilityPos);
    EXPECT_EQ(r.joined, 1);
    const std::pair<FieldId, int> expected[] = {
        {FieldId::Men, -1},         {FieldId::Horses, 32767},   {FieldId::Muskets, -32768},
        {FieldId::ArmyType, 4},     {FieldId::Leadership, 255}, {FieldId::BirthYear, 1521},
        {FieldId::Alive, 0},        {FieldId::Fb01, 1},         {FieldId::Fb02, 2},
        {FieldId::Morale, 3},       {FieldId::Outlook0, 10},    {FieldId::Outlook7, 17},
        {FieldId::Realhold0, 20},   {FieldId::Realhold3, 23},   {FieldId::Realhold7, 27},
        {FieldId::CaptainCount, 5},
    };
    for (const auto& [id, value] : expected) {
        SCOPED_TRACE(fieldEntry(id).name);
        EXPECT_EQ(r.record[id], value);
    }
    // A field this read does not deliver stays empty instead of turning into 0.
    EXPECT_FALSE(r.record[FieldId::BonusJoined].has_value());
    // The biography runs up to the troops block; the builder pads the stretch with blanks.
    EXPECT_EQ(r.biography, bytesAt(at.biographyStart, at.troopsPos));
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // text begins with the biography.
    EXPECT_EQ(r.biography->rfind("Lord of Echigo.", 0), 0u);
    ASSERT_TRUE(r.stage.has_value());
    EXPECT_EQ(r.stage->time, builder.gameTime);
    EXPECT_EQ(r.stage->number, builder.stageNumber);
    EXPECT_EQ(r.captainKeys, g.captainKeys);
    // Hashed by opening the file separately, so the result must describe the whole file and not
    // the part that was read.
    EXPECT_EQ(r.contentHash, SaveFile(file.path()).contentHash());

    // The biography comes after the troop fields and the stage before the abilities, so a failure
    // in the abilities block still leaves both shown.
    const std::vector<std::string> order{
        "record",    "joinedPos",  "joined=1",  "troops",    "men",       "horses",       "muskets",
        "armyType",  "leadership", "birthYear", "alive",     "biography", "stage",        "abilities",
        "fb01",      "fb02",       "morale",    "outlook0",  "outlook1",  "outlook2",     "outlook3",
        "outlook4",  "outlook5",   "outlook6",  "outlook7",  "realhold0", "realhold1",    "realhold2",
        "realhold3", "realhold4",  "realhold5", "realhold6", "realhold7", "captainCount", "captainKeys"};
    EXPECT_EQ(sink.events, order);
}

TEST_F(GeneralReader, LooksAtTheJoinedByteOnlyWhileOtherIsChecked) {
    // Set to 1 so that a reader that looked at the byte anyway would be noticed.
    builder.general(kTavrin).joined = 1;
    const test::GeneralLayout at = write().generals.at(kTavrin);
    const ReadResult clear = readGeneralRecord(rosterRequest(kTavrin, false), sink, observer);
    EXPECT_FALSE(clear.joined.has_value());
    EXPECT_EQ(std::count(sink.events.begin(), sink.events.end(), "joined=1"), 0);
    // A Tavrin biography starts one byte later than another clan's and, like it, ends right before
    // the troops block (never with the low byte of his soldiers).
    EXPECT_EQ(clear.biography, bytesAt(at.biographyStart + 1, at.troopsPos));
}

// Each case stops the read at a later point, and what was read up to there must remain in the
// result while later parts stay empty.
TEST_F(GeneralReader, ReportsEachNotFoundOutcomeWithWhatWasReadBeforeIt) {
    struct Case {
        const char* name;
        std::function<void(SaveBuilder&)> arrange;
        std::string pattern;  // empty: the Uesugi signature
        ReadOutcome outcome;
        bool recordFound;
        bool troopsRead;
    };
    const std::vector<Case> cases{
        {"general missing from the file", [](SaveBuilder& b) { std::erase(b.order, kUesugi); }, "",
         ReadOutcome::CastleReached, false, false},
        {"name unknown to the roster", [](SaveBuilder&) {}, "-", ReadOutcome::CastleReached, false, false},
        {"troops block missing", [](SaveBuilder& b) { b.general(kUesugi).withTroopsBlock = false; }, "",
         ReadOutcome::TroopsMissing, true, false},
        {"abilities block missing", [](SaveBuilder& b) { b.general(kUesugi).withAbilityBlock = false; }, "",
         ReadOutcome::AbilitiesMissing, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh builder and sink per case keep one case's damage out of the next.
        SaveBuilder b;
        c.arrange(b);
        const SaveLayout layout = b.writeTo(file.path());
        ReadRequest request = rosterRequest(kUesugi, true);
        // An empty pattern in the table already means the Uesugi signature, so the dash is used to
        // ask for a request with no pattern.
        if (c.pattern == "-") {
            request.pattern.clear();
        }
        RecordingSink s;
        const ReadResult r = readGeneralRecord(request, s, observer);
        EXPECT_EQ(r.outcome, c.outcome);
        // The layout is consulted just when a record is expected; for a general taken out of the
        // save, at() could throw.
        EXPECT_EQ(r.recordPos, c.recordFound ? layout.generals.at(kUesugi).recordPos : 0);
        EXPECT_EQ(r.abilityPos, 0);
        EXPECT_EQ(r.record[FieldId::Men].has_value(), c.troopsRead);
        EXPECT_EQ(r.biography.has_value(), c.troopsRead);
        // Morale and the captain keys come from the abilities block, which none of these cases
        // reaches.
        EXPECT_FALSE(r.record[FieldId::Morale].has_value());
        EXPECT_FALSE(r.captainKeys.has_value());
    }
}

TEST_F(GeneralReader, FailsWithADescriptionWhenTheFileOrRecordCannotBeRead) {
    write();
    ReadRequest longName = rosterRequest(kUesugi, true);
    longName.generalName = std::string(400, 'x');  // makes T - 22 - R - L negative
    EXPECT_THROW(readGeneralRecord(longName, sink, observer), EngineError);
    EXPECT_EQ(sink.events.back(), "alive");  // the troops were shown, the biography not

    ReadRequest search = rosterRequest(kUesugi, true);
    // An empty pattern in search mode is an error, whereas in roster mode it finds nothing and
    // ends at the castle section.
    search.rosterMode = false;
    search.pattern = "";
    EXPECT_THROW(readGeneralRecord(search, sink, observer), EngineError);

    // With both the general and the castle marker gone, the scan has neither a match nor a place
    // to stop, so it runs off the end of the file. With the marker it would report CastleReached.
    builder.withCastleMarker = false;
    std::erase(builder.order, kUesugi);
    builder.writeTo(file.path());
    EXPECT_THROW(readGeneralRecord(rosterRequest(kUesugi, true), sink, observer), EndOfFileError);

    ReadRequest missing = rosterRequest(kUesugi, true);
    missing.path = file.path() + ".gone";
    EXPECT_THROW(readGeneralRecord(missing, sink, observer), EngineError);
}

// The sink's exception must reach the caller with its own type, and no call may follow it.
// ArmyType comes right after Muskets, so that is the last event.
TEST_F(GeneralReader, StopsWhereTheSinkThrows) {
    write();
    sink.throwAt = FieldId::ArmyType;
    EXPECT_THROW(readGeneralRecord(rosterRequest(kUesugi, true), sink, observer), std::out_of_range);
    EXPECT_EQ(sink.events.back(), "muskets");
}

// However the name is typed, the read must end up at the same troops and abilities blocks.
TEST_F(GeneralReader, SearchModeUsesTheTypedTextAsAPattern) {
    const std::string name = nameOf(kUesugi);  // "Uesugi Kenshin"
    const SaveLayout layout = write();
    const test::GeneralLayout& at = layout.generals.at(kUesugi);
    // The window is as long as the typed text, so a list needs a '*' to take up its extra length.
    const std::string patterns[] = {name, "?esugi Kenshin", "Uesugi Ke*", "[TU]esugi Kensh[!a]n*",
                                    "Uesugi Kensh[a-z]n*"};
    for (const std::string& pattern : patterns) {
        SCOPED_TRACE(pattern);
        ReadRequest request = rosterRequest(kUesugi, true);
        request.rosterMode = false;
        request.pattern = pattern;
        const ReadResult r = readGeneralRecord(request, sink, observer);
        ASSERT_EQ(r.outcome, ReadOutcome::Found);
        // In this mode the record position is counted from the end of the window, so it moves with
        // the pattern: 14 past the name's start for the full name, 10 for "Uesugi Ke*". The joined
        // byte is counted back from the name itself and does not move.
        EXPECT_EQ(r.recordPos, at.nameStart + static_cast<FilePos>(pattern.size()));
        EXPECT_EQ(r.joinedPos, at.nameStart - 17);
        EXPECT_EQ(r.troopsPos, at.troopsPos);
        EXPECT_EQ(r.abilityPos, at.abilityPos);
    }
}

// The numbers 35, 42, 63 and 91 are the characters #, *, ? and [, which have a meaning in a
// pattern. A key must be compared as plain bytes, or such a general would match somebody else's
// record.
TEST_F(GeneralReader, ReadsByKeyBytesExactlyEvenWhenTheyArePatternCharacters) {
    for (const std::uint8_t number : {35, 42, 63, 91}) {
        SCOPED_TRACE(number);
        // The biography and morale carry the general's own number, so reading another record gives
        // visibly wrong values. All four are in one save, where a loose match could land on any of
        // them.
        builder.general(number).biography = "diverted " + std::to_string(number);
        builder.general(number).morale = number;
    }
    const SaveLayout layout = write();
    for (const std::uint8_t number : {35, 42, 63, 91}) {
        SCOPED_TRACE(number);
        KeyReadRequest request;
        request.path = file.path();
        // The general's number goes in the first key byte and zero in the second.
        request.key = {number, 0};
        request.withBiography = true;
        request.otherClan = true;
        request.generalName = nameOf(number);
        const ReadResult r = readGeneralByKey(request, sink, observer);
        ASSERT_EQ(r.outcome, ReadOutcome::Found);
        EXPECT_EQ(r.recordPos, layout.generals.at(number).recordPos);
        EXPECT_EQ(r.joinedPos, r.recordPos + 2);
        EXPECT_EQ(r.record[FieldId::Morale], number);
        EXPECT_EQ(r.biography->rfind("diverted " + std::to_string(number), 0), 0u);
    }
}

// Follows a captain the way a caller would: read the owner, take a key from his captain slots, and
// look that record up by key. The biography is not asked for, so the request needs no name.
TEST_F(GeneralReader, ReadsACaptainWithoutItsBiography) {
    builder.general(kTavrin).captainKeys = {kUesugi, 0, 0, 0, 0, 0};
    const SaveLayout layout = write();
    const ReadResult owner = readGeneralRecord(rosterRequest(kTavrin, false), sink, observer);
    // Fatal if empty, because the keys are dereferenced below.
    ASSERT_TRUE(owner.captainKeys.has_value());

    KeyReadRequest captain;
    captain.path = file.path();
    // The six bytes are three slots of two, so slot 0 is bytes 0 and 1, and the empty slot tried
    // later is bytes 2 and 3.
    captain.key = {(*owner.captainKeys)[0], (*owner.captainKeys)[1]};
    const ReadResult r = readGeneralByKey(captain, sink, observer);
    EXPECT_EQ(r.outcome, ReadOutcome::Found);
    EXPECT_EQ(r.recordPos, layout.generals.at(kUesugi).recordPos);
    EXPECT_FALSE(r.biography.has_value());

    // An empty slot names no record: the scan ends at the castle section.
    captain.key = {(*owner.captainKeys)[2], (*owner.captainKeys)[3]};
    EXPECT_EQ(readGeneralByKey(captain, sink, observer).outcome, ReadOutcome::CastleReached);
}

}  // namespace
}  // namespace tv
