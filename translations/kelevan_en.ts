<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Demoform</name>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>０１２３４５６７８９10</source>
        <translation>0 1 2 3 4 5 6 7 8 9 10</translation>
    </message>
    <message>
        <source>試合の様子</source>
        <translation>The match</translation>
    </message>
    <message>
        <source>%1のエネルギー</source>
        <translation>%1’s energy</translation>
    </message>
    <message>
        <source>パイ</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>コーヒー</source>
        <translation>Coffee</translation>
    </message>
    <message>
        <source>ひざ</source>
        <translation>Kick</translation>
    </message>
    <message>
        <source>試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。</source>
        <translation>The match plays itself out. Each turn, %1 attacks first, then %2.</translation>
    </message>
    <message>
        <source>%1の勝ち。</source>
        <translation>%1 wins.</translation>
    </message>
    <message>
        <source>%1の勝ち！</source>
        <translation>%1 wins!</translation>
    </message>
    <message>
        <source>%1の勝ち！ ついに正社員！</source>
        <translation>%1 wins! Full-time at last!</translation>
    </message>
    <message>
        <source>%1、ガード</source>
        <translation>%1 blocked</translation>
    </message>
    <message>
        <source>%1、残り%2</source>
        <translation>%1 you %2</translation>
    </message>
    <message>
        <source>%1、相手残り%2</source>
        <translation>%1 her %2</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>パターン入力</source>
        <translation>Pattern Entry</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>%1→</source>
        <translation>%1 → </translation>
    </message>
    <message>
        <source>%1%1……</source>
        <translation>%1%1…</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>このパターンで決めて、次に進みます。</source>
        <translation>Keeps this pattern and goes on.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>パターンを消して、最初から入力し直します。</source>
        <translation>Clears the pattern to start again.</translation>
    </message>
    <message>
        <source>%1、%2手目。これでいっぱいです。</source>
        <translation>%1, move %2. The pattern is full.</translation>
    </message>
    <message numerus="yes">
        <source>%1、%2手目。あと%n手まで。</source>
        <translation>
            <numerusform>%1, move %2. Room for %n more.</numerusform>
            <numerusform>%1, move %2. Room for %n more.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2手目。</source>
        <translation>%1, move %2.</translation>
    </message>
    <message numerus="yes">
        <source>攻撃パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Attack pattern set, %n move: %1.</numerusform>
            <numerusform>Attack pattern set, %n moves: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>守備パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Defence pattern set, %n move: %1.</numerusform>
            <numerusform>Defence pattern set, %n moves: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>パターンを消しました。</source>
        <translation>Pattern cleared.</translation>
    </message>
    <message>
        <source>パターンは空っぽです。</source>
        <translation>The pattern is empty.</translation>
    </message>
    <message numerus="yes">
        <source>%n手：%1</source>
        <translation>
            <numerusform>%n move: %1</numerusform>
            <numerusform>%n moves: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n手、もういっぱい：%1</source>
        <translation>
            <numerusform>%n moves, the pattern is full: %1</numerusform>
            <numerusform>%n moves, the pattern is full: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two moves when read out</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>試合開始！</source>
        <translation>Match Start!</translation>
    </message>
    <message>
        <source>%1 VS %2、%3</source>
        <translation>%1 VS %2, %3</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>ケレヴァン ランキング</source>
        <translation>Kelevan Ranking</translation>
    </message>
    <message>
        <source>トヴェク店員ランキング</source>
        <translation>Tovek Staff Ranking</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>５</source>
        <translation>5</translation>
    </message>
    <message>
        <source>ＯＫ！</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>ランキングを保存して、タイトルに戻ります。</source>
        <translation>Saves the ranking and goes back to the title.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>ケレヴァン オープニング</source>
        <translation>Welcome to Kelevan</translation>
    </message>
    <message>
        <source>File(&amp;F&amp;ﾌ)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ新規作成(&amp;N&amp;ｼ)</source>
        <translation>&amp;Reset the Ranking…</translation>
    </message>
    <message>
        <source>End(&amp;X&amp;ｵ)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ｓｔａｒｔ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>2002年 ケレヴァン工房 制作</source>
        <translation>Made by Kelevan Studio, 2002</translation>
    </message>
    <message>
        <source>ノルベイン</source>
        <translation>Norbein</translation>
    </message>
    <message>
        <source>ザルトヴァ</source>
        <translation>Zartova</translation>
    </message>
    <message>
        <source>このコマンドを実行すると今までに作成したデータファイルを上書きして新しいファイルを作成します。よろしいですね？</source>
        <translation>This resets the ranking: a brand-new data file replaces the one you have now, with the staff’s own ranking. Are you sure?</translation>
    </message>
    <message>
        <source>ファイル作成メニュー</source>
        <translation>Reset the Ranking</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>ゲームを始めます。音楽はCtrl+Mで止められます。</source>
        <translation>Starts the game. Ctrl+M stops the music.</translation>
    </message>
</context>
<context>
    <name>TOVEK1</name>
    <message>
        <source>データファイル</source>
        <translation>Data File</translation>
    </message>
    <message>
        <source>青葉台</source>
        <translation>Aobadai</translation>
    </message>
    <message>
        <source>仙川</source>
        <translation>Sengawa</translation>
    </message>
    <message>
        <source>自由が丘</source>
        <translation>Jiyugaoka</translation>
    </message>
    <message>
        <source>高輪</source>
        <translation>Takanawa</translation>
    </message>
    <message>
        <source>渋谷</source>
        <translation>Shibuya</translation>
    </message>
    <message>
        <source>場所：%1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルを使う権限がありません。</source>
        <translation>You have no permission to use this folder or file.</translation>
    </message>
    <message>
        <source>ファイルのある場所（ディスクなど）が読み取り専用です。</source>
        <translation>The place the file is on (a disk or the like) is read-only.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りないか、使える容量の上限に達しています。</source>
        <translation>The disk is full, or you have used up the space you are allowed.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>A folder of the same name is in the way.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Something of the same name is already there.</translation>
    </message>
    <message>
        <source>フォルダー、またはリンクの指す先が見つかりません。</source>
        <translation>The folder, or the place a link points to, cannot be found.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環していて、指す先にたどり着けません。</source>
        <translation>The symbolic links go round in a circle and never arrive anywhere.</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした（エラー番号 %1）。</source>
        <translation>The system refused the file operation (error number %1).</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした。</source>
        <translation>The system refused the file operation.</translation>
    </message>
    <message>
        <source>データファイルは作られていません。</source>
        <translation>No data file has been made.</translation>
    </message>
    <message>
        <source>元のファイルは変更されていません。</source>
        <translation>The original file is unchanged.</translation>
    </message>
    <message>
        <source>「%1」には手を加えていません。</source>
        <translation>“%1” has been left untouched.</translation>
    </message>
    <message>
        <source>「%1」には、このファイルに書けない文字（&quot;、Ctrl-Z、シフトJISにない文字など）が含まれています。</source>
        <translation>“%1” holds characters this file cannot take (&quot;, Ctrl-Z, characters outside Shift-JIS and the like).</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>保存せずに続ける</source>
        <translation>Continue without saving</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>データファイル「%1」が壊れています。
%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。</source>
        <translation>The data file “%1” is damaged.
Entry %2 holds bytes that do not read as Shift-JIS (code page 932) characters.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
</source>
        <translation>The data file “%1” cannot be read.
</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。</source>
        <translation>“%1” is a symbolic link, and what it points to is not an ordinary file but %2.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではなく、%2です。</source>
        <translation>“%1” is not an ordinary file but %2.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。</source>
        <translation>The data file “%1” cannot be read.
The file is too large: a ranking file has %2 bytes at most.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
理由：%2</source>
        <translation>The data file “%1” cannot be read.
Reason: %2</translation>
    </message>
    <message>
        <source>初期ランキングで始める</source>
        <translation>Start with the default ranking</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>壊れたファイルを別の名前で残せませんでした。
理由：%1

</source>
        <translation>The damaged file could not be kept under another name.
Reason: %1

</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。
「%3」を選ぶと、ファイルには手を加えずに終了します。</source>
        <translation>Choose “%1” to keep the damaged file as “%2” and start with the default ranking.
Choose “%3” to quit, leaving the file as it is.</translation>
    </message>
    <message>
        <source>このフォルダーでは、もう一つのケレヴァンが動いています。
二つのゲームが同じランキングを保存すると、あとから保存したほうが先の結果を消してしまうので、こちらは終了します。
先に始めたゲームを続けてください。
%1</source>
        <translation>Another Kelevan is already running in this folder.
When two games save the same ranking, the later save wipes out the earlier one’s results, so this one quits.
Please carry on with the game you started first.
%1</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>Stage：%1店</source>
        <translation>Stage: %1</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>名前を入力してください。できれば半角のアルファベットで入力しましょう。あと、あなたは女の子である事を忘れないでください。</source>
        <translation>What’s your name? The ranking keeps letters, digits and Japanese script: accents are dropped, and a character it cannot keep becomes “?”. Oh, and don’t forget: you’re a girl!</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>Your Name</translation>
    </message>
    <message>
        <source>攻撃パターンを入力してください。</source>
        <translation>Put together your attack pattern!</translation>
    </message>
    <message>
        <source>パイ投げ</source>
        <translation>Pie throw</translation>
    </message>
    <message>
        <source>コーヒーかけ</source>
        <translation>Coffee splash</translation>
    </message>
    <message>
        <source>ひざ蹴り</source>
        <translation>Knee kick</translation>
    </message>
    <message>
        <source>守備パターンを入力してください。</source>
        <translation>Now put together your defence pattern!</translation>
    </message>
    <message>
        <source>おぼん</source>
        <translation>Tray</translation>
    </message>
    <message>
        <source>コーヒーカップ</source>
        <translation>Coffee cup</translation>
    </message>
    <message>
        <source>キャイーン</source>
        <translation>Yelp!</translation>
    </message>
    <message>
        <source>おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。また、あなたが来るのを待っています。</source>
        <translation>Oh dear, no luck this time! Don’t let it put you off: come back and try again. We’ll be waiting for you.</translation>
    </message>
    <message>
        <source>おめでとう。%1。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。</source>
        <translation>Congratulations, %1! You made it into the top five. Next stop: number one and a full-time job. Go for it!</translation>
    </message>
    <message>
        <source>%1、よくがんばりましたね。これであなたは立派な正社員。これからは店の看板娘としてがんばってね。</source>
        <translation>Well done, %1! You are a full-time employee now. From today you are the face of the shop, so keep shining!</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、このランキングを保存せずにゲームを終了します。</source>
        <translation>Choose “%1” to quit the game without saving this ranking.</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、ランキングを覚えたままゲームを続け、次に保存するときにもう一度書き込みます。</source>
        <translation>Choose “%1” to play on with the ranking kept in memory; it is written again at the next save.</translation>
    </message>
    <message>
        <source>データファイル「%1」に書き込めませんでした。
理由：%2
%3

%4
「再試行」を選ぶと、もう一度書き込みます。
%5</source>
        <translation>The data file “%1” could not be written.
Reason: %2
%3

%4
Choose “Retry” to write it again.
%5</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあり、中にファイルがあります。</source>
        <translation>A folder of the same name stands there, with files in it.</translation>
    </message>
    <message>
        <source>このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、取り除くことができませんでした。
理由：%2
%3

いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>An earlier Kelevan left its lock file “%1” in this folder, and it could not be removed.
Reason: %2
%3

No Kelevan is running here now. Delete “%1”, then start the game again (if another user or an administrator made it, delete it as that user).</translation>
    </message>
    <message>
        <source>このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした。
理由：%2
%3

このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>The game could not check whether the lock file “%1” in this folder is still in use by a running Kelevan.
Reason: %2
%3

If no other Kelevan is running in this folder, delete “%1”, then start the game again (if another user or an administrator made it, delete it as that user).</translation>
    </message>
    <message>
        <source>新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを確かめられませんでした。</source>
        <translation>The new ranking was written to the file, but the game could not make sure that it is safely on the disk.</translation>
    </message>
    <message>
        <source>%1はランキング外です。</source>
        <translation>%1 is not in the ranking.</translation>
    </message>
    <message>
        <source>%1は%2位になりました。</source>
        <translation>%1 is now number %2.</translation>
    </message>
    <message>
        <source>音楽をオンにしました。オープニングで流れます。</source>
        <translation>Music on. It plays with the opening.</translation>
    </message>
    <message>
        <source>音楽を止めました。次からも音楽なしで始まります。</source>
        <translation>Music off, for later starts too.</translation>
    </message>
    <message numerus="yes">
        <source>データファイル「%1」が壊れています。
ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。</source>
        <translation>
            <numerusform>The data file “%1” is damaged.
The ranking needs %2 entries, but only %n was found.</numerusform>
            <numerusform>The data file “%1” is damaged.
The ranking needs %2 entries, but only %n were found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelevan-message</name>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>ゲーム本体 %1 が見つかりません。インストールし直してください。</source>
        <translation>The game itself, %1, is missing. Please install Kelevan again.</translation>
    </message>
    <message>
        <source>データフォルダの場所が決まりません。
環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。
ホームフォルダを設定してから始めてください。</source>
        <translation>There is no place for the play folder.
Neither HOME nor XDG_DATA_HOME is set.
Set your home folder first, then start the game again.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。
%1
%2</source>
        <translation>The play folder could not be made.
%1
%2</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>%1 is a file, not a folder.</translation>
    </message>
    <message>
        <source>「%1」に書き込む権限がないか、書き込み禁止の場所です。</source>
        <translation>%1 may not be written to, or is read-only.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのようです。</source>
        <translation>The disk seems to be full.</translation>
    </message>
    <message>
        <source>データフォルダに書き込めません。
%1
ランキングを保存できないので、ゲームを始められません。
フォルダを書き込めるようにするか、ディスクの空きを作ってください。</source>
        <translation>The play folder cannot be written to.
%1
The ranking could not be saved there, so the game cannot start.
Make the folder writable, or free some space on the disk.</translation>
    </message>
    <message>
        <source>オープニングの音楽をデータフォルダに置けませんでした。
%1
ディスクの空きを作ってください。</source>
        <translation>The opening music could not be put into the play folder.
%1
Please free some space on the disk.</translation>
    </message>
    <message>
        <source>データフォルダに入れません。
%1</source>
        <translation>The play folder cannot be opened.
%1</translation>
    </message>
</context>
</TS>
