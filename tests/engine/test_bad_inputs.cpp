// SPDX-License-Identifier: GPL-3.0-or-later
// Every bad input through every engine command: a clear outcome, never a crash or a hang, and the
// file byte-identical wherever nothing was to be written.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/castle.h"
#include "engine/general_reader.h"
#include "engine/general_writer.h"
#include "engine/roster.h"
#include "testing/bad_saves.h"

namespace tv::test {
namespace {

// Runs a table of damaged, odd or changing inputs through five engine command flows and compares
// each outcome text with an expected one. Each command goes through run(), which snapshots the
// file on both sides of the call and turns an EngineError into a short text, so a cell holds an
// outcome plus whether the bytes stayed the same. The sweep walks badSaves() and kExpected by the
// same index, so their order has to match. Two further tests cover awkward search texts and a
// match so near the start of the file that the joined byte falls before it.
const RosterRow& sweepRow() {
    for (const RosterRow& row : generalRoster()) {
        if (row.number == kSweepGeneral) {
            return row;
        }
    }
    // A logic_error is not caught by the EngineError handlers below, so a roster without this
    // general fails the test instead of passing as an engine outcome.
    throw std::logic_error("the sweep general is not in the roster");
}

// Builds the request for a roster read, which searches for the general's signature bytes and not
// for the plain name. The BonusKey is needed only to make the lookup call and is dropped
// afterwards.
ReadRequest rosterRead(const std::string& path) {
    const RosterRow& row = sweepRow();
    BonusKey unused{};
    const SignatureLookup lookup = lookUpGeneralSignature(false, row.name, unused);
    // The iterator pair copies every signature byte, including zeros, where building from a
    // character pointer would stop at the first zero.
    return {.path = path,
            .rosterMode = true,
            .pattern = std::string(lookup.signature.begin(), lookup.signature.end()),
            .generalName = std::string(row.name)};
}

// These texts are compared literally with kExpected, so a change here needs the same change there.
// The switch has no default, which lets a compiler warn when an enumerator is added; "?" is
// reached only by a value without a case.
std::string describe(const ReadResult& r) {
    switch (r.outcome) {
        case ReadOutcome::Found:
            return "found";
        case ReadOutcome::CastleReached:
            return "not in file (F1)";
        case ReadOutcome::TroopsMissing:
            return "troops missing (F2)";
        case ReadOutcome::AbilitiesMissing:
            return "abilities missing (F2)";
    }
    return "?";
}

// Only the engine's own verdict is put into words here. Whether bytes really changed is measured
// separately in run(), which is why "stage not found (F3)" can stand beside "written" in the
// table.
std::string describe(const ApplyResult& r) {
    switch (r.outcome) {
        case ApplyOutcome::Written:
            return "success";
        case ApplyOutcome::WrittenWithStage:
            return "total success";
        case ApplyOutcome::StageNotFound:
            return "stage not found (F3)";
        case ApplyOutcome::FileChanged:
            return "file changed, refused";
    }
    return "?";
}

// The first words of an error's description: enough to tell the failures apart in the table.
std::string errorOf(const EngineError& e) {
    const std::string what = e.what();
    // The first key that occurs wins, so the order matters. A description containing "past the end
    // of the save file" holds both "past the end" and "end of the save file", and it is reported
    // as "error: past the end" because that key is tried earlier.
    for (const char* key :
         {"No save file is chosen", "does not exist", "is a folder", "not an ordinary file", "no permission",
          "is in use", "past the end", "end of the save file", "outside"}) {
        if (what.find(key) != std::string::npos) {
            return std::string("error: ") + key;
        }
    }
    // A description without a known key is kept whole; the unclosed list case further down
    // compares against such a text.
    return "error: " + what;
}

// One table entry: what the command reported, and whether the file's snapshot was the same
// afterwards.
struct Cell {
    std::string outcome;
    bool unchanged = true;
};

// Wraps one command call. Only EngineError becomes an outcome; another exception type leaves this
// function and fails the test. The path may name a folder or nothing at all, so snapshot() has to
// give a comparable value for those too.
template <class Command>
Cell run(const std::string& path, Command command) {
    const std::string before = snapshot(path);
    Cell cell;
    try {
        cell.outcome = command();
    } catch (const EngineError& e) {
        cell.outcome = errorOf(e);
    }
    // Taken after a normal return and after an error alike, so writes made before a late failure
    // show up as "written".
    cell.unchanged = snapshot(path) == before;
    return cell;
}

// Reads the general, lets the input change under the window, then applies a troop value, the castle
// owner and the stage, as the apply button would after a read and a castle pick.
Cell readThenApply(const BadSave& input, const std::string& path, SilentObserver& quiet) {
    RecordSink sink;
    ReadResult read;
    CastlePositions castle;
    // One try block covers both calls: if the read throws, the castle lookup is skipped and read
    // keeps its default outcome, which must not be Found for the check below to work. A castle
    // that is not found leaves the default positions in place, and the apply still goes ahead with
    // them.
    try {
        read = readGeneralRecord(rosterRead(path), sink, quiet);
        lookUpCastle(path, kSweepCastle, castle, quiet);
    } catch (const EngineError&) {
    }
    if (read.outcome != ReadOutcome::Found) {
        return {"not reached (no general read)", true};
    }
    // Declared outside the if so that it lives until the function returns. Inside the block it
    // would be destroyed before the apply, and the file would no longer be unwritable when the
    // write is tried.
    std::unique_ptr<Unwritable> guard;
    if (input.betweenReadAndApply) {
        try {
            // The input may throw SweepSkip when its condition cannot be set up. The "skipped"
            // prefix is what the sweep looks for in order to leave the cell out of the comparison.
            guard = input.betweenReadAndApply(path);
        } catch (const SweepSkip& skip) {
            return {std::string("skipped: ") + skip.what(), true};
        }
    }
    ApplyRequest request;
    request.path = path;
    request.troopsPos = read.troopsPos;
    request.abilityPos = read.abilityPos;
    request.joinedPos = read.joinedPos;
    request.values[FieldId::Men] = 2500;
    request.castleOwner = 3;
    request.castleOwnerPos = castle.castleOwnerPos;
    request.castleBase = castle.castleBase;
    request.gameTime = 7;
    request.stageNumber = 2;
    // This hash dates from the read, before betweenReadAndApply ran, so a file replaced, shortened
    // or grown since then no longer matches and the apply reports "file changed, refused".
    request.expectedHash = read.contentHash;
    // The first snapshot in run() is taken here, after the change between read and apply. A
    // refused apply on a replaced file therefore counts as unchanged, since only the apply's own
    // writes are measured.
    return run(path, [&] { return describe(applyGeneralRecord(request, quiet)); });
}

// Each cell: the outcome, then whether the file kept every byte. An apply whose stage part fails
// keeps the record, owner and time writes made before it, as the apply command documents.
struct Expected {
    // Must equal the name of the bad save at the same index; the sweep asserts it.
    std::string input;
    std::vector<std::string> cells;  // roster, search, key, castle, apply
};

// Column titles in the order in which the sweep pushes its cells; the index also selects the entry
// in Expected::cells.
const std::vector<std::string> kCommands{"read (roster)", "read (search)", "read (key)", "castle lookup",
                                         "read, then apply"};
// These constants have the form the sweep builds: outcome, then "; unchanged" or "; written". They
// must stay above kExpected, because objects in one source file are initialised in order of
// definition and the table copies them.
const std::string kFound = "found; unchanged";
const std::string kEnd = "error: end of the save file; unchanged";
const std::string kNoCastle = "castle not found; unchanged";
const std::string kOwner = "owner 4; unchanged";
const std::string kNoRead = "not reached (no general read); unchanged";
const std::string kWrittenThenEnd = "error: end of the save file; written";

// For paths that cannot be opened as a save: the four direct commands report the same error, and
// the last column never gets to its apply because its read has already failed.
std::vector<std::string> same(const std::string& cell) {
    return {cell, cell, cell, cell, kNoRead};
}

// Rows follow the order of badSaves(), including the platform-dependent ones. As an example, a
// file cut in the castle marker still holds the whole general, so all three reads find it; the
// castle lookup finds nothing, and the apply writes the record before its stage search runs into
// the end of the file.
const std::vector<Expected> kExpected{
    {"empty file", {kEnd, kEnd, kEnd, kNoCastle, kNoRead}},
    {"one-byte file", {kEnd, kEnd, kEnd, kNoCastle, kNoRead}},
    {"cut in the record header", {kEnd, kEnd, kEnd, kNoCastle, kNoRead}},
    {"cut in the troops block", {kEnd, kEnd, kEnd, kNoCastle, kNoRead}},
    {"cut in the abilities block", {kEnd, kEnd, kEnd, kNoCastle, kNoRead}},
    {"cut in the castle marker", {kFound, kFound, kFound, kNoCastle, kWrittenThenEnd}},
    {"cut in the castle records", {kFound, kFound, kFound, kNoCastle, kWrittenThenEnd}},
    {"cut in the stage anchor", {kFound, kFound, kFound, kOwner, kWrittenThenEnd}},
    // The stage record is found, but its stage byte lies past the end: neither stage field is written.
    {"cut in the stage record", {kFound, kFound, kFound, kOwner, "error: past the end; written"}},
    {"no \"CCastle\"", {kFound, kFound, kFound, kNoCastle, "total success; written"}},
    {"no stage anchor", {kFound, kFound, kFound, kOwner, "stage not found (F3); written"}},
    // The stage search starts at the castle's owner byte, after this "CBattle".
    {"\"CBattle\" before the anchor", {kFound, kFound, kFound, kOwner, "total success; written"}},
    {"\"CBattle\" before the stage record",
     {kFound, kFound, kFound, kOwner, "stage not found (F3); written"}},
    {"a folder", same("error: is a folder; unchanged")},
    {"a missing path", same("error: does not exist; unchanged")},
    {"an empty path", same("error: No save file is chosen; unchanged")},
#ifdef _WIN32
    {"a device", same("error: not an ordinary file; unchanged")},
#else
    {"a named pipe", same("error: not an ordinary file; unchanged")},
#endif
    {"a path with spaces and non-ASCII letters", {kFound, kFound, kFound, kOwner, "total success; written"}},
#ifdef _WIN32
    {"a path with backslashes and a drive letter",
     {kFound, kFound, kFound, kOwner, "total success; written"}},
    {"a path with forward slashes and a drive letter",
     {kFound, kFound, kFound, kOwner, "total success; written"}},
#endif
#ifdef _WIN32
    {"unwritable at apply", {kFound, kFound, kFound, kOwner, "error: is in use; unchanged"}},
#else
    {"unwritable at apply", {kFound, kFound, kFound, kOwner, "error: no permission; unchanged"}},
#endif
    {"replaced by another save between read and apply",
     {kFound, kFound, kFound, kOwner, "file changed, refused; unchanged"}},
    {"shortened between read and apply",
     {kFound, kFound, kFound, kOwner, "file changed, refused; unchanged"}},
    {"grown between read and apply", {kFound, kFound, kFound, kOwner, "file changed, refused; unchanged"}},
};

TEST(BadInputs, EveryEngineCommandEndsInAClearOutcomeAndWritesOnlyWhenAsked) {
    SilentObserver quiet;
    const RosterRow& row = sweepRow();
    // Has to stop the test on a mismatch, because the loop indexes kExpected with positions taken
    // from badSaves().
    ASSERT_EQ(badSaves().size(), kExpected.size());
    std::string table = "| input | " + kCommands[0];
    for (std::size_t c = 1; c < kCommands.size(); ++c) {
        table += " | " + kCommands[c];
    }
    table += " |\n";
    for (std::size_t i = 0; i < badSaves().size(); ++i) {
        const BadSave& input = badSaves()[i];
        const Expected& expected = kExpected[i];
        SCOPED_TRACE(input.name);
        ASSERT_EQ(input.name, expected.input);
        std::vector<Cell> cells;
        RecordSink sink;
        // Makes the input anew for each command in that command's own folder, so a write by one
        // command cannot affect the next. The block around each command ends the folder's
        // lifetime.
        auto fresh = [&](const TempFolder& folder) { return input.make(folder.path()); };
        {
            TempFolder folder;
            const std::string path = fresh(folder);
            cells.push_back(
                run(path, [&] { return describe(readGeneralRecord(rosterRead(path), sink, quiet)); }));
        }
        {
            TempFolder folder;
            const std::string path = fresh(folder);
            // A search read passes the plain name as the pattern, where the roster read passes the
            // signature.
            const ReadRequest request{.path = path,
                                      .rosterMode = false,
                                      .pattern = std::string(row.name),
                                      .generalName = std::string(row.name)};
            cells.push_back(run(path, [&] { return describe(readGeneralRecord(request, sink, quiet)); }));
        }
        {
            TempFolder folder;
            const std::string path = fresh(folder);
            const KeyReadRequest request{.path = path, .key = {kSweepGeneral, 0}, .generalName = {}};
            cells.push_back(run(path, [&] { return describe(readGeneralByKey(request, sink, quiet)); }));
        }
        {
            TempFolder folder;
            const std::string path = fresh(folder);
            // Starts without a known castle base, so the lookup has to search for the marker
            // itself.
            CastlePositions positions;
            cells.push_back(run(path, [&] {
                const auto owner = lookUpCastle(path, kSweepCastle, positions, quiet);
                return owner ? "owner " + std::to_string(*owner) : std::string("castle not found");
            }));
        }
        {
            TempFolder folder;
            const std::string path = fresh(folder);
            // Calls run() itself, around the apply only. This is the one column in which the table
            // expects "written".
            cells.push_back(readThenApply(input, path, quiet));
        }
        table += "| " + input.name;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string cell = cells[c].outcome + (cells[c].unchanged ? "; unchanged" : "; written");
            // A skipped cell is printed and not compared, so an input that cannot be set up on
            // this machine does not fail the sweep.
            if (cell.starts_with("skipped")) {
                std::cout << input.name << ", " << kCommands[c] << ": " << cell << "\n";
                continue;
            }
            EXPECT_EQ(cell, expected.cells[c]) << kCommands[c];
            table += " | " + cell;
        }
        table += " |\n";
    }
    // Setting the variable to anything, even to an empty value, prints the table.
    if (std::getenv("TV_PRINT_SWEEP") != nullptr) {
        std::cout << table;
    }
}

// Search texts that could make a matcher backtrack or a scan crawl; each ends in an outcome.
TEST(BadInputs, HostileSearchTextsEndInAnOutcome) {
    TempFolder folder;
    const std::string path = folder.path() + "/game.sav";
    // One file serves all the cases, as they only read; each case still checks that its bytes
    // stayed the same.
    sweepBuilder().writeTo(path);
    SilentObserver quiet;
    RecordSink sink;
    struct Case {
        std::string label;
        std::string text;
        std::string outcome;
    };
    std::string manyStars;
    for (int i = 0; i < 1000; ++i) {
        manyStars += "*a";
    }
    const std::vector<Case> cases{
        // Every window matches: the record is "found" at position 1, as the search text says.
        {"3000 stars", std::string(3000, '*'), "found"},
        {"1000 x \"*a\"", manyStars, "not in file (F1)"},
        {"stars around the name", "***Tavrin*Sadaharu***", "found"},
        {"5000 letters", std::string(5000, 'x'), "error: end of the save file"},
        {"an unclosed list", "Tavrin [Sadaharu",
         "error: The search pattern \"Tavrin [Sadaharu\" is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The time is only printed, never checked against a limit; a search that hangs shows
        // itself by the test not ending.
        const auto started = std::chrono::steady_clock::now();
        const Cell cell = run(path, [&] {
            const ReadRequest request{
                .path = path, .rosterMode = false, .pattern = c.text, .generalName = {}};
            return describe(readGeneralRecord(request, sink, quiet));
        });
        // Compares only as many characters as the expected text has, so an error description may
        // go on after the part given in the table.
        EXPECT_EQ(cell.outcome.substr(0, c.outcome.size()), c.outcome);
        EXPECT_TRUE(cell.unchanged);
        if (std::getenv("TV_PRINT_SWEEP") != nullptr) {
            std::cout << c.label << ": " << cell.outcome << " in "
                      << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
                      << " s\n";
        }
    }
}

// Regression (found by fuzzing): a search text matching at position 17 puts the joined byte at
// position 0; the apply then wrote "joined" at R + 2, inside the matched name.
TEST(BadInputs, AJoinedByteBeforeTheFileIsNotWrittenElsewhere) {
    TempFolder folder;
    const std::string path = folder.path() + "/game.sav";
    SaveLayout layout;
    const std::vector<std::uint8_t> bytes = sweepBuilder().build(&layout);
    // The save from 16 bytes before the first general's name on: the name starts at position 17.
    const RosterRow& first = generalRoster().front();
    // Positions count from 1. With a name at position 100, the write below skips 83 bytes, the new
    // file begins with old position 84, and the name lands at 100 - 84 + 1 = 17.
    const FilePos nameStart = layout.generals.at(first.number).nameStart;
    {
        // The enclosing block closes the stream, which flushes the bytes before the engine opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()) + (nameStart - 17),
                  static_cast<std::streamsize>(bytes.size()) - (nameStart - 17));
    }
    SilentObserver quiet;
    RecordSink sink;
    const ReadResult read = readGeneralRecord(
        {.path = path, .rosterMode = false, .pattern = std::string(first.name), .generalName = {}}, sink,
        quiet);
    ASSERT_EQ(read.outcome, ReadOutcome::Found);
    // Without this precondition the apply below would not exercise a joined byte that lies before
    // position 1.
    ASSERT_EQ(read.joinedPos, 0);

    ApplyRequest request;
    request.path = path;
    request.troopsPos = read.troopsPos;
    request.abilityPos = read.abilityPos;
    request.joinedPos = read.joinedPos;
    // Joining is the only change requested, so the expected error must come from the joined
    // position.
    request.joinPlayer = true;
    const std::string before = snapshot(path);
    EXPECT_THROW(applyGeneralRecord(request, quiet), EngineError);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not the contents
    // of two whole files.
    EXPECT_TRUE(snapshot(path) == before) << "the file was written";
}

}  // namespace
}  // namespace tv::test
