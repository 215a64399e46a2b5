<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Change</name>
    <message>
        <source>stage</source>
        <translation>戰役階段</translation>
    </message>
    <message>
        <source>no value changed</source>
        <extracomment>A change wrote the values already in the save.</extracomment>
        <translation>沒有數值改變</translation>
    </message>
    <message>
        <source>stage: time</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s game time.</extracomment>
        <translation>戰役階段（時間）</translation>
    </message>
    <message>
        <source>stage: stage</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s stage number.</extracomment>
        <translation>戰役階段（編號）</translation>
    </message>
    <message>
        <source>castle owner</source>
        <extracomment>A castle whose name the change did not record.</extracomment>
        <translation>城池歸屬</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the fields a change wrote.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of a change: a general&apos;s fields, a castle, the stage.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A general and the fields a change wrote for him.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>castle %1</source>
        <extracomment>The castle a change handed to another clan.</extracomment>
        <translation>%1 城</translation>
    </message>
    <message>
        <source>castle %1: owner</source>
        <extracomment>Where a change wrote: a castle&apos;s owner byte.</extracomment>
        <translation>%1 城（歸屬）</translation>
    </message>
    <message>
        <source>position %1</source>
        <extracomment>Where a change wrote, when it names nothing else.</extracomment>
        <translation>位置 %1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>before the editor&apos;s first write</source>
        <translation>編輯器首次寫入前</translation>
    </message>
    <message>
        <source>before an apply</source>
        <translation>套用前</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>還原前</translation>
    </message>
    <message>
        <source>before an undo</source>
        <translation>撤銷前</translation>
    </message>
    <message>
        <source>before a redo</source>
        <translation>重做前</translation>
    </message>
    <message>
        <source>a game save</source>
        <translation>遊戲存檔</translation>
    </message>
    <message>
        <source>why it was made is not recorded</source>
        <translation>未記錄建立原因</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <extracomment>%1 is why the copy was made.</extracomment>
        <translation>%1，已保留</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <extracomment>%1 is what the change changed.</extracomment>
        <translation>%1（已中斷）</translation>
    </message>
    <message>
        <source>%1 (abandoned)</source>
        <extracomment>%1 is what the change changed; it failed part-way or could not be undone after a crash.</extracomment>
        <translation>%1（已放棄）</translation>
    </message>
    <message>
        <source>%1; can be undone</source>
        <translation>%1；可撤銷</translation>
    </message>
    <message>
        <source>%1; can be redone</source>
        <translation>%1；可重做</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A row of the history list: %1 the time, %2 its kind (change, backup, snapshot), %3 what it is.</extracomment>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>castle %1</source>
        <translation>%1 城</translation>
    </message>
    <message>
        <source>found</source>
        <translation>存在</translation>
    </message>
    <message>
        <source>read failure</source>
        <translation>讀取失敗</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 difference(s): %2 in generals, %3 in castles, %4 in the stage</source>
        <extracomment>%1 the number of values that differ; %2, %3, %4 how many of them in generals, castles and the stage.</extracomment>
        <translation>%1 處不同：武將 %2 處，城 %3 處，階段 %4 處</translation>
    </message>
    <message>
        <source>No differences: both hold the same values.</source>
        <translation>沒有不同：兩者的值相同。</translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <extracomment>One write of a restore: %1 whose value, %2 the field, %3 the value now, %4 the value put back.</extracomment>
        <translation>%1，%2：%3 → %4</translation>
    </message>
    <message>
        <source>not read in both saves</source>
        <translation>未在兩個存檔中都讀到</translation>
    </message>
    <message>
        <source>the editor never writes it</source>
        <translation>編輯器從不寫入此項</translation>
    </message>
    <message>
        <source>Not restored: %1, %2 (%3)</source>
        <extracomment>%1 whose value, %2 the field, %3 why it is not restored.</extracomment>
        <translation>未還原：%1，%2（%3）</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>nomatch!<byte value="xd"/>
please assure for opening correct file.</source>
        <translation>未找到該武將的記錄！<byte value="xd"/>
請確認開啟的是正確的存檔。</translation>
    </message>
    <message>
        <source>nomatch for this one,try another</source>
        <translation>找不到這名武將的資料。請換一名武將試試。</translation>
    </message>
    <message>
        <source>nomatch! please open correctly file</source>
        <translation>未找到戰役階段的記錄！請開啟正確的存檔。</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>total success!<byte value="xd"/>
Congratulations!</source>
        <translation>大功告成！<byte value="xd"/>
恭喜！</translation>
    </message>
    <message>
        <source>No general of that name is in this save.<byte value="xd"/>
Type his name as the save stores it. In the name, ? stands for any one character, * for any run of characters, # for one digit, and [..] for one of the characters in the brackets ([a-e] for a range, [!..] for any character not listed).</source>
        <translation>此存檔中沒有該名字的武將。<byte value="xd"/>
請按存檔中儲存的寫法輸入其名字。名字中，? 代表任意一個字元，* 代表任意一串字元，# 代表一個數字，[..] 代表方括號中的任意一個字元（[a-e] 表示一個範圍，[!..] 表示未列出的任意字元）。</translation>
    </message>
    <message>
        <source>No further general of that name is in this save.<byte value="xd"/>
The search has passed every general whose name matches; search again to start from the first.</source>
        <translation>此存檔中沒有更多該名字的武將。<byte value="xd"/>
搜尋已經過所有名字相符的武將；再次搜尋將從第一個開始。</translation>
    </message>
    <message>
        <source>Locating exception for the general.<byte value="xd"/>
Change his default army type to any but cavalry in game,<byte value="xd"/>
and then try to modify the general&apos;s data again.</source>
        <translation>定位該武將時出現異常。<byte value="xd"/>
請在遊戲中將其預設兵種改為騎兵以外的任意兵種，<byte value="xd"/>
然後再嘗試修改該武將的資料。</translation>
    </message>
    <message>
        <source>The save file has changed since this general was read (the game or another tool may have saved it). Nothing was written. Please choose the general again.</source>
        <translation>讀取此武將之後，存檔已被更改（遊戲或其他工具可能儲存過它）。未寫入任何內容。請重新選擇該武將。</translation>
    </message>
    <message>
        <source>Every value was already as shown.</source>
        <translation>所有數值原本就與顯示的相同。</translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to undo.</source>
        <translation>請先開啟一個存檔：沒有可撤銷的更改。</translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to redo.</source>
        <translation>請先開啟一個存檔：沒有可重做的更改。</translation>
    </message>
    <message>
        <source>Please open a save file first.</source>
        <translation>請先開啟一個存檔。</translation>
    </message>
    <message>
        <source>No backup of the save file can be made: neither XDG_DATA_HOME nor HOME names the folder for it. Nothing was written. Set HOME (or XDG_DATA_HOME) and try again.</source>
        <translation>無法備份存檔：XDG_DATA_HOME 和 HOME 都沒有指明存放備份的資料夾。未寫入任何內容。請設定 HOME（或 XDG_DATA_HOME）後重試。</translation>
    </message>
    <message>
        <source>Type the general&apos;s name, as the save stores it, into the search box first.</source>
        <translation>請先在搜尋框中按存檔中儲存的寫法輸入武將的名字。</translation>
    </message>
    <message>
        <source>A search cannot start before the first byte of the save file.</source>
        <translation>搜尋不能從存檔的第一個位元組之前開始。</translation>
    </message>
    <message>
        <source>No save file is chosen. Choose a save file first.</source>
        <translation>尚未選擇存檔。請先選擇一個存檔。</translation>
    </message>
    <message>
        <source>the character list has no closing &apos;]&apos; (a &apos;]&apos; right after &apos;[&apos; or &apos;[!&apos; is a member of the list, so &quot;[]&quot; is not an empty list)</source>
        <translation>字元列表缺少結尾的「]」（緊跟在「[」或「[!」之後的「]」算作列表中的字元，因此「[]」不是空列表）</translation>
    </message>
    <message>
        <source>Internal error: a scan step tests its window before reading it.</source>
        <translation>內部錯誤：掃描步驟在讀取視窗之前就對其進行了檢驗。</translation>
    </message>
    <message>
        <source>Internal error: a scan step must name each operation exactly once.</source>
        <translation>內部錯誤：掃描步驟必須恰好指明每個操作一次。</translation>
    </message>
    <message>
        <source>too many copies in the same second</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation>同一秒內的副本過多</translation>
    </message>
    <message>
        <source>that is the save&apos;s own folder</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation>那是存檔本身所在的資料夾</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>沒有那個檔案或目錄</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>裝置上沒有空間</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀檔案系統</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁碟限額</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一個目錄</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目錄</translation>
    </message>
    <message>
        <source>game time</source>
        <translation>遊戲時間</translation>
    </message>
    <message>
        <source>alive</source>
        <translation>生死</translation>
    </message>
    <message>
        <source>bonus joined</source>
        <translation>額外武將的加入</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>captains</source>
        <translation>副將數</translation>
    </message>
    <message>
        <source>morale</source>
        <translation>士氣</translation>
    </message>
    <message>
        <source>castle owner</source>
        <translation>城池歸屬</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>A line of the apply message&apos;s details: a field, its old value and the value written.
----------
A line of the castles tab&apos;s review: the game time or the stage, its old value and the value to write.</extracomment>
        <translation>%1：%2 → %3</translation>
    </message>
    <message>
        <source>Before the first write the save was copied to %1</source>
        <translation>首次寫入之前，存檔已複製到 %1</translation>
    </message>
    <message>
        <source>Choose a general first: the time, the stage and a castle&apos;s owner are written with a general&apos;s record.</source>
        <translation>請先選擇一名武將：時間、戰役階段和城主隨武將的記錄一同寫入。</translation>
    </message>
    <message>
        <source>stored stage %1: not one of the campaign&apos;s stages</source>
        <extracomment>The stage list&apos;s tip when the save holds a stage it has no entry for.</extracomment>
        <translation>存檔中的戰役階段為 %1：不是戰役的任何一個階段</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>已撤銷：%1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1必須是 %2 至 %3 的整數。</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3. Nothing was written.</source>
        <translation>%1必須是 %2 至 %3 的整數。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The castle %1 was not found again in the save; choose the castle again. Nothing was written.</source>
        <translation>在存檔中再也找不到 %1 城；請重新選擇城池。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The live/dead byte of this general holds %1, which the editor cannot show.</source>
        <translation>此武將的在世/死亡位元組為 %1，編輯器無法顯示。</translation>
    </message>
    <message>
        <source>Invalid list index %1 for &apos;%2&apos;, which holds %3 entries</source>
        <translation>列表「%2」共有 %3 項，索引 %1 無效</translation>
    </message>
    <message>
        <source>Control array element &apos;%1&apos; doesn&apos;t exist</source>
        <translation>控制項陣列元素「%1」不存在</translation>
    </message>
    <message>
        <source>Picture %1 is not in the picture list (1 to %2) for &apos;%3&apos;</source>
        <translation>圖片 %1 不在「%3」的圖片列表（1 至 %2）中</translation>
    </message>
    <message>
        <source>%1: no such file.</source>
        <translation>%1：沒有這個檔案。</translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made in %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>無法在 %2 中備份存檔 %1：%3。未寫入任何內容。請讓該資料夾可寫（或騰出一些空間）後重試。</translation>
    </message>
    <message>
        <source>No castle name was given to look up in %1.</source>
        <translation>沒有給出要在 %1 中查詢的城池名稱。</translation>
    </message>
    <message>
        <source>The biography of &quot;%1&quot; would have a negative length (%2 bytes): the record found does not have the expected layout. Choose the general again or open the right save file.</source>
        <translation>「%1」的列傳長度將為負數（%2 位元組）：找到的記錄不符合預期的格式。請重新選擇該武將，或開啟正確的存檔。</translation>
    </message>
    <message>
        <source>No general has been read from &quot;%1&quot; yet, so there is nothing to write. Choose a general first.</source>
        <translation>尚未從「%1」讀取任何武將，因此沒有可寫入的內容。請先選擇一名武將。</translation>
    </message>
    <message>
        <source>The abilities of this general were not found, so &quot;%1&quot; cannot be written. Nothing was written.</source>
        <translation>未找到此武將的能力，因此無法寫入「%1」。未寫入任何內容。</translation>
    </message>
    <message>
        <source>Position %1 lies outside &quot;%2&quot; (%3 bytes). Nothing was written. Please choose the general again.</source>
        <translation>位置 %1 超出了「%2」的範圍（%3 位元組）。未寫入任何內容。請重新選擇該武將。</translation>
    </message>
    <message>
        <source>The castle owner position lies outside &quot;%1&quot;. Nothing was written. Please choose the castle again.</source>
        <translation>城池歸屬的位置超出了「%1」的範圍。未寫入任何內容。請重新選擇城池。</translation>
    </message>
    <message>
        <source>The campaign stage position lies outside &quot;%1&quot;. Nothing was written. Please open the save file again.</source>
        <translation>戰役階段的位置超出了「%1」的範圍。未寫入任何內容。請重新開啟存檔。</translation>
    </message>
    <message>
        <source>The change to %1 could not be recorded in the journal %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>對 %1 的更改無法記入日誌 %2：%3。未寫入任何內容。請讓該資料夾可寫（或騰出一些空間）後重試。</translation>
    </message>
    <message>
        <source>The journal entry %1 could not be updated: %2.</source>
        <translation>無法更新日誌條目 %1：%2。</translation>
    </message>
    <message>
        <source>The journal entry %1 could not be removed: %2.</source>
        <translation>無法刪除日誌條目 %1：%2。</translation>
    </message>
    <message>
        <source>The search pattern %1 is not valid: %2 (at character %3). Correct the pattern and search again.</source>
        <translation>搜尋模式 %1 無效：%2（在第 %3 個字元處）。請修正模式後重新搜尋。</translation>
    </message>
    <message>
        <source>the range %1 runs backwards; write its lower character first</source>
        <translation>範圍 %1 的順序顛倒了；請先寫較小的字元</translation>
    </message>
    <message>
        <source>The save file %1 does not exist. Choose an existing save file.</source>
        <translation>存檔 %1 不存在。請選擇一個存在的存檔。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a save file. Choose a save file inside it.</source>
        <translation>%1 是資料夾，不是存檔。請選擇其中的存檔。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading and writing (no permission). Make the file writable or copy it to a folder where you may change it.</source>
        <translation>無法以讀寫方式開啟存檔 %1（沒有權限）。請讓該檔案可寫，或把它複製到你可以修改它的資料夾中。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened: %2.</source>
        <translation>無法開啟存檔 %1：%2。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be examined: %2.</source>
        <translation>無法檢查存檔 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a pipe, device or socket). Choose a save file.</source>
        <translation>%1 不是普通檔案（而是管道、裝置或通訊端）。請選擇一個存檔。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be prepared for reading: %2.</source>
        <translation>無法準備讀取存檔 %1：%2。</translation>
    </message>
    <message>
        <source>The save file %1 is %2 bytes long, too long to be a save of the game. Choose another file.</source>
        <translation>存檔 %1 長達 %2 位元組，太長了，不可能是該遊戲的存檔。請選擇其他檔案。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be read: %2.</source>
        <translation>無法讀取存檔 %1：%2。</translation>
    </message>
    <message>
        <source>Position %1 (%2 bytes) does not name bytes of the save file %3.</source>
        <translation>位置 %1（%2 位元組）並未指向存檔 %3 中的位元組。</translation>
    </message>
    <message>
        <source>The end of the save file %1 (%2 bytes) was reached while reading %3 bytes at position %4. The file may not be a save of the game, or it is damaged.</source>
        <translation>在位置 %4 讀取 %3 個位元組時到達了存檔 %1 的末尾（%2 位元組）。該檔案可能不是該遊戲的存檔，或者已經損壞。</translation>
    </message>
    <message>
        <source>Cannot write %1 bytes at position %2: the save file %3 has only %4 bytes. It may have changed since the general was read; read the general again.</source>
        <translation>無法在位置 %2 寫入 %1 個位元組：存檔 %3 只有 %4 位元組。讀取武將之後它可能已被更改；請重新讀取該武將。</translation>
    </message>
    <message>
        <source>The save file %1 is closed; nothing was written.</source>
        <translation>存檔 %1 已關閉；未寫入任何內容。</translation>
    </message>
    <message>
        <source>Closing the save file %1 failed: %2. Its last changes may not have been saved.</source>
        <translation>關閉存檔 %1 失敗：%2。它最近的更改可能沒有儲存下來。</translation>
    </message>
    <message>
        <source>The changes to the save file %1 may not have reached the disk: %2. Check the disk and the file, then apply again.</source>
        <translation>對存檔 %1 的更改可能沒有寫到磁碟上：%2。請檢查磁碟和檔案，然後重新套用。</translation>
    </message>
    <message>
        <source>The campaign stage record at position %1 runs past the end of the save file &quot;%2&quot;. The stage was not written; the file may be cut short or not a save of the game.</source>
        <translation>位置 %1 的戰役階段記錄超出了存檔「%2」的末尾。未寫入階段；該檔案可能被截斷，或者不是該遊戲的存檔。</translation>
    </message>
    <message>
        <source>The end of the save file &quot;%1&quot; was reached before the searched bytes were found. The file may not be a save of the game, or it is damaged.</source>
        <translation>在找到要搜尋的位元組之前就到達了存檔「%1」的末尾。該檔案可能不是該遊戲的存檔，或者已經損壞。</translation>
    </message>
    <message>
        <source>Internal error: a scan of %1-byte windows from position %2 was requested.</source>
        <translation>內部錯誤：請求了從位置 %2 開始、以 %1 位元組為視窗的掃描。</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be undone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation>無法撤銷更改「%1」：%3 中的 %2 已不再是它寫入的內容（此後遊戲或其他工具儲存過）。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be redone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation>無法重做更改「%1」：%3 中的 %2 已不再是它寫入的內容（此後遊戲或其他工具儲存過）。未寫入任何內容。</translation>
    </message>
    <message>
        <source>No change to %1 can be undone: the editor&apos;s journal holds none.</source>
        <translation>對 %1 沒有可以撤銷的更改：編輯器的日誌中沒有記錄。</translation>
    </message>
    <message>
        <source>Only %1 change(s) to %2 can be undone. Nothing was written.</source>
        <translation>對 %2 只有 %1 項更改可以撤銷。未寫入任何內容。</translation>
    </message>
    <message>
        <source>No undone change to %1 can be redone.</source>
        <translation>對 %1 沒有可以重做的已撤銷更改。</translation>
    </message>
    <message>
        <source>The save stores names in the Windows-1252 code page, which has no &quot;%1&quot;. Type the name without it.</source>
        <translation>存檔以 Windows-1252 字碼頁儲存名字，而該字碼頁中沒有「%1」。請不用它來輸入名字。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted; it has been undone.</source>
        <translation>對 %1 的上一次更改被中斷；已將其撤銷。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is.</source>
        <translation>對 %1 的上一次更改被中斷，但此後檔案已被更改，因此保持原樣。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is. A copy from before the editor&apos;s first change to it is in %2.</source>
        <translation>對 %1 的上一次更改被中斷，但此後檔案已被更改，因此保持原樣。編輯器首次更改它之前的副本位於 %2。</translation>
    </message>
    <message>
        <source>The save changed on disk. Choose the general again to read it.</source>
        <translation>磁碟上的存檔已被更改。請重新選擇武將以讀取。</translation>
    </message>
    <message>
        <source>joined can only become 1 (he joins the Tavrin clan).</source>
        <translation>加入只能變為 1（他加入 Tavrin 家）。</translation>
    </message>
    <message>
        <source>not in the save.</source>
        <extracomment>Why a general&apos;s cells of the roster table cannot be edited.</extracomment>
        <translation>不在存檔中。</translation>
    </message>
    <message>
        <source>The main window has another save open; read the table again first.</source>
        <translation>主視窗開啟的是另一個存檔；請先重新讀取表格。</translation>
    </message>
    <message>
        <source>The save changed on disk since the table read it. Read it again first: your edits stay.</source>
        <translation>表格讀取之後，磁碟上的存檔已被更改。請先重新讀取：你的修改會保留。</translation>
    </message>
    <message>
        <source>The save file has changed since the table read it (the game or another tool may have saved it). Nothing was written. Read it again: your edits stay.</source>
        <translation>表格讀取之後，存檔已被更改（遊戲或其他工具可能儲存過它）。未寫入任何內容。請重新讀取：你的修改會保留。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited. No cell was changed.</source>
        <translation>%1：%2 不能修改。沒有改動任何儲存格。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited: %3 No cell was changed.</source>
        <translation>%1：%2 不能修改：%3 沒有改動任何儲存格。</translation>
    </message>
    <message>
        <source>%1: %2 Got %3. No cell was changed.</source>
        <translation>%1：%2 輸入的是 %3。沒有改動任何儲存格。</translation>
    </message>
    <message>
        <source>%1, %2: %3 Nothing was written.</source>
        <translation>%1，%2：%3 未寫入任何內容。</translation>
    </message>
    <message>
        <source>the general cannot be read from the save: %1</source>
        <translation>無法從存檔中讀取該武將：%1</translation>
    </message>
    <message>
        <source>%1 Got &quot;%2&quot;.</source>
        <translation>%1 輸入的是「%2」。</translation>
    </message>
    <message>
        <source>can only become 1 (he joins the Tavrin clan), not %1.</source>
        <translation>只能變為 1（他加入 Tavrin 家），不能為 %1。</translation>
    </message>
    <message>
        <source>the stored army type %1 has no entry in the army type list</source>
        <translation>存檔中的兵種 %1 在兵種列表中沒有對應項</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <extracomment>A line of the roster table&apos;s review: a general, a field, its old value and the value to write.</extracomment>
        <translation>%1：%2 %3 → %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no whole number. %2 Type V or =V to set the cells (=-V for a value below 0), +N or -N to change each by N.</source>
        <extracomment>%2 is a message of its own: the range the column takes.</extracomment>
        <translation>「%1」不是整數。%2 輸入 V 或 =V 設定儲存格的值（負值用 =-V），輸入 +N 或 -N 把每個儲存格增減 N。</translation>
    </message>
    <message>
        <source>the save holds other bytes as well</source>
        <extracomment>Why a change that failed part-way could not be taken back.</extracomment>
        <translation>存檔中還有其他位元組被改動</translation>
    </message>
    <message>
        <source>Writing to the save file %1 at position %2 failed: %3.</source>
        <translation>寫入存檔 %1 的位置 %2 失敗：%3。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for writing: it is on a read-only file system. Copy it to a folder where you may change it.</source>
        <translation>無法以寫入方式開啟存檔 %1：它位於唯讀檔案系統上。請把它複製到可以修改的資料夾中。</translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept.</source>
        <translation>對 %1 的上一次更改已完整寫入，但未被記為完成；已保留該更改。</translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept. %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation>對 %1 的上一次更改已完整寫入，但未被記為完成；已保留該更改。%2</translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was written.</source>
        <translation>另一個程式正在寫入 %1；未寫入任何內容。</translation>
    </message>
    <message>
        <source>Another program is writing %1; it was not read. Try again once it is done.</source>
        <translation>另一個程式正在寫入 %1；未讀取它。請待其完成後重試。</translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was read or written. Try again once it is done.</source>
        <translation>另一個程式正在寫入 %1；未讀取也未寫入任何內容。請待其完成後重試。</translation>
    </message>
    <message>
        <source>The lock for %1 could not be made in &quot;%2&quot;: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>無法在「%2」中為 %1 建立鎖：%3。未寫入任何內容。請讓該資料夾可寫（或騰出一些空間）後重試。</translation>
    </message>
    <message>
        <source>The lock for %1 could not be taken: %2. Nothing was written.</source>
        <translation>無法取得 %1 的鎖：%2。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The save file &quot;%1&quot; changed while the change was being written (the game or another tool saved it). Nothing was written; read it again and retry.</source>
        <translation>寫入更改期間，存檔「%1」被更改了（遊戲或其他工具儲存過它）。未寫入任何內容；請重新讀取後重試。</translation>
    </message>
    <message>
        <source>%1 The change was taken back: nothing in %2 was changed.</source>
        <extracomment>%1 is a message of its own: what failed.</extracomment>
        <translation>%1 該更改已被撤回：%2 中沒有任何內容被更改。</translation>
    </message>
    <message>
        <source>%1 Taking the change back failed too (%2); it will be undone the next time %3 is opened.</source>
        <extracomment>%1 and %2 are messages of their own: what failed, and why taking the change back failed.</extracomment>
        <translation>%1 撤回該更改也失敗了（%2）；下次開啟 %3 時將撤銷它。</translation>
    </message>
    <message>
        <source>The change to %1 was written, but it could not be recorded for undo: %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation>對 %1 的更改已寫入，但無法記錄以供撤銷：%2</translation>
    </message>
    <message>
        <source>%1 does not look like a save of the game.</source>
        <extracomment>%1 is the file&apos;s name. The file is open all the same.</extracomment>
        <translation>%1 看起來不是本遊戲的存檔。</translation>
    </message>
    <message>
        <source>%1 generals read.</source>
        <extracomment>The roster table&apos;s status after a read that found every general.</extracomment>
        <translation>已讀取 %1 名武將。</translation>
    </message>
    <message>
        <source>%1 of %2 generals found</source>
        <extracomment>The roster table&apos;s status after a read that found only some generals (none in a file that is no save).</extracomment>
        <translation>找到 %2 名武將中的 %1 名</translation>
    </message>
    <message>
        <source>The table still shows %1; the main window has opened another save. Read it again to show that save.</source>
        <translation>表格仍顯示 %1；主視窗已開啟另一個存檔。重新讀取即可顯示該存檔。</translation>
    </message>
    <message>
        <source>No backup of the save file can be made: LOCALAPPDATA names no folder for it. Nothing was written. Set LOCALAPPDATA to your local application-data folder and try again.</source>
        <translation>無法備份存檔：LOCALAPPDATA 沒有指明存放備份的資料夾。未寫入任何內容。請把 LOCALAPPDATA 設為你的本機應用程式資料夾後重試。</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允許的操作</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>裝置或資源忙碌中</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <extracomment>Any other failure the system reported: its own words, then its number.</extracomment>
        <translation>%1（錯誤 %2）</translation>
    </message>
    <message>
        <source>its index of backups could not be written: %1</source>
        <extracomment>Why no backup could be made; %1 is the system&apos;s reason.</extracomment>
        <translation>無法寫入其備份索引：%1</translation>
    </message>
    <message>
        <source>The backups of %1 cannot be listed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>無法列出 %1 的備份：無法讀取備份索引 %2：%3。請把該檔案移走後重試；它旁邊的備份會保留。</translation>
    </message>
    <message>
        <source>The backups of %1 cannot be changed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>無法更改 %1 的備份：無法讀取備份索引 %2：%3。請把該檔案移走後重試；它旁邊的備份會保留。</translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>無法備份存檔 %1：無法讀取備份索引 %2：%3。請把該檔案移走後重試；它旁邊的備份會保留。</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>無法開啟它</translation>
    </message>
    <message>
        <source>it is not an index of backups</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它不是備份索引</translation>
    </message>
    <message>
        <source>a newer version of the editor wrote it</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它由更新版本的編輯器寫成</translation>
    </message>
    <message>
        <source>it names a reason this version does not know</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它寫有此版本不認識的原因</translation>
    </message>
    <message>
        <source>it is not an index this program wrote</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它不是本程式寫的索引</translation>
    </message>
    <message>
        <source>The backup %1 could not be removed: %2. Nothing was changed.</source>
        <translation>無法刪除備份 %1：%2。沒有任何更改。</translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. The backup was removed. Make that folder writable (or free some space) and try again.</source>
        <translation>無法寫入備份索引 %1：%2。備份已刪除。請讓該資料夾可寫（或騰出一些空間）後重試。</translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. Nothing was changed. Make that folder writable (or free some space) and try again.</source>
        <translation>無法寫入備份索引 %1：%2。沒有任何更改。請讓該資料夾可寫（或騰出一些空間）後重試。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading (no permission).</source>
        <translation>無法以讀取方式開啟存檔 %1（沒有權限）。</translation>
    </message>
    <message>
        <source>The save file %1 is in use by another program that lets nobody else change it. Close that program (or wait until it has saved) and try again.</source>
        <translation>存檔 %1 正被另一個程式佔用，它不讓別人更改該檔案。請關閉那個程式（或等它儲存完畢）後重試。</translation>
    </message>
    <message>
        <source>The journal cannot be read, so whether the last change to %1 was interrupted is not known. Its folder %2 cannot be listed: %3. Make that folder readable, then open %1 again.</source>
        <extracomment>%3 is the system&apos;s reason.</extracomment>
        <translation>無法讀取日誌，因此不知道對 %1 的上一次更改是否被中斷。無法列出其資料夾 %2 的內容：%3。請讓該資料夾可讀，然後重新開啟 %1。</translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and was set aside as %2: %3.</source>
        <extracomment>%3 says why the file is no entry.</extracomment>
        <translation>日誌檔案 %1 已損壞，已另存為 %2：%3。</translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and is ignored: %2. It could not be set aside: %3.</source>
        <extracomment>%2 says why the file is no entry; %3 is the system&apos;s reason it stays.</extracomment>
        <translation>日誌檔案 %1 已損壞，已忽略：%2。無法將其另存：%3。</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation>它大於 16 MiB</translation>
    </message>
    <message>
        <source>it is not a journal entry this editor can read</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation>它不是本編輯器能讀取的日誌條目</translation>
    </message>
    <message>
        <source>The journal cannot be read; nothing was written. Its folder %1 cannot be listed: %2. Make that folder readable and try again.</source>
        <translation>無法讀取日誌，未寫入任何內容。無法列出其資料夾 %1 的內容：%2。請讓該資料夾可讀後重試。</translation>
    </message>
    <message>
        <source>no entry number is left</source>
        <extracomment>Why a change could not be recorded in the journal.</extracomment>
        <translation>已沒有可用的條目編號</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation>它不是普通檔案</translation>
    </message>
    <message>
        <source>it no longer holds what was written into it</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation>其內容已不是寫入時的內容</translation>
    </message>
    <message>
        <source>the save has no castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation>存檔中沒有城池部分</translation>
    </message>
    <message>
        <source>its name is not in the castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation>城池部分中沒有它的名字</translation>
    </message>
    <message>
        <source>no owner mark follows its name</source>
        <extracomment>Why a castle of the list was not found in the save: the mark that places its owner is missing.</extracomment>
        <translation>它的名字後面沒有歸屬標記</translation>
    </message>
    <message>
        <source>The castle %1 was not found in the save: %2. Nothing was written.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation>在存檔中找不到 %1 城：%2。未寫入任何內容。</translation>
    </message>
    <message>
        <source>The castle %1 is given an owner twice. Nothing was written.</source>
        <translation>%1 城被指定了兩次歸屬。未寫入任何內容。</translation>
    </message>
    <message>
        <source>No typing in the table is left to undo. Ctrl+Z in the main window takes back the changes applied.</source>
        <extracomment>Ctrl+Z in the roster table with no typing left to take back.</extracomment>
        <translation>表格中沒有可撤銷的輸入。在主視窗中按 Ctrl+Z 可以撤回已套用的更改。</translation>
    </message>
    <message>
        <source>No typing in the table is left to redo. Ctrl+Shift+Z in the main window puts back the changes undone there.</source>
        <extracomment>Ctrl+Shift+Z in the roster table with no typing taken back.</extracomment>
        <translation>表格中沒有可重做的輸入。在主視窗中按 Ctrl+Shift+Z 可以重做在那裡撤銷的更改。</translation>
    </message>
    <message>
        <source>The save %1 changed since the review (the game or another tool saved it). Nothing was written; review the restore again.</source>
        <translation>存檔 %1 在檢查後已變更（遊戲或其他工具儲存了它）。未寫入任何內容；請重新檢查還原。</translation>
    </message>
    <message>
        <source>Nothing to restore: the save holds every value of %1.</source>
        <translation>無需還原：存檔已包含 %1 的全部值。</translation>
    </message>
    <message>
        <source>%1, %2 in %3: %4 Nothing would be written.</source>
        <extracomment>%1 whose value, %2 the field, %3 the file that holds it, %4 why it is refused.</extracomment>
        <translation>%3 中的 %1，%2：%4 不會寫入任何內容。</translation>
    </message>
    <message>
        <source>Restored %1 value(s) from %2.</source>
        <translation>已從 %2 還原 %1 個值。</translation>
    </message>
    <message>
        <source>The game saved %1; a snapshot of it was kept. Choose the general again to read it.</source>
        <extracomment>%1 is the save&apos;s file name.</extracomment>
        <translation>遊戲儲存了 %1；已保留其快照。請重新選擇武將以讀取。</translation>
    </message>
    <message>
        <source>The game saved %1, but no snapshot of it could be kept: %2</source>
        <translation>遊戲儲存了 %1，但無法保留其快照：%2</translation>
    </message>
    <message>
        <source>%1: an owner is a clan of the list, 1 to 8 (type its number or pick it). Got &quot;%2&quot;. No cell was changed.</source>
        <extracomment>%1 is a castle, %2 what was typed; the clans are those of the main window&apos;s clan list.</extracomment>
        <translation>%1：歸屬是清單中的勢力 1 到 8（輸入其編號或從中選擇）。輸入的是「%2」。沒有改動任何儲存格。</translation>
    </message>
    <message>
        <source>%1 was not found in the save (%2) and cannot be edited. No cell was changed.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation>存檔中找不到 %1（%2），不能修改。沒有改動任何儲存格。</translation>
    </message>
    <message>
        <source>%1 castles read.</source>
        <extracomment>The castles tab&apos;s status after a read that found every castle.</extracomment>
        <translation>已讀取 %1 座城。</translation>
    </message>
    <message>
        <source>%1 of %2 castles found</source>
        <extracomment>The castles tab&apos;s status after a read that found only some castles.</extracomment>
        <translation>%2 座城中找到 %1 座</translation>
    </message>
    <message>
        <source>The game time is a whole number from %1 to %2. Got &quot;%3&quot;.</source>
        <translation>遊戲時間是 %1 到 %2 之間的整數。輸入的是「%3」。</translation>
    </message>
    <message>
        <source>The campaign stage is a number from 1 to %1. Got &quot;%2&quot;.</source>
        <translation>戰役階段是 1 到 %1 之間的數字。輸入的是「%2」。</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>歸屬</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Not in the save: %1</source>
        <translation>不在存檔中：%1</translation>
    </message>
    <message>
        <source>The save now holds %1; your edit stays until you apply or read again.</source>
        <translation>存檔現在的值為 %1；在你套用或重新讀取之前，你的修改會保留。</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>原為 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2, not in the save</source>
        <translation>%1，%2，不在存檔中</translation>
    </message>
    <message>
        <source>%1, %2: %3, edited, was %4</source>
        <translation>%1，%2：%3，已修改，原為 %4</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>%1, %2: %3, not in the save</source>
        <translation>%1，%2：%3，不在存檔中</translation>
    </message>
    <message>
        <source>&amp;Review and apply…</source>
        <translation>檢查並套用(&amp;R)…</translation>
    </message>
    <message>
        <source>Read &amp;again</source>
        <translation>重新讀取(&amp;A)</translation>
    </message>
    <message>
        <source>generals</source>
        <translation>武將</translation>
    </message>
    <message>
        <source>all clans</source>
        <translation>所有勢力</translation>
    </message>
    <message>
        <source>part of a name</source>
        <translation>名字的一部分</translation>
    </message>
    <message>
        <source>&amp;Clan:</source>
        <translation>勢力(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名字(&amp;N)：</translation>
    </message>
    <message>
        <source>Type V or =V to set the selected cells of a column, +N or -N to change each by N.</source>
        <translation>輸入 V 或 =V 把一列中選中的儲存格設為 V，輸入 +N 或 -N 把每個儲存格增減 N。</translation>
    </message>
    <message>
        <source>Open a save in the main window first.</source>
        <translation>請先在主視窗中開啟一個存檔。</translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation>主視窗正在讀取存檔；請稍後再試。</translation>
    </message>
    <message>
        <source>Nothing is edited.</source>
        <translation>沒有任何修改。</translation>
    </message>
    <message>
        <source>%1 — review</source>
        <translation>%1 — 檢查</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>%1  (the save changed here since you typed it)</source>
        <translation>%1&#x3000;（你輸入之後，存檔的這一處已被更改）</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>套用(&amp;A)</translation>
    </message>
    <message>
        <source>Read &amp;again (the save changed on disk)</source>
        <translation>重新讀取(&amp;A)（磁碟上的存檔已被更改）</translation>
    </message>
    <message>
        <source>The save changed on disk; the table shows it as it was. Read it again: your edits stay, and those the new save changed under them are marked.</source>
        <translation>磁碟上的存檔已被更改；表中顯示的仍是更改前的內容。請重新讀取：你的修改會保留，其中新存檔在其下改動過的會被標出。</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) edited, not yet written.</source>
        <translation>
            <numerusform>已修改 %n 個數值，尚未寫入。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) will be written as one change:</source>
        <translation>
            <numerusform>將把 %n 個數值作為一項更改寫入：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back. The save was first copied to %1.</source>
        <translation>
            <numerusform>已將 %n 個數值作為一項更改寫入；在主視窗中按 Ctrl+Z 可以撤回。存檔已先複製到 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back.</source>
        <translation>
            <numerusform>已將 %n 個數值作為一項更改寫入；在主視窗中按 Ctrl+Z 可以撤回。</numerusform>
        </translation>
    </message>
    <message>
        <source>clear the name</source>
        <translation>清除名字</translation>
    </message>
    <message>
        <source>%1, not in the save: %2</source>
        <translation>%1，不在存檔中：%2</translation>
    </message>
    <message>
        <source>%1, owner: %2, edited, was %3</source>
        <translation>%1，歸屬：%2，已修改，原為 %3</translation>
    </message>
    <message>
        <source>%1, owner: %2</source>
        <translation>%1，歸屬：%2</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>城</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>歸屬</translation>
    </message>
    <message>
        <source>castles</source>
        <translation>城</translation>
    </message>
    <message>
        <source>Game &amp;time (years):</source>
        <translation>遊戲時間（年）(&amp;T)：</translation>
    </message>
    <message>
        <source>Ca&amp;mpaign stage:</source>
        <translation>戰役階段(&amp;M)：</translation>
    </message>
    <message>
        <source>Pick a clan or type 1 to 8 to set the owner of the selected castles.</source>
        <translation>選擇一個勢力或輸入 1 到 8，設定所選各城的歸屬。</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>&amp;Generals</source>
        <translation>武將(&amp;G)</translation>
    </message>
    <message>
        <source>Ca&amp;stles</source>
        <translation>城(&amp;S)</translation>
    </message>
    <message>
        <source>The save changed on disk; the tab shows it as it was. Read it again: your edits stay.</source>
        <translation>磁碟上的存檔已被更改；此頁顯示的仍是更改前的內容。請重新讀取：你的修改會保留。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>No save opened yet</source>
        <translation>尚未開啟任何存檔</translation>
    </message>
    <message>
        <source>The values you changed have not been written to the save.</source>
        <translation>你更改的數值尚未寫入存檔。</translation>
    </message>
    <message>
        <source>Apply them now, discard them, or go back to them?</source>
        <translation>現在套用、放棄，還是返回繼續編輯？</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>他勢力</translation>
    </message>
    <message>
        <source>Clans</source>
        <translation>勢力</translation>
    </message>
    <message>
        <source>Join in me</source>
        <translation>加入我方</translation>
    </message>
    <message>
        <source>Time(years)  campaign stage</source>
        <translation>時間（年）&#x3000;戰役階段</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>死亡</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>在世</translation>
    </message>
    <message>
        <source>soldiers:</source>
        <translation>兵力：</translation>
    </message>
    <message>
        <source>horses:</source>
        <translation>戰馬：</translation>
    </message>
    <message>
        <source>muskets:</source>
        <translation>鐵砲：</translation>
    </message>
    <message>
        <source>default army type:</source>
        <translation>預設兵種：</translation>
    </message>
    <message>
        <source>leadership:</source>
        <translation>統率：</translation>
    </message>
    <message>
        <source>birth year:</source>
        <translation>出生年份：</translation>
    </message>
    <message>
        <source>General name:</source>
        <translation>武將名：</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>弓</translation>
    </message>
    <message>
        <source>cav</source>
        <translation>騎兵</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>刀</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>鐵砲</translation>
    </message>
    <message>
        <source>spear</source>
        <translation>槍</translation>
    </message>
    <message>
        <source>outlook</source>
        <translation>表面值</translation>
    </message>
    <message>
        <source>realhold</source>
        <translation>實際值</translation>
    </message>
    <message>
        <source>Morale:</source>
        <translation>士氣：</translation>
    </message>
    <message>
        <source>The castle   --&gt;  The clan</source>
        <translation>城池&#x3000;→&#x3000;勢力</translation>
    </message>
    <message>
        <source>common general name:</source>
        <translation>存檔中的武將名：</translation>
    </message>
    <message>
        <source>Captains:</source>
        <translation>副將：</translation>
    </message>
    <message>
        <source>top</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>top build</source>
        <translation>適性最高</translation>
    </message>
    <message>
        <source>top base</source>
        <translation>基礎最高</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>call up</source>
        <translation>喚出視窗</translation>
    </message>
    <message>
        <source>good luck</source>
        <translation>祝君好運</translation>
    </message>
    <message>
        <source>open a *.sav file for tavrin</source>
        <translation>開啟 Tavrin 的 *.sav 存檔</translation>
    </message>
    <message>
        <source>what&apos;s about the tool</source>
        <translation>關於本工具</translation>
    </message>
    <message>
        <source>select a bonus general</source>
        <translation>選擇一名額外武將</translation>
    </message>
    <message>
        <source>select bonus generals from other clans</source>
        <translation>從其他勢力中選擇額外武將</translation>
    </message>
    <message>
        <source>portrait of the general</source>
        <translation>武將肖像</translation>
    </message>
    <message>
        <source>serve as one of tavrin clan</source>
        <translation>效力於 Tavrin 家</translation>
    </message>
    <message>
        <source>his default army type</source>
        <translation>其預設兵種</translation>
    </message>
    <message>
        <source>current time in game</source>
        <translation>遊戲中的目前時間</translation>
    </message>
    <message>
        <source>select a campaign number</source>
        <translation>選擇戰役編號</translation>
    </message>
    <message>
        <source>the progress of searching the key data</source>
        <translation>搜尋關鍵資料的進度</translation>
    </message>
    <message>
        <source>what&apos;s the describe about the general</source>
        <translation>武將列傳</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>assign his man quantity</source>
        <translation>設定其兵力</translation>
    </message>
    <message>
        <source>assign his horse quantity</source>
        <translation>設定其戰馬數量</translation>
    </message>
    <message>
        <source>assign his musket quantity</source>
        <translation>設定其鐵砲數量</translation>
    </message>
    <message>
        <source>assign the ability of leadership for the general</source>
        <translation>設定武將的統率能力</translation>
    </message>
    <message>
        <source>assign the birth year for the general</source>
        <translation>設定武將的出生年份</translation>
    </message>
    <message>
        <source>give your general a forever release</source>
        <translation>讓你的武將永遠安息</translation>
    </message>
    <message>
        <source>to die another day</source>
        <translation>擇日而亡</translation>
    </message>
    <message>
        <source>letters match only in the case typed</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>save file</source>
        <translation>存檔</translation>
    </message>
    <message>
        <source>about</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>General name</source>
        <translation>武將名</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>default army type</source>
        <translation>預設兵種</translation>
    </message>
    <message>
        <source>Time(years)</source>
        <translation>時間（年）</translation>
    </message>
    <message>
        <source>campaign stage</source>
        <translation>戰役階段</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>biography</source>
        <translation>列傳</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Morale</source>
        <translation>士氣</translation>
    </message>
    <message>
        <source>common general name</source>
        <translation>存檔中的武將名</translation>
    </message>
    <message>
        <source>exact case</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>The castle</source>
        <translation>城池</translation>
    </message>
    <message>
        <source>The clan</source>
        <translation>勢力</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <source>soldiers</source>
        <translation>兵力</translation>
    </message>
    <message>
        <source>horses</source>
        <translation>戰馬</translation>
    </message>
    <message>
        <source>muskets</source>
        <translation>鐵砲</translation>
    </message>
    <message>
        <source>leadership</source>
        <translation>統率</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <source>0-sword</source>
        <translation>0-刀兵</translation>
    </message>
    <message>
        <source>1-cavalry</source>
        <translation>1-騎兵</translation>
    </message>
    <message>
        <source>2-bow</source>
        <translation>2-弓兵</translation>
    </message>
    <message>
        <source>3-spear</source>
        <translation>3-槍兵</translation>
    </message>
    <message>
        <source>4-musket</source>
        <translation>4-鐵砲兵</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>save files(*.sav)|*.sav|all files(*.*)|*.*</source>
        <extracomment>The open dialog&apos;s filters: a name and its pattern, split by &quot;|&quot;; keep the patterns.</extracomment>
        <translation>存檔(*.sav)|*.sav|所有檔案(*.*)|*.*</translation>
    </message>
    <message>
        <source>               The Guide</source>
        <translation>               使用指南</translation>
    </message>
    <message>
        <source>1.First,open a sav file,and then select one famous general of Tavrin&apos;s.</source>
        <translation>1. 首先，開啟一個 sav 檔案，然後選擇一名 Tavrin 家的著名武將。</translation>
    </message>
    <message>
        <source>2.Now you can fill in the numbers assign the quantities of man,horse,and musket that belong to the general.In fact,the remain will be added into the total quantities of Tavrin whole Army if you make those numbers more thanforty.So you can make a big army once for all.</source>
        <translation>2. 現在可以填寫數字，設定屬於該武將的兵力、戰馬和鐵砲數量。實際上，如果這些數字超過四十，剩餘的部分會加入 Tavrin 全軍的總數。這樣一來，你就能一舉組建一支大軍。</translation>
    </message>
    <message>
        <source>3.Another,you still can modify your generals&apos;default army type,leadership,birth year and decide their live or death.If you assign a birth year,for example 1521,for a general,that will make him be under your command from the game&apos;s beginning.</source>
        <translation>3. 另外，還可以修改武將的預設兵種、統率、出生年份，並決定其在世或死亡。如果為某位武將設定出生年份，例如 1521，他將從遊戲開始時就歸你指揮。</translation>
    </message>
    <message>
        <source>4.Besides all above,I add upon a few bonus generals who all come from other clan for recruiting.To do that just check other,and join in me.</source>
        <translation>4. 除此之外，我還加入了幾位來自其他勢力、可供招募的額外武將。只需按下「他勢力」，再按下「加入我方」即可。</translation>
    </message>
    <message>
        <source>5.the last but amazing one is that you can mearly engage in any stage of the whole campaign on any thim.That counts on the campaign stage,or maybe needsthe modification of current game time,so try.</source>
        <translation>5. 最後一點也最精彩：你可以隨時投入整個戰役的任何階段。這取決於戰役階段的設定，有時還需要修改目前的遊戲時間，不妨一試。</translation>
    </message>
    <message>
        <source>Notes:Not all slot need to be filled,leave it empty,if you dont wanna mods some slot.</source>
        <translation>注意：不必填寫所有欄；不想修改的項請留空。</translation>
    </message>
    <message>
        <source>This tool is shared with all followers of the Tavrin clan:use it,and pass it on freely.</source>
        <translation>本工具獻給 Tavrin 家的所有追隨者：請自由使用，並自由轉贈。</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <extracomment>A box&apos;s tip with the values it takes.</extracomment>
        <translation>%1（%2 至 %3）</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The values a box takes.</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A box of the ability grid: its row, then its column.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>top, %1</source>
        <extracomment>The button that fills an ability row with the top value.</extracomment>
        <translation>%1最高</translation>
    </message>
    <message>
        <source>captain %1</source>
        <translation>副將 %1</translation>
    </message>
    <message>
        <source>outlook %1</source>
        <translation>%1表面值</translation>
    </message>
    <message>
        <source>realhold %1</source>
        <translation>%1實際值</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤銷(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <extracomment>%1: the change, as the journal describes it.</extracomment>
        <translation>重做(&amp;R)：%1</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>撤銷(&amp;U)：%1</translation>
    </message>
    <message>
        <source>FB1</source>
        <translation>FB1</translation>
    </message>
    <message>
        <source>FB2</source>
        <translation>FB2</translation>
    </message>
    <message>
        <source>FE</source>
        <translation>FE</translation>
    </message>
    <message>
        <source>FB01</source>
        <translation>FB01</translation>
    </message>
    <message>
        <source>FB02</source>
        <translation>FB02</translation>
    </message>
    <message>
        <source>Aa</source>
        <translation>Aa</translation>
    </message>
    <message>
        <source>roster</source>
        <translation>武將一覽</translation>
    </message>
    <message>
        <source>roster table</source>
        <translation>武將一覽</translation>
    </message>
    <message>
        <source>clan</source>
        <translation>勢力</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>every general in one table (Ctrl+T)</source>
        <translation>所有武將一覽（Ctrl+T）</translation>
    </message>
    <message>
        <source>begin to have a modification (Ctrl+Return)</source>
        <translation>寫入修改（Ctrl+Enter）</translation>
    </message>
    <message>
        <source>no portrait</source>
        <translation>無肖像</translation>
    </message>
    <message>
        <source>%1 — roster — %2</source>
        <extracomment>The roster table&apos;s window title: the program, then the save the table shows.</extracomment>
        <translation>%1 — 武將一覽 — %2</translation>
    </message>
    <message>
        <source>%1 — roster</source>
        <extracomment>The roster table&apos;s window title before it was read.</extracomment>
        <translation>%1 — 武將一覽</translation>
    </message>
    <message>
        <source>Uesugi</source>
        <translation>上杉</translation>
    </message>
    <message>
        <source>Imagawa</source>
        <translation>今川</translation>
    </message>
    <message>
        <source>Hojo</source>
        <translation>北條</translation>
    </message>
    <message>
        <source>Oda</source>
        <translation>織田</translation>
    </message>
    <message>
        <source>Tokugawa</source>
        <translation>德川</translation>
    </message>
    <message>
        <source>Mouri</source>
        <translation>毛利</translation>
    </message>
    <message>
        <source>Murakami</source>
        <translation>村上</translation>
    </message>
    <message>
        <source>Imagaw</source>
        <translation>今川</translation>
    </message>
    <message>
        <source>Tokuga</source>
        <translation>德川</translation>
    </message>
    <message>
        <source>Muraka</source>
        <translation>村上</translation>
    </message>
    <message>
        <source>history</source>
        <translation>歷史</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>歷史(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>套用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放棄(&amp;D)</translation>
    </message>
</context>
<context>
    <name>tv::ui::qt::HistoryWindow</name>
    <message>
        <source>&amp;Restore…</source>
        <translation>還原(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>刪除(&amp;M)…</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>在資料夾中顯示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤銷(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>重做(&amp;D)</translation>
    </message>
    <message>
        <source>everything</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>backups</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>snapshots</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>顯示(&amp;S)：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>What</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>changes, backups and snapshots</source>
        <translation>變更、備份和快照</translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to compare it with the save as it is now; pick two to compare them with each other.</source>
        <translation>選擇一個備份或快照，與目前的存檔比較；選擇兩個則互相比較。</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>歷史，最新的在前(&amp;H)：</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>&amp;Comparison:</source>
        <translation>比較(&amp;C)：</translation>
    </message>
    <message>
        <source>Open a save in the main window first.</source>
        <translation>請先在主視窗中開啟一個存檔。</translation>
    </message>
    <message>
        <source>No change and no backup of this save is known.</source>
        <translation>此存檔沒有已知的變更和備份。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>武將</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>較新</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>較舊</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>當時</translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to see what differs from the save now.</source>
        <translation>選擇一個備份或快照，查看它與目前存檔的不同。</translation>
    </message>
    <message>
        <source>Pick one backup or snapshot, or two to compare with each other.</source>
        <translation>選擇一個備份或快照，或選擇兩個互相比較。</translation>
    </message>
    <message>
        <source>%1, %2: %3, then %4</source>
        <extracomment>A line of the comparison: whose value, the field, the value now (or in the newer) and then.</extracomment>
        <translation>%1，%2：%3，當時 %4</translation>
    </message>
    <message>
        <source>%1 — history</source>
        <extracomment>The history window&apos;s title: %1 the program, %2 the save&apos;s file name.</extracomment>
        <translation>%1 — 歷史</translation>
    </message>
    <message>
        <source>%1 — history — %2</source>
        <translation>%1 — 歷史 — %2</translation>
    </message>
    <message>
        <source>Un&amp;keep</source>
        <translation>取消保留(&amp;K)</translation>
    </message>
    <message>
        <source>%1 — review the restore</source>
        <extracomment>The restore review&apos;s title: %1 the program.</extracomment>
        <translation>%1 — 檢查還原</translation>
    </message>
    <message>
        <source>what the restore writes and leaves</source>
        <translation>還原寫入和保留的內容</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>套用(&amp;A)</translation>
    </message>
    <message>
        <source>Restoring from %1 writes these values into the save as one change; Ctrl+Z takes it back:</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation>從 %1 還原會把這些值作為一次變更寫入存檔；Ctrl+Z 可撤銷：</translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation>主視窗正在讀取存檔；請稍後再試。</translation>
    </message>
    <message>
        <source>Remove %1? It is kept, and once removed it cannot be brought back.</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation>刪除 %1？它已被保留，刪除後無法復原。</translation>
    </message>
    <message>
        <source>Remove %1? Once removed it cannot be brought back.</source>
        <translation>刪除 %1？刪除後無法復原。</translation>
    </message>
</context>
</TS>
