// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/history.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/commands.h"
#include "cli/values.h"
#include "engine/backup.h"
#include "engine/file_access.h"
#include "engine/journal.h"
#include "engine/save_lock.h"
#include "engine/undo.h"

namespace tv::cli {

namespace {

using Json = nlohmann::json;

struct HistoryRow {
    std::string time;  // 2026-12-13T08:15:02Z
    const JournalEntry* entry = nullptr;
    const BackupCopy* backup = nullptr;
    std::string_view can;  // "undo", "redo" or empty
};

// 20261213T081502Z -> 2026-12-13T08:15:02Z, as the journal writes its times.
std::string journalTime(const std::string& backupTime) {
    return backupTime.substr(0, 4) + "-" + backupTime.substr(4, 2) + "-" + backupTime.substr(6, 5) + ":" +
           backupTime.substr(11, 2) + ":" + backupTime.substr(13);
}

bool holds(const std::vector<JournalEntry>& stack, const JournalEntry& entry) {
    return std::any_of(stack.begin(), stack.end(),
                       [&](const JournalEntry& e) { return e.number == entry.number; });
}

std::string_view stateName(JournalState state) {
    switch (state) {
        case JournalState::Pending:
            return "interrupted";
        case JournalState::Complete:
            return "complete";
        case JournalState::Abandoned:
            return "abandoned";
    }
    return "complete";
}

Json writesJson(const JournalEntry& entry) {
    Json writes = Json::array();
    for (std::size_t i = 0; i < entry.writes.size(); ++i) {
        const SaveFile::WriteEntry& w = entry.writes[i];
        writes.push_back({{"pos", w.pos},
                          {"field", i < entry.labels.size() ? Json(entry.labels[i]) : Json(nullptr)},
                          {"before", hexBytes(w.before)},
                          {"after", hexBytes(w.after)}});
    }
    return writes;
}

void printRevert(std::ostream& out, std::string_view verb, const RevertResult& result, bool dryRun) {
    for (const JournalEntry& entry : result.reverted) {
        out << (dryRun ? "would be " : "") << verb << ": " << entry.description << '\n';
    }
    for (const SaveFile::WriteEntry& write : result.writes) {
        out << "write " << write.pos << ": " << hexBytes(write.before) << " -> " << hexBytes(write.after)
            << '\n';
    }
    warnUnrecorded(result.unrecorded);
}

}  // namespace

void showHistory(std::ostream& out, const HistoryOptions& options) {
    if (!std::filesystem::is_regular_file(files::nativePath(options.save))) {
        SaveFile refused(options.save);  // the engine's own refusal, naming the path and why
    }
    Journal journal;
    std::vector<JournalEntry> entries;
    {
        // Not the pending entry of a write that still runs.
        const SaveLock lock(options.save, LockPurpose::Read);
        entries = journal.entriesFor(options.save);
    }
    const UndoStacks stacks = undoStacks(entries);
    std::vector<BackupCopy> backups;
    try {
        backups =
            listBackups(defaultBackupFolder(), files::utf8Path(files::nativePath(options.save).filename()));
    } catch (const EngineError&) {
    }

    std::vector<HistoryRow> rows;
    for (const JournalEntry& entry : entries) {
        const std::string_view can = holds(stacks.undoable, entry)   ? "undo"
                                     : holds(stacks.redoable, entry) ? "redo"
                                                                     : "";
        rows.push_back({entry.utcTime, &entry, nullptr, can});
    }
    for (const BackupCopy& copy : backups) {
        rows.push_back({journalTime(copy.utcTime), nullptr, &copy, ""});
    }
    // Newest first; a backup is made right before the change it precedes, in the same second.
    std::stable_sort(rows.begin(), rows.end(), [](const HistoryRow& a, const HistoryRow& b) {
        if (a.time != b.time) {
            return a.time > b.time;
        }
        if ((a.entry != nullptr) != (b.entry != nullptr)) {
            return a.entry != nullptr;
        }
        return a.entry != nullptr && a.entry->number > b.entry->number;
    });

    if (options.json) {
        Json document{{"save", options.save}, {"history", Json::array()}};
        for (const HistoryRow& row : rows) {
            if (row.backup != nullptr) {
                document["history"].push_back(
                    {{"time", row.time}, {"kind", "backup"}, {"path", row.backup->path}});
                continue;
            }
            const JournalEntry& e = *row.entry;
            document["history"].push_back({{"time", row.time},
                                           {"kind", kindName(e.kind)},
                                           {"number", e.number},
                                           {"state", stateName(e.state)},
                                           {"canUndo", row.can == "undo"},
                                           {"canRedo", row.can == "redo"},
                                           {"description", e.description},
                                           {"writes", writesJson(e)}});
        }
        out << document.dump(2) << '\n';
        return;
    }
    if (rows.empty()) {
        out << "no change and no backup of this save is known\n";
        return;
    }
    for (const HistoryRow& row : rows) {
        if (row.backup != nullptr) {
            out << row.time << "  backup  " << row.backup->path << '\n';
            continue;
        }
        const JournalEntry& e = *row.entry;
        out << row.time << "  " << kindName(e.kind) << "  #" << e.number << "  " << stateName(e.state);
        if (!row.can.empty()) {
            out << ", can " << row.can;
        }
        out << "  " << e.description << " (" << e.writes.size()
            << (e.writes.size() == 1 ? " write" : " writes") << ")\n";
    }
}

void undoChanges(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite) {
    if (options.steps < 1) {
        throw UsageError("--steps must be 1 or more");
    }
    Journal journal;
    printRevert(out, "undone",
                tv::undoChanges(options.save, options.steps, options.dryRun, beforeFirstWrite, journal),
                options.dryRun);
}

void redoChange(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite) {
    Journal journal;
    printRevert(out, "redone", tv::redoChange(options.save, options.dryRun, beforeFirstWrite, journal),
                options.dryRun);
}

}  // namespace tv::cli
