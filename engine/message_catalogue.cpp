// SPDX-License-Identifier: GPL-3.0-or-later
// The English of every message, marked for lupdate (TV_ENTRY is read as QT_TRANSLATE_NOOP): the
// companion prints it, and the window looks its translation up by it.
#include "message_catalogue.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace tv {

namespace {

#define TV_ENTRY(context, english) context, english

constexpr auto kCount = static_cast<std::size_t>(MessageId::Count);

// clang-format off
constexpr std::array<CatalogueText, kCount> kCatalogue{{
    {MessageId::Verbatim, "Message", "%1"},

    // Messages.
    {MessageId::RecordNotFound, TV_ENTRY("Message", "nomatch!\r\nplease assure for opening correct file.")},
    {MessageId::BlockMissing, TV_ENTRY("Message", "nomatch for this one,try another")},
    {MessageId::StageNotFound, TV_ENTRY("Message", "nomatch! please open correctly file")},
    {MessageId::Applied, TV_ENTRY("Message", "success")},
    {MessageId::AppliedWithStage, TV_ENTRY("Message", "total success!\r\nCongratulations!")},
    {MessageId::NameNotFound, TV_ENTRY("Message", "No general of that name is in this save.\r\nType his name as the save stores it. In the name, ? stands for any one character, * for any run of characters, # for one digit, and [..] for one of the characters in the brackets ([a-e] for a range, [!..] for any character not listed).")},
    {MessageId::NoFurtherMatch, TV_ENTRY("Message", "No further general of that name is in this save.\r\nThe search has passed every general whose name matches; search again to start from the first.")},
    {MessageId::LocatingException, TV_ENTRY("Message", "Locating exception for the general.\r\nChange his default army type to any but cavalry in game,\r\nand then try to modify the general's data again.")},
    {MessageId::ChangedSinceRead, TV_ENTRY("Message", "The save file has changed since this general was read (the game or another tool may have saved it). Nothing was written. Please choose the general again.")},
    {MessageId::NothingToChange, TV_ENTRY("Message", "Every value was already as shown.")},
    {MessageId::NothingToUndoWithoutSave, TV_ENTRY("Message", "Open a save first: there is nothing to undo.")},
    {MessageId::NothingToRedoWithoutSave, TV_ENTRY("Message", "Open a save first: there is nothing to redo.")},
    {MessageId::OpenSaveFirst, TV_ENTRY("Message", "Please open a save file first.")},
    {MessageId::NoBackupFolder, TV_ENTRY("Message", "No backup of the save file can be made: neither XDG_DATA_HOME nor HOME names the folder for it. Nothing was written. Set HOME (or XDG_DATA_HOME) and try again.")},
    {MessageId::NoBackupFolderWindows, TV_ENTRY("Message", "No backup of the save file can be made: LOCALAPPDATA names no folder for it. Nothing was written. Set LOCALAPPDATA to your local application-data folder and try again.")},
    {MessageId::SearchTextMissing, TV_ENTRY("Message", "Type the general's name, as the save stores it, into the search box first.")},
    {MessageId::SearchBeforeFirstByte, TV_ENTRY("Message", "A search cannot start before the first byte of the save file.")},
    {MessageId::NoSaveChosen, TV_ENTRY("Message", "No save file is chosen. Choose a save file first.")},
    {MessageId::PatternListUnclosed, TV_ENTRY("Message", "the character list has no closing ']' (a ']' right after '[' or '[!' is a member of the list, so \"[]\" is not an empty list)")},
    {MessageId::SaveChangedOnDisk, TV_ENTRY("Message", "The save changed on disk. Choose the general again to read it.")},
    {MessageId::ChooseGeneralFirst, TV_ENTRY("Message", "Choose a general first: the time, the stage and a castle's owner are written with a general's record.")},
    {MessageId::JoinedOnlyOne, TV_ENTRY("Message", "joined can only become 1 (he joins the Tavrin clan).")},
    //: Why a general's cells of the roster table cannot be edited.
    {MessageId::GeneralNotInSave, TV_ENTRY("Message", "not in the save.")},
    {MessageId::TableOtherSaveOpen, TV_ENTRY("Message", "The main window has another save open; read the table again first.")},
    {MessageId::TableSaveChangedOnDisk, TV_ENTRY("Message", "The save changed on disk since the table read it. Read it again first: your edits stay.")},
    {MessageId::TableChangedSinceRead, TV_ENTRY("Message", "The save file has changed since the table read it (the game or another tool may have saved it). Nothing was written. Read it again: your edits stay.")},
    {MessageId::ScanStepTestsBeforeReading, TV_ENTRY("Message", "Internal error: a scan step tests its window before reading it.")},
    {MessageId::ScanStepNamesOperationsOnce, TV_ENTRY("Message", "Internal error: a scan step must name each operation exactly once.")},
    //: Why no backup could be made.
    {MessageId::TooManyBackupsInOneSecond, TV_ENTRY("Message", "too many copies in the same second")},
    //: Why no backup could be made.
    {MessageId::BackupFolderIsSaveFolder, TV_ENTRY("Message", "that is the save's own folder")},
    //: Why a change that failed part-way could not be taken back.
    {MessageId::SaveHoldsOtherBytes, TV_ENTRY("Message", "the save holds other bytes as well")},
    // The system's words for the failures a save or a folder meets most often.
    {MessageId::SystemNoSuchFile, TV_ENTRY("Message", "No such file or directory")},
    {MessageId::SystemPermissionDenied, TV_ENTRY("Message", "Permission denied")},
    {MessageId::SystemNoSpace, TV_ENTRY("Message", "No space left on device")},
    {MessageId::SystemReadOnly, TV_ENTRY("Message", "Read-only file system")},
    {MessageId::SystemInputOutput, TV_ENTRY("Message", "Input/output error")},
    {MessageId::SystemQuotaExceeded, TV_ENTRY("Message", "Disk quota exceeded")},
    {MessageId::SystemIsADirectory, TV_ENTRY("Message", "Is a directory")},
    {MessageId::SystemNotADirectory, TV_ENTRY("Message", "Not a directory")},
    {MessageId::SystemNotPermitted, TV_ENTRY("Message", "Operation not permitted")},
    {MessageId::SystemBusy, TV_ENTRY("Message", "Device or resource busy")},
    //: Any other failure the system reported: its own words, then its number.
    {MessageId::SystemOther, TV_ENTRY("Message", "%1 (error %2)")},
    // The journal's words for a change.
    {MessageId::ChangeStage, TV_ENTRY("Change", "stage")},
    //: A change wrote the values already in the save.
    {MessageId::ChangeNoValue, TV_ENTRY("Change", "no value changed")},
    //: Where a change wrote: the campaign stage record's game time.
    {MessageId::WroteStageTime, TV_ENTRY("Change", "stage: time")},
    //: Where a change wrote: the campaign stage record's stage number.
    {MessageId::WroteStageNumber, TV_ENTRY("Change", "stage: stage")},
    //: A castle whose name the change did not record.
    {MessageId::ChangeCastleUnnamed, TV_ENTRY("Change", "castle owner")},
    //: Between the fields a change wrote.
    {MessageId::ChangeFieldSeparator, TV_ENTRY("Change", ", ")},
    //: Between the parts of a change: a general's fields, a castle, the stage.
    {MessageId::ChangePartSeparator, TV_ENTRY("Change", "; ")},
    // Tips and names for assistive tools.
    //: A box's tip with the values it takes.
    {MessageId::TipWithRange, TV_ENTRY("Window", "%1 (%2 to %3)")},
    //: The values a box takes.
    {MessageId::TipRange, TV_ENTRY("Window", "%1 to %2")},
    //: A box of the ability grid: its row, then its column.
    {MessageId::GridBoxName, TV_ENTRY("Window", "%1, %2")},
    //: The button that fills an ability row with the top value.
    {MessageId::TopButtonName, TV_ENTRY("Window", "top, %1")},
    {MessageId::CaptainName, TV_ENTRY("Window", "captain %1")},
    {MessageId::OutlookOf, TV_ENTRY("Window", "outlook %1")},
    {MessageId::RealholdOf, TV_ENTRY("Window", "realhold %1")},
    //: The roster table's window title: the program, then the save the table shows.
    {MessageId::RosterTitle, TV_ENTRY("Window", "%1 — roster — %2")},
    //: The roster table's window title before it was read.
    {MessageId::RosterTitleUnread, TV_ENTRY("Window", "%1 — roster")},
    // Messages.
    //: A line of the apply message's details: a field, its old value and the value written.
    {MessageId::DetailLine, TV_ENTRY("Message", "%1: %2 → %3")},
    {MessageId::BackupMade, TV_ENTRY("Message", "Before the first write the save was copied to %1")},
    //: The stage list's tip when the save holds a stage it has no entry for.
    {MessageId::StoredStageUnknown, TV_ENTRY("Message", "stored stage %1: not one of the campaign's stages")},
    {MessageId::Undone, TV_ENTRY("Message", "Undone: %1")},
    {MessageId::Redone, TV_ENTRY("Message", "Redone: %1")},
    {MessageId::WholeNumberRange, TV_ENTRY("Message", "%1 must be a whole number from %2 to %3.")},
    {MessageId::FieldOutOfRange, TV_ENTRY("Message", "%1 must be a whole number from %2 to %3. Nothing was written.")},
    {MessageId::CastleGone, TV_ENTRY("Message", "The castle %1 was not found again in the save; choose the castle again. Nothing was written.")},
    {MessageId::UnshowableAliveByte, TV_ENTRY("Message", "The live/dead byte of this general holds %1, which the editor cannot show.")},
    {MessageId::InvalidListIndex, TV_ENTRY("Message", "Invalid list index %1 for '%2', which holds %3 entries")},
    {MessageId::MissingControlMember, TV_ENTRY("Message", "Control array element '%1' doesn't exist")},
    {MessageId::PictureNotInList, TV_ENTRY("Message", "Picture %1 is not in the picture list (1 to %2) for '%3'")},
    {MessageId::FileMissing, TV_ENTRY("Message", "%1: no such file.")},
    {MessageId::BackupFailed, TV_ENTRY("Message", "No backup of the save file %1 could be made in %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.")},
    //: Why no backup could be made; %1 is the system's reason.
    {MessageId::IndexNotWritten, TV_ENTRY("Message", "its index of backups could not be written: %1")},
    //: %3 says why the index cannot be read.
    {MessageId::BackupsNotListed, TV_ENTRY("Message", "The backups of %1 cannot be listed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.")},
    //: %3 says why the index cannot be read.
    {MessageId::BackupsNotChanged, TV_ENTRY("Message", "The backups of %1 cannot be changed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.")},
    //: %3 says why the index cannot be read.
    {MessageId::BackupNotMade, TV_ENTRY("Message", "No backup of the save file %1 could be made: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.")},
    //: Why the index of backups cannot be read.
    {MessageId::IndexNotOpened, TV_ENTRY("Message", "it cannot be opened")},
    //: Why the index of backups cannot be read.
    {MessageId::IndexOfSomethingElse, TV_ENTRY("Message", "it is not an index of backups")},
    //: Why the index of backups cannot be read.
    {MessageId::IndexNewer, TV_ENTRY("Message", "a newer version of the editor wrote it")},
    //: Why the index of backups cannot be read.
    {MessageId::IndexUnknownReason, TV_ENTRY("Message", "it names a reason this version does not know")},
    //: Why the index of backups cannot be read.
    {MessageId::IndexNotOurs, TV_ENTRY("Message", "it is not an index this program wrote")},
    {MessageId::BackupNotRemoved, TV_ENTRY("Message", "The backup %1 could not be removed: %2. Nothing was changed.")},
    {MessageId::IndexNotWrittenBackupRemoved, TV_ENTRY("Message", "The index of backups %1 could not be written: %2. The backup was removed. Make that folder writable (or free some space) and try again.")},
    {MessageId::IndexNotWrittenNothingChanged, TV_ENTRY("Message", "The index of backups %1 could not be written: %2. Nothing was changed. Make that folder writable (or free some space) and try again.")},
    {MessageId::CastleNameMissing, TV_ENTRY("Message", "No castle name was given to look up in %1.")},
    {MessageId::NegativeBiography, TV_ENTRY("Message", "The biography of \"%1\" would have a negative length (%2 bytes): the record found does not have the expected layout. Choose the general again or open the right save file.")},
    {MessageId::NoGeneralRead, TV_ENTRY("Message", "No general has been read from \"%1\" yet, so there is nothing to write. Choose a general first.")},
    {MessageId::AbilitiesNotFound, TV_ENTRY("Message", "The abilities of this general were not found, so \"%1\" cannot be written. Nothing was written.")},
    {MessageId::WriteOutsideFile, TV_ENTRY("Message", "Position %1 lies outside \"%2\" (%3 bytes). Nothing was written. Please choose the general again.")},
    {MessageId::CastleOutsideFile, TV_ENTRY("Message", "The castle owner position lies outside \"%1\". Nothing was written. Please choose the castle again.")},
    {MessageId::StageOutsideFile, TV_ENTRY("Message", "The campaign stage position lies outside \"%1\". Nothing was written. Please open the save file again.")},
    {MessageId::JournalEntryNotMade, TV_ENTRY("Message", "The change to %1 could not be recorded in the journal %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.")},
    {MessageId::JournalEntryNotUpdated, TV_ENTRY("Message", "The journal entry %1 could not be updated: %2.")},
    {MessageId::JournalEntryNotRemoved, TV_ENTRY("Message", "The journal entry %1 could not be removed: %2.")},
    {MessageId::BadPattern, TV_ENTRY("Message", "The search pattern %1 is not valid: %2 (at character %3). Correct the pattern and search again.")},
    {MessageId::PatternRangeBackwards, TV_ENTRY("Message", "the range %1 runs backwards; write its lower character first")},
    {MessageId::SaveMissing, TV_ENTRY("Message", "The save file %1 does not exist. Choose an existing save file.")},
    {MessageId::SaveIsFolder, TV_ENTRY("Message", "%1 is a folder, not a save file. Choose a save file inside it.")},
    {MessageId::SaveNotWritable, TV_ENTRY("Message", "The save file %1 cannot be opened for reading and writing (no permission). Make the file writable or copy it to a folder where you may change it.")},
    {MessageId::SaveNotReadable, TV_ENTRY("Message", "The save file %1 cannot be opened for reading (no permission).")},
    {MessageId::SaveInUse, TV_ENTRY("Message", "The save file %1 is in use by another program that lets nobody else change it. Close that program (or wait until it has saved) and try again.")},
    {MessageId::SaveNotOpened, TV_ENTRY("Message", "The save file %1 cannot be opened: %2.")},
    {MessageId::SaveNotExamined, TV_ENTRY("Message", "The save file %1 cannot be examined: %2.")},
    {MessageId::SaveNotOrdinary, TV_ENTRY("Message", "%1 is not an ordinary file (a pipe, device or socket). Choose a save file.")},
    {MessageId::SaveNotPrepared, TV_ENTRY("Message", "The save file %1 cannot be prepared for reading: %2.")},
    {MessageId::SaveTooLong, TV_ENTRY("Message", "The save file %1 is %2 bytes long, too long to be a save of the game. Choose another file.")},
    //: %1 is the file's name. The file is open all the same.
    {MessageId::NotASave, TV_ENTRY("Message", "%1 does not look like a save of the game.")},
    {MessageId::SaveNotRead, TV_ENTRY("Message", "The save file %1 cannot be read: %2.")},
    {MessageId::PositionOutsideFile, TV_ENTRY("Message", "Position %1 (%2 bytes) does not name bytes of the save file %3.")},
    {MessageId::EndOfFileWhileReading, TV_ENTRY("Message", "The end of the save file %1 (%2 bytes) was reached while reading %3 bytes at position %4. The file may not be a save of the game, or it is damaged.")},
    {MessageId::WritePastEnd, TV_ENTRY("Message", "Cannot write %1 bytes at position %2: the save file %3 has only %4 bytes. It may have changed since the general was read; read the general again.")},
    {MessageId::SaveClosed, TV_ENTRY("Message", "The save file %1 is closed; nothing was written.")},
    {MessageId::WriteFailed, TV_ENTRY("Message", "Writing to the save file %1 at position %2 failed: %3.")},
    {MessageId::SaveOnReadOnlySystem, TV_ENTRY("Message", "The save file %1 cannot be opened for writing: it is on a read-only file system. Copy it to a folder where you may change it.")},
    {MessageId::CloseFailed, TV_ENTRY("Message", "Closing the save file %1 failed: %2. Its last changes may not have been saved.")},
    {MessageId::SyncFailed, TV_ENTRY("Message", "The changes to the save file %1 may not have reached the disk: %2. Check the disk and the file, then apply again.")},
    {MessageId::StageRecordCut, TV_ENTRY("Message", "The campaign stage record at position %1 runs past the end of the save file \"%2\". The stage was not written; the file may be cut short or not a save of the game.")},
    {MessageId::EndOfFileWhileSearching, TV_ENTRY("Message", "The end of the save file \"%1\" was reached before the searched bytes were found. The file may not be a save of the game, or it is damaged.")},
    {MessageId::ScanWindowRequested, TV_ENTRY("Message", "Internal error: a scan of %1-byte windows from position %2 was requested.")},
    {MessageId::CannotUndo, TV_ENTRY("Message", "The change \"%1\" cannot be undone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.")},
    {MessageId::CannotRedo, TV_ENTRY("Message", "The change \"%1\" cannot be redone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.")},
    {MessageId::NothingToUndo, TV_ENTRY("Message", "No change to %1 can be undone: the editor's journal holds none.")},
    {MessageId::FewerToUndo, TV_ENTRY("Message", "Only %1 change(s) to %2 can be undone. Nothing was written.")},
    {MessageId::NothingToRedo, TV_ENTRY("Message", "No undone change to %1 can be redone.")},
    {MessageId::NotInCodePage, TV_ENTRY("Message", "The save stores names in the Windows-1252 code page, which has no \"%1\". Type the name without it.")},
    {MessageId::InterruptedUndone, TV_ENTRY("Message", "The last change to %1 was interrupted; it has been undone.")},
    {MessageId::InterruptedLeft, TV_ENTRY("Message", "The last change to %1 was interrupted, but the file has changed since, so it was left as it is.")},
    {MessageId::InterruptedLeftOriginalKept, TV_ENTRY("Message", "The last change to %1 was interrupted, but the file has changed since, so it was left as it is. A copy from before the editor's first change to it is in %2.")},
    {MessageId::InterruptedKept, TV_ENTRY("Message", "The last change to %1 was written in full but not recorded as done; it was kept.")},
    //: %2 is a message of its own: why the journal could not be updated.
    {MessageId::InterruptedKeptUnrecorded, TV_ENTRY("Message", "The last change to %1 was written in full but not recorded as done; it was kept. %2")},
    //: %3 is the system's reason.
    {MessageId::RecoveryUnknown, TV_ENTRY("Message", "The journal cannot be read, so whether the last change to %1 was interrupted is not known. Its folder %2 cannot be listed: %3. Make that folder readable, then open %1 again.")},
    //: %3 says why the file is no entry.
    {MessageId::JournalFileSetAside, TV_ENTRY("Message", "The journal file %1 is damaged and was set aside as %2: %3.")},
    //: %2 says why the file is no entry; %3 is the system's reason it stays.
    {MessageId::JournalFileIgnored, TV_ENTRY("Message", "The journal file %1 is damaged and is ignored: %2. It could not be set aside: %3.")},
    //: Why a journal file is no entry.
    {MessageId::EntryTooLarge, TV_ENTRY("Message", "it is larger than 16 MiB")},
    //: Why a journal file is no entry.
    {MessageId::EntryUnreadable, TV_ENTRY("Message", "it is not a journal entry this editor can read")},
    // Between the lines of a report.
    {MessageId::LineBreak, "Message", "\r\n"},
    // One writer at a time, and what became of a change that failed.
    {MessageId::AnotherWriter, TV_ENTRY("Message", "Another program is writing %1; nothing was written.")},
    {MessageId::AnotherWriterNotRead, TV_ENTRY("Message", "Another program is writing %1; it was not read. Try again once it is done.")},
    {MessageId::AnotherWriterNothingDone, TV_ENTRY("Message", "Another program is writing %1; nothing was read or written. Try again once it is done.")},
    {MessageId::LockNotMade, TV_ENTRY("Message", "The lock for %1 could not be made in \"%2\": %3. Nothing was written. Make that folder writable (or free some space) and try again.")},
    {MessageId::LockNotTaken, TV_ENTRY("Message", "The lock for %1 could not be taken: %2. Nothing was written.")},
    {MessageId::ChangedWhileWriting, TV_ENTRY("Message", "The save file \"%1\" changed while the change was being written (the game or another tool saved it). Nothing was written; read it again and retry.")},
    //: %1 is a message of its own: what failed.
    {MessageId::TakenBack, TV_ENTRY("Message", "%1 The change was taken back: nothing in %2 was changed.")},
    //: %1 and %2 are messages of their own: what failed, and why taking the change back failed.
    {MessageId::TakingBackFailed, TV_ENTRY("Message", "%1 Taking the change back failed too (%2); it will be undone the next time %3 is opened.")},
    //: %2 is a message of its own: why the journal could not be updated.
    {MessageId::WrittenNotRecorded, TV_ENTRY("Message", "The change to %1 was written, but it could not be recorded for undo: %2")},
    // The roster table's refusals and its review.
    //: %2 is a message of its own: the range the column takes.
    {MessageId::CellNotANumber, TV_ENTRY("Message", "\"%1\" is no whole number. %2 Type V or =V to set the cells (=-V for a value below 0), +N or -N to change each by N.")},
    {MessageId::CellNotEditable, TV_ENTRY("Message", "%1: %2 cannot be edited. No cell was changed.")},
    {MessageId::CellNotEditableBecause, TV_ENTRY("Message", "%1: %2 cannot be edited: %3 No cell was changed.")},
    {MessageId::CellOutOfRange, TV_ENTRY("Message", "%1: %2 Got %3. No cell was changed.")},
    {MessageId::TableFieldRefused, TV_ENTRY("Message", "%1, %2: %3 Nothing was written.")},
    {MessageId::TableGeneralUnreadable, TV_ENTRY("Message", "the general cannot be read from the save: %1")},
    {MessageId::ValueGot, TV_ENTRY("Message", "%1 Got \"%2\".")},
    {MessageId::JoinedOnlyOneNot, TV_ENTRY("Message", "can only become 1 (he joins the Tavrin clan), not %1.")},
    {MessageId::StoredArmyTypeUnknown, TV_ENTRY("Message", "the stored army type %1 has no entry in the army type list")},
    //: The roster table's status after a read that found every general.
    {MessageId::TableAllRead, TV_ENTRY("Message", "%1 generals read.")},
    //: The roster table's status after a read that found only some generals (none in a file that is no save).
    {MessageId::TableSomeFound, TV_ENTRY("Message", "%1 of %2 generals found")},
    {MessageId::TableStillShowsOther, TV_ENTRY("Message", "The table still shows %1; the main window has opened another save. Read it again to show that save.")},
    //: Ctrl+Z in the roster table with no typing left to take back.
    {MessageId::TableNothingToUndo, TV_ENTRY("Message", "No typing in the table is left to undo. Ctrl+Z in the main window takes back the changes applied.")},
    //: Ctrl+Shift+Z in the roster table with no typing taken back.
    {MessageId::TableNothingToRedo, TV_ENTRY("Message", "No typing in the table is left to redo. Ctrl+Shift+Z in the main window puts back the changes undone there.")},
    // The table window's own words, in its context, where they were first translated.
    {MessageId::TableBusy, TV_ENTRY("Roster", "The main window is reading the save; try again in a moment.")},
    {MessageId::TableNoSaveOpen, TV_ENTRY("Roster", "Open a save in the main window first.")},
    //: A line of the roster table's review: a general, a field, its old value and the value to write.
    {MessageId::ReviewLine, TV_ENTRY("Message", "%1: %2 %3 → %4")},
    // The journal's words for a change: "Tavrin Sadaharu: men, armyType; castle Odawara; stage".
    //: A general and the fields a change wrote for him.
    {MessageId::ChangeOfGeneral, TV_ENTRY("Change", "%1: %2")},
    //: The castle a change handed to another clan.
    {MessageId::ChangeCastle, TV_ENTRY("Change", "castle %1")},
    //: Where a change wrote: a castle's owner byte.
    {MessageId::WroteCastleOwner, TV_ENTRY("Change", "castle %1: owner")},
    //: Where a change wrote, when it names nothing else.
    {MessageId::WrotePosition, TV_ENTRY("Change", "position %1")},
    // The journal's words for a change, by its writes.
    //: Between the generals of a change that wrote several at once.
    // Kept as it stands in every language: the names around it are the save's own.
    {MessageId::ChangeGeneralSeparator, "Change", " | "},
    {MessageId::JournalUnreadable, TV_ENTRY("Message", "The journal cannot be read; nothing was written. Its folder %1 cannot be listed: %2. Make that folder readable and try again.")},
    //: Why a change could not be recorded in the journal.
    {MessageId::NoEntryNumberLeft, TV_ENTRY("Message", "no entry number is left")},
    //: Why a journal entry could not be updated.
    {MessageId::EntryNotOrdinaryFile, TV_ENTRY("Message", "it is not an ordinary file")},
    //: Why a journal entry could not be updated.
    {MessageId::EntryOverwritten, TV_ENTRY("Message", "it no longer holds what was written into it")},
    //: Why a castle of the list was not found in the save.
    {MessageId::CastleSectionMissing, TV_ENTRY("Message", "the save has no castle section")},
    //: Why a castle of the list was not found in the save.
    {MessageId::CastleNameNotInSave, TV_ENTRY("Message", "its name is not in the castle section")},
    //: Why a castle of the list was not found in the save: the mark that places its owner is missing.
    {MessageId::CastleOwnerTagMissing, TV_ENTRY("Message", "no owner mark follows its name")},
    //: %2 says why, e.g. "its name is not in the castle section".
    {MessageId::CastleNotInSave, TV_ENTRY("Message", "The castle %1 was not found in the save: %2. Nothing was written.")},
    {MessageId::CastleHandedOverTwice, TV_ENTRY("Message", "The castle %1 is given an owner twice. Nothing was written.")},

    // A save's history: its changes, backups and snapshots, compared and restored.
    {MessageId::HistoryKindChange, TV_ENTRY("History", "change")},
    {MessageId::HistoryKindUndo, TV_ENTRY("History", "undo")},
    {MessageId::HistoryKindRedo, TV_ENTRY("History", "redo")},
    {MessageId::HistoryKindBackup, TV_ENTRY("History", "backup")},
    {MessageId::HistoryKindSnapshot, TV_ENTRY("History", "snapshot")},
    {MessageId::BackupMadeOriginal, TV_ENTRY("History", "before the editor's first write")},
    {MessageId::BackupMadeApply, TV_ENTRY("History", "before an apply")},
    {MessageId::BackupMadeRestore, TV_ENTRY("History", "before a restore")},
    {MessageId::BackupMadeUndo, TV_ENTRY("History", "before an undo")},
    {MessageId::BackupMadeRedo, TV_ENTRY("History", "before a redo")},
    {MessageId::BackupMadeSnapshot, TV_ENTRY("History", "a game save")},
    {MessageId::BackupMadeUnknown, TV_ENTRY("History", "why it was made is not recorded")},
    //: %1 is why the copy was made.
    {MessageId::HistoryCopyKept, TV_ENTRY("History", "%1, kept")},
    //: %1 is what the change changed.
    {MessageId::HistoryInterrupted, TV_ENTRY("History", "%1 (interrupted)")},
    //: %1 is what the change changed; it failed part-way or could not be undone after a crash.
    {MessageId::HistoryAbandoned, TV_ENTRY("History", "%1 (abandoned)")},
    {MessageId::HistoryCanUndo, TV_ENTRY("History", "%1; can be undone")},
    {MessageId::HistoryCanRedo, TV_ENTRY("History", "%1; can be redone")},
    //: A row of the history list: %1 the time, %2 its kind (change, backup, snapshot), %3 what it is.
    {MessageId::HistoryRowText, TV_ENTRY("History", "%1, %2: %3")},
    {MessageId::CompareCastle, TV_ENTRY("History", "castle %1")},
    {MessageId::CompareFound, TV_ENTRY("History", "found")},
    {MessageId::CompareReadFailure, TV_ENTRY("History", "read failure")},
    {MessageId::CompareYes, TV_ENTRY("History", "yes")},
    {MessageId::CompareNo, TV_ENTRY("History", "no")},
    //: %1 the number of values that differ; %2, %3, %4 how many of them in generals, castles and the stage.
    {MessageId::CompareSummary, TV_ENTRY("History", "%1 difference(s): %2 in generals, %3 in castles, %4 in the stage")},
    {MessageId::CompareNone, TV_ENTRY("History", "No differences: both hold the same values.")},
    //: One write of a restore: %1 whose value, %2 the field, %3 the value now, %4 the value put back.
    {MessageId::RestoreWriteLine, TV_ENTRY("History", "%1, %2: %3 → %4")},
    {MessageId::RestoreNotReadInBoth, TV_ENTRY("History", "not read in both saves")},
    {MessageId::RestoreNeverWritten, TV_ENTRY("History", "the editor never writes it")},
    //: %1 whose value, %2 the field, %3 why it is not restored.
    {MessageId::RestoreNotRestoredLine, TV_ENTRY("History", "Not restored: %1, %2 (%3)")},
    {MessageId::RestoreChangedSinceReview, TV_ENTRY("Message", "The save %1 changed since the review (the game or another tool saved it). Nothing was written; review the restore again.")},
    {MessageId::RestoreNothing, TV_ENTRY("Message", "Nothing to restore: the save holds every value of %1.")},
    //: %1 whose value, %2 the field, %3 the file that holds it, %4 why it is refused.
    {MessageId::RestoreRefused, TV_ENTRY("Message", "%1, %2 in %3: %4 Nothing would be written.")},
    {MessageId::RestoreDone, TV_ENTRY("Message", "Restored %1 value(s) from %2.")},
    //: %1 is the save's file name.
    {MessageId::SnapshotKeptNotice, TV_ENTRY("Message", "The game saved %1; a snapshot of it was kept. Choose the general again to read it.")},
    {MessageId::SnapshotNotKept, TV_ENTRY("Message", "The game saved %1, but no snapshot of it could be kept: %2")},
    // The table window's castles tab.
    //: %1 is a castle, %2 what was typed; the clans are those of the main window's clan list.
    {MessageId::CastleOwnerTyped, TV_ENTRY("Message", "%1: an owner is a clan of the list, 1 to 8 (type its number or pick it). Got \"%2\". No cell was changed.")},
    //: %2 says why, e.g. "its name is not in the castle section".
    {MessageId::CastleNotEditable, TV_ENTRY("Message", "%1 was not found in the save (%2) and cannot be edited. No cell was changed.")},
    //: The castles tab's status after a read that found every castle.
    {MessageId::CastlesAllRead, TV_ENTRY("Message", "%1 castles read.")},
    //: The castles tab's status after a read that found only some castles.
    {MessageId::CastlesSomeFound, TV_ENTRY("Message", "%1 of %2 castles found")},
    {MessageId::TabTimeRefused, TV_ENTRY("Message", "The game time is a whole number from %1 to %2. Got \"%3\".")},
    {MessageId::TabStageRefused, TV_ENTRY("Message", "The campaign stage is a number from 1 to %1. Got \"%2\".")},
    //: A line of the castles tab's review: the game time or the stage, its old value and the value to write.
    {MessageId::TabStageReviewLine, TV_ENTRY("Message", "%1: %2 → %3")},
}};
// clang-format on

#undef TV_ENTRY

constexpr bool inOrderOfIds() {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inOrderOfIds(), "the catalogue lists every MessageId once, in the order of the enum");

}  // namespace

const CatalogueText& catalogueText(MessageId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= kCount) {
        throw std::logic_error("a message identifier outside the catalogue");
    }
    return kCatalogue[index];
}

std::span<const CatalogueText> catalogue() {
    return kCatalogue;
}

}  // namespace tv
