// SPDX-License-Identifier: GPL-3.0-or-later
// The one-pass roster read against each general's own read, on builder saves and on noise dense in
// near-signatures, castle markers and block marks.
#include "engine/roster_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "testing/save_builder.h"

namespace tv {
namespace {

using test::TempFile;
using Bytes = std::vector<std::uint8_t>;

// Outcome of one general's own read: `result` is set when the read returns, `failure` when it
// throws an EngineError, so exactly one of the two holds a value.
struct Alone {
    std::optional<ReadResult> result;
    std::optional<Message> failure;
};

// Key, sink and observer are made anew for each general, so nothing carries over from one read to
// the next. An exception other than EngineError is not caught and fails the test.
Alone readAlone(const std::string& path, const RosterRow& row) {
    SilentObserver observer;
    RecordSink sink;
    BonusKey key{};
    Alone alone;
    try {
        alone.result = readRosterGeneral({path, row.clan != Clan::Tavrin, std::string(row.name), 0}, key,
                                         sink, observer);
    } catch (const EngineError& e) {
        alone.failure = e.message();
    }
    return alone;
}

// Reads the whole roster in one pass, then repeats each general as a read of his own and compares
// every position, value and hash. A failure counts as a result too and must carry the same
// message.
void expectSameAsAlone(const std::string& path) {
    SilentObserver observer;
    const RosterReading reading = readWholeRoster(path, observer);
    ASSERT_EQ(reading.generals.size(), generalRoster().size());
    for (const RosterRecord& record : reading.generals) {
        SCOPED_TRACE(std::string(record.row->name));
        const Alone alone = readAlone(path, *record.row);
        // Has to come before `alone.result` is used: once both sides agree, a set failure means
        // there is no result to dereference, and the loop moves on.
        ASSERT_EQ(record.failure, alone.failure);
        if (alone.failure) {
            continue;
        }
        const ReadResult& a = *alone.result;
        const ReadResult& r = record.result;
        EXPECT_EQ(r.outcome, a.outcome);
        EXPECT_EQ(r.recordPos, a.recordPos);
        EXPECT_EQ(r.troopsPos, a.troopsPos);
        EXPECT_EQ(r.abilityPos, a.abilityPos);
        EXPECT_EQ(r.joinedPos, a.joinedPos);
        EXPECT_EQ(r.joined, a.joined);
        EXPECT_EQ(r.record.values, a.record.values);
        EXPECT_EQ(r.biography, a.biography);
        EXPECT_EQ(r.captainKeys, a.captainKeys);
        EXPECT_EQ(r.contentHash, a.contentHash);
    }
}

// Noise from the bytes signatures and landmarks are made of, with whole signatures (right and
// wrong lead bytes), "CCastle" and the block marks sprinkled in; the castle marker comes late or
// never, and some signatures straddle the pass's 64 KiB chunks.
Bytes noise(std::uint32_t seed, std::size_t size, bool withCastle) {
    // The seed fixes the generator's sequence, so the seed shown in a failure's trace is enough to
    // make the same noise again with the same build.
    std::mt19937 rng(seed);
    // 00 fills three of the 18 places and 0A two, so near-signatures come up often. With no 's',
    // 't', 'l' or 'e' here, "CCastle" cannot arise by chance, which keeps the files without a
    // castle free of markers.
    const std::uint8_t alphabet[] = {0x00, 0x00, 0x00, 0x01, 0x02, 0x0A, 0x0A, 0x1F, 0x80,
                                     0x6F, 0x6E, 'C',  'a',  0x7F, 0x23, 0x2A, 0x3F, 0x5B};
    Bytes bytes(size);
    for (auto& b : bytes) {
        b = alphabet[rng() % sizeof alphabet];
    }
    auto put = [&](std::size_t at, const Bytes& what) {
        // Bytes that would fall past the end are dropped, so callers may pass a position close to
        // the end or beyond it.
        for (std::size_t i = 0; i < what.size() && at + i < bytes.size(); ++i) {
            bytes[at + i] = what[i];
        }
    };
    const auto roster = generalRoster();
    for (int i = 0; i < 400; ++i) {
        const RosterRow& row = roster[rng() % roster.size()];
        const bool wrongLead = rng() % 4 == 0;
        // A wrong lead swaps 1F 80 for 6F 6E or the other way round, leaving a signature that
        // differs from the roster's only in its first two bytes.
        const std::uint8_t l0 = wrongLead ? (row.lead[0] == 0x1F ? 0x6F : 0x1F) : row.lead[0];
        const std::uint8_t l1 = wrongLead ? (row.lead[1] == 0x80 ? 0x6E : 0x80) : row.lead[1];
        std::size_t at = rng() % size;
        if (i < 8) {
            // Starts the signature up to seven bytes before a multiple of 65536. For i = 4 that is
            // 2 * 65536 - 4 = 131068, so four of its eight bytes lie on each side of the boundary.
            at = (std::size_t{1} << 16) * static_cast<std::size_t>(1 + i % 3) -
                 static_cast<std::size_t>(i % 8);
        }
        put(at, {l0, l1, 0x0A, 0x00, 0x00, 0x00, row.number, 0x00});
        // The troops mark begins 0 to 119 bytes after the signature ends, so its distance from the
        // record varies from one signature to the next.
        put(at + 8 + rng() % 120, {0x01, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(rng() % 3), 0x01});
        put(at + 200 + rng() % 200, {0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
    }
    if (withCastle) {
        // Written after the loop so that no signature or mark can overwrite it. It starts 3000 to
        // 22999 bytes before the end.
        put(size - 3000 - rng() % 20000, {'C', 'C', 'a', 's', 't', 'l', 'e', 'x'});
    }
    return bytes;
}

TEST(RosterReader, ReadsEveryGeneralAsHisOwnReadWouldOnBuilderSaves) {
    test::SaveBuilder builder;
    // Missing (a diverted one too), doubled, without troops or abilities, unshowable, and one behind
    // the castle section.
    for (const std::uint8_t gone : {std::uint8_t{63}, std::uint8_t{20}, std::uint8_t{84}}) {
        builder.order.erase(std::find(builder.order.begin(), builder.order.end(), gone));
    }
    // The default order already holds 125, so this gives him a second record.
    builder.order.push_back(125);
    builder.general(117).withTroopsBlock = false;
    builder.general(118).withAbilityBlock = false;
    builder.general(25).alive = 2;
    builder.general(42).men = -7;
    // The length is passed because the literal holds zero bytes: 7 for "CCastle" and 8 for the
    // signature. 54 is 84 in hex, a general taken out of the order above, so his only signature
    // stands after a castle marker.
    builder.beforeCastles = std::string("CCastle\x1F\x80\x0A\x00\x00\x00\x54\x00", 15);
    TempFile file;
    builder.writeTo(file.path());
    expectSameAsAlone(file.path());
}

TEST(RosterReader, ReadsEveryGeneralAsHisOwnReadWouldOnNoise) {
    TempFile file;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        for (const bool withCastle : {true, false}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (withCastle ? " with" : " without") + " castle");
            file.write(noise(seed, 150000 + seed * 1000, withCastle));
            expectSameAsAlone(file.path());
        }
    }
}

TEST(RosterReader, StopsAtTheFirstCastleWindowOnly) {
    // A "CCastle" in the last seven bytes is no window; a signature right before the marker counts.
    const std::string signature("\x1F\x80\x0A\x00\x00\x00\x7D\x00", 8);
    // Positions count from 1 and 0 means not found. In the first case "ab" puts the signature at 3
    // and the marker at 3 + 8 = 11. In the third the marker begins at 9 of 15 bytes, one byte
    // short of an eight-byte window, so the pass reaches the end.
    const struct {
        const char* name;
        std::string bytes;
        FilePos start;
        FilePos castle;
        bool end;
    } cases[] = {
        {"marker after", "ab" + signature + "CCastle!", 3, 11, false},
        {"marker before", "CCastle!" + signature, 0, 1, false},
        {"marker too short for a window", signature + "CCastle", 1, 0, true},
        {"too short for any window", "CCastl", 0, 0, true},
    };
    SilentObserver observer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveFile file = test::openBytes(c.bytes);
        const RosterLocation location = locateRoster(file, observer);
        // The array is indexed by general number; 7D in the signature is 125.
        EXPECT_EQ(location.signatureStart[125], c.start);
        EXPECT_EQ(location.castleStop, c.castle);
        EXPECT_EQ(location.reachedEnd, c.end);
    }
}

}  // namespace
}  // namespace tv
