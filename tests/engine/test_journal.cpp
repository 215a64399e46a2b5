// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/journal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/general_writer.h"
#include "engine/undo.h"
#include "testing/bad_saves.h"
#include "testing/save_builder.h"
#include "tests/support/english_of.h"

namespace tv::test {
namespace {

// Each test starts with a built save, its bytes in original_ and the positions in layout_. Applies
// go through applyGeneralRecord, which stores its entries where journal_ finds them, so a test can
// look at the save and at the journal side by side. Tests that need a crash make one by hand: they
// store an entry or edit its text, and then call the recovery.
class JournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLayout layout;
        SaveBuilder builder = sweepBuilder();
        original_ = builder.build(&layout);
        save_.write(original_);
        layout_ = layout;
    }

    // Builds a request whose record part makes three writes, in the order men, alive, morale;
    // several tests count on that number and on men being first. With the stage it adds the castle
    // owner, the time and the campaign number. Positions come from layout_, so a test that builds
    // another save must replace layout_ before calling this.
    ApplyRequest request(int men, bool withStage) const {
        const GeneralLayout& g = layout_.generals.at(kSweepGeneral);
        ApplyRequest r = applyRequestFor(save_.path(), g);
        r.values[FieldId::Men] = men;
        r.values[FieldId::Morale] = 66;
        // The name plays no part in finding the record, as the positions are already given; it
        // ends up in the entry's description.
        r.generalName = "Tavrin Sadaharu";
        if (withStage) {
            r.castleOwner = 4;
            r.castleOwnerPos = layout_.castleOwnerPos.at(kSweepCastle);
            r.castleName = kSweepCastle;
            r.gameTime = 40;  // stagePos 0: found by the search, on the copy with the record written
            r.stageNumber = 6;
        }
        return r;
    }

    // Replays a list of writes on a copy of the bytes, in list order, to predict the file without
    // the writer's help. Passing only the first few writes gives the file as a crash between two
    // writes leaves it. The writes must lie inside the given bytes, since nothing here checks the
    // range.
    static std::vector<std::uint8_t> applied(std::vector<std::uint8_t> bytes,
                                             const std::vector<SaveFile::WriteEntry>& writes) {
        for (const SaveFile::WriteEntry& w : writes) {
            std::copy(w.after.begin(), w.after.end(), bytes.begin() + (w.pos - 1));
        }
        return bytes;
    }

    // The file name matters: the recovery messages expected below name game.sav.
    TempFile save_{"game.sav"};
    std::vector<std::uint8_t> original_;
    SaveLayout layout_;
    Journal journal_;
};

// Two lists are the same when they agree in order, position, old bytes and new bytes. Comparing
// the old bytes as well matters because undo puts those back.
bool sameWrites(const std::vector<SaveFile::WriteEntry>& a, const std::vector<SaveFile::WriteEntry>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].pos != b[i].pos || a[i].before != b[i].before || a[i].after != b[i].after) {
            return false;
        }
    }
    return true;
}

// The journal changes how the bytes reach the save, never which: a real apply writes exactly what
// its dry run lists, and leaves one complete entry that can tell them apart.
TEST_F(JournalTest, AnApplyWritesWhatItsDryRunListsAndLeavesACompleteEntry) {
    for (const bool withStage : {false, true}) {
        SCOPED_TRACE(withStage ? "record, castle and stage" : "record only");
        // The previous round wrote to the save; both rounds have to start from the same bytes for
        // the rehearsal and the hashes to be comparable.
        save_.write(original_);
        SilentObserver quiet;
        // Entries of the earlier round are still in the journal, so the checks below count from
        // here and not from zero.
        const std::size_t before = journal_.entriesFor(save_.path()).size();
        ApplyRequest dry = request(2345, withStage);
        dry.dryRun = true;
        const ApplyResult rehearsal = applyGeneralRecord(dry, quiet);
        EXPECT_EQ(save_.read(), original_);
        EXPECT_EQ(journal_.entriesFor(save_.path()).size(), before) << "a dry run wrote a journal entry";

        int backups = 0;
        ApplyRequest real = request(2345, withStage);
        // Called with the save still as it was, before any of the planned writes can be seen in
        // it. The counter makes sure that this happens once for the whole apply and not once for
        // each write.
        real.beforeFirstWrite = [&](const SaveFile& file) {
            ++backups;
            EXPECT_EQ(std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end()), original_)
                << "the backup saw the planned writes";
        };
        const ApplyResult result = applyGeneralRecord(real, quiet);
        EXPECT_EQ(backups, 1);
        EXPECT_EQ(result.outcome, rehearsal.outcome);
        // The dry run already works out the hash the file will have, though it leaves the disk
        // alone.
        EXPECT_EQ(result.contentHash, rehearsal.contentHash);
        EXPECT_TRUE(sameWrites(result.writes, rehearsal.writes));
        EXPECT_EQ(save_.read(), applied(original_, rehearsal.writes));

        const std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
        ASSERT_EQ(entries.size(), before + 1);
        const JournalEntry& entry = entries.back();
        EXPECT_EQ(entry.state, JournalState::Complete);
        EXPECT_EQ(entry.savePath, save_.path());
        EXPECT_EQ(entry.saveSize, static_cast<std::int64_t>(original_.size()));
        EXPECT_EQ(entry.hashAfter, result.contentHash);
        EXPECT_NE(entry.hashBefore, entry.hashAfter);
        EXPECT_TRUE(sameWrites(entry.writes, result.writes));
        // The alive byte is among the writes but is not told here: the description names men and
        // morale only.
        EXPECT_EQ(entry.description,
                  withStage ? "Tavrin Sadaharu: men, morale; stage" : "Tavrin Sadaharu: men, morale");
        // A complete entry gives the recovery nothing to do, so it returns no message.
        EXPECT_EQ(englishOf(recoverInterruptedApply(save_.path(), journal_)), std::nullopt);
    }
}

// Where the stage is not found (a battle first, or the end of the file), the writes before the
// search stay, as they always did: the entry holds exactly those and is complete, so no later open
// takes them back.
TEST_F(JournalTest, WritesKeptBeforeAFailedStageSearchAreInACompleteEntry) {
    for (const bool battle : {true, false}) {
        SCOPED_TRACE(battle ? "a battle before the stage" : "the end of the file");
        SaveBuilder builder = sweepBuilder();
        builder.withStageRecord = false;
        builder.withBattle = battle;
        SaveLayout layout;
        // Replaces the fixture's bytes and layout too, because request() and applied() work from
        // those.
        original_ = builder.build(&layout);
        save_.write(original_);
        layout_ = layout;
        SilentObserver quiet;
        ApplyRequest r = request(1234, true);
        // Without an owner only the three record writes come before the stage search, and that is
        // the count checked below.
        r.castleOwner.reset();
        std::uint64_t hash = 0;
        // The two failures reach the caller differently: a battle found first is an outcome in the
        // result, while the end of the file throws ApplyInterrupted. Both carry the hash of the
        // file with the kept writes, so the checks after this can be shared.
        if (battle) {
            const ApplyResult result = applyGeneralRecord(r, quiet);
            ASSERT_EQ(result.outcome, ApplyOutcome::StageNotFound);
            hash = result.contentHash;
        } else {
            try {
                applyGeneralRecord(r, quiet);
                FAIL() << "no interruption reported";
            } catch (const ApplyInterrupted& e) {
                hash = e.contentHash();
            }
        }
        const std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
        ASSERT_FALSE(entries.empty());
        const JournalEntry& entry = entries.back();
        EXPECT_EQ(entry.state, JournalState::Complete);
        // The stage values never got a position, so the entry must not mention them; undoing it
        // then takes back exactly what was written.
        EXPECT_EQ(entry.writes.size(), std::size_t{3}) << "men, alive, morale";
        EXPECT_EQ(entry.hashAfter, hash);
        EXPECT_EQ(save_.read(), applied(original_, entry.writes));
        EXPECT_EQ(SaveFile(save_.path()).contentHash(), hash);
    }
}

// Fills the journal of one save past its limit and looks at what is left. Pruning counts the
// complete entries of that save only: an abandoned entry and the entry of another save are both
// older than the rest, and both must survive.
TEST_F(JournalTest, TheNewestTwentyCompleteEntriesOfASaveAreKept) {
    SilentObserver quiet;
    TempFile other{"other.sav"};
    other.write(original_);
    ApplyRequest elsewhere = request(100, false);
    elsewhere.path = other.path();
    applyGeneralRecord(elsewhere, quiet);
    // A change recovery gave up on stays for the player to see, however old.
    JournalEntry abandoned;
    abandoned.savePath = save_.path();
    // A made-up write, one byte at position 1 going from 0 to 1, so that the entry has content; it
    // is never applied to the save.
    abandoned.writes = {{1, {0}, {1}}};
    // begin() stores the entry, and mark() then changes the state of what was stored.
    journal_.begin(abandoned);
    journal_.mark(abandoned, JournalState::Abandoned);

    // Five more than are kept, so the five oldest must go. With a limit of 20 that makes 25
    // applies with men 1001 to 1025, of which 1006 to 1025 remain.
    const int applies = kKeptJournalEntries + 5;
    for (int i = 1; i <= applies; ++i) {
        applyGeneralRecord(request(1000 + i, false), quiet);
    }
    std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().state, JournalState::Abandoned) << "an abandoned entry was pruned";
    // Takes the abandoned entry off the list, so that the count and both ends below concern
    // complete entries only.
    entries.erase(entries.begin());
    ASSERT_EQ(entries.size(), std::size_t{kKeptJournalEntries});
    // Men is the first write of each entry here, a word with its low byte first: 1006 is stored as
    // EE 03, and 0xEE | (0x03 << 8) gives 1006 back.
    auto men = [](const JournalEntry& e) {
        return e.writes.front().after[0] | (e.writes.front().after[1] << 8);
    };
    EXPECT_EQ(men(entries.front()), 1000 + applies - kKeptJournalEntries + 1);
    EXPECT_EQ(men(entries.back()), 1000 + applies);
    EXPECT_EQ(journal_.entriesFor(other.path()).size(), std::size_t{1}) << "another save's entry was pruned";
}

// Numbers run on past six digits and past nine: an entry of any length is listed, and the next follows it.
TEST_F(JournalTest, EntryNumbersOfAnyLengthAreListedAndFollowed) {
    SilentObserver quiet;
    applyGeneralRecord(request(2000, false), quiet);
    std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
    ASSERT_EQ(entries.size(), std::size_t{1});
    const std::string& file = entries[0].file;
    // The first entry's file name ends in a number padded to six digits. Renaming it to a
    // ten-digit number stands in for a journal with that many entries. `file` refers into
    // `entries`, so it must not be used once the list is read again below.
    std::filesystem::rename(
        file, file.substr(0, file.size() - std::string("000001.json").size()) + "1000000000.json");
    applyGeneralRecord(request(2100, false), quiet);
    entries = journal_.entriesFor(save_.path());
    ASSERT_EQ(entries.size(), std::size_t{2});
    EXPECT_EQ(entries[0].number, 1000000000);
    // The next number is one above the highest in the journal, whatever its length.
    EXPECT_EQ(entries[1].number, 1000000001);
    // Undoing two changes only gives the original back if the long-numbered entries are taken in
    // the right order, the newest first.
    undoChanges(save_.path(), 2, false, {}, journal_);
    EXPECT_EQ(save_.read(), original_);
}

// A pending entry as a crash leaves it: stored, then `reached` of its writes made.
struct TornCase {
    const char* name;
    // How the message must begin, or empty when recovery is to say nothing; the rest of the text
    // is not compared as a whole.
    std::optional<std::string> report;
    std::optional<JournalState> left;  // the entry afterwards; nullopt = dropped
    // Counted from the front of the list, from 0 for a file never touched to 3 for all the writes
    // of a record-only request.
    int reached;
    bool otherChange;  // another program changed a byte the apply never touched
    // True when the original bytes must be back afterwards, false when the file must stay exactly
    // as the crash left it.
    bool restored;
};

// Each case stores a pending entry, puts the matching half-written bytes in the save and runs the
// recovery. The old bytes may be put back only while the rest of the file is still what the entry
// was planned on; otherwise the file is left alone and the entry stays as abandoned.
TEST_F(JournalTest, RecoveryUndoesATornApplyOnlyWhenNothingElseChanged) {
    const std::string undone = "The last change to game.sav was interrupted; it has been undone.";
    const std::string leftAlone =
        "The last change to game.sav was interrupted, but the file has changed since, so it was left as it "
        "is.";
    const TornCase cases[] = {
        {"never reached the file", std::nullopt, std::nullopt, 0, false, true},
        {"first write only", undone, std::nullopt, 1, false, true},
        {"every write, then no sync", undone, std::nullopt, 3, false, true},
        {"another program wrote too", leftAlone, JournalState::Abandoned, 2, true, false},
    };
    for (const TornCase& c : cases) {
        SCOPED_TRACE(c.name);
        save_.write(original_);
        SilentObserver quiet;
        // A dry run supplies real writes, with their old and new bytes, while leaving the save and
        // the journal untouched.
        ApplyRequest dry = request(3000, false);
        dry.dryRun = true;
        const std::vector<SaveFile::WriteEntry> writes = applyGeneralRecord(dry, quiet).writes;
        ASSERT_EQ(writes.size(), std::size_t{3});
        JournalEntry entry;
        entry.savePath = save_.path();
        entry.saveSize = static_cast<std::int64_t>(original_.size());
        // Must be taken while the save still holds the original bytes, before the torn ones are
        // written below. hashAfter stays unset here, unlike in the entry of a finished apply.
        entry.hashBefore = SaveFile(save_.path()).contentHash();
        entry.writes = writes;
        entry.description = "torn";
        journal_.begin(entry);
        // The braces build a shorter list from the first c.reached writes, which is then replayed
        // on the original.
        std::vector<std::uint8_t> torn = applied(original_, {writes.begin(), writes.begin() + c.reached});
        if (c.otherChange) {
            // Flipping all the bits changes the byte whatever its value was.
            torn[0] ^= 0xFF;
        }
        save_.write(torn);

        const std::optional<std::string> report = englishOf(recoverInterruptedApply(save_.path(), journal_));
        ASSERT_EQ(report.has_value(), c.report.has_value()) << report.value_or("<none>");
        if (report) {
            EXPECT_TRUE(report->starts_with(*c.report)) << *report;
        }
        EXPECT_EQ(save_.read(), c.restored ? original_ : torn);
        const std::vector<JournalEntry> left = journal_.entriesFor(save_.path());
        if (c.left) {
            ASSERT_EQ(left.size(), std::size_t{1});
            EXPECT_EQ(left[0].state, *c.left);
            // This message has to tell the player where to find a backup, since the program does
            // not repair the file itself.
            EXPECT_NE(report->find(defaultBackupFolder()), std::string::npos) << "where the backup is";
            // Removes the entry so that the next case starts with an empty journal and can count
            // exactly one again.
            journal_.drop(left[0]);
        } else {
            EXPECT_TRUE(left.empty());
        }
        EXPECT_EQ(englishOf(recoverInterruptedApply(save_.path(), journal_)), std::nullopt)
            << "reported twice";
    }
}

// An entry's mark as complete is not synced, and a power cut may lose it. Every change after it was
// planned on the save it left: it stays, without a word, and so do they; undo still goes through it.
TEST_F(JournalTest, AChangeWhoseMarkAPowerCutLostStaysWithTheChangesAfterIt) {
    const std::string kept =
        "The last change to game.sav was written in full but not recorded as done; it was kept.";
    const struct {
        const char* name;
        std::size_t lost;  // the oldest entries that lost their mark
        std::optional<std::string> report;
    } cases[] = {
        {"the first mark", 1, std::nullopt},
        {"both marks", 2, kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save_.write(original_);
        SilentObserver quiet;
        applyGeneralRecord(request(2000, false), quiet);
        // Planned on the file the first apply left, so the second entry builds on the first;
        // taking back only the first would break that chain.
        applyGeneralRecord(request(3000, false), quiet);
        const std::vector<std::uint8_t> written = save_.read();
        std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
        ASSERT_EQ(entries.size(), std::size_t{2});
        // Edits the stored text of the oldest entries to look as if the mark had never reached the
        // disk. Everything else in them stays, including the hash after the writes.
        for (std::size_t i = 0; i < c.lost; ++i) {
            std::ifstream in(entries[i].file, std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            in.close();
            const std::size_t at = text.find("\"complete\"");
            ASSERT_NE(at, std::string::npos) << text;
            // The blank after the word keeps the replacement at ten characters, as long as the
            // text it replaces, and JSON ignores it there.
            text.replace(at, 10, "\"pending\" ");
            std::ofstream(entries[i].file, std::ios::binary) << text;
        }
        // Makes sure the edited entry is still readable and now counts as pending; otherwise the
        // recovery below would have nothing to repair.
        ASSERT_EQ(journal_.entriesFor(save_.path())[0].state, JournalState::Pending);

        // With only the first mark lost, the newest entry is complete and nothing is reported.
        // With both lost the newest is pending too, and one message covers the last change.
        EXPECT_EQ(englishOf(recoverInterruptedApply(save_.path(), journal_)), c.report);
        EXPECT_EQ(save_.read(), written) << "a change was taken back";
        entries = journal_.entriesFor(save_.path());
        ASSERT_EQ(entries.size(), std::size_t{2});
        // Recovery does not just leave the entries in place, it sets the missing marks again, so
        // both are complete afterwards.
        EXPECT_EQ(entries[0].state, JournalState::Complete);
        EXPECT_EQ(entries[1].state, JournalState::Complete);
        undoChanges(save_.path(), 2, false, {}, journal_);
        EXPECT_EQ(save_.read(), original_);
        // Clears what is left for this save, because the next case expects to find exactly its own
        // two entries.
        for (const JournalEntry& e : journal_.entriesFor(save_.path())) {
            journal_.drop(e);
        }
    }
}

// Entries written by the first version of the journal are still read, and can still be undone.
TEST_F(JournalTest, AnEntryOfTheFirstVersionIsStillUndone) {
    SilentObserver quiet;
    const ApplyResult applied = applyGeneralRecord(request(3000, false), quiet);
    std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
    ASSERT_EQ(entries.size(), std::size_t{1});
    std::string text;
    {
        // The inner block closes the reading stream before the same file is opened for writing.
        std::ifstream in(entries[0].file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t version = text.find("\"version\": 2");
    ASSERT_NE(version, std::string::npos) << text;
    // Only the version number changes, so this checks that the reader accepts 1 there; the rest of
    // the text keeps its present form.
    text.replace(version, 12, "\"version\": 1");
    std::ofstream(entries[0].file, std::ios::trunc) << text;

    entries = journal_.entriesFor(save_.path());
    ASSERT_EQ(entries.size(), std::size_t{1});
    // The entry must come back with all its writes, as the undo below needs each of them to
    // restore the original.
    EXPECT_EQ(entries[0].writes.size(), applied.writes.size());
    undoChanges(save_.path(), 1, false, {}, journal_);
    EXPECT_EQ(save_.read(), original_);
}

// Reads in binary so that no line ending is changed on the way. A file that cannot be opened gives
// an empty string, which a caller notices when its search in the text finds nothing.
std::string textOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each write keeps whose record it went to and which field: a name holding the very characters that
// part a description (", ", "; ", " | ", ": ") comes back whole, and so does the description told from it.
TEST_F(JournalTest, AGeneralsNameIsKeptWholeWhateverItHolds) {
    for (const std::string name : {"Tavrin Sadaharu", "Sada; haru", "Sada | haru", "Sada, haru: the elder"}) {
        SCOPED_TRACE(name);
        save_.write(original_);
        ApplyRequest r = request(2345, true);
        // Gives the castle an owner other than the 4 that request() sets; the castle is expected
        // in the description below.
        r.castleOwner = 3;
        r.generalName = name;
        r.generalNumber = kSweepGeneral;
        SilentObserver quiet;
        applyGeneralRecord(r, quiet);

        const JournalEntry entry = journal_.entriesFor(save_.path()).back();
        ASSERT_EQ(entry.subjects.size(), entry.writes.size());
        EXPECT_EQ(entry.subjects.front(),
                  (WriteSubject{WriteSubject::Record::General, name, kSweepGeneral, "men"}));
        // The stage adds two writes at the end, the time and the campaign number, so the castle
        // owner is third from last: index 3 of the six writes men, alive, morale, owner, time and
        // number.
        EXPECT_EQ(entry.subjects[entry.writes.size() - 3],
                  (WriteSubject{WriteSubject::Record::Castle, kSweepCastle, 0, "owner"}));
        EXPECT_EQ(entry.subjects.back(), (WriteSubject{WriteSubject::Record::Stage, "", 0, "stage"}));
        const std::string told = name + ": men, morale; castle Odawara; stage";
        EXPECT_EQ(english(describeChange(entry)), told);
        EXPECT_EQ(entry.description, told) << "what an earlier program shows";
        EXPECT_EQ(english(describeWrite(entry, 0)), name + ": men");
        EXPECT_EQ(entry.labels.front(), name + ": men");
        // Looks inside the message instead of at its text. A name such as "Sada, haru: the elder"
        // reads the same whether or not it was split, and only the separate arguments show that it
        // was kept as one value.
        const Message whose = describeChange(entry).args.front().nested.front();
        EXPECT_EQ(whose, Message(MessageId::ChangeOfGeneral, {name, fields({"men", "morale"})}))
            << "the name one value, the fields another";
        // Leaves no entry behind, so that the newest one in the next round belongs to the next
        // name.
        journal_.drop(entry);
    }
}

// An entry whose writes do not all say whose they are (an earlier program's, or one whose subject
// this program cannot read) is told by the words it stores, and is no damaged file.
TEST_F(JournalTest, AnEntryWithoutWholeSubjectsIsToldByItsStoredWords) {
    // Each row with a text to replace damages a single subject in the stored entry. One such write
    // is enough for the whole entry to fall back to its stored words.
    const struct {
        const char* name;
        const char* from;  // what the entry's text holds, replaced by `to`; none: an earlier program's entry
        const char* to;
    } cases[] = {
        {"an earlier program's entry", nullptr, nullptr},
        {"a write without its field", R"("fieldId": "alive")", R"("fieldKey": "alive")"},
        {"a general's number that is none", R"("number": 125)", R"("number": "many")"},
        {"a subject of no record", R"("stage": true)", R"("stage": false)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SilentObserver quiet;
        ApplyRequest dry = request(3000, true);
        dry.dryRun = true;
        dry.generalNumber = kSweepGeneral;
        const ApplyResult planned = applyGeneralRecord(dry, quiet);
        JournalEntry entry;
        entry.savePath = save_.path();
        entry.writes = planned.writes;
        // Stored words that could not have been made from the subjects, so the checks below can
        // tell which of the two was used.
        entry.labels.assign(planned.writes.size(), "as stored");
        entry.description = "Tavrin Sadaharu: men, as stored";
        if (c.from != nullptr) {
            entry.subjects = writeSubjects(dry, planned.changes, planned.writes);
        }
        // Storing the entry also fills in entry.file, which the edit below depends on.
        journal_.begin(entry);
        if (c.from != nullptr) {
            std::string text = textOf(entry.file);
            const std::size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << text;
            text.replace(at, std::string_view(c.from).size(), c.to);
            std::ofstream(entry.file, std::ios::trunc | std::ios::binary) << text;
        }

        const JournalContents contents = journal_.contentsOf(save_.path());
        // An unreadable subject must not put the entry among the damaged ones: its writes are
        // intact.
        EXPECT_TRUE(contents.damaged.empty());
        ASSERT_EQ(contents.entries.size(), std::size_t{1});
        const JournalEntry& read = contents.entries.front();
        // All subjects are dropped together, also those that could still be read, so a description
        // never mixes told and stored words.
        EXPECT_TRUE(read.subjects.empty());
        EXPECT_EQ(english(describeChange(read)), "Tavrin Sadaharu: men, as stored");
        EXPECT_EQ(english(describeWrite(read, 1)), "as stored");
        journal_.drop(read);
    }
}

// Two writes to the same byte: only undoing the newest first gives back the byte the file had.
TEST(SaveFileDryRun, ForgettingTheWritesRestoresOverlappingBytesNewestFirst) {
    // The bytes go from abcd to aXcd, then aYYd, then aYZd, and each write remembers what it
    // found. Taken back newest first, position 3 gets Y, positions 2 and 3 get X and c, and
    // position 2 gets b, which is abcd again. Oldest first would end at aXYd.
    SaveFile file = openBytes("abcd");
    file.setDryRun(true);
    file.writeByte(2, 'X');
    file.writeWord(2, 0x5959);
    file.writeByte(3, 'Z');
    file.forgetDryRunWrites();
    EXPECT_EQ(std::string(file.readText(1, 4)), "abcd");
    // The log has to be emptied as well, or the forgotten writes would still be listed as made.
    EXPECT_TRUE(file.writeLog().empty());
}

}  // namespace
}  // namespace tv::test
