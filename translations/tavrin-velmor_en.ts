<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Change</name>
    <message>
        <source>stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value changed</source>
        <extracomment>A change wrote the values already in the save.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage: time</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s game time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage: stage</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s stage number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle owner</source>
        <extracomment>A castle whose name the change did not record.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the fields a change wrote.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of a change: a general&apos;s fields, a castle, the stage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A general and the fields a change wrote for him.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle %1</source>
        <extracomment>The castle a change handed to another clan.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle %1: owner</source>
        <extracomment>Where a change wrote: a castle&apos;s owner byte.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position %1</source>
        <extracomment>Where a change wrote, when it names nothing else.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before the editor&apos;s first write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before an apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before an undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before a redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>why it was made is not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, kept</source>
        <extracomment>%1 is why the copy was made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <extracomment>%1 is what the change changed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (abandoned)</source>
        <extracomment>%1 is what the change changed; it failed part-way or could not be undone after a crash.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; can be undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; can be redone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A row of the history list: %1 the time, %2 its kind (change, backup, snapshot), %3 what it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 difference(s): %2 in generals, %3 in castles, %4 in the stage</source>
        <extracomment>%1 the number of values that differ; %2, %3, %4 how many of them in generals, castles and the stage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No differences: both hold the same values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <extracomment>One write of a restore: %1 whose value, %2 the field, %3 the value now, %4 the value put back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read in both saves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the editor never writes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not restored: %1, %2 (%3)</source>
        <extracomment>%1 whose value, %2 the field, %3 why it is not restored.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>nomatch!<byte value="xd"/>
please assure for opening correct file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nomatch for this one,try another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nomatch! please open correctly file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total success!<byte value="xd"/>
Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No general of that name is in this save.<byte value="xd"/>
Type his name as the save stores it. In the name, ? stands for any one character, * for any run of characters, # for one digit, and [..] for one of the characters in the brackets ([a-e] for a range, [!..] for any character not listed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further general of that name is in this save.<byte value="xd"/>
The search has passed every general whose name matches; search again to start from the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locating exception for the general.<byte value="xd"/>
Change his default army type to any but cavalry in game,<byte value="xd"/>
and then try to modify the general&apos;s data again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file has changed since this general was read (the game or another tool may have saved it). Nothing was written. Please choose the general again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every value was already as shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to redo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open a save file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup of the save file can be made: neither XDG_DATA_HOME nor HOME names the folder for it. Nothing was written. Set HOME (or XDG_DATA_HOME) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the general&apos;s name, as the save stores it, into the search box first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A search cannot start before the first byte of the save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save file is chosen. Choose a save file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character list has no closing &apos;]&apos; (a &apos;]&apos; right after &apos;[&apos; or &apos;[!&apos; is a member of the list, so &quot;[]&quot; is not an empty list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save changed on disk. Choose the general again to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joined can only become 1 (he joins the Tavrin clan).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the save.</source>
        <extracomment>Why a general&apos;s cells of the roster table cannot be edited.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window has another save open; read the table again first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save changed on disk since the table read it. Read it again first: your edits stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file has changed since the table read it (the game or another tool may have saved it). Nothing was written. Read it again: your edits stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: a scan step tests its window before reading it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: a scan step must name each operation exactly once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many copies in the same second</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is the save&apos;s own folder</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonus joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>captains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>morale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>A line of the apply message&apos;s details: a field, its old value and the value written.
----------
A line of the castles tab&apos;s review: the game time or the stage, its old value and the value to write.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before the first write the save was copied to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a general first: the time, the stage and a castle&apos;s owner are written with a general&apos;s record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored stage %1: not one of the campaign&apos;s stages</source>
        <extracomment>The stage list&apos;s tip when the save holds a stage it has no entry for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The castle %1 was not found again in the save; choose the castle again. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The live/dead byte of this general holds %1, which the editor cannot show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid list index %1 for &apos;%2&apos;, which holds %3 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control array element &apos;%1&apos; doesn&apos;t exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 is not in the picture list (1 to %2) for &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made in %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No castle name was given to look up in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The biography of &quot;%1&quot; would have a negative length (%2 bytes): the record found does not have the expected layout. Choose the general again or open the right save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No general has been read from &quot;%1&quot; yet, so there is nothing to write. Choose a general first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The abilities of this general were not found, so &quot;%1&quot; cannot be written. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1 lies outside &quot;%2&quot; (%3 bytes). Nothing was written. Please choose the general again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The castle owner position lies outside &quot;%1&quot;. Nothing was written. Please choose the castle again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The campaign stage position lies outside &quot;%1&quot;. Nothing was written. Please open the save file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change to %1 could not be recorded in the journal %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal entry %1 could not be updated: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal entry %1 could not be removed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search pattern %1 is not valid: %2 (at character %3). Correct the pattern and search again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the range %1 runs backwards; write its lower character first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 does not exist. Choose an existing save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a save file. Choose a save file inside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading and writing (no permission). Make the file writable or copy it to a folder where you may change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 cannot be examined: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a pipe, device or socket). Choose a save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 cannot be prepared for reading: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 is %2 bytes long, too long to be a save of the game. Choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1 (%2 bytes) does not name bytes of the save file %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of the save file %1 (%2 bytes) was reached while reading %3 bytes at position %4. The file may not be a save of the game, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1 bytes at position %2: the save file %3 has only %4 bytes. It may have changed since the general was read; read the general again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 is closed; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the save file %1 failed: %2. Its last changes may not have been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the save file %1 may not have reached the disk: %2. Check the disk and the file, then apply again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The campaign stage record at position %1 runs past the end of the save file &quot;%2&quot;. The stage was not written; the file may be cut short or not a save of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of the save file &quot;%1&quot; was reached before the searched bytes were found. The file may not be a save of the game, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: a scan of %1-byte windows from position %2 was requested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be undone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be redone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change to %1 can be undone: the editor&apos;s journal holds none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 change(s) to %2 can be undone. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No undone change to %1 can be redone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save stores names in the Windows-1252 code page, which has no &quot;%1&quot;. Type the name without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted; it has been undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is. A copy from before the editor&apos;s first change to it is in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no whole number. %2 Type V or =V to set the cells (=-V for a value below 0), +N or -N to change each by N.</source>
        <extracomment>%2 is a message of its own: the range the column takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited. No cell was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited: %3 No cell was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Got %3. No cell was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3 Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the general cannot be read from the save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Got &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can only become 1 (he joins the Tavrin clan), not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored army type %1 has no entry in the army type list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <extracomment>A line of the roster table&apos;s review: a general, a field, its old value and the value to write.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the save holds other bytes as well</source>
        <extracomment>Why a change that failed part-way could not be taken back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to the save file %1 at position %2 failed: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for writing: it is on a read-only file system. Copy it to a folder where you may change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept. %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is writing %1; it was not read. Try again once it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was read or written. Try again once it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock for %1 could not be made in &quot;%2&quot;: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock for %1 could not be taken: %2. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file &quot;%1&quot; changed while the change was being written (the game or another tool saved it). Nothing was written; read it again and retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The change was taken back: nothing in %2 was changed.</source>
        <extracomment>%1 is a message of its own: what failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Taking the change back failed too (%2); it will be undone the next time %3 is opened.</source>
        <extracomment>%1 and %2 are messages of their own: what failed, and why taking the change back failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change to %1 was written, but it could not be recorded for undo: %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not look like a save of the game.</source>
        <extracomment>%1 is the file&apos;s name. The file is open all the same.</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>%1 generals read.</source>
        <extracomment>The roster table&apos;s status after a read that found every general.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 generals found</source>
        <extracomment>The roster table&apos;s status after a read that found only some generals (none in a file that is no save).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table still shows %1; the main window has opened another save. Read it again to show that save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup of the save file can be made: LOCALAPPDATA names no folder for it. Nothing was written. Set LOCALAPPDATA to your local application-data folder and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <extracomment>Any other failure the system reported: its own words, then its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its index of backups could not be written: %1</source>
        <extracomment>Why no backup could be made; %1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups of %1 cannot be listed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups of %1 cannot be changed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an index of backups</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a newer version of the editor wrote it</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names a reason this version does not know</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an index this program wrote</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup %1 could not be removed: %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. The backup was removed. Make that folder writable (or free some space) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. Nothing was changed. Make that folder writable (or free some space) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading (no permission).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save file %1 is in use by another program that lets nobody else change it. Close that program (or wait until it has saved) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal cannot be read, so whether the last change to %1 was interrupted is not known. Its folder %2 cannot be listed: %3. Make that folder readable, then open %1 again.</source>
        <extracomment>%3 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and was set aside as %2: %3.</source>
        <extracomment>%3 says why the file is no entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and is ignored: %2. It could not be set aside: %3.</source>
        <extracomment>%2 says why the file is no entry; %3 is the system&apos;s reason it stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a journal entry this editor can read</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal cannot be read; nothing was written. Its folder %1 cannot be listed: %2. Make that folder readable and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no entry number is left</source>
        <extracomment>Why a change could not be recorded in the journal.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it no longer holds what was written into it</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the save has no castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not in the castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no owner mark follows its name</source>
        <extracomment>Why a castle of the list was not found in the save: the mark that places its owner is missing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The castle %1 was not found in the save: %2. Nothing was written.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The castle %1 is given an owner twice. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No typing in the table is left to undo. Ctrl+Z in the main window takes back the changes applied.</source>
        <extracomment>Ctrl+Z in the roster table with no typing left to take back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No typing in the table is left to redo. Ctrl+Shift+Z in the main window puts back the changes undone there.</source>
        <extracomment>Ctrl+Shift+Z in the roster table with no typing taken back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save %1 changed since the review (the game or another tool saved it). Nothing was written; review the restore again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to restore: the save holds every value of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 in %3: %4 Nothing would be written.</source>
        <extracomment>%1 whose value, %2 the field, %3 the file that holds it, %4 why it is refused.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1 value(s) from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game saved %1; a snapshot of it was kept. Choose the general again to read it.</source>
        <extracomment>%1 is the save&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game saved %1, but no snapshot of it could be kept: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: an owner is a clan of the list, 1 to 8 (type its number or pick it). Got &quot;%2&quot;. No cell was changed.</source>
        <extracomment>%1 is a castle, %2 what was typed; the clans are those of the main window&apos;s clan list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found in the save (%2) and cannot be edited. No cell was changed.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 castles read.</source>
        <extracomment>The castles tab&apos;s status after a read that found every castle.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 castles found</source>
        <extracomment>The castles tab&apos;s status after a read that found only some castles.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game time is a whole number from %1 to %2. Got &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The campaign stage is a number from 1 to %1. Got &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Not in the save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save now holds %1; your edit stays until you apply or read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, not in the save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3, edited, was %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3, not in the save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review and apply…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp;again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all clans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part of a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type V or =V to set the selected cells of a column, +N or -N to change each by N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a save in the main window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) edited, not yet written.</source>
        <translation>
            <numerusform>%n value edited, not yet written.</numerusform>
            <numerusform>%n values edited, not yet written.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (the save changed here since you typed it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) will be written as one change:</source>
        <translation>
            <numerusform>%n value will be written as one change:</numerusform>
            <numerusform>%n values will be written as one change:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back. The save was first copied to %1.</source>
        <translation>
            <numerusform>%n value written as one change; Ctrl+Z in the main window takes it back. The save was first copied to %1.</numerusform>
            <numerusform>%n values written as one change; Ctrl+Z in the main window takes it back. The save was first copied to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back.</source>
        <translation>
            <numerusform>%n value written as one change; Ctrl+Z in the main window takes it back.</numerusform>
            <numerusform>%n values written as one change; Ctrl+Z in the main window takes it back.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read &amp;again (the save changed on disk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save changed on disk; the table shows it as it was. Read it again: your edits stay, and those the new save changed under them are marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not in the save: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, owner: %2, edited, was %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, owner: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>castles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;time (years):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;mpaign stage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a clan or type 1 to 8 to set the owner of the selected castles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;stles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save changed on disk; the tab shows it as it was. Read it again: your edits stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>No save opened yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <extracomment>%1: the change, as the journal describes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values you changed have not been written to the save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply them now, discard them, or go back to them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join in me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time(years)  campaign stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soldiers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muskets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default army type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leadership:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birth year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FB02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outlook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>realhold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The castle   --&gt;  The clan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>common general name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captains:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>good luck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open a *.sav file for tavrin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what&apos;s about the tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select a bonus general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select bonus generals from other clans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portrait of the general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serve as one of tavrin clan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>his default army type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current time in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select a campaign number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the progress of searching the key data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what&apos;s the describe about the general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assign his man quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assign his horse quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assign his musket quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assign the ability of leadership for the general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assign the birth year for the general</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give your general a forever release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to die another day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letters match only in the case typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every general in one table (Ctrl+T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default army type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time(years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>campaign stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>biography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>common general name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soldiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muskets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leadership</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birth year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0-sword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-cavalry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-spear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-musket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save files(*.sav)|*.sav|all files(*.*)|*.*</source>
        <extracomment>The open dialog&apos;s filters: a name and its pattern, split by &quot;|&quot;; keep the patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               The Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.First,open a sav file,and then select one famous general of Tavrin&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Now you can fill in the numbers assign the quantities of man,horse,and musket that belong to the general.In fact,the remain will be added into the total quantities of Tavrin whole Army if you make those numbers more thanforty.So you can make a big army once for all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Another,you still can modify your generals&apos;default army type,leadership,birth year and decide their live or death.If you assign a birth year,for example 1521,for a general,that will make him be under your command from the game&apos;s beginning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.Besides all above,I add upon a few bonus generals who all come from other clan for recruiting.To do that just check other,and join in me.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.the last but amazing one is that you can mearly engage in any stage of the whole campaign on any thim.That counts on the campaign stage,or maybe needsthe modification of current game time,so try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:Not all slot need to be filled,leave it empty,if you dont wanna mods some slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tool is shared with all followers of the Tavrin clan:use it,and pass it on freely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <extracomment>A box&apos;s tip with the values it takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The values a box takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A box of the ability grid: its row, then its column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top, %1</source>
        <extracomment>The button that fills an ability row with the top value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>captain %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outlook %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>realhold %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin to have a modification (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no portrait</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 — roster — %2</source>
        <extracomment>The roster table&apos;s window title: the program, then the save the table shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — roster</source>
        <extracomment>The roster table&apos;s window title before it was read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uesugi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagawa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hojo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokugawa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murakami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokuga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muraka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tv::ui::qt::HistoryWindow</name>
    <message>
        <source>&amp;Restore…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes, backups and snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to compare it with the save as it is now; pick two to compare them with each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comparison:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a save in the main window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change and no backup of this save is known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to see what differs from the save now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick one backup or snapshot, or two to compare with each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2: %3, then %4</source>
        <extracomment>A line of the comparison: whose value, the field, the value now (or in the newer) and then.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — history</source>
        <extracomment>The history window&apos;s title: %1 the program, %2 the save&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — history — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — review the restore</source>
        <extracomment>The restore review&apos;s title: %1 the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what the restore writes and leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring from %1 writes these values into the save as one change; Ctrl+Z takes it back:</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1? It is kept, and once removed it cannot be brought back.</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1? Once removed it cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
