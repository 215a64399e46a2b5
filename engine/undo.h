// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal.h"
#include "savefile.h"

namespace tv {

// What the journal says can be undone and redone in a save, like an editor's undo stack: an apply
// (or a redo) is undoable until undone; an undo is redoable until redone or until a new apply.
struct UndoStacks {
    std::vector<JournalEntry> undoable;  // newest last
    std::vector<JournalEntry> redoable;  // newest last: the undo entries
};
// entries as Journal::entriesFor gives them (oldest first).
UndoStacks undoStacks(const std::vector<JournalEntry>& entries);

// Of the entries (oldest first), the index of the first that the journal keeps: with everything after
// it, the newest `depth` complete entries, and all that the newest `depth` undoable changes and every
// redoable one rest on (an undo or redo rests on what it reverts, down to an apply), so that however
// many undos and redos lie between them, those changes stay undoable.
std::size_t firstKeptEntry(const std::vector<JournalEntry>& entries, std::size_t depth);

struct RevertResult {
    std::vector<JournalEntry> reverted;  // the entries undone or redone, in that order
    std::vector<SaveFile::WriteEntry> writes;
    std::uint64_t hashBefore = 0;
    std::uint64_t contentHash = 0;  // of the save afterwards (as it would be, in a dry run)
    // Set when a step stands but could not be recorded in the journal: what to tell the player.
    std::optional<Message> unrecorded;
};

// Undoes the newest `steps` changes still in effect in the save, each as its own journaled change
// (so each can be redone), or in a dry run only works out the writes. Every step is checked before
// the first byte: the save's bytes at each position a change wrote must still be what it wrote, or
// nothing is written and EngineError names the first field that differs (the game saved since).
// Also EngineError when fewer than `steps` changes can be undone. beforeFirstWrite as for an apply.
RevertResult undoChanges(const std::string& savePath, int steps, bool dryRun,
                         const std::function<void(const SaveFile&)>& beforeFirstWrite, Journal& journal);
// Puts back the change undone last, checked the same way.
RevertResult redoChange(const std::string& savePath, bool dryRun,
                        const std::function<void(const SaveFile&)>& beforeFirstWrite, Journal& journal);

}  // namespace tv
