// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/castles_tab.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/castle.h"
#include "engine/file_access.h"
#include "engine/roster.h"
#include "engine/value_text.h"
#include "session/flag_scope.h"

namespace tv::ui {

namespace {

// The review's word for what a castle's line changes.
constexpr std::string_view kOwnerWord = TV_TEXT("Message", "owner");

// Strips only spaces and tabs. A text made of nothing else returns empty at once, so the second
// search is certain to find a character. "  4 Hojo " has its first letter at 2 and its last at 7,
// which gives 7 - 2 + 1 = 6 characters.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The sizes are compared first because std::equal takes its length from a alone and would run past
// the end of a shorter b.
bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for a negative char, which a byte above 127 can be; hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The clan a typed owner stands for: its number, or its entry in the clan list in any letter case.
std::optional<std::uint8_t> typedOwner(const std::string& text) {
    // The whole text must match: with the entry "4 Hojo", both "4" and "4 hojo" give clan 4, while
    // "04" and "hojo" give nothing.
    for (int clan = 1; clan <= kClanCount; ++clan) {
        const auto owner = static_cast<std::uint8_t>(clan);
        if (text == std::to_string(clan) || sameLetters(text, tv::ownerText(owner))) {
            return owner;
        }
    }
    return std::nullopt;
}

}  // namespace

void CastlesTab::read(ScanObserver& observer) {
    // Both reads go into locals before a member changes, so a read that throws leaves the tab with
    // its old rows, edits and hash.
    CastleTable table = session_.readCastles(observer);
    const std::optional<StageValues> stage = session_.findStage(observer);
    // Must be compared before path_ is overwritten below. The edits are keyed by row only, so they
    // would otherwise carry over to the same castles of another save.
    if (session_.path() != path_) {
        discardEdits();  // typed for the save read before
    }
    path_ = session_.path();
    rows_ = std::move(table.castles);
    contentHash_ = table.contentHash;
    // The castles and the stage come from two separate reads of the file. The stage counts only
    // when both saw the same content, since contentHash_ vouches for stagePos_ too when the edits
    // are applied.
    stage_ = session_.stage() && session_.stage()->contentHash == contentHash_ ? stage : std::nullopt;
    stagePos_ = stage_ ? session_.stage()->pos : 0;
    // Read between two writes of another program: what was read is not one save.
    stale_ = session_.stage() && session_.stage()->contentHash != contentHash_;
    // An owner typed for a castle no longer found, or typed back to what the save now holds, goes.
    for (auto it = owners_.begin(); it != owners_.end();) {
        // erase returns the next iterator, so the loop goes on safely after a removal. If 1 was
        // typed over a stored 4 and the save now holds 1, the edit goes; if it still holds 4, the
        // edit stays.
        it = !found(it->first) || stored(it->first) == it->second ? owners_.erase(it) : std::next(it);
    }
    // Without a stage record there is no stored value to compare a typed one with and no place to
    // write it.
    if (!stage_) {
        time_.reset();
        stageNumber_.reset();
    }
    changed();
}

RosterTable::ReadReport CastlesTab::readOpenSave(ScanObserver& observer) {
    using Result = RosterTable::ReadReport::Result;
    if (session_.path().empty()) {
        return {.result = Result::NotNow, .message = Message(MessageId::TableNoSaveOpen)};
    }
    // Asked first because the session's operations throw a logic_error when started during another
    // one; here that becomes an answer to try later.
    if (session_.busy()) {
        return {.result = Result::NotNow, .message = Message(MessageId::TableBusy)};
    }
    try {
        read(observer);
    } catch (const EngineError& e) {
        return {.result = Result::Refused, .message = e.message()};
    } catch (const std::exception& e) {
        return {.result = Result::Refused, .message = verbatim(e.what())};
    }
    return {.result = Result::Read, .message = summary()};
}

void CastlesTab::readAfterOwnWrite(ScanObserver& observer) {
    // While applying_ is set, applyEdits is still running: it clears the written edits and then
    // reads the save itself.
    if (!isRead() || showsOldSave() || applying_) {
        return;
    }
    try {
        read(observer);
    } catch (const std::exception&) {
        // The old rows stay visible, but the mark makes applyEdits refuse until a read succeeds
        // and sets stale_ afresh.
        stale_ = true;
        changed();
    }
}

void CastlesTab::openSaveChangedOnDisk() {
    if (isRead() && !showsOldSave()) {
        stale_ = true;
        changed();
    }
}

Message CastlesTab::title(std::string_view program) const {
    return path_.empty() ? Message(MessageId::RosterTitleUnread, {program})
                         : Message(MessageId::RosterTitle, {program, files::fileName(path_)});
}

Message CastlesTab::summary() const {
    // Tested before isRead(), as a tab showing another save has rows too, and their count would
    // say nothing about the open one.
    if (showsOldSave()) {
        return {MessageId::TableStillShowsOther, {files::fileName(path_)}};
    }
    if (!isRead()) {
        return {};
    }
    // Counts the rows with an owner: 19 of 20 gives the "some found" message, 20 of 20 the other.
    const auto found = static_cast<int>(std::count_if(
        rows_.begin(), rows_.end(), [](const CastleRow& row) { return row.owner.has_value(); }));
    return found == rowCount() ? Message(MessageId::CastlesAllRead, {found})
                               : Message(MessageId::CastlesSomeFound, {found, rowCount()});
}

std::optional<std::uint8_t> CastlesTab::owner(int row) const {
    const auto typed = owners_.find(row);
    return typed != owners_.end() ? std::optional(typed->second) : stored(row);
}

std::string CastlesTab::ownerText(int row) const {
    const std::optional<std::uint8_t> shown = owner(row);
    return shown ? tv::ownerText(*shown) : std::string();
}

void CastlesTab::type(const std::vector<int>& rows, const std::string& text) {
    const std::string typed = trimmed(text);
    const std::optional<std::uint8_t> clan = typedOwner(typed);
    // The first pass only checks and the second only stores, so a refusal at the last row leaves
    // the earlier ones unedited. A castle not found is reported before an unknown clan.
    for (const int row : rows) {
        if (!found(row)) {
            throw CellRefused(Message(MessageId::CastleNotEditable, {castle(row), missingReason(row)}));
        }
        if (!clan) {
            throw CellRefused(Message(MessageId::CastleOwnerTyped, {castle(row), typed}));
        }
    }
    if (showsOldSave()) {
        throw CellRefused(Message(MessageId::TableOtherSaveOpen));
    }
    for (const int row : rows) {
        // Keeps the rule that owners_ holds real differences only. With 4 stored, typing 4 erases
        // the entry and typing 1 stores it; hasEdits() and the count of written values rely on
        // this.
        if (stored(row) == clan) {
            owners_.erase(row);
        } else {
            owners_[row] = *clan;
        }
    }
    changed();
}

std::string CastlesTab::timeText() const {
    if (time_) {
        return std::to_string(*time_);
    }
    return stage_ ? std::to_string(stage_->time) : std::string();
}

std::string CastlesTab::stageText() const {
    // A typed number wins over the stored one. Both are widened to int, so the branches share one
    // type and print as numbers.
    const std::optional<int> number = stageNumber_
                                          ? std::optional<int>(*stageNumber_)
                                          : (stage_ ? std::optional<int>(stage_->number) : std::nullopt);
    return number ? std::to_string(*number) : std::string();
}

void CastlesTab::typeTime(const std::string& text) {
    const std::string typed = trimmed(text);
    if (typed.empty()) {
        time_.reset();
    } else {
        const std::optional<int> value = parseWholeNumber(typed, kGameTimeMinimum, kGameTimeMaximum);
        // The missing stage is refused here, before stage_->time is read below. The range check
        // also keeps the value within what the 16-bit field can hold.
        if (!value || !stage_) {
            throw CellRefused(
                Message(MessageId::TabTimeRefused, {kGameTimeMinimum, kGameTimeMaximum, typed}));
        }
        time_ = static_cast<std::int16_t>(*value);
        // The stored time typed back is no edit: with 120 stored, typing 120 leaves time_ empty,
        // even if 130 was typed before.
        if (*time_ == stage_->time) {
            time_.reset();
        }
    }
    changed();
}

void CastlesTab::typeStage(const std::string& text) {
    const std::string typed = trimmed(text);
    if (typed.empty()) {
        stageNumber_.reset();
    } else {
        const std::optional<int> value = parseWholeNumber(typed, 1, kStageCount);
        // Refuses a number outside 1 to kStageCount and a save without a stage record, before
        // stage_->number is read.
        if (!value || !stage_) {
            throw CellRefused(Message(MessageId::TabStageRefused, {kStageCount, typed}));
        }
        stageNumber_ = static_cast<std::uint8_t>(*value);
        if (*stageNumber_ == stage_->number) {
            stageNumber_.reset();
        }
    }
    changed();
}

void CastlesTab::discardEdits() {
    owners_.clear();
    time_.reset();
    stageNumber_.reset();
    changed();
}

std::vector<Message> CastlesTab::changes() const {
    std::vector<Message> lines;
    lines.reserve(owners_.size() + 2);
    // The map is ordered by row, which gives the list order. Dereferencing stored(row) holds
    // because type() accepts found castles only and read() drops the edits of the others.
    for (const auto& [row, clan] : owners_) {
        lines.emplace_back(MessageId::ReviewLine, std::vector<MessageArg>{castle(row), word(kOwnerWord),
                                                                          word(tv::ownerText(*stored(row))),
                                                                          word(tv::ownerText(clan))});
    }
    if (time_ && stage_) {
        lines.emplace_back(MessageId::TabStageReviewLine,
                           std::vector<MessageArg>{word(kGameTimeCaption), int{stage_->time}, int{*time_}});
    }
    if (stageNumber_ && stage_) {
        lines.emplace_back(
            MessageId::TabStageReviewLine,
            std::vector<MessageArg>{word(kStageCaption), int{stage_->number}, int{*stageNumber_}});
    }
    return lines;
}

RosterTable::ApplyReport CastlesTab::applyEdits(BackupKeeper& backups, ScanObserver& observer) {
    using Result = RosterTable::ApplyReport::Result;
    RosterTable::ApplyReport report;
    // Busy is a result of its own, without a refusal text; the cases below fill in the refusal
    // instead.
    if (session_.busy()) {
        report.result = Result::Busy;
        return report;
    }
    if (!isRead() || showsOldSave()) {
        report.refusal = Message(MessageId::TableOtherSaveOpen);
        return report;
    }
    if (stale_) {
        report.refusal = Message(MessageId::TableSaveChangedOnDisk);
        return report;
    }
    // Path, hash and stage position all stem from the last read, so they describe one content. The
    // callback puts the backup into the report itself, where it remains even if a later write
    // throws.
    CastleHandoverBatch batch{
        .path = path_,
        .castles = {},
        .expectedHash = contentHash_,
        .dryRun = false,
        .beforeFirstWrite = [&backups,
                             &report](const SaveFile& save) { report.backup = backups.backUp(save); },
        .gameTime = time_,
        .stageNumber = stageNumber_,
        .stagePos = stagePos_};
    for (const auto& [row, clan] : owners_) {
        batch.castles.push_back({.castle = castle(row), .owner = clan});
    }
    // Counted before the edits are cleared: two owners and a time make 3.
    const std::size_t values = owners_.size() + (time_ ? 1 : 0) + (stageNumber_ ? 1 : 0);
    try {
        const FlagScope applying(applying_);  // its own write, which it needs not read back
        const CastleHandoverResult result = session_.handOverCastles(batch, observer);
        // In this and the next case the typed edits stay, so they can be applied after another
        // read.
        if (result.fileChanged) {
            stale_ = true;
            changed();
            report.refusal = Message(MessageId::TableChangedSinceRead);
            return report;
        }
        if (result.stageNotFound) {
            report.refusal = Message(MessageId::StageNotFound);
            return report;
        }
    } catch (const EngineError& e) {
        report.refusal = e.message();
        return report;
    } catch (const std::exception& e) {
        report.refusal = verbatim(e.what());
        return report;
    }
    // The tab shows what the save now holds, the edits applied.
    owners_.clear();
    time_.reset();
    stageNumber_.reset();
    // The write has succeeded by now. A failed read only marks the tab stale, and the report still
    // says Written.
    try {
        read(observer);
    } catch (const std::exception&) {
        stale_ = true;
        changed();
    }
    report.result = Result::Written;
    report.values = values;
    return report;
}

void CastlesTab::changed() {
    // Calling an empty std::function throws, and a tab without a view has none set.
    if (onChanged) {
        onChanged();
    }
}

}  // namespace tv::ui
