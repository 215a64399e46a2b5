// SPDX-License-Identifier: GPL-3.0-or-later
// The English texts of the window model and the engine, marked for lupdate: the model keeps its
// English (the companion and the tests read it), and the view translates each text as it shows it.
// A text the model shows that is missing here stays English, which the translation tests catch.
#include "ui/qt/source_texts.h"

#include <QtGlobal>

#include <array>

namespace tv::ui::qt {

namespace {

// One value kind for each of %1, %2 … (clang-tidy takes the expanded pack for a C-style cast.)
template <Value... kinds>
constexpr std::array<Value, sizeof...(kinds)> kValues{kinds...};  // NOLINT(modernize-avoid-c-style-cast)

constexpr Value V = Value::Verbatim;
constexpr Value N = Value::Number;
constexpr Value T = Value::Text;
constexpr Value F = Value::Fields;
constexpr Value C = Value::Change;
constexpr Value P = Value::Place;

// clang-format off
const SourceText kTexts[] = {
    // Captions.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Other")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Clans")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Join in me")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Time(years)  campaign stage")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Dead")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Live")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "soldiers:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "horses:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "muskets:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "default army type:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "leadership:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "birth year:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "General name:")},
    // The game's own abbreviations, and the search's case switch, read the same in every language.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "FB1")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "FB2")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "FE")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "FB01")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "FB02")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Aa")},
    //: An ability row.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "bow")},
    //: An ability row: cavalry.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "cav")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "sword")},
    //: An ability row: firearms (muskets).
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "fire")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "spear")},
    //: The ability grid's column of the values the game shows.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "outlook")},
    //: The ability grid's column of the values the game reckons with.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "realhold")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Morale:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "The castle   -->  The clan")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "common general name:")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Captains:")},
    //: Fills one ability row with the top value.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "top")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "search")},
    //: Fills the troop rows (bow to spear) with 90.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "top build")},
    //: Fills FB1, FB2, FE, FB01, FB02 and morale with top values.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "top base")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Menu")},
    //: The notification icon's menu: brings the window back.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "call up")},
    //: The notification icon's menu: ends the program.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "good luck")},
    //: The button that opens the table of every general.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "roster")},
    //: The notification icon's menu: the table of every general.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "roster table")},
    // The roster table's columns (besides the field captions).
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "clan")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "name")},

    // Tool tips.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "open a *.sav file for tavrin")},
    //: The about button: widens the window to the guide and the ability grid.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "what's about the tool")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "select a bonus general")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "select bonus generals from other clans")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "portrait of the general")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "serve as one of tavrin clan")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "his default army type")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "current time in game")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "select a campaign number")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "the progress of searching the key data")},
    //: The biography button.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "what's the describe about the general")},
    //: The apply button, and the keys that press it (Ctrl with the Return or Enter key).
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "begin to have a modification (Ctrl+Return)")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "exit")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "assign his man quantity")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "assign his horse quantity")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "assign his musket quantity")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "assign the ability of leadership for the general")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "assign the birth year for the general")},
    //: The "Dead" button.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "give your general a forever release")},
    //: The "Live" button.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "to die another day")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "letters match only in the case typed")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "every general in one table (Ctrl+T)")},

    // Names for assistive tools (besides the captions above).
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "open")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "save file")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "about")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "General name")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "portrait")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "default army type")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Time(years)")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "campaign stage")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "progress")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "biography")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "apply")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Morale")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "common general name")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "exact case")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "The castle")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "The clan")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "guide")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "soldiers")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "horses")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "muskets")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "leadership")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "birth year")},

    // List entries; names of generals, castles and clans stay as the save stores them.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "0-sword")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "1-cavalry")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "2-bow")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "3-spear")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "4-musket")},
    //: A castle's owner beyond the eight clans.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "other")},
    //: The words on the portrait of a general who has none.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "no portrait")},

    //: The open dialog's filters: a name and its pattern, split by "|"; keep the patterns.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "save files(*.sav)|*.sav|all files(*.*)|*.*")},

    // The guide, one line at a time; pieces of a line run on without a blank in the English.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "               The Guide")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "1.First,open a sav file,and then select one famous general of Tavrin's.")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "2.Now you can fill in the numbers assign the quantities of man,horse,and musket that belong to the general.In fact,the remain will be added into the total quantities of Tavrin whole Army if you make those numbers more thanforty.So you can make a big army once for all.")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "3.Another,you still can modify your generals'default army type,leadership,birth year and decide their live or death.If you assign a birth year,for example 1521,for a general,that will make him be under your command from the game's beginning.")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "4.Besides all above,I add upon a few bonus generals who all come from other clan for recruiting.To do that just check other,and join in me.")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "5.the last but amazing one is that you can mearly engage in any stage of the whole campaign on any thim.That counts on the campaign stage,or maybe needsthe modification of current game time,so try.")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "Notes:Not all slot need to be filled,leave it empty,if you dont wanna mods some slot.")},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "This tool is shared with all followers of the Tavrin clan:use it,and pass it on freely.")},

    // Messages.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "nomatch!\r\nplease assure for opening correct file.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "nomatch for this one,try another")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "nomatch! please open correctly file")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "success")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "total success!\r\nCongratulations!")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No general of that name is in this save.\r\nType his name as the save stores it. In the name, ? stands for any one character, * for any run of characters, # for one digit, and [..] for one of the characters in the brackets ([a-e] for a range, [!..] for any character not listed).")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No further general of that name is in this save.\r\nThe search has passed every general whose name matches; search again to start from the first.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Locating exception for the general.\r\nChange his default army type to any but cavalry in game,\r\nand then try to modify the general's data again.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file has changed since this general was read (the game or another tool may have saved it). Nothing was written. Please choose the general again.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Every value was already as shown.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Open a save first: there is nothing to undo.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Open a save first: there is nothing to redo.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Please open a save file first.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No backup of the save file can be made: neither XDG_DATA_HOME nor HOME names the folder for it. Nothing was written. Set HOME (or XDG_DATA_HOME) and try again.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Type the general's name, as the save stores it, into the search box first.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "A search cannot start before the first byte of the save file.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No save file is chosen. Choose a save file first.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "the character list has no closing ']' (a ']' right after '[' or '[!' is a member of the list, so \"[]\" is not an empty list)")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save changed on disk. Choose the general again to read it.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Choose a general first: the time, the stage and a castle's owner are written with a general's record.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "joined can only become 1 (he joins the Tavrin clan).")},
    //: Why a general's cells of the roster table cannot be edited.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "not in the save.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The main window has another save open; read the table again first.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save changed on disk since the table read it. Read it again first: your edits stay.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file has changed since the table read it (the game or another tool may have saved it). Nothing was written. Read it again: your edits stay.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Internal error: a scan step tests its window before reading it.")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Internal error: a scan step must name each operation exactly once.")},
    //: Why no backup could be made.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "too many copies in the same second")},
    //: Why no backup could be made.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "that is the save's own folder")},
    //: Why a change that failed part-way could not be taken back.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "the save holds other bytes as well")},
    // The system's words for the failures a save or a folder meets most often.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No such file or directory")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Permission denied")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No space left on device")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Read-only file system")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Input/output error")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Disk quota exceeded")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Is a directory")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Not a directory")},

    // What players call the fields a message names (the grid's boxes by row and column).
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "game time")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "alive")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "bonus joined")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "joined")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "captains")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "morale")},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "castle owner")},

    // The journal's words for a change.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "stage")},
    //: A change wrote the values already in the save.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "no value changed")},
    //: Where a change wrote: the campaign stage record's game time.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "stage: time")},
    //: Where a change wrote: the campaign stage record's stage number.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "stage: stage")},
    //: A castle whose name the change did not record.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "castle owner")},
    //: Between the fields a change wrote.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", ", ")},
    //: Between the parts of a change: a general's fields, a castle, the stage.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "; ")},
};

const SourcePattern kPatterns[] = {
    // Tips and names for assistive tools.
    //: A box's tip with the values it takes.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "%1 (%2 to %3)"), kValues<T, N, N>},
    //: The values a box takes.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "%1 to %2"), kValues<N, N>},
    //: A box of the ability grid: its row, then its column.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "%1, %2"), kValues<T, T>},
    //: The button that fills an ability row with the top value.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "top, %1"), kValues<T>},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "captain %1"), kValues<N>},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "outlook %1"), kValues<T>},
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "realhold %1"), kValues<T>},
    //: The roster table's window title: the program, then the save the table shows.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "%1 — roster — %2"), kValues<V, V>},
    //: The roster table's window title before it was read.
    {kWindowContext, QT_TRANSLATE_NOOP("Window", "%1 — roster"), kValues<V>},

    // Messages.
    //: A line of the apply message's details: a field, its old value and the value written.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1: %2 → %3"), kValues<T, N, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Before the first write the save was copied to %1"), kValues<V>},
    //: The stage list's tip when the save holds a stage it has no entry for.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "stored stage %1: not one of the campaign's stages"), kValues<N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Undone: %1"), kValues<C>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Redone: %1"), kValues<C>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 must be a whole number from %2 to %3."), kValues<T, N, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 must be a whole number from %2 to %3. Nothing was written."), kValues<F, N, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The castle %1 was not found again in the save; choose the castle again. Nothing was written."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The live/dead byte of this general holds %1, which the editor cannot show."), kValues<N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Invalid list index %1 for '%2', which holds %3 entries"), kValues<N, V, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Control array element '%1' doesn't exist"), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Picture %1 is not in the picture list (1 to %2) for '%3'"), kValues<N, N, V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1: no such file."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No backup of the save file %1 could be made in %2: %3. Nothing was written. Make that folder writable (or free some space) and try again."), kValues<V, V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No castle name was given to look up in %1."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The biography of \"%1\" would have a negative length (%2 bytes): the record found does not have the expected layout. Choose the general again or open the right save file."), kValues<V, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No general has been read from \"%1\" yet, so there is nothing to write. Choose a general first."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The abilities of this general were not found, so \"%1\" cannot be written. Nothing was written."), kValues<F>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Position %1 lies outside \"%2\" (%3 bytes). Nothing was written. Please choose the general again."), kValues<N, V, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The castle owner position lies outside \"%1\". Nothing was written. Please choose the castle again."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The campaign stage position lies outside \"%1\". Nothing was written. Please open the save file again."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The change to %1 could not be recorded in the journal %2: %3. Nothing was written. Make that folder writable (or free some space) and try again."), kValues<V, V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The journal entry %1 could not be updated: %2."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The journal entry %1 could not be removed: %2."), kValues<V, T>},
    //: %1 is a whole message of its own, ending with a full stop.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The change was written, but %1 Remove that file before opening the save again."), kValues<T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The search pattern %1 is not valid: %2 (at character %3). Correct the pattern and search again."), kValues<V, T, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "the range %1 runs backwards; write its lower character first"), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 does not exist. Choose an existing save file."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 is a folder, not a save file. Choose a save file inside it."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 cannot be opened for reading and writing (no permission). Make the file writable or copy it to a folder where you may change it."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 cannot be opened: %2."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 cannot be examined: %2."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 is not an ordinary file (a pipe, device or socket). Choose a save file."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 cannot be prepared for reading: %2."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 is %2 bytes long, too long to be a save of the game. Choose another file."), kValues<V, N>},
    //: %1 is the file's name. The file is open all the same.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 does not look like a save of the game."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 cannot be read: %2."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Position %1 (%2 bytes) does not name bytes of the save file %3."), kValues<N, N, V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The end of the save file %1 (%2 bytes) was reached while reading %3 bytes at position %4. The file may not be a save of the game, or it is damaged."), kValues<V, N, N, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Cannot write %1 bytes at position %2: the save file %3 has only %4 bytes. It may have changed since the general was read; read the general again."), kValues<N, N, V, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 is closed; nothing was written."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Writing to the save file %1 at position %2 failed: %3."), kValues<V, N, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file %1 cannot be opened for writing: it is on a read-only file system. Copy it to a folder where you may change it."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Closing the save file %1 failed: %2. Its last changes may not have been saved."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The changes to the save file %1 may not have reached the disk: %2. Check the disk and the file, then apply again."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The campaign stage record at position %1 runs past the end of the save file \"%2\". The stage was not written; the file may be cut short or not a save of the game."), kValues<N, V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The end of the save file \"%1\" was reached before the searched bytes were found. The file may not be a save of the game, or it is damaged."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Internal error: a scan of %1-byte windows from position %2 was requested."), kValues<N, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The change \"%1\" cannot be undone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written."), kValues<C, P, V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The change \"%1\" cannot be redone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written."), kValues<C, P, V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No change to %1 can be undone: the editor's journal holds none."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Only %1 change(s) to %2 can be undone. Nothing was written."), kValues<N, V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "No undone change to %1 can be redone."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save stores names in the Windows-1252 code page, which has no \"%1\". Type the name without it."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The last change to %1 was interrupted; it has been undone."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The last change to %1 was interrupted, but the file has changed since, so it was left as it is."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The last change to %1 was interrupted, but the file has changed since, so it was left as it is. A copy from before the editor's first change to it is in %2."), kValues<V, V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The last change to %1 was written in full but not recorded as done; it was kept."), kValues<V>},
    //: %2 is a message of its own: why the journal could not be updated.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The last change to %1 was written in full but not recorded as done; it was kept. %2"), kValues<V, T>},

    // One writer at a time, and what became of a change that failed.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Another program is writing %1; nothing was written."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Another program is writing %1; it was not read. Try again once it is done."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "Another program is writing %1; nothing was read or written. Try again once it is done."), kValues<V>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The lock for %1 could not be made in \"%2\": %3. Nothing was written. Make that folder writable (or free some space) and try again."), kValues<V, V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The lock for %1 could not be taken: %2. Nothing was written."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The save file \"%1\" changed while the change was being written (the game or another tool saved it). Nothing was written; read it again and retry."), kValues<V>},
    //: %1 is a message of its own: what failed.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 The change was taken back: nothing in %2 was changed."), kValues<T, V>},
    //: %1 and %2 are messages of their own: what failed, and why taking the change back failed.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 Taking the change back failed too (%2); it will be undone the next time %3 is opened."), kValues<T, T, V>},
    //: %2 is a message of its own: why the journal could not be updated.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The change to %1 was written, but it could not be recorded for undo: %2"), kValues<V, T>},

    // The roster table's refusals and its review.
    //: %2 is a message of its own: the range the column takes.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "\"%1\" is no whole number. %2 Type V or =V to set the cells (=-V for a value below 0), +N or -N to change each by N."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1: %2 cannot be edited. No cell was changed."), kValues<V, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1: %2 cannot be edited: %3 No cell was changed."), kValues<V, T, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1: %2 Got %3. No cell was changed."), kValues<V, T, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1, %2: %3 Nothing was written."), kValues<V, F, T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "the general cannot be read from the save: %1"), kValues<T>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 Got \"%2\"."), kValues<T, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "can only become 1 (he joins the Tavrin clan), not %1."), kValues<N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "the stored army type %1 has no entry in the army type list"), kValues<N>},
    //: The roster table's status after a read that found every general.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 generals read."), kValues<N>},
    //: The roster table's status after a read that found only some generals (none in a file that is no save).
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1 of %2 generals found"), kValues<N, N>},
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "The table still shows %1; the main window has opened another save. Read it again to show that save."), kValues<V>},
    //: A line of the roster table's review: a general, a field, its old value and the value to write.
    {kMessageContext, QT_TRANSLATE_NOOP("Message", "%1: %2 %3 → %4"), kValues<V, T, N, N>},

    // The journal's words for a change: "Tavrin Sadaharu: men, armyType; castle Odawara; stage".
    //: A general and the fields a change wrote for him.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "%1: %2"), kValues<V, F>},
    //: The castle a change handed to another clan.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "castle %1"), kValues<V>},
    //: Where a change wrote: a castle's owner byte.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "castle %1: owner"), kValues<V>},
    //: Where a change wrote, when it names nothing else.
    {kChangeContext, QT_TRANSLATE_NOOP("Change", "position %1"), kValues<N>},
};
// clang-format on

}  // namespace

std::span<const SourceText> sourceTexts() {
    return kTexts;
}

std::span<const SourcePattern> sourcePatterns() {
    return kPatterns;
}

}  // namespace tv::ui::qt
