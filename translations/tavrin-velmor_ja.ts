<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Change</name>
    <message>
        <source>stage</source>
        <translation>戦役段階</translation>
    </message>
    <message>
        <source>no value changed</source>
        <extracomment>A change wrote the values already in the save.</extracomment>
        <translation>変わった値はありません</translation>
    </message>
    <message>
        <source>stage: time</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s game time.</extracomment>
        <translation>戦役段階（時間）</translation>
    </message>
    <message>
        <source>stage: stage</source>
        <extracomment>Where a change wrote: the campaign stage record&apos;s stage number.</extracomment>
        <translation>戦役段階（番号）</translation>
    </message>
    <message>
        <source>castle owner</source>
        <extracomment>A castle whose name the change did not record.</extracomment>
        <translation>城の所属</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the fields a change wrote.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of a change: a general&apos;s fields, a castle, the stage.</extracomment>
        <translation>／</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A general and the fields a change wrote for him.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>castle %1</source>
        <extracomment>The castle a change handed to another clan.</extracomment>
        <translation>%1城</translation>
    </message>
    <message>
        <source>castle %1: owner</source>
        <extracomment>Where a change wrote: a castle&apos;s owner byte.</extracomment>
        <translation>%1城（所属）</translation>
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
        <translation>変更</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>before the editor&apos;s first write</source>
        <translation>エディターの最初の書き込み前</translation>
    </message>
    <message>
        <source>before an apply</source>
        <translation>適用前</translation>
    </message>
    <message>
        <source>before a restore</source>
        <translation>復元前</translation>
    </message>
    <message>
        <source>before an undo</source>
        <translation>元に戻す前</translation>
    </message>
    <message>
        <source>before a redo</source>
        <translation>やり直す前</translation>
    </message>
    <message>
        <source>a game save</source>
        <translation>ゲームのセーブデータ</translation>
    </message>
    <message>
        <source>why it was made is not recorded</source>
        <translation>作成理由は記録されていません</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <extracomment>%1 is why the copy was made.</extracomment>
        <translation>%1、保持</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <extracomment>%1 is what the change changed.</extracomment>
        <translation>%1（中断）</translation>
    </message>
    <message>
        <source>%1 (abandoned)</source>
        <extracomment>%1 is what the change changed; it failed part-way or could not be undone after a crash.</extracomment>
        <translation>%1（破棄）</translation>
    </message>
    <message>
        <source>%1; can be undone</source>
        <translation>%1（元に戻せます）</translation>
    </message>
    <message>
        <source>%1; can be redone</source>
        <translation>%1（やり直せます）</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A row of the history list: %1 the time, %2 its kind (change, backup, snapshot), %3 what it is.</extracomment>
        <translation>%1、%2：%3</translation>
    </message>
    <message>
        <source>castle %1</source>
        <translation>%1城</translation>
    </message>
    <message>
        <source>found</source>
        <translation>存在</translation>
    </message>
    <message>
        <source>read failure</source>
        <translation>読み取り失敗</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1 difference(s): %2 in generals, %3 in castles, %4 in the stage</source>
        <extracomment>%1 the number of values that differ; %2, %3, %4 how many of them in generals, castles and the stage.</extracomment>
        <translation>%1 件の違い：武将 %2 件、城 %3 件、段階 %4 件</translation>
    </message>
    <message>
        <source>No differences: both hold the same values.</source>
        <translation>違いはありません：両方とも同じ値です。</translation>
    </message>
    <message>
        <source>%1, %2: %3 → %4</source>
        <extracomment>One write of a restore: %1 whose value, %2 the field, %3 the value now, %4 the value put back.</extracomment>
        <translation>%1、%2：%3 → %4</translation>
    </message>
    <message>
        <source>not read in both saves</source>
        <translation>両方のセーブデータで読み取れていません</translation>
    </message>
    <message>
        <source>the editor never writes it</source>
        <translation>エディターは書き込みません</translation>
    </message>
    <message>
        <source>Not restored: %1, %2 (%3)</source>
        <extracomment>%1 whose value, %2 the field, %3 why it is not restored.</extracomment>
        <translation>復元されません：%1、%2（%3）</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>nomatch!<byte value="xd"/>
please assure for opening correct file.</source>
        <translation>この武将の記録が見つかりません！<byte value="xd"/>
正しいセーブファイルを開いたか確かめてください。</translation>
    </message>
    <message>
        <source>nomatch for this one,try another</source>
        <translation>この武将のデータが見つかりません。別の武将をお試しください。</translation>
    </message>
    <message>
        <source>nomatch! please open correctly file</source>
        <translation>戦役段階の記録が見つかりません！正しいセーブファイルを開いてください。</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功しました。</translation>
    </message>
    <message>
        <source>total success!<byte value="xd"/>
Congratulations!</source>
        <translation>大成功！<byte value="xd"/>
おめでとうございます！</translation>
    </message>
    <message>
        <source>No general of that name is in this save.<byte value="xd"/>
Type his name as the save stores it. In the name, ? stands for any one character, * for any run of characters, # for one digit, and [..] for one of the characters in the brackets ([a-e] for a range, [!..] for any character not listed).</source>
        <translation>このセーブデータにその名前の武将はいません。<byte value="xd"/>
セーブデータに保存されているとおりに名前を入力してください。名前の中では、? は任意の 1 文字、* は任意の文字の並び、# は数字 1 文字、[..] は角かっこの中の文字のどれか 1 文字を表します（[a-e] は範囲、[!..] は挙げていない任意の文字）。</translation>
    </message>
    <message>
        <source>No further general of that name is in this save.<byte value="xd"/>
The search has passed every general whose name matches; search again to start from the first.</source>
        <translation>このセーブデータにその名前の武将はこれ以上いません。<byte value="xd"/>
名前の合う武将をすべて検索し終えました。もう一度検索すると最初から始めます。</translation>
    </message>
    <message>
        <source>Locating exception for the general.<byte value="xd"/>
Change his default army type to any but cavalry in game,<byte value="xd"/>
and then try to modify the general&apos;s data again.</source>
        <translation>武将の位置を特定できませんでした。<byte value="xd"/>
ゲーム内でその武将の基本兵科を騎馬以外に変え、<byte value="xd"/>
もう一度武将のデータを変更してみてください。</translation>
    </message>
    <message>
        <source>The save file has changed since this general was read (the game or another tool may have saved it). Nothing was written. Please choose the general again.</source>
        <translation>この武将を読み込んだ後でセーブファイルが変更されました（ゲームか別のツールが保存したのかもしれません）。何も書き込んでいません。武将を選び直してください。</translation>
    </message>
    <message>
        <source>Every value was already as shown.</source>
        <translation>すべての値はすでに表示どおりでした。</translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to undo.</source>
        <translation>先にセーブデータを開いてください。元に戻す変更がありません。</translation>
    </message>
    <message>
        <source>Open a save first: there is nothing to redo.</source>
        <translation>先にセーブデータを開いてください。やり直す変更がありません。</translation>
    </message>
    <message>
        <source>Please open a save file first.</source>
        <translation>先にセーブデータを開いてください。</translation>
    </message>
    <message>
        <source>No backup of the save file can be made: neither XDG_DATA_HOME nor HOME names the folder for it. Nothing was written. Set HOME (or XDG_DATA_HOME) and try again.</source>
        <translation>セーブファイルのバックアップを作れません。XDG_DATA_HOME も HOME もその置き場所のフォルダーを示していません。何も書き込んでいません。HOME（または XDG_DATA_HOME）を設定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Type the general&apos;s name, as the save stores it, into the search box first.</source>
        <translation>先に検索欄へ、武将の名前をセーブデータに保存されているとおりに入力してください。</translation>
    </message>
    <message>
        <source>A search cannot start before the first byte of the save file.</source>
        <translation>検索はセーブファイルの最初のバイトより前からは始められません。</translation>
    </message>
    <message>
        <source>No save file is chosen. Choose a save file first.</source>
        <translation>セーブファイルが選ばれていません。先にセーブファイルを選んでください。</translation>
    </message>
    <message>
        <source>the character list has no closing &apos;]&apos; (a &apos;]&apos; right after &apos;[&apos; or &apos;[!&apos; is a member of the list, so &quot;[]&quot; is not an empty list)</source>
        <translation>文字の一覧に閉じる「]」がありません（「[」または「[!」の直後の「]」は一覧の文字として扱われるため、「[]」は空の一覧になりません）</translation>
    </message>
    <message>
        <source>Internal error: a scan step tests its window before reading it.</source>
        <translation>内部エラー：走査の手順が、ウィンドウを読む前に検査しています。</translation>
    </message>
    <message>
        <source>Internal error: a scan step must name each operation exactly once.</source>
        <translation>内部エラー：走査の手順は各操作をちょうど一度ずつ指定しなければなりません。</translation>
    </message>
    <message>
        <source>too many copies in the same second</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation>同じ秒のうちにコピーが多すぎます</translation>
    </message>
    <message>
        <source>that is the save&apos;s own folder</source>
        <extracomment>Why no backup could be made.</extracomment>
        <translation>そこはセーブデータのあるフォルダーです</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み込み専用のファイルシステムです</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスクの使用量の制限を超えました</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ディレクトリではありません</translation>
    </message>
    <message>
        <source>game time</source>
        <translation>ゲーム内時間</translation>
    </message>
    <message>
        <source>alive</source>
        <translation>生死</translation>
    </message>
    <message>
        <source>bonus joined</source>
        <translation>追加武将の登用</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>登用</translation>
    </message>
    <message>
        <source>captains</source>
        <translation>副将の数</translation>
    </message>
    <message>
        <source>morale</source>
        <translation>士気</translation>
    </message>
    <message>
        <source>castle owner</source>
        <translation>城の所属</translation>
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
        <translation>最初の書き込みの前に、セーブデータを %1 にコピーしました</translation>
    </message>
    <message>
        <source>Choose a general first: the time, the stage and a castle&apos;s owner are written with a general&apos;s record.</source>
        <translation>先に武将を選んでください。時間、戦役段階、城の所属は武将の記録と一緒に書き込まれます。</translation>
    </message>
    <message>
        <source>stored stage %1: not one of the campaign&apos;s stages</source>
        <extracomment>The stage list&apos;s tip when the save holds a stage it has no entry for.</extracomment>
        <translation>保存されている戦役段階 %1 は、戦役のどの段階でもありません</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>元に戻しました：%1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>やり直しました：%1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1は %2〜%3 の整数でなければなりません。</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3. Nothing was written.</source>
        <translation>%1は %2〜%3 の整数でなければなりません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The castle %1 was not found again in the save; choose the castle again. Nothing was written.</source>
        <translation>セーブデータの中で %1城がもう見つかりません。城を選び直してください。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The live/dead byte of this general holds %1, which the editor cannot show.</source>
        <translation>この武将の存命/死亡のバイトは %1 で、エディターでは表示できません。</translation>
    </message>
    <message>
        <source>Invalid list index %1 for &apos;%2&apos;, which holds %3 entries</source>
        <translation>「%2」の項目は %3 個なので、番号 %1 は無効です</translation>
    </message>
    <message>
        <source>Control array element &apos;%1&apos; doesn&apos;t exist</source>
        <translation>コントロール配列の要素「%1」はありません</translation>
    </message>
    <message>
        <source>Picture %1 is not in the picture list (1 to %2) for &apos;%3&apos;</source>
        <translation>画像 %1 は「%3」の画像の一覧（1〜%2）にありません</translation>
    </message>
    <message>
        <source>%1: no such file.</source>
        <translation>%1：そのようなファイルはありません。</translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made in %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>セーブファイル %1 のバックアップを %2 に作れませんでした：%3。何も書き込んでいません。そのフォルダーを書き込めるようにして（または空き領域を作って）、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No castle name was given to look up in %1.</source>
        <translation>%1 で探す城の名前が指定されていません。</translation>
    </message>
    <message>
        <source>The biography of &quot;%1&quot; would have a negative length (%2 bytes): the record found does not have the expected layout. Choose the general again or open the right save file.</source>
        <translation>「%1」の列伝の長さが負になります（%2 バイト）。見つかった記録は想定どおりの形ではありません。武将を選び直すか、正しいセーブファイルを開いてください。</translation>
    </message>
    <message>
        <source>No general has been read from &quot;%1&quot; yet, so there is nothing to write. Choose a general first.</source>
        <translation>「%1」からはまだ武将を読み込んでいないので、書き込むものがありません。先に武将を選んでください。</translation>
    </message>
    <message>
        <source>The abilities of this general were not found, so &quot;%1&quot; cannot be written. Nothing was written.</source>
        <translation>この武将の能力が見つからないため、「%1」を書き込めません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Position %1 lies outside &quot;%2&quot; (%3 bytes). Nothing was written. Please choose the general again.</source>
        <translation>位置 %1 は「%2」（%3 バイト）の外にあります。何も書き込んでいません。武将を選び直してください。</translation>
    </message>
    <message>
        <source>The castle owner position lies outside &quot;%1&quot;. Nothing was written. Please choose the castle again.</source>
        <translation>城の所属の位置が「%1」の外にあります。何も書き込んでいません。城を選び直してください。</translation>
    </message>
    <message>
        <source>The campaign stage position lies outside &quot;%1&quot;. Nothing was written. Please open the save file again.</source>
        <translation>戦役段階の位置が「%1」の外にあります。何も書き込んでいません。セーブファイルを開き直してください。</translation>
    </message>
    <message>
        <source>The change to %1 could not be recorded in the journal %2: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>%1 への変更をジャーナル %2 に記録できませんでした：%3。何も書き込んでいません。そのフォルダーを書き込めるようにして（または空き領域を作って）、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The journal entry %1 could not be updated: %2.</source>
        <translation>ジャーナルの記録 %1 を更新できませんでした：%2。</translation>
    </message>
    <message>
        <source>The journal entry %1 could not be removed: %2.</source>
        <translation>ジャーナルの記録 %1 を削除できませんでした：%2。</translation>
    </message>
    <message>
        <source>The search pattern %1 is not valid: %2 (at character %3). Correct the pattern and search again.</source>
        <translation>検索パターン %1 は正しくありません：%2（%3 文字目）。パターンを直して、もう一度検索してください。</translation>
    </message>
    <message>
        <source>the range %1 runs backwards; write its lower character first</source>
        <translation>範囲 %1 が逆順です。小さいほうの文字を先に書いてください</translation>
    </message>
    <message>
        <source>The save file %1 does not exist. Choose an existing save file.</source>
        <translation>セーブファイル %1 はありません。存在するセーブファイルを選んでください。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a save file. Choose a save file inside it.</source>
        <translation>%1 はフォルダーで、セーブファイルではありません。その中のセーブファイルを選んでください。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading and writing (no permission). Make the file writable or copy it to a folder where you may change it.</source>
        <translation>セーブファイル %1 を読み書き用に開けません（権限がありません）。ファイルを書き込めるようにするか、変更してよいフォルダーにコピーしてください。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened: %2.</source>
        <translation>セーブファイル %1 を開けません：%2。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be examined: %2.</source>
        <translation>セーブファイル %1 を調べられません：%2。</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a pipe, device or socket). Choose a save file.</source>
        <translation>%1 は通常のファイルではありません（パイプ、デバイス、またはソケットです）。セーブファイルを選んでください。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be prepared for reading: %2.</source>
        <translation>セーブファイル %1 を読む準備ができません：%2。</translation>
    </message>
    <message>
        <source>The save file %1 is %2 bytes long, too long to be a save of the game. Choose another file.</source>
        <translation>セーブファイル %1 は %2 バイトあり、このゲームのセーブデータにしては長すぎます。別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be read: %2.</source>
        <translation>セーブファイル %1 を読めません：%2。</translation>
    </message>
    <message>
        <source>Position %1 (%2 bytes) does not name bytes of the save file %3.</source>
        <translation>位置 %1（%2 バイト）はセーブファイル %3 のバイトを指していません。</translation>
    </message>
    <message>
        <source>The end of the save file %1 (%2 bytes) was reached while reading %3 bytes at position %4. The file may not be a save of the game, or it is damaged.</source>
        <translation>位置 %4 で %3 バイトを読んでいる途中で、セーブファイル %1（%2 バイト）の終わりに達しました。このファイルはこのゲームのセーブデータではないか、壊れています。</translation>
    </message>
    <message>
        <source>Cannot write %1 bytes at position %2: the save file %3 has only %4 bytes. It may have changed since the general was read; read the general again.</source>
        <translation>位置 %2 に %1 バイトを書き込めません：セーブファイル %3 は %4 バイトしかありません。武将を読み込んだ後で変更されたのかもしれません。武将を読み込み直してください。</translation>
    </message>
    <message>
        <source>The save file %1 is closed; nothing was written.</source>
        <translation>セーブファイル %1 は閉じられています。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Closing the save file %1 failed: %2. Its last changes may not have been saved.</source>
        <translation>セーブファイル %1 を閉じられませんでした：%2。最後の変更は保存されていないかもしれません。</translation>
    </message>
    <message>
        <source>The changes to the save file %1 may not have reached the disk: %2. Check the disk and the file, then apply again.</source>
        <translation>セーブファイル %1 への変更がディスクに届いていないかもしれません：%2。ディスクとファイルを確かめてから、もう一度適用してください。</translation>
    </message>
    <message>
        <source>The campaign stage record at position %1 runs past the end of the save file &quot;%2&quot;. The stage was not written; the file may be cut short or not a save of the game.</source>
        <translation>位置 %1 の戦役段階の記録が、セーブファイル「%2」の終わりを越えています。段階は書き込んでいません。ファイルが途中で切れているか、このゲームのセーブデータではありません。</translation>
    </message>
    <message>
        <source>The end of the save file &quot;%1&quot; was reached before the searched bytes were found. The file may not be a save of the game, or it is damaged.</source>
        <translation>探しているバイトが見つかる前に、セーブファイル「%1」の終わりに達しました。このファイルはこのゲームのセーブデータではないか、壊れています。</translation>
    </message>
    <message>
        <source>Internal error: a scan of %1-byte windows from position %2 was requested.</source>
        <translation>内部エラー：位置 %2 を起点に %1 バイトのウィンドウで走査するよう求められました。</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be undone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation>変更「%1」は元に戻せません：%3 の %2 は、もうその変更が書き込んだ内容ではありません（その後、ゲームか別のツールが保存しました）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The change &quot;%1&quot; cannot be redone: %2 in %3 is no longer what it wrote (the game or another tool has saved since). Nothing was written.</source>
        <translation>変更「%1」はやり直せません：%3 の %2 は、もうその変更が書き込んだ内容ではありません（その後、ゲームか別のツールが保存しました）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>No change to %1 can be undone: the editor&apos;s journal holds none.</source>
        <translation>%1 への変更で元に戻せるものはありません。エディターのジャーナルに記録がありません。</translation>
    </message>
    <message>
        <source>Only %1 change(s) to %2 can be undone. Nothing was written.</source>
        <translation>%2 への変更で元に戻せるのは %1 件だけです。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>No undone change to %1 can be redone.</source>
        <translation>%1 への変更で、元に戻したもののうち、やり直せるものはありません。</translation>
    </message>
    <message>
        <source>The save stores names in the Windows-1252 code page, which has no &quot;%1&quot;. Type the name without it.</source>
        <translation>セーブデータは名前を Windows-1252 のコードページで保存しますが、そこには「%1」がありません。それを使わずに名前を入力してください。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted; it has been undone.</source>
        <translation>%1 への前回の変更は中断されたため、元に戻しました。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is.</source>
        <translation>%1 への前回の変更は中断されましたが、その後ファイルが変更されたため、そのままにしました。</translation>
    </message>
    <message>
        <source>The last change to %1 was interrupted, but the file has changed since, so it was left as it is. A copy from before the editor&apos;s first change to it is in %2.</source>
        <translation>%1 への前回の変更は中断されましたが、その後ファイルが変更されたため、そのままにしました。エディターが最初に変更する前のコピーが %2 にあります。</translation>
    </message>
    <message>
        <source>The save changed on disk. Choose the general again to read it.</source>
        <translation>ディスク上のセーブデータが変わりました。読み込むには武将を選び直してください。</translation>
    </message>
    <message>
        <source>joined can only become 1 (he joins the Tavrin clan).</source>
        <translation>登用は 1 にしかできません（Tavrin家に加わります）。</translation>
    </message>
    <message>
        <source>not in the save.</source>
        <extracomment>Why a general&apos;s cells of the roster table cannot be edited.</extracomment>
        <translation>セーブデータにありません。</translation>
    </message>
    <message>
        <source>The main window has another save open; read the table again first.</source>
        <translation>メインウィンドウでは別のセーブデータが開いています。先に表を読み込み直してください。</translation>
    </message>
    <message>
        <source>The save changed on disk since the table read it. Read it again first: your edits stay.</source>
        <translation>表を読み込んだ後で、ディスク上のセーブデータが変わりました。先に読み込み直してください。編集は残ります。</translation>
    </message>
    <message>
        <source>The save file has changed since the table read it (the game or another tool may have saved it). Nothing was written. Read it again: your edits stay.</source>
        <translation>表を読み込んだ後でセーブファイルが変更されました（ゲームか別のツールが保存したのかもしれません）。何も書き込んでいません。読み込み直してください。編集は残ります。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited. No cell was changed.</source>
        <translation>%1：%2 は編集できません。どのセルも変えていません。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be edited: %3 No cell was changed.</source>
        <translation>%1：%2 は編集できません：%3 どのセルも変えていません。</translation>
    </message>
    <message>
        <source>%1: %2 Got %3. No cell was changed.</source>
        <translation>%1：%2 入力は %3 でした。どのセルも変えていません。</translation>
    </message>
    <message>
        <source>%1, %2: %3 Nothing was written.</source>
        <translation>%1、%2：%3 何も書き込んでいません。</translation>
    </message>
    <message>
        <source>the general cannot be read from the save: %1</source>
        <translation>セーブデータからその武将を読み込めません：%1</translation>
    </message>
    <message>
        <source>%1 Got &quot;%2&quot;.</source>
        <translation>%1 入力は「%2」でした。</translation>
    </message>
    <message>
        <source>can only become 1 (he joins the Tavrin clan), not %1.</source>
        <translation>1 にしかできません（Tavrin家に加わります）。%1 にはできません。</translation>
    </message>
    <message>
        <source>the stored army type %1 has no entry in the army type list</source>
        <translation>保存されている兵科 %1 は兵科の一覧にありません</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <extracomment>A line of the roster table&apos;s review: a general, a field, its old value and the value to write.</extracomment>
        <translation>%1：%2 %3 → %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no whole number. %2 Type V or =V to set the cells (=-V for a value below 0), +N or -N to change each by N.</source>
        <extracomment>%2 is a message of its own: the range the column takes.</extracomment>
        <translation>「%1」は整数ではありません。%2 V または =V でセルの値を設定し（0 より小さい値は =-V）、+N または -N で各セルを N ずつ増減します。</translation>
    </message>
    <message>
        <source>the save holds other bytes as well</source>
        <extracomment>Why a change that failed part-way could not be taken back.</extracomment>
        <translation>セーブデータでは他のバイトも変わっています</translation>
    </message>
    <message>
        <source>Writing to the save file %1 at position %2 failed: %3.</source>
        <translation>セーブファイル %1 の位置 %2 への書き込みに失敗しました：%3。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for writing: it is on a read-only file system. Copy it to a folder where you may change it.</source>
        <translation>セーブファイル %1 を書き込み用に開けません：読み込み専用のファイルシステムにあります。変更できるフォルダーにコピーしてください。</translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept.</source>
        <translation>%1 への前回の変更はすべて書き込まれていましたが、完了として記録されていませんでした。変更はそのまま残しました。</translation>
    </message>
    <message>
        <source>The last change to %1 was written in full but not recorded as done; it was kept. %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation>%1 への前回の変更はすべて書き込まれていましたが、完了として記録されていませんでした。変更はそのまま残しました。%2</translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was written.</source>
        <translation>別のプログラムが %1 に書き込んでいます。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Another program is writing %1; it was not read. Try again once it is done.</source>
        <translation>別のプログラムが %1 に書き込んでいます。読み込んでいません。それが終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Another program is writing %1; nothing was read or written. Try again once it is done.</source>
        <translation>別のプログラムが %1 に書き込んでいます。何も読み込まず、何も書き込んでいません。それが終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The lock for %1 could not be made in &quot;%2&quot;: %3. Nothing was written. Make that folder writable (or free some space) and try again.</source>
        <translation>%1 のロックを「%2」に作れませんでした：%3。何も書き込んでいません。そのフォルダーを書き込めるようにして（または空き領域を作って）、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The lock for %1 could not be taken: %2. Nothing was written.</source>
        <translation>%1 のロックを取れませんでした：%2。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The save file &quot;%1&quot; changed while the change was being written (the game or another tool saved it). Nothing was written; read it again and retry.</source>
        <translation>変更の書き込み中にセーブファイル「%1」が変わりました（ゲームか別のツールが保存しました）。何も書き込んでいません。読み込み直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 The change was taken back: nothing in %2 was changed.</source>
        <extracomment>%1 is a message of its own: what failed.</extracomment>
        <translation>%1 変更は取り消しました：%2 は何も変わっていません。</translation>
    </message>
    <message>
        <source>%1 Taking the change back failed too (%2); it will be undone the next time %3 is opened.</source>
        <extracomment>%1 and %2 are messages of their own: what failed, and why taking the change back failed.</extracomment>
        <translation>%1 変更の取り消しにも失敗しました（%2）。次に %3 を開くときに元に戻します。</translation>
    </message>
    <message>
        <source>The change to %1 was written, but it could not be recorded for undo: %2</source>
        <extracomment>%2 is a message of its own: why the journal could not be updated.</extracomment>
        <translation>%1 への変更は書き込みましたが、元に戻せるように記録できませんでした：%2</translation>
    </message>
    <message>
        <source>%1 does not look like a save of the game.</source>
        <extracomment>%1 is the file&apos;s name. The file is open all the same.</extracomment>
        <translation>%1 はこのゲームのセーブデータではないようです。</translation>
    </message>
    <message>
        <source>%1 generals read.</source>
        <extracomment>The roster table&apos;s status after a read that found every general.</extracomment>
        <translation>%1 人の武将を読み込みました。</translation>
    </message>
    <message>
        <source>%1 of %2 generals found</source>
        <extracomment>The roster table&apos;s status after a read that found only some generals (none in a file that is no save).</extracomment>
        <translation>%2 人中 %1 人の武将が見つかりました</translation>
    </message>
    <message>
        <source>The table still shows %1; the main window has opened another save. Read it again to show that save.</source>
        <translation>表はまだ %1 を表示しています。メインウィンドウでは別のセーブデータが開かれました。そのセーブデータを表示するには読み込み直してください。</translation>
    </message>
    <message>
        <source>No backup of the save file can be made: LOCALAPPDATA names no folder for it. Nothing was written. Set LOCALAPPDATA to your local application-data folder and try again.</source>
        <translation>セーブファイルのバックアップを作れません。LOCALAPPDATA がその置き場所のフォルダーを示していません。何も書き込んでいません。LOCALAPPDATA をローカルのアプリケーション データ フォルダーに設定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>操作が許可されていません</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスまたはリソースが使用中です</translation>
    </message>
    <message>
        <source>%1 (error %2)</source>
        <extracomment>Any other failure the system reported: its own words, then its number.</extracomment>
        <translation>%1（エラー %2）</translation>
    </message>
    <message>
        <source>its index of backups could not be written: %1</source>
        <extracomment>Why no backup could be made; %1 is the system&apos;s reason.</extracomment>
        <translation>そのバックアップの索引を書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>The backups of %1 cannot be listed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>%1 のバックアップを一覧にできません。バックアップの索引 %2 を読めません：%3。そのファイルを別の場所へ移して、もう一度お試しください。その横のバックアップは残ります。</translation>
    </message>
    <message>
        <source>The backups of %1 cannot be changed: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>%1 のバックアップを変更できません。バックアップの索引 %2 を読めません：%3。そのファイルを別の場所へ移して、もう一度お試しください。その横のバックアップは残ります。</translation>
    </message>
    <message>
        <source>No backup of the save file %1 could be made: the index of backups %2 cannot be read: %3. Move that file away and try again; the backups beside it stay.</source>
        <extracomment>%3 says why the index cannot be read.</extracomment>
        <translation>セーブファイル %1 のバックアップを作れませんでした。バックアップの索引 %2 を読めません：%3。そのファイルを別の場所へ移して、もう一度お試しください。その横のバックアップは残ります。</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>開けません</translation>
    </message>
    <message>
        <source>it is not an index of backups</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>バックアップの索引ではありません</translation>
    </message>
    <message>
        <source>a newer version of the editor wrote it</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>より新しい版のエディターが書いたものです</translation>
    </message>
    <message>
        <source>it names a reason this version does not know</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>この版が知らない理由が書かれています</translation>
    </message>
    <message>
        <source>it is not an index this program wrote</source>
        <extracomment>Why the index of backups cannot be read.</extracomment>
        <translation>このプログラムが書いた索引ではありません</translation>
    </message>
    <message>
        <source>The backup %1 could not be removed: %2. Nothing was changed.</source>
        <translation>バックアップ %1 を削除できませんでした：%2。何も変更していません。</translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. The backup was removed. Make that folder writable (or free some space) and try again.</source>
        <translation>バックアップの索引 %1 を書き込めませんでした：%2。バックアップは削除しました。そのフォルダーを書き込めるようにして（または空き領域を作って）、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The index of backups %1 could not be written: %2. Nothing was changed. Make that folder writable (or free some space) and try again.</source>
        <translation>バックアップの索引 %1 を書き込めませんでした：%2。何も変更していません。そのフォルダーを書き込めるようにして（または空き領域を作って）、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The save file %1 cannot be opened for reading (no permission).</source>
        <translation>セーブファイル %1 を読み込み用に開けません（許可がありません）。</translation>
    </message>
    <message>
        <source>The save file %1 is in use by another program that lets nobody else change it. Close that program (or wait until it has saved) and try again.</source>
        <translation>セーブファイル %1 は別のプログラムが使用中で、ほかから変更できません。そのプログラムを閉じて（または保存が終わるまで待って）、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The journal cannot be read, so whether the last change to %1 was interrupted is not known. Its folder %2 cannot be listed: %3. Make that folder readable, then open %1 again.</source>
        <extracomment>%3 is the system&apos;s reason.</extracomment>
        <translation>ジャーナルを読み取れないため、%1 への直前の変更が中断されたかどうか分かりません。そのフォルダー %2 の中身を一覧できません：%3。そのフォルダーを読み取れるようにしてから、%1 をもう一度開いてください。</translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and was set aside as %2: %3.</source>
        <extracomment>%3 says why the file is no entry.</extracomment>
        <translation>ジャーナルのファイル %1 は壊れているため、%2 として別にしました：%3。</translation>
    </message>
    <message>
        <source>The journal file %1 is damaged and is ignored: %2. It could not be set aside: %3.</source>
        <extracomment>%2 says why the file is no entry; %3 is the system&apos;s reason it stays.</extracomment>
        <translation>ジャーナルのファイル %1 は壊れているため、無視します：%2。別にしておくことができませんでした：%3。</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation>16 MiB より大きいファイルです</translation>
    </message>
    <message>
        <source>it is not a journal entry this editor can read</source>
        <extracomment>Why a journal file is no entry.</extracomment>
        <translation>このエディターが読めるジャーナルの記録ではありません</translation>
    </message>
    <message>
        <source>The journal cannot be read; nothing was written. Its folder %1 cannot be listed: %2. Make that folder readable and try again.</source>
        <translation>ジャーナルを読み取れないため、何も書き込んでいません。そのフォルダー %1 の中身を一覧できません：%2。そのフォルダーを読み取れるようにして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>no entry number is left</source>
        <extracomment>Why a change could not be recorded in the journal.</extracomment>
        <translation>使える記録番号が残っていません</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it no longer holds what was written into it</source>
        <extracomment>Why a journal entry could not be updated.</extracomment>
        <translation>書き込んだ内容がもう残っていません</translation>
    </message>
    <message>
        <source>the save has no castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation>セーブデータに城の部分がありません</translation>
    </message>
    <message>
        <source>its name is not in the castle section</source>
        <extracomment>Why a castle of the list was not found in the save.</extracomment>
        <translation>城の部分にその名前がありません</translation>
    </message>
    <message>
        <source>no owner mark follows its name</source>
        <extracomment>Why a castle of the list was not found in the save: the mark that places its owner is missing.</extracomment>
        <translation>名前の後に所属の印がありません</translation>
    </message>
    <message>
        <source>The castle %1 was not found in the save: %2. Nothing was written.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation>セーブデータの中に %1城が見つかりません：%2。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The castle %1 is given an owner twice. Nothing was written.</source>
        <translation>%1城の所属が二度指定されています。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>No typing in the table is left to undo. Ctrl+Z in the main window takes back the changes applied.</source>
        <extracomment>Ctrl+Z in the roster table with no typing left to take back.</extracomment>
        <translation>表には元に戻す入力が残っていません。適用した変更は、メインウィンドウで Ctrl+Z を押すと取り消せます。</translation>
    </message>
    <message>
        <source>No typing in the table is left to redo. Ctrl+Shift+Z in the main window puts back the changes undone there.</source>
        <extracomment>Ctrl+Shift+Z in the roster table with no typing taken back.</extracomment>
        <translation>表にはやり直す入力が残っていません。メインウィンドウで元に戻した変更は、そこで Ctrl+Shift+Z を押すとやり直せます。</translation>
    </message>
    <message>
        <source>The save %1 changed since the review (the game or another tool saved it). Nothing was written; review the restore again.</source>
        <translation>セーブデータ %1 は確認の後に変更されました（ゲームか別のツールが保存しました）。何も書き込んでいません。復元をもう一度確認してください。</translation>
    </message>
    <message>
        <source>Nothing to restore: the save holds every value of %1.</source>
        <translation>復元するものはありません：セーブデータは %1 のすべての値を持っています。</translation>
    </message>
    <message>
        <source>%1, %2 in %3: %4 Nothing would be written.</source>
        <extracomment>%1 whose value, %2 the field, %3 the file that holds it, %4 why it is refused.</extracomment>
        <translation>%3 の %1、%2：%4 何も書き込まれません。</translation>
    </message>
    <message>
        <source>Restored %1 value(s) from %2.</source>
        <translation>%2 の値を %1 個復元しました。</translation>
    </message>
    <message>
        <source>The game saved %1; a snapshot of it was kept. Choose the general again to read it.</source>
        <extracomment>%1 is the save&apos;s file name.</extracomment>
        <translation>ゲームが %1 を保存しました。スナップショットを保持しました。読み込むには武将をもう一度選んでください。</translation>
    </message>
    <message>
        <source>The game saved %1, but no snapshot of it could be kept: %2</source>
        <translation>ゲームが %1 を保存しましたが、スナップショットを保持できませんでした：%2</translation>
    </message>
    <message>
        <source>%1: an owner is a clan of the list, 1 to 8 (type its number or pick it). Got &quot;%2&quot;. No cell was changed.</source>
        <extracomment>%1 is a castle, %2 what was typed; the clans are those of the main window&apos;s clan list.</extracomment>
        <translation>%1：所属はリストの大名家 1〜8 です（番号を入力するか選んでください）。入力は「%2」でした。どのセルも変えていません。</translation>
    </message>
    <message>
        <source>%1 was not found in the save (%2) and cannot be edited. No cell was changed.</source>
        <extracomment>%2 says why, e.g. &quot;its name is not in the castle section&quot;.</extracomment>
        <translation>%1 はセーブデータに見つかりません（%2）。編集できません。どのセルも変えていません。</translation>
    </message>
    <message>
        <source>%1 castles read.</source>
        <extracomment>The castles tab&apos;s status after a read that found every castle.</extracomment>
        <translation>%1 の城を読み込みました。</translation>
    </message>
    <message>
        <source>%1 of %2 castles found</source>
        <extracomment>The castles tab&apos;s status after a read that found only some castles.</extracomment>
        <translation>%2 の城のうち %1 が見つかりました</translation>
    </message>
    <message>
        <source>The game time is a whole number from %1 to %2. Got &quot;%3&quot;.</source>
        <translation>ゲーム内時間は %1〜%2 の整数です。入力は「%3」でした。</translation>
    </message>
    <message>
        <source>The campaign stage is a number from 1 to %1. Got &quot;%2&quot;.</source>
        <translation>戦役段階は 1〜%1 の数です。入力は「%2」でした。</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>所属</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Not in the save: %1</source>
        <translation>セーブデータにありません：%1</translation>
    </message>
    <message>
        <source>The save now holds %1; your edit stays until you apply or read again.</source>
        <translation>セーブデータの値は今は %1 です。適用するか読み込み直すまで、あなたの編集は残ります。</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>元は %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2, not in the save</source>
        <translation>%1、%2、セーブデータにありません</translation>
    </message>
    <message>
        <source>%1, %2: %3, edited, was %4</source>
        <translation>%1、%2：%3、編集済み、元は %4</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2：%3</translation>
    </message>
    <message>
        <source>%1, %2: %3, not in the save</source>
        <translation>%1、%2：%3、セーブデータにありません</translation>
    </message>
    <message>
        <source>&amp;Review and apply…</source>
        <translation>確認して適用(&amp;R)…</translation>
    </message>
    <message>
        <source>Read &amp;again</source>
        <translation>読み込み直す(&amp;A)</translation>
    </message>
    <message>
        <source>generals</source>
        <translation>武将</translation>
    </message>
    <message>
        <source>all clans</source>
        <translation>すべての大名家</translation>
    </message>
    <message>
        <source>part of a name</source>
        <translation>名前の一部</translation>
    </message>
    <message>
        <source>&amp;Clan:</source>
        <translation>大名家(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N)：</translation>
    </message>
    <message>
        <source>Type V or =V to set the selected cells of a column, +N or -N to change each by N.</source>
        <translation>V または =V と入力すると列の選んだセルを V にし、+N または -N と入力すると各セルを N ずつ増減します。</translation>
    </message>
    <message>
        <source>Open a save in the main window first.</source>
        <translation>先にメインウィンドウでセーブデータを開いてください。</translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation>メインウィンドウがセーブデータを読んでいます。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Nothing is edited.</source>
        <translation>編集したものはありません。</translation>
    </message>
    <message>
        <source>%1 — review</source>
        <translation>%1 ― 確認</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>%1  (the save changed here since you typed it)</source>
        <translation>%1&#x3000;（入力した後で、セーブデータのこの値が変わりました）</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Read &amp;again (the save changed on disk)</source>
        <translation>読み込み直す(&amp;A)（ディスク上のセーブデータが変わりました）</translation>
    </message>
    <message>
        <source>The save changed on disk; the table shows it as it was. Read it again: your edits stay, and those the new save changed under them are marked.</source>
        <translation>ディスク上のセーブデータが変わりました。表は変わる前の内容のままです。読み込み直してください。編集は残り、新しいセーブデータで下の値が変わったものには印が付きます。</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) edited, not yet written.</source>
        <translation>
            <numerusform>%n 個の値を編集しました。まだ書き込んでいません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) will be written as one change:</source>
        <translation>
            <numerusform>%n 個の値を、一つの変更として書き込みます：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back. The save was first copied to %1.</source>
        <translation>
            <numerusform>%n 個の値を一つの変更として書き込みました。メインウィンドウで Ctrl+Z を押すと取り消せます。セーブデータは先に %1 にコピーしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) written as one change; Ctrl+Z in the main window takes it back.</source>
        <translation>
            <numerusform>%n 個の値を一つの変更として書き込みました。メインウィンドウで Ctrl+Z を押すと取り消せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>clear the name</source>
        <translation>名前を消去</translation>
    </message>
    <message>
        <source>%1, not in the save: %2</source>
        <translation>%1、セーブデータにありません：%2</translation>
    </message>
    <message>
        <source>%1, owner: %2, edited, was %3</source>
        <translation>%1、所属：%2、編集済み、元は %3</translation>
    </message>
    <message>
        <source>%1, owner: %2</source>
        <translation>%1、所属：%2</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>城</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>castles</source>
        <translation>城</translation>
    </message>
    <message>
        <source>Game &amp;time (years):</source>
        <translation>ゲーム内時間（経過年数）(&amp;T)：</translation>
    </message>
    <message>
        <source>Ca&amp;mpaign stage:</source>
        <translation>戦役段階(&amp;M)：</translation>
    </message>
    <message>
        <source>Pick a clan or type 1 to 8 to set the owner of the selected castles.</source>
        <translation>大名家を選ぶか 1〜8 を入力して、選んだ城の所属を設定します。</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>編集済み</translation>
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
        <translation>ディスク上のセーブデータが変わりました。このタブは変わる前の内容のままです。読み込み直してください。編集は残ります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>No save opened yet</source>
        <translation>まだセーブデータを開いていません</translation>
    </message>
    <message>
        <source>The values you changed have not been written to the save.</source>
        <translation>変更した値はまだセーブデータに書き込まれていません。</translation>
    </message>
    <message>
        <source>Apply them now, discard them, or go back to them?</source>
        <translation>今すぐ適用しますか、破棄しますか、それとも編集に戻りますか？</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>他家</translation>
    </message>
    <message>
        <source>Clans</source>
        <translation>大名家</translation>
    </message>
    <message>
        <source>Join in me</source>
        <translation>登用</translation>
    </message>
    <message>
        <source>Time(years)  campaign stage</source>
        <translation>経過年数&#x3000;戦役段階</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>死亡</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>存命</translation>
    </message>
    <message>
        <source>soldiers:</source>
        <translation>兵数：</translation>
    </message>
    <message>
        <source>horses:</source>
        <translation>軍馬：</translation>
    </message>
    <message>
        <source>muskets:</source>
        <translation>鉄砲：</translation>
    </message>
    <message>
        <source>default army type:</source>
        <translation>基本兵科：</translation>
    </message>
    <message>
        <source>leadership:</source>
        <translation>統率：</translation>
    </message>
    <message>
        <source>birth year:</source>
        <translation>生年：</translation>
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
        <translation>騎馬</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>刀</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>鉄砲</translation>
    </message>
    <message>
        <source>spear</source>
        <translation>槍</translation>
    </message>
    <message>
        <source>outlook</source>
        <translation>表面値</translation>
    </message>
    <message>
        <source>realhold</source>
        <translation>実際値</translation>
    </message>
    <message>
        <source>Morale:</source>
        <translation>士気：</translation>
    </message>
    <message>
        <source>The castle   --&gt;  The clan</source>
        <translation>城&#x3000;→&#x3000;大名家</translation>
    </message>
    <message>
        <source>common general name:</source>
        <translation>セーブ内の武将名：</translation>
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
        <translation>検索</translation>
    </message>
    <message>
        <source>top build</source>
        <translation>適性最高</translation>
    </message>
    <message>
        <source>top base</source>
        <translation>基本最高</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>call up</source>
        <translation>呼び出す</translation>
    </message>
    <message>
        <source>good luck</source>
        <translation>武運を祈る</translation>
    </message>
    <message>
        <source>open a *.sav file for tavrin</source>
        <translation>Tavrin の *.sav セーブファイルを開く</translation>
    </message>
    <message>
        <source>what&apos;s about the tool</source>
        <translation>このツールについて</translation>
    </message>
    <message>
        <source>select a bonus general</source>
        <translation>追加武将を選ぶ</translation>
    </message>
    <message>
        <source>select bonus generals from other clans</source>
        <translation>他の大名家から追加武将を選ぶ</translation>
    </message>
    <message>
        <source>portrait of the general</source>
        <translation>武将の肖像</translation>
    </message>
    <message>
        <source>serve as one of tavrin clan</source>
        <translation>Tavrin家に仕える</translation>
    </message>
    <message>
        <source>his default army type</source>
        <translation>その武将の基本兵科</translation>
    </message>
    <message>
        <source>current time in game</source>
        <translation>ゲーム内の現在の時間</translation>
    </message>
    <message>
        <source>select a campaign number</source>
        <translation>戦役の番号を選ぶ</translation>
    </message>
    <message>
        <source>the progress of searching the key data</source>
        <translation>データ検索の進捗</translation>
    </message>
    <message>
        <source>what&apos;s the describe about the general</source>
        <translation>武将の列伝</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>assign his man quantity</source>
        <translation>兵数を設定</translation>
    </message>
    <message>
        <source>assign his horse quantity</source>
        <translation>軍馬の数を設定</translation>
    </message>
    <message>
        <source>assign his musket quantity</source>
        <translation>鉄砲の数を設定</translation>
    </message>
    <message>
        <source>assign the ability of leadership for the general</source>
        <translation>武将の統率能力を設定</translation>
    </message>
    <message>
        <source>assign the birth year for the general</source>
        <translation>武将の生年を設定</translation>
    </message>
    <message>
        <source>give your general a forever release</source>
        <translation>武将を永遠の眠りにつかせる</translation>
    </message>
    <message>
        <source>to die another day</source>
        <translation>死ぬのはまた今度</translation>
    </message>
    <message>
        <source>letters match only in the case typed</source>
        <translation>大文字と小文字を区別して探す</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>save file</source>
        <translation>セーブデータ</translation>
    </message>
    <message>
        <source>about</source>
        <translation>案内</translation>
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
        <translation>基本兵科</translation>
    </message>
    <message>
        <source>Time(years)</source>
        <translation>経過年数</translation>
    </message>
    <message>
        <source>campaign stage</source>
        <translation>戦役段階</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>biography</source>
        <translation>列伝</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Morale</source>
        <translation>士気</translation>
    </message>
    <message>
        <source>common general name</source>
        <translation>セーブ内の武将名</translation>
    </message>
    <message>
        <source>exact case</source>
        <translation>大文字小文字を区別</translation>
    </message>
    <message>
        <source>The castle</source>
        <translation>城</translation>
    </message>
    <message>
        <source>The clan</source>
        <translation>大名家</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>soldiers</source>
        <translation>兵数</translation>
    </message>
    <message>
        <source>horses</source>
        <translation>軍馬</translation>
    </message>
    <message>
        <source>muskets</source>
        <translation>鉄砲</translation>
    </message>
    <message>
        <source>leadership</source>
        <translation>統率</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>生年</translation>
    </message>
    <message>
        <source>0-sword</source>
        <translation>0-刀</translation>
    </message>
    <message>
        <source>1-cavalry</source>
        <translation>1-騎馬</translation>
    </message>
    <message>
        <source>2-bow</source>
        <translation>2-弓</translation>
    </message>
    <message>
        <source>3-spear</source>
        <translation>3-槍</translation>
    </message>
    <message>
        <source>4-musket</source>
        <translation>4-鉄砲</translation>
    </message>
    <message>
        <source>other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>save files(*.sav)|*.sav|all files(*.*)|*.*</source>
        <extracomment>The open dialog&apos;s filters: a name and its pattern, split by &quot;|&quot;; keep the patterns.</extracomment>
        <translation>セーブファイル(*.sav)|*.sav|すべてのファイル(*.*)|*.*</translation>
    </message>
    <message>
        <source>               The Guide</source>
        <translation>               使い方ガイド</translation>
    </message>
    <message>
        <source>1.First,open a sav file,and then select one famous general of Tavrin&apos;s.</source>
        <translation>1. まず sav ファイルを開き、Tavrin家の名高い武将を一人選びます。</translation>
    </message>
    <message>
        <source>2.Now you can fill in the numbers assign the quantities of man,horse,and musket that belong to the general.In fact,the remain will be added into the total quantities of Tavrin whole Army if you make those numbers more thanforty.So you can make a big army once for all.</source>
        <translation>2. 次に、その武将に属する兵数・軍馬・鉄砲の数を数字で入力できます。実は、これらの数を四十より多くすると、残りは Tavrin 全軍の総数に加えられます。こうして一度に大軍を作れます。</translation>
    </message>
    <message>
        <source>3.Another,you still can modify your generals&apos;default army type,leadership,birth year and decide their live or death.If you assign a birth year,for example 1521,for a general,that will make him be under your command from the game&apos;s beginning.</source>
        <translation>3. さらに、武将の基本兵科・統率・生年を変更し、存命か死亡かを決めることもできます。武将の生年を、例えば 1521 に設定すると、その武将はゲームの開始時からあなたの配下になります。</translation>
    </message>
    <message>
        <source>4.Besides all above,I add upon a few bonus generals who all come from other clan for recruiting.To do that just check other,and join in me.</source>
        <translation>4. 以上のほかに、他の大名家から登用できる追加武将を何人か加えました。それには「他家」を押し、続いて「登用」を押すだけです。</translation>
    </message>
    <message>
        <source>5.the last but amazing one is that you can mearly engage in any stage of the whole campaign on any thim.That counts on the campaign stage,or maybe needsthe modification of current game time,so try.</source>
        <translation>5. 最後に、とっておきの機能です。いつでも戦役全体のどの段階にも加われます。それには戦役段階を設定し、場合によっては現在のゲーム内時間も変更してください。ぜひお試しを。</translation>
    </message>
    <message>
        <source>Notes:Not all slot need to be filled,leave it empty,if you dont wanna mods some slot.</source>
        <translation>注意：すべての欄を埋める必要はありません。変更したくない欄は空のままにしてください。</translation>
    </message>
    <message>
        <source>This tool is shared with all followers of the Tavrin clan:use it,and pass it on freely.</source>
        <translation>このツールを Tavrin家に従うすべての者に贈ります。自由に使い、自由に広めてください。</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <extracomment>A box&apos;s tip with the values it takes.</extracomment>
        <translation>%1（%2〜%3）</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The values a box takes.</extracomment>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A box of the ability grid: its row, then its column.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>top, %1</source>
        <extracomment>The button that fills an ability row with the top value.</extracomment>
        <translation>%1を最高に</translation>
    </message>
    <message>
        <source>captain %1</source>
        <translation>副将 %1</translation>
    </message>
    <message>
        <source>outlook %1</source>
        <translation>%1の表面値</translation>
    </message>
    <message>
        <source>realhold %1</source>
        <translation>%1の実際値</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <extracomment>%1: the change, as the journal describes it.</extracomment>
        <translation>やり直す(&amp;R)：%1</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>元に戻す(&amp;U)：%1</translation>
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
        <translation>武将一覧</translation>
    </message>
    <message>
        <source>roster table</source>
        <translation>武将一覧</translation>
    </message>
    <message>
        <source>clan</source>
        <translation>大名家</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>every general in one table (Ctrl+T)</source>
        <translation>全武将を一つの表に（Ctrl+T）</translation>
    </message>
    <message>
        <source>begin to have a modification (Ctrl+Return)</source>
        <translation>変更を書き込む（Ctrl+Enter）</translation>
    </message>
    <message>
        <source>no portrait</source>
        <translation>肖像なし</translation>
    </message>
    <message>
        <source>%1 — roster — %2</source>
        <extracomment>The roster table&apos;s window title: the program, then the save the table shows.</extracomment>
        <translation>%1 ― 武将一覧 ― %2</translation>
    </message>
    <message>
        <source>%1 — roster</source>
        <extracomment>The roster table&apos;s window title before it was read.</extracomment>
        <translation>%1 ― 武将一覧</translation>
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
        <translation>織田</translation>
    </message>
    <message>
        <source>Tokugawa</source>
        <translation>徳川</translation>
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
        <translation>徳川</translation>
    </message>
    <message>
        <source>Muraka</source>
        <translation>村上</translation>
    </message>
    <message>
        <source>history</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>履歴(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
</context>
<context>
    <name>tv::ui::qt::HistoryWindow</name>
    <message>
        <source>&amp;Restore…</source>
        <translation>復元(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保持(&amp;K)</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>削除(&amp;M)…</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>フォルダーに表示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>やり直し(&amp;D)</translation>
    </message>
    <message>
        <source>everything</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>snapshots</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>表示(&amp;S)：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>changes, backups and snapshots</source>
        <translation>変更、バックアップ、スナップショット</translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to compare it with the save as it is now; pick two to compare them with each other.</source>
        <translation>バックアップかスナップショットを選ぶと現在のセーブデータと比較します。二つ選ぶと互いに比較します。</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>履歴、新しい順(&amp;H)：</translation>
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
        <translation>先にメインウィンドウでセーブデータを開いてください。</translation>
    </message>
    <message>
        <source>No change and no backup of this save is known.</source>
        <translation>このセーブデータの変更もバックアップも見つかりません。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>武将</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>新しい方</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>古い方</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>当時</translation>
    </message>
    <message>
        <source>Pick a backup or snapshot to see what differs from the save now.</source>
        <translation>バックアップかスナップショットを選ぶと、現在のセーブデータとの違いを表示します。</translation>
    </message>
    <message>
        <source>Pick one backup or snapshot, or two to compare with each other.</source>
        <translation>バックアップかスナップショットを一つ、または互いに比較する二つを選んでください。</translation>
    </message>
    <message>
        <source>%1, %2: %3, then %4</source>
        <extracomment>A line of the comparison: whose value, the field, the value now (or in the newer) and then.</extracomment>
        <translation>%1、%2：%3、当時 %4</translation>
    </message>
    <message>
        <source>%1 — history</source>
        <extracomment>The history window&apos;s title: %1 the program, %2 the save&apos;s file name.</extracomment>
        <translation>%1 ― 履歴</translation>
    </message>
    <message>
        <source>%1 — history — %2</source>
        <translation>%1 ― 履歴 ― %2</translation>
    </message>
    <message>
        <source>Un&amp;keep</source>
        <translation>保持を解除(&amp;K)</translation>
    </message>
    <message>
        <source>%1 — review the restore</source>
        <extracomment>The restore review&apos;s title: %1 the program.</extracomment>
        <translation>%1 ― 復元の確認</translation>
    </message>
    <message>
        <source>what the restore writes and leaves</source>
        <translation>復元が書き込むものと残すもの</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Restoring from %1 writes these values into the save as one change; Ctrl+Z takes it back:</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation>%1 から復元すると、これらの値を一つの変更としてセーブデータに書き込みます。Ctrl+Z で元に戻せます：</translation>
    </message>
    <message>
        <source>The main window is reading the save; try again in a moment.</source>
        <translation>メインウィンドウがセーブデータを読んでいます。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Remove %1? It is kept, and once removed it cannot be brought back.</source>
        <extracomment>%1 the backup&apos;s or snapshot&apos;s file name.</extracomment>
        <translation>%1 を削除しますか？保持されているもので、削除すると元に戻せません。</translation>
    </message>
    <message>
        <source>Remove %1? Once removed it cannot be brought back.</source>
        <translation>%1 を削除しますか？削除すると元に戻せません。</translation>
    </message>
</context>
</TS>
