<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Change</name>
    <message>
        <source>stage</source>
        <translation>战役阶段</translation>
    </message>
    <message>
        <source>no value changed</source>
        <extracomment>A change wrote the values already in the save.</extracomment>
        <translation>没有数值改变</translation>
    </message>
    <message>
        <source>stage: time</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s game time.</extracomment>
        <translation>战役阶段（时间）</translation>
    </message>
    <message>
        <source>stage: stage</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s stage number.</extracomment>
        <translation>战役阶段（编号）</translation>
    </message>
    <message>
        <source>castle owner</source>
        <extracomment>A castle whose name the change did not record.</extracomment>
        <translation>城池归属</translation>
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
        <translation>%1 城（归属）</translation>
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
        <translation>更改</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>before the editor&apos;s first write</source>
        <translation>编辑器首次写入前</translation>
    </message>
    <message>
        <source>before an apply</source>
        <translation>应用前</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>恢复前</translation>
    </message>
    <message>
        <source>before an undo</source>
        <translation>撤销前</translation>
    </message>
    <message>
        <source>before a redo</source>
        <translation>重做前</translation>
    </message>
    <message>
        <source>a game save</source>
        <translation>游戏存档</translation>
    </message>
    <message>
        <source>why it was made is not recorded</source>
        <translation>未记录创建原因</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <extracomment>%1 is why the copy was made.</extracomment>
        <translation>%1，已保留</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <extracomment>%1 is what the change changed.</extracomment>
        <translation>%1（已中断）</translation>
    </message>
    <message>
        <source>%1 (abandoned)</source>
        <extracomment>%1 is what the change changed; it failed part-way or could not be undone after a crash.</extracomment>
        <translation>%1（已放弃）</translation>
    </message>
    <message>
        <source>%1; can be undone</source>
        <translation>%1；可撤销</translation>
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
        <translation>读取失败</translation>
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
        <translation>%1 处不同：武将 %2 处，城 %3 处，阶段 %4 处</translation>
    </message>
    <message>
        <source>No differences: both hold the same values.</source>
        <translation>没有不同：两者的值相同。</translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <extracomment>One write of a restore: %1 whose value, %2 the field, %3 the value now, %4 the value put back.</extracomment>
        <translation>%1，%2：%3 → %4</translation>
    </message>
    <message>
        <source>not read in both saves</source>
        <translation>未在两个存档中都读到</translation>
    </message>
    <message>
        <source>the editor never writes it</source>
        <translation>编辑器从不写入此项</translation>
    </message>
    <message>
        <source>Not restored: %1, %2 (%3)</source>
        <extracomment>%1 whose value, %2 the field, %3 why it is not restored.</extracomment>
        <translation>未恢复：%1，%2（%3）</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>nomatch!<byte value="xd"/>
please assure for opening correct file.</source>
        <translation>未找到该武将的记录！<byte value="xd"/>
请确认打开的是正确的存档。</translation>
    </message>
    <message>
        <source>nomatch for this one,try another</source>
        <translation>找不到这名武将的数据。请换一名武将试试。</translation>
    </message>
    <message>
        <source>nomatch! please open correctly file</source>
        <translation>未找到战役阶段的记录！请打开正确的存档。</translation>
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
        <translation>此存档中没有该名字的武将。<byte value="xd"/>
请按存档中保存的写法输入其名字。名字中，? 代表任意一个字符，* 代表任意一串字符，# 代表一个数字，[..] 代表方括号中的任意一个字符（[a-e] 表示一个范围，[!..] 表示未列出的任意字符）。</translation>
    </message>
    <message>
        <source>No further general of that name is in this save.<byte value="xd"/>
The search has passed every general whose name matches; search again to start from the first.</source>
        <translation>此存档中没有更多该名字的武将。<byte value="xd"/>
搜索已经过所有名字相符的武将；再次搜索将从第一个开始。</translation>
    </message>
    <message>
        <source>Locating exception for the general.<byte value="xd"/>
Change his default army type to any but cavalry in game,<byte value="xd"/>
and then try to modify the general&apos;s data again.</source>
        <translation>定位该武将时出现异常。<byte value="xd"/>
请在游戏中将其默认兵种改为骑兵以外的任意兵种，<byte value="xd"/>
然后再尝试修改该武将的数据。</translation>
    </message>
    <message>
        <source>The save file has changed since this general was read (the game or another tool may have saved it). Nothing was written. Please choose the general again.</source>
        <translation>读取此武将之后，存档已被更改（游戏或其他工具可能保存过它）。未写入任何内容。请重新选择该武将。</translation>
    </message>
    <message>
        <source>Every value was already as shown.</source>
        <translation>所有数值原本就与显示的相同。</translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to undo.</source>
        <translation>请先打开一个存档：没有可撤销的更改。</translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to redo.</source>
        <translation>请先打开一个存档：没有可重做的更改。</translation>
    </message>
    <message>
        <source>Please open a save file first.</source>
        <translation>请先打开一个存档。</translation>
    </message>
    <message>
        <source>No backup of the save file can be made: neither XDG_DATA_HOME nor HOME names the folder for it. Nothing was written. Set HOME (or XDG_DATA_HOME) and try again.</source>
        <translation>无法备份存档：XDG_DATA_HOME 和 HOME 都没有指明存放备份的文件夹。未写入任何内容。请设置 HOME（或 XDG_DATA_HOME）后重试。</translation>
    </message>
    <message>
        <source>Type the general&apos;s name, as the save stores it, into the search box first.</source>
        <translation>请先在搜索框中按存档中保存的写法输入武将的名字。</translation>
    </message>
    <message>
        <source>A search cannot start before the first byte of the save file.</source>
        <translation>搜索不能从存档的第一个字节之前开始。</translation>
    </message>
    <message>
        <source>No save file is chosen. Choose a save file first.</source>
        <translation>尚未选择存档。请先选择一个存档。</translation>
    </message>
    <message>
        <source>the character list has no closing &apos;]&apos; (a &apos;]&apos; right after &apos;[&apos; or &apos;[!&apos; is a member of the list, so &quot;[]&quot; is not an empty list)</source>
        <translation>字符列表缺少结尾的“]”（紧跟在“[”或“[!”之后的“]”算作列表中的字符，因此“[]”不是空列表）</translation>
    </message>
    <message>
        <source>Internal error: a scan step tests its window before reading it.</source>
        <translation>内部错误：扫描步骤在读取窗口之前就对其进行了检验。</translation>
    </message>
    <message>
        <source>Internal error: a scan step must name each operation exactly once.</source>
        <translation>内部错误：扫描步骤必须恰好指明每个操作一次。</translation>
    </message>
    <message>
        <source>too many copies in the same second</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation>同一秒内的副本过多</translation>
    </message>
    <message>
        <source>that is the save&apos;s own folder</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation>那是存档本身所在的文件夹</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘限额</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <source>game time</source>
        <translation>游戏时间</translation>
    </message>
    <message>
        <source>alive</source>
        <translation>生死</translation>
    </message>
    <message>
        <source>bonus joined</source>
        <translation>额外武将的加入</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>captains</source>
        <translation>副将数</translation>
    </message>
    <message>
        <source>morale</source>
        <translation>士气</translation>
    </message>
    <message>
        <source>castle owner</source>
        <translation>城池归属</translation>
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
        <translation>首次写入之前，存档已复制到 %1</translation>
    </message>
    <message>
        <source>Choose a general first: the time, the stage and a castle&apos;s owner are written with a general&apos;s record.</source>
        <translation>请先选择一名武将：时间、战役阶段和城主随武将的记录一同写入。</translation>
    </message>
    <message>
        <source>stored stage %1: not one of the campaign&apos;s stages</source>
        <extracomment>The stage list&apos;s tip when the save holds a stage it has no entry for.</extracomment>
        <translation>存档中的战役阶段为 %1：不是战役的任何一个阶段</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1必须是 %2 至 %3 的整数。</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3. Nothing was written.</source>
        <translation>%1必须是 %2 至 %3 的整数。未写入任何内容。</translation>
    </message>
    <message>
        <source>The castle %1 was not found again in the save; choose the castle again. Nothing was written.</source>
        <translation>在存档中再也找不到 %1 城；请重新选择城池。未写入任何内容。</translation>
    </message>
    <message>
        <source>The live/dead byte of this general holds %1, which the editor cannot show.</source>
        <translation>此武将的在世/死亡字节为 %1，编辑器无法显示。</translation>
    </message>
    <message>
        <source>Invalid list index %1 for &apos;%2&apos;, which holds %3 entries</source>
        <translation>列表“%2”共有 %3 项，索引 %1 无效</translation>
    </message>
    <message>
        <source>Control array element &apos;%1&apos; doesn&apos;t exist</source>
        <translation>控件数组元素“%1”不存在</translation>
    </message>
    <message>
        <source>Picture %1 is not in the picture list (1 to %2) for &apos;%3&apos;</source>
        <translation>图片 %1 不在“%3”的图片列表（1 至 %2）中</translation>
    </message>
    <message>
        <source>%1: no such file.</source>
        <translation>%1：没有这个文件。</translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made in %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>无法在 %2 中备份存档 %1：%3。未写入任何内容。请让该文件夹可写（或腾出一些空间）后重试。</translation>
    </message>
    <message>
        <source>No castle name was given to look up in %1.</source>
        <translation>没有给出要在 %1 中查找的城池名称。</translation>
    </message>
    <message>
        <source>The biography of &quot;%1&quot; would have a negative length (%2 bytes): the record found does not have the expected layout. Choose the general again or open the right save file.</source>
        <translation>“%1”的列传长度将为负数（%2 字节）：找到的记录不符合预期的格式。请重新选择该武将，或打开正确的存档。</translation>
    </message>
    <message>
        <source>No general has been read from &quot;%1&quot; yet, so there is nothing to write. Choose a general first.</source>
        <translation>尚未从“%1”读取任何武将，因此没有可写入的内容。请先选择一名武将。</translation>
    </message>
    <message>
        <source>The abilities of this general were not found, so &quot;%1&quot; cannot be written. Nothing was written.</source>
        <translation>未找到此武将的能力，因此无法写入“%1”。未写入任何内容。</translation>
    </message>
    <message>
        <source>Position %1 lies outside &quot;%2&quot; (%3 bytes). Nothing was written. Please choose the general again.</source>
        <translation>位置 %1 超出了“%2”的范围（%3 字节）。未写入任何内容。请重新选择该武将。</translation>
    </message>
    <message>
        <source>The castle owner position lies outside &quot;%1&quot;. Nothing was written. Please choose the castle again.</source>
        <translation>城池归属的位置超出了“%1”的范围。未写入任何内容。请重新选择城池。</translation>
    </message>
    <message>
        <source>The campaign stage position lies outside &quot;%1&quot;. Nothing was written. Please open the save file again.</source>
        <translation>战役阶段的位置超出了“%1”的范围。未写入任何内容。请重新打开存档。</translation>
    </message>
    <message>
        <source>The change to %1 could not be recorded in the journal %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>对 %1 的更改无法记入日志 %2：%3。未写入任何内容。请让该文件夹可写（或腾出一些空间）后重试。</translation>
    </message>
    <message>
        <source>The journal entry %1 could not be updated: %2.</source>
        <translation>无法更新日志条目 %1：%2。</translation>
    </message>
    <message>
        <source>The journal entry %1 could not be removed: %2.</source>
        <translation>无法删除日志条目 %1：%2。</translation>
    </message>
    <message>
        <source>The search pattern %1 is not valid: %2 (at character %3). Correct the pattern and search again.</source>
        <translation>搜索模式 %1 无效：%2（在第 %3 个字符处）。请修正模式后重新搜索。</translation>
    </message>
    <message>
        <source>the range %1 runs backwards; write its lower character first</source>
        <translation>范围 %1 的顺序颠倒了；请先写较小的字符</translation>
    </message>
    <message>
        <source>The save file %1 does not exist. Choose an existing save file.</source>
        <translation>存档 %1 不存在。请选择一个存在的存档。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a save file. Choose a save file inside it.</source>
        <translation>%1 是文件夹，不是存档。请选择其中的存档。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading and writing (no permission). Make the file writable or copy it to a folder where you may change it.</source>
        <translation>无法以读写方式打开存档 %1（没有权限）。请让该文件可写，或把它复制到你可以修改它的文件夹中。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened: %2.</source>
        <translation>无法打开存档 %1：%2。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be examined: %2.</source>
        <translation>无法检查存档 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a pipe, device or socket). Choose a save file.</source>
        <translation>%1 不是普通文件（而是管道、设备或套接字）。请选择一个存档。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be prepared for reading: %2.</source>
        <translation>无法准备读取存档 %1：%2。</translation>
    </message>
    <message>
        <source>The save file %1 is %2 bytes long, too long to be a save of the game. Choose another file.</source>
        <translation>存档 %1 长达 %2 字节，太长了，不可能是该游戏的存档。请选择其他文件。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be read: %2.</source>
        <translation>无法读取存档 %1：%2。</translation>
    </message>
    <message>
        <source>Position %1 (%2 bytes) does not name bytes of the save file %3.</source>
        <translation>位置 %1（%2 字节）并未指向存档 %3 中的字节。</translation>
    </message>
    <message>
        <source>The end of the save file %1 (%2 bytes) was reached while reading %3 bytes at position %4. The file may not be a save of the game, or it is damaged.</source>
        <translation>在位置 %4 读取 %3 个字节时到达了存档 %1 的末尾（%2 字节）。该文件可能不是该游戏的存档，或者已经损坏。</translation>
    </message>
    <message>
        <source>Cannot write %1 bytes at position %2: the save file %3 has only %4 bytes. It may have changed since the general was read; read the general again.</source>
        <translation>无法在位置 %2 写入 %1 个字节：存档 %3 只有 %4 字节。读取武将之后它可能已被更改；请重新读取该武将。</translation>
    </message>
    <message>
        <source>The save file %1 is closed; nothing was written.</source>
        <translation>存档 %1 已关闭；未写入任何内容。</translation>
    </message>
    <message>
        <source>Closing the save file %1 failed: %2. Its last changes may not have been saved.</source>
        <translation>关闭存档 %1 失败：%2。它最近的更改可能没有保存下来。</translation>
    </message>
    <message>
        <source>The changes to the save file %1 may not have reached the disk: %2. Check the disk and the file, then apply again.</source>
        <translation>对存档 %1 的更改可能没有写到磁盘上：%2。请检查磁盘和文件，然后重新应用。</translation>
    </message>
    <message>
        <source>The campaign stage record at position %1 runs past the end of the save file &quot;%2&quot;. The stage was not written; the file may be cut short or not a save of the game.</source>
        <translation>位置 %1 的战役阶段记录超出了存档“%2”的末尾。未写入阶段；该文件可能被截断，或者不是该游戏的存档。</translation>
    </message>
    <message>
        <source>The end of the save file &quot;%1&quot; was reached before the searched bytes were found. The file may not be a save of the game, or it is damaged.</source>
        <translation>在找到要搜索的字节之前就到达了存档“%1”的末尾。该文件可能不是该游戏的存档，或者已经损坏。</translation>
    </message>
    <message>
        <source>Internal error: a scan of %1-byte windows from position %2 was requested.</source>
        <translation>内部错误：请求了从位置 %2 开始、以 %1 字节为窗口的扫描。</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be undone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation>无法撤销更改“%1”：%3 中的 %2 已不再是它写入的内容（此后游戏或其他工具保存过）。未写入任何内容。</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be redone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation>无法重做更改“%1”：%3 中的 %2 已不再是它写入的内容（此后游戏或其他工具保存过）。未写入任何内容。</translation>
    </message>
    <message>
        <source>No change to %1 can be undone: the editor&apos;s journal holds none.</source>
        <translation>对 %1 没有可以撤销的更改：编辑器的日志中没有记录。</translation>
    </message>
    <message>
        <source>Only %1 change(s) to %2 can be undone. Nothing was written.</source>
        <translation>对 %2 只有 %1 项更改可以撤销。未写入任何内容。</translation>
    </message>
    <message>
        <source>No undone change to %1 can be redone.</source>
        <translation>对 %1 没有可以重做的已撤销更改。</translation>
    </message>
    <message>
        <source>The save stores names in the Windows-1252 code page, which has no &quot;%1&quot;. Type the name without it.</source>
        <translation>存档以 Windows-1252 代码页保存名字，而该代码页中没有“%1”。请不用它来输入名字。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted; it has been undone.</source>
        <translation>对 %1 的上一次更改被中断；已将其撤销。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is.</source>
        <translation>对 %1 的上一次更改被中断，但此后文件已被更改，因此保持原样。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is. A copy from before the editor&apos;s first change to it is in %2.</source>
        <translation>对 %1 的上一次更改被中断，但此后文件已被更改，因此保持原样。编辑器首次更改它之前的副本位于 %2。</translation>
    </message>
    <message>
        <source>The save changed on disk. Choose the general again to read it.</source>
        <translation>磁盘上的存档已被更改。请重新选择武将以读取。</translation>
    </message>
    <message>
        <source>joined can only become 1 (he joins the Tavrin clan).</source>
        <translation>加入只能变为 1（他加入 Tavrin 家）。</translation>
    </message>
    <message>
        <source>not in the save.</source>
        <extracomment>Why a general&apos;s cells of the roster table cannot be edited.</extracomment>
        <translation>不在存档中。</translation>
    </message>
    <message>
        <source>The main window has another save open; read the table again first.</source>
        <translation>主窗口打开的是另一个存档；请先重新读取表格。</translation>
    </message>
    <message>
        <source>The save changed on disk since the table read it. Read it again first: your edits stay.</source>
        <translation>表格读取之后，磁盘上的存档已被更改。请先重新读取：你的修改会保留。</translation>
    </message>
    <message>
        <source>The save file has changed since the table read it (the game or another tool may have saved it). Nothing was written. Read it again: your edits stay.</source>
        <translation>表格读取之后，存档已被更改（游戏或其他工具可能保存过它）。未写入任何内容。请重新读取：你的修改会保留。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited. No cell was changed.</source>
        <translation>%1：%2 不能修改。没有改动任何单元格。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited: %3 No cell was changed.</source>
        <translation>%1：%2 不能修改：%3 没有改动任何单元格。</translation>
    </message>
    <message>
        <source>%1: %2 Got %3. No cell was changed.</source>
        <translation>%1：%2 输入的是 %3。没有改动任何单元格。</translation>
    </message>
    <message>
        <source>%1, %2: %3 Nothing was written.</source>
        <translation>%1，%2：%3 未写入任何内容。</translation>
    </message>
    <message>
        <source>the general cannot be read from the save: %1</source>
        <translation>无法从存档中读取该武将：%1</translation>
    </message>
    <message>
        <source>%1 Got &quot;%2&quot;.</source>
        <translation>%1 输入的是“%2”。</translation>
    </message>
    <message>
        <source>can only become 1 (he joins the Tavrin clan), not %1.</source>
        <translation>只能变为 1（他加入 Tavrin 家），不能为 %1。</translation>
    </message>
    <message>
        <source>the stored army type %1 has no entry in the army type list</source>
        <translation>存档中的兵种 %1 在兵种列表中没有对应项</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <extracomment>A line of the roster table&apos;s review: a general, a field, its old value and the value to write.</extracomment>
        <translation>%1：%2 %3 → %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no whole number. %2 Type V or =V to set the cells (=-V for a value below 0), +N or -N to change each by N.</source>
        <extracomment>%2 is a message of its own: the range the column takes.</extracomment>
        <translation>“%1”不是整数。%2 输入 V 或 =V 设定单元格的值（负值用 =-V），输入 +N 或 -N 把每个单元格增减 N。</translation>
    </message>
    <message>
        <source>the save holds other bytes as well</source>
        <extracomment>Why a change that failed part-way could not be taken back.</extracomment>
        <translation>存档中还有其他字节被改动</translation>
    </message>
    <message>
        <source>Writing to the save file %1 at position %2 failed: %3.</source>
        <translation>写入存档 %1 的位置 %2 失败：%3。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for writing: it is on a read-only file system. Copy it to a folder where you may change it.</source>
        <translation>无法以写入方式打开存档 %1：它位于只读文件系统上。请把它复制到可以修改的文件夹中。</translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept.</source>
        <translation>对 %1 的上一次更改已完整写入，但未被记为完成；已保留该更改。</translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept. %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation>对 %1 的上一次更改已完整写入，但未被记为完成；已保留该更改。%2</translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was written.</source>
        <translation>另一个程序正在写入 %1；未写入任何内容。</translation>
    </message>
    <message>
        <source>Another program is writing %1; it was not read. Try again once it is done.</source>
        <translation>另一个程序正在写入 %1；未读取它。请待其完成后重试。</translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was read or written. Try again once it is done.</source>
        <translation>另一个程序正在写入 %1；未读取也未写入任何内容。请待其完成后重试。</translation>
    </message>
    <message>
        <source>The lock for %1 could not be made in &quot;%2&quot;: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>无法在“%2”中为 %1 建立锁：%3。未写入任何内容。请让该文件夹可写（或腾出一些空间）后重试。</translation>
    </message>
    <message>
        <source>The lock for %1 could not be taken: %2. Nothing was written.</source>
        <translation>无法取得 %1 的锁：%2。未写入任何内容。</translation>
    </message>
    <message>
        <source>The save file &quot;%1&quot; changed while the change was being written (the game or another tool saved it). Nothing was written; read it again and retry.</source>
        <translation>写入更改期间，存档“%1”被更改了（游戏或其他工具保存过它）。未写入任何内容；请重新读取后重试。</translation>
    </message>
    <message>
        <source>%1 The change was taken back: nothing in %2 was changed.</source>
        <extracomment>%1 is a message of its own: what failed.</extracomment>
        <translation>%1 该更改已被撤回：%2 中没有任何内容被更改。</translation>
    </message>
    <message>
        <source>%1 Taking the change back failed too (%2); it will be undone the next time %3 is opened.</source>
        <extracomment>%1 and %2 are messages of their own: what failed, and why taking the change back failed.</extracomment>
        <translation>%1 撤回该更改也失败了（%2）；下次打开 %3 时将撤销它。</translation>
    </message>
    <message>
        <source>The change to %1 was written, but it could not be recorded for undo: %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation>对 %1 的更改已写入，但无法记录以供撤销：%2</translation>
    </message>
    <message>
        <source>%1 does not look like a save of the game.</source>
        <extracomment>%1 is the file&apos;s name. The file is open all the same.</extracomment>
        <translation>%1 看起来不是本游戏的存档。</translation>
    </message>
    <message>
        <source>%1 generals read.</source>
        <extracomment>The roster table&apos;s status after a read that found every general.</extracomment>
        <translation>已读取 %1 名武将。</translation>
    </message>
    <message>
        <source>%1 of %2 generals found</source>
        <extracomment>The roster table&apos;s status after a read that found only some generals (none in a file that is no save).</extracomment>
        <translation>找到 %2 名武将中的 %1 名</translation>
    </message>
    <message>
        <source>The table still shows %1; the main window has opened another save. Read it again to show that save.</source>
        <translation>表格仍显示 %1；主窗口已打开另一个存档。重新读取即可显示该存档。</translation>
    </message>
    <message>
        <source>No backup of the save file can be made: LOCALAPPDATA names no folder for it. Nothing was written. Set LOCALAPPDATA to your local application-data folder and try again.</source>
        <translation>无法备份存档：LOCALAPPDATA 没有指明存放备份的文件夹。未写入任何内容。请把 LOCALAPPDATA 设为你的本地应用程序数据文件夹后重试。</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <extracomment>Any other failure the system reported: its own words, then its number.</extracomment>
        <translation>%1（错误 %2）</translation>
    </message>
    <message>
        <source>its index of backups could not be written: %1</source>
        <extracomment>Why no backup could be made; %1 is the system&apos;s reason.</extracomment>
        <translation>无法写入其备份索引：%1</translation>
    </message>
    <message>
        <source>The backups of %1 cannot be listed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>无法列出 %1 的备份：无法读取备份索引 %2：%3。请把该文件移走后重试；它旁边的备份会保留。</translation>
    </message>
    <message>
        <source>The backups of %1 cannot be changed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>无法更改 %1 的备份：无法读取备份索引 %2：%3。请把该文件移走后重试；它旁边的备份会保留。</translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>无法备份存档 %1：无法读取备份索引 %2：%3。请把该文件移走后重试；它旁边的备份会保留。</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>无法打开它</translation>
    </message>
    <message>
        <source>it is not an index of backups</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它不是备份索引</translation>
    </message>
    <message>
        <source>a newer version of the editor wrote it</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它由更新版本的编辑器写成</translation>
    </message>
    <message>
        <source>it names a reason this version does not know</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它写有此版本不认识的原因</translation>
    </message>
    <message>
        <source>it is not an index this program wrote</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>它不是本程序写的索引</translation>
    </message>
    <message>
        <source>The backup %1 could not be removed: %2. Nothing was changed.</source>
        <translation>无法删除备份 %1：%2。没有任何更改。</translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. The backup was removed. Make that folder writable (or free some space) and try again.</source>
        <translation>无法写入备份索引 %1：%2。备份已删除。请让该文件夹可写（或腾出一些空间）后重试。</translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. Nothing was changed. Make that folder writable (or free some space) and try again.</source>
        <translation>无法写入备份索引 %1：%2。没有任何更改。请让该文件夹可写（或腾出一些空间）后重试。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading (no permission).</source>
        <translation>无法以读取方式打开存档 %1（没有权限）。</translation>
    </message>
    <message>
        <source>The save file %1 is in use by another program that lets nobody else change it. Close that program (or wait until it has saved) and try again.</source>
        <translation>存档 %1 正被另一个程序占用，它不让别人更改该文件。请关闭那个程序（或等它保存完毕）后重试。</translation>
    </message>
    <message>
        <source>The journal cannot be read, so whether the last change to %1 was interrupted is not known. Its folder %2 cannot be listed: %3. Make that folder readable, then open %1 again.</source>
        <extracomment>%3 is the system&apos;s reason.</extracomment>
        <translation>无法读取日志，因此不知道对 %1 的上一次更改是否被中断。无法列出其文件夹 %2 的内容：%3。请让该文件夹可读，然后重新打开 %1。</translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and was set aside as %2: %3.</source>
        <extracomment>%3 says why the file is no entry.</extracomment>
        <translation>日志文件 %1 已损坏，已另存为 %2：%3。</translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and is ignored: %2. It could not be set aside: %3.</source>
        <extracomment>%2 says why the file is no entry; %3 is the system&apos;s reason it stays.</extracomment>
        <translation>日志文件 %1 已损坏，已忽略：%2。无法将其另存：%3。</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation>它大于 16 MiB</translation>
    </message>
    <message>
        <source>it is not a journal entry this editor can read</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation>它不是本编辑器能读取的日志条目</translation>
    </message>
    <message>
        <source>The journal cannot be read; nothing was written. Its folder %1 cannot be listed: %2. Make that folder readable and try again.</source>
        <translation>无法读取日志，未写入任何内容。无法列出其文件夹 %1 的内容：%2。请让该文件夹可读后重试。</translation>
    </message>
    <message>
        <source>no entry number is left</source>
        <extracomment>Why a change could not be recorded in the journal.</extracomment>
        <translation>已没有可用的条目编号</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it no longer holds what was written into it</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation>其内容已不是写入时的内容</translation>
    </message>
    <message>
        <source>the save has no castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation>存档中没有城池部分</translation>
    </message>
    <message>
        <source>its name is not in the castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation>城池部分中没有它的名字</translation>
    </message>
    <message>
        <source>no owner mark follows its name</source>
        <extracomment>Why a castle of the list was not found in the save: the mark that places its owner is missing.</extracomment>
        <translation>它的名字后面没有归属标记</translation>
    </message>
    <message>
        <source>The castle %1 was not found in the save: %2. Nothing was written.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation>在存档中找不到 %1 城：%2。未写入任何内容。</translation>
    </message>
    <message>
        <source>The castle %1 is given an owner twice. Nothing was written.</source>
        <translation>%1 城被指定了两次归属。未写入任何内容。</translation>
    </message>
    <message>
        <source>No typing in the table is left to undo. Ctrl+Z in the main window takes back the changes applied.</source>
        <extracomment>Ctrl+Z in the roster table with no typing left to take back.</extracomment>
        <translation>表格中没有可撤销的输入。在主窗口中按 Ctrl+Z 可以撤回已应用的更改。</translation>
    </message>
    <message>
        <source>No typing in the table is left to redo. Ctrl+Shift+Z in the main window puts back the changes undone there.</source>
        <extracomment>Ctrl+Shift+Z in the roster table with no typing taken back.</extracomment>
        <translation>表格中没有可重做的输入。在主窗口中按 Ctrl+Shift+Z 可以重做在那里撤销的更改。</translation>
    </message>
    <message>
        <source>The save %1 changed since the review (the game or another tool saved it). Nothing was written; review the restore again.</source>
        <translation>存档 %1 在检查后已改变（游戏或其他工具保存了它）。未写入任何内容；请重新检查恢复。</translation>
    </message>
    <message>
        <source>Nothing to restore: the save holds every value of %1.</source>
        <translation>无需恢复：存档已包含 %1 的全部值。</translation>
    </message>
    <message>
        <source>%1, %2 in %3: %4 Nothing would be written.</source>
        <extracomment>%1 whose value, %2 the field, %3 the file that holds it, %4 why it is refused.</extracomment>
        <translation>%3 中的 %1，%2：%4 不会写入任何内容。</translation>
    </message>
    <message>
        <source>Restored %1 value(s) from %2.</source>
        <translation>已从 %2 恢复 %1 个值。</translation>
    </message>
    <message>
        <source>The game saved %1; a snapshot of it was kept. Choose the general again to read it.</source>
        <extracomment>%1 is the save&apos;s file name.</extracomment>
        <translation>游戏保存了 %1；已保留其快照。请重新选择武将以读取。</translation>
    </message>
    <message>
        <source>The game saved %1, but no snapshot of it could be kept: %2</source>
        <translation>游戏保存了 %1，但无法保留其快照：%2</translation>
    </message>
    <message>
        <source>%1: an owner is a clan of the list, 1 to 8 (type its number or pick it). Got &quot;%2&quot;. No cell was changed.</source>
        <extracomment>%1 is a castle, %2 what was typed; the clans are those of the main window&apos;s clan list.</extracomment>
        <translation>%1：归属是列表中的势力 1 到 8（输入其编号或从中选择）。输入的是“%2”。没有改动任何单元格。</translation>
    </message>
    <message>
        <source>%1 was not found in the save (%2) and cannot be edited. No cell was changed.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation>存档中找不到 %1（%2），不能修改。没有改动任何单元格。</translation>
    </message>
    <message>
        <source>%1 castles read.</source>
        <extracomment>The castles tab&apos;s status after a read that found every castle.</extracomment>
        <translation>已读取 %1 座城。</translation>
    </message>
    <message>
        <source>%1 of %2 castles found</source>
        <extracomment>The castles tab&apos;s status after a read that found only some castles.</extracomment>
        <translation>%2 座城中找到 %1 座</translation>
    </message>
    <message>
        <source>The game time is a whole number from %1 to %2. Got &quot;%3&quot;.</source>
        <translation>游戏时间是 %1 到 %2 之间的整数。输入的是“%3”。</translation>
    </message>
    <message>
        <source>The campaign stage is a number from 1 to %1. Got &quot;%2&quot;.</source>
        <translation>战役阶段是 1 到 %1 之间的数字。输入的是“%2”。</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>归属</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Not in the save: %1</source>
        <translation>不在存档中：%1</translation>
    </message>
    <message>
        <source>The save now holds %1; your edit stays until you apply or read again.</source>
        <translation>存档现在的值为 %1；在你应用或重新读取之前，你的修改会保留。</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>原为 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2, not in the save</source>
        <translation>%1，%2，不在存档中</translation>
    </message>
    <message>
        <source>%1, %2: %3, edited, was %4</source>
        <translation>%1，%2：%3，已修改，原为 %4</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>%1, %2: %3, not in the save</source>
        <translation>%1，%2：%3，不在存档中</translation>
    </message>
    <message>
        <source>&amp;Review and apply…</source>
        <translation>检查并应用(&amp;R)…</translation>
    </message>
    <message>
        <source>Read &amp;again</source>
        <translation>重新读取(&amp;A)</translation>
    </message>
    <message>
        <source>generals</source>
        <translation>武将</translation>
    </message>
    <message>
        <source>all clans</source>
        <translation>所有势力</translation>
    </message>
    <message>
        <source>part of a name</source>
        <translation>名字的一部分</translation>
    </message>
    <message>
        <source>&amp;Clan:</source>
        <translation>势力(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名字(&amp;N)：</translation>
    </message>
    <message>
        <source>Type V or =V to set the selected cells of a column, +N or -N to change each by N.</source>
        <translation>输入 V 或 =V 把一列中选中的单元格设为 V，输入 +N 或 -N 把每个单元格增减 N。</translation>
    </message>
    <message>
        <source>Open a save in the main window first.</source>
        <translation>请先在主窗口中打开一个存档。</translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation>主窗口正在读取存档；请稍后再试。</translation>
    </message>
    <message>
        <source>Nothing is edited.</source>
        <translation>没有任何修改。</translation>
    </message>
    <message>
        <source>%1 — review</source>
        <translation>%1 ― 检查</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>%1  (the save changed here since you typed it)</source>
        <translation>%1&#x3000;（你输入之后，存档的这一处已被更改）</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Read &amp;again (the save changed on disk)</source>
        <translation>重新读取(&amp;A)（磁盘上的存档已被更改）</translation>
    </message>
    <message>
        <source>The save changed on disk; the table shows it as it was. Read it again: your edits stay, and those the new save changed under them are marked.</source>
        <translation>磁盘上的存档已被更改；表中显示的仍是更改前的内容。请重新读取：你的修改会保留，其中新存档在其下改动过的会被标出。</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) edited, not yet written.</source>
        <translation>
            <numerusform>已修改 %n 个数值，尚未写入。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) will be written as one change:</source>
        <translation>
            <numerusform>将把 %n 个数值作为一项更改写入：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back. The save was first copied to %1.</source>
        <translation>
            <numerusform>已将 %n 个数值作为一项更改写入；在主窗口中按 Ctrl+Z 可以撤回。存档已先复制到 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back.</source>
        <translation>
            <numerusform>已将 %n 个数值作为一项更改写入；在主窗口中按 Ctrl+Z 可以撤回。</numerusform>
        </translation>
    </message>
    <message>
        <source>clear the name</source>
        <translation>清除名字</translation>
    </message>
    <message>
        <source>%1, not in the save: %2</source>
        <translation>%1，不在存档中：%2</translation>
    </message>
    <message>
        <source>%1, owner: %2, edited, was %3</source>
        <translation>%1，归属：%2，已修改，原为 %3</translation>
    </message>
    <message>
        <source>%1, owner: %2</source>
        <translation>%1，归属：%2</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>城</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>归属</translation>
    </message>
    <message>
        <source>castles</source>
        <translation>城</translation>
    </message>
    <message>
        <source>Game &amp;time (years):</source>
        <translation>游戏时间（年）(&amp;T)：</translation>
    </message>
    <message>
        <source>Ca&amp;mpaign stage:</source>
        <translation>战役阶段(&amp;M)：</translation>
    </message>
    <message>
        <source>Pick a clan or type 1 to 8 to set the owner of the selected castles.</source>
        <translation>选择一个势力或输入 1 到 8，设定所选各城的归属。</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>&amp;Generals</source>
        <translation>武将(&amp;G)</translation>
    </message>
    <message>
        <source>Ca&amp;stles</source>
        <translation>城(&amp;S)</translation>
    </message>
    <message>
        <source>The save changed on disk; the tab shows it as it was. Read it again: your edits stay.</source>
        <translation>磁盘上的存档已被更改；此页显示的仍是更改前的内容。请重新读取：你的修改会保留。</translation>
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
        <translation>尚未打开任何存档</translation>
    </message>
    <message>
        <source>The values you changed have not been written to the save.</source>
        <translation>你更改的数值尚未写入存档。</translation>
    </message>
    <message>
        <source>Apply them now, discard them, or go back to them?</source>
        <translation>现在应用、放弃，还是返回继续编辑？</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>他势力</translation>
    </message>
    <message>
        <source>Clans</source>
        <translation>势力</translation>
    </message>
    <message>
        <source>Join in me</source>
        <translation>加入我方</translation>
    </message>
    <message>
        <source>Time(years)  campaign stage</source>
        <translation>时间（年）&#x3000;战役阶段</translation>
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
        <translation>战马：</translation>
    </message>
    <message>
        <source>muskets:</source>
        <translation>铁炮：</translation>
    </message>
    <message>
        <source>default army type:</source>
        <translation>默认兵种：</translation>
    </message>
    <message>
        <source>leadership:</source>
        <translation>统率：</translation>
    </message>
    <message>
        <source>birth year:</source>
        <translation>出生年份：</translation>
    </message>
    <message>
        <source>General name:</source>
        <translation>武将名：</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>弓</translation>
    </message>
    <message>
        <source>cav</source>
        <translation>骑兵</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>刀</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>铁炮</translation>
    </message>
    <message>
        <source>spear</source>
        <translation>枪</translation>
    </message>
    <message>
        <source>outlook</source>
        <translation>表面值</translation>
    </message>
    <message>
        <source>realhold</source>
        <translation>实际值</translation>
    </message>
    <message>
        <source>Morale:</source>
        <translation>士气：</translation>
    </message>
    <message>
        <source>The castle   --&gt;  The clan</source>
        <translation>城池&#x3000;→&#x3000;势力</translation>
    </message>
    <message>
        <source>common general name:</source>
        <translation>存档中的武将名：</translation>
    </message>
    <message>
        <source>Captains:</source>
        <translation>副将：</translation>
    </message>
    <message>
        <source>top</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>top build</source>
        <translation>适性最高</translation>
    </message>
    <message>
        <source>top base</source>
        <translation>基础最高</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>call up</source>
        <translation>唤出窗口</translation>
    </message>
    <message>
        <source>good luck</source>
        <translation>祝君好运</translation>
    </message>
    <message>
        <source>open a *.sav file for tavrin</source>
        <translation>打开 Tavrin 的 *.sav 存档</translation>
    </message>
    <message>
        <source>what&apos;s about the tool</source>
        <translation>关于本工具</translation>
    </message>
    <message>
        <source>select a bonus general</source>
        <translation>选择一名额外武将</translation>
    </message>
    <message>
        <source>select bonus generals from other clans</source>
        <translation>从其他势力中选择额外武将</translation>
    </message>
    <message>
        <source>portrait of the general</source>
        <translation>武将肖像</translation>
    </message>
    <message>
        <source>serve as one of tavrin clan</source>
        <translation>效力于 Tavrin 家</translation>
    </message>
    <message>
        <source>his default army type</source>
        <translation>其默认兵种</translation>
    </message>
    <message>
        <source>current time in game</source>
        <translation>游戏中的当前时间</translation>
    </message>
    <message>
        <source>select a campaign number</source>
        <translation>选择战役编号</translation>
    </message>
    <message>
        <source>the progress of searching the key data</source>
        <translation>搜索关键数据的进度</translation>
    </message>
    <message>
        <source>what&apos;s the describe about the general</source>
        <translation>武将列传</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>assign his man quantity</source>
        <translation>设定其兵力</translation>
    </message>
    <message>
        <source>assign his horse quantity</source>
        <translation>设定其战马数量</translation>
    </message>
    <message>
        <source>assign his musket quantity</source>
        <translation>设定其铁炮数量</translation>
    </message>
    <message>
        <source>assign the ability of leadership for the general</source>
        <translation>设定武将的统率能力</translation>
    </message>
    <message>
        <source>assign the birth year for the general</source>
        <translation>设定武将的出生年份</translation>
    </message>
    <message>
        <source>give your general a forever release</source>
        <translation>让你的武将永远安息</translation>
    </message>
    <message>
        <source>to die another day</source>
        <translation>择日而亡</translation>
    </message>
    <message>
        <source>letters match only in the case typed</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>save file</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>about</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>General name</source>
        <translation>武将名</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>default army type</source>
        <translation>默认兵种</translation>
    </message>
    <message>
        <source>Time(years)</source>
        <translation>时间（年）</translation>
    </message>
    <message>
        <source>campaign stage</source>
        <translation>战役阶段</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>biography</source>
        <translation>列传</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Morale</source>
        <translation>士气</translation>
    </message>
    <message>
        <source>common general name</source>
        <translation>存档中的武将名</translation>
    </message>
    <message>
        <source>exact case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>The castle</source>
        <translation>城池</translation>
    </message>
    <message>
        <source>The clan</source>
        <translation>势力</translation>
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
        <translation>战马</translation>
    </message>
    <message>
        <source>muskets</source>
        <translation>铁炮</translation>
    </message>
    <message>
        <source>leadership</source>
        <translation>统率</translation>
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
        <translation>1-骑兵</translation>
    </message>
    <message>
        <source>2-bow</source>
        <translation>2-弓兵</translation>
    </message>
    <message>
        <source>3-spear</source>
        <translation>3-枪兵</translation>
    </message>
    <message>
        <source>4-musket</source>
        <translation>4-铁炮兵</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>save files(*.sav)|*.sav|all files(*.*)|*.*</source>
        <extracomment>The open dialog&apos;s filters: a name and its pattern, split by &quot;|&quot;; keep the patterns.</extracomment>
        <translation>存档文件(*.sav)|*.sav|所有文件(*.*)|*.*</translation>
    </message>
    <message>
        <source>               The Guide</source>
        <translation>               使用指南</translation>
    </message>
    <message>
        <source>1.First,open a sav file,and then select one famous general of Tavrin&apos;s.</source>
        <translation>1. 首先，打开一个 sav 文件，然后选择一名 Tavrin 家的著名武将。</translation>
    </message>
    <message>
        <source>2.Now you can fill in the numbers assign the quantities of man,horse,and musket that belong to the general.In fact,the remain will be added into the total quantities of Tavrin whole Army if you make those numbers more thanforty.So you can make a big army once for all.</source>
        <translation>2. 现在可以填写数字，设定属于该武将的兵力、战马和铁炮数量。实际上，如果这些数字超过四十，剩余的部分会加入 Tavrin 全军的总数。这样一来，你就能一举组建一支大军。</translation>
    </message>
    <message>
        <source>3.Another,you still can modify your generals&apos;default army type,leadership,birth year and decide their live or death.If you assign a birth year,for example 1521,for a general,that will make him be under your command from the game&apos;s beginning.</source>
        <translation>3. 另外，还可以修改武将的默认兵种、统率、出生年份，并决定其在世或死亡。如果为某位武将设定出生年份，例如 1521，他将从游戏开始时就归你指挥。</translation>
    </message>
    <message>
        <source>4.Besides all above,I add upon a few bonus generals who all come from other clan for recruiting.To do that just check other,and join in me.</source>
        <translation>4. 除此之外，我还加入了几位来自其他势力、可供招募的额外武将。只需按下“他势力”，再按下“加入我方”即可。</translation>
    </message>
    <message>
        <source>5.the last but amazing one is that you can mearly engage in any stage of the whole campaign on any thim.That counts on the campaign stage,or maybe needsthe modification of current game time,so try.</source>
        <translation>5. 最后一点也最精彩：你可以随时投入整个战役的任何阶段。这取决于战役阶段的设定，有时还需要修改当前的游戏时间，不妨一试。</translation>
    </message>
    <message>
        <source>Notes:Not all slot need to be filled,leave it empty,if you dont wanna mods some slot.</source>
        <translation>注意：不必填写所有栏；不想修改的项请留空。</translation>
    </message>
    <message>
        <source>This tool is shared with all followers of the Tavrin clan:use it,and pass it on freely.</source>
        <translation>本工具献给 Tavrin 家的所有追随者：请自由使用，并自由转赠。</translation>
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
        <translation>副将 %1</translation>
    </message>
    <message>
        <source>outlook %1</source>
        <translation>%1表面值</translation>
    </message>
    <message>
        <source>realhold %1</source>
        <translation>%1实际值</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <extracomment>%1: the change, as the journal describes it.</extracomment>
        <translation>重做(&amp;R)：%1</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>撤销(&amp;U)：%1</translation>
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
        <translation>武将一览</translation>
    </message>
    <message>
        <source>roster table</source>
        <translation>武将一览</translation>
    </message>
    <message>
        <source>clan</source>
        <translation>势力</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>every general in one table (Ctrl+T)</source>
        <translation>所有武将一览（Ctrl+T）</translation>
    </message>
    <message>
        <source>begin to have a modification (Ctrl+Return)</source>
        <translation>写入修改（Ctrl+Enter）</translation>
    </message>
    <message>
        <source>no portrait</source>
        <translation>无肖像</translation>
    </message>
    <message>
        <source>%1 — roster — %2</source>
        <extracomment>The roster table&apos;s window title: the program, then the save the table shows.</extracomment>
        <translation>%1 ― 武将一览 ― %2</translation>
    </message>
    <message>
        <source>%1 — roster</source>
        <extracomment>The roster table&apos;s window title before it was read.</extracomment>
        <translation>%1 ― 武将一览</translation>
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
        <translation>北条</translation>
    </message>
    <message>
        <source>Oda</source>
        <translation>织田</translation>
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
        <translation>历史</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>历史(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
</context>
<context>
    <name>tv::ui::qt::HistoryWindow</name>
    <message>
        <source>&amp;Restore…</source>
        <translation>恢复(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>删除(&amp;M)…</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>在文件夹中显示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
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
        <translation>更改</translation>
    </message>
    <message>
        <source>backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>snapshots</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>changes, backups and snapshots</source>
        <translation>更改、备份和快照</translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to compare it with the save as it is now; pick two to compare them with each other.</source>
        <translation>选择一个备份或快照，与当前的存档比较；选择两个则互相比较。</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>历史，最新的在前(&amp;H)：</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>&amp;Comparison:</source>
        <translation>比较(&amp;C)：</translation>
    </message>
    <message>
        <source>Open a save in the main window first.</source>
        <translation>请先在主窗口中打开一个存档。</translation>
    </message>
    <message>
        <source>No change and no backup of this save is known.</source>
        <translation>此存档没有已知的更改和备份。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>武将</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>较新</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>较旧</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>当时</translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to see what differs from the save now.</source>
        <translation>选择一个备份或快照，查看它与当前存档的不同。</translation>
    </message>
    <message>
        <source>Pick one backup or snapshot, or two to compare with each other.</source>
        <translation>选择一个备份或快照，或选择两个互相比较。</translation>
    </message>
    <message>
        <source>%1, %2: %3, then %4</source>
        <extracomment>A line of the comparison: whose value, the field, the value now (or in the newer) and then.</extracomment>
        <translation>%1，%2：%3，当时 %4</translation>
    </message>
    <message>
        <source>%1 — history</source>
        <extracomment>The history window&apos;s title: %1 the program, %2 the save&apos;s file name.</extracomment>
        <translation>%1 ― 历史</translation>
    </message>
    <message>
        <source>%1 — history — %2</source>
        <translation>%1 ― 历史 ― %2</translation>
    </message>
    <message>
        <source>Un&amp;keep</source>
        <translation>取消保留(&amp;K)</translation>
    </message>
    <message>
        <source>%1 — review the restore</source>
        <extracomment>The restore review&apos;s title: %1 the program.</extracomment>
        <translation>%1 ― 检查恢复</translation>
    </message>
    <message>
        <source>what the restore writes and leaves</source>
        <translation>恢复写入和保留的内容</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Restoring from %1 writes these values into the save as one change; Ctrl+Z takes it back:</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation>从 %1 恢复会把这些值作为一次更改写入存档；Ctrl+Z 可撤销：</translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation>主窗口正在读取存档；请稍后再试。</translation>
    </message>
    <message>
        <source>Remove %1? It is kept, and once removed it cannot be brought back.</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation>删除 %1？它已被保留，删除后无法恢复。</translation>
    </message>
    <message>
        <source>Remove %1? Once removed it cannot be brought back.</source>
        <translation>删除 %1？删除后无法恢复。</translation>
    </message>
</context>
</TS>
