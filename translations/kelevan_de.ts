<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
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
        <translation>Der Kampf</translation>
    </message>
    <message>
        <source>%1のエネルギー</source>
        <translation>%1: Energie</translation>
    </message>
    <message>
        <source>パイ</source>
        <translation>Torte</translation>
    </message>
    <message>
        <source>コーヒー</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>ひざ</source>
        <translation>Knie</translation>
    </message>
    <message>
        <source>試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。</source>
        <translation>Der Kampf läuft von selbst ab. In jedem Schlagabtausch greift zuerst %1 an, dann %2.</translation>
    </message>
    <message>
        <source>%1、ガード</source>
        <translation>%1 abgewehrt</translation>
    </message>
    <message>
        <source>%1、残り%2</source>
        <translation>%1, du %2</translation>
    </message>
    <message>
        <source>%1、相手残り%2</source>
        <translation>%1, sie %2</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>%1の勝ち。</source>
        <translation>%1 gewinnt.</translation>
    </message>
    <message>
        <source>%1の勝ち！</source>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <source>%1の勝ち！ ついに正社員！</source>
        <translation>%1 gewinnt! Endlich fest angestellt!</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Kraft</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>パターン入力</source>
        <translation>Muster eingeben</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Muster</translation>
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
        <translation>Fertig</translation>
    </message>
    <message>
        <source>このパターンで決めて、次に進みます。</source>
        <translation>Übernimmt dieses Muster und geht weiter.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>パターンを消して、最初から入力し直します。</source>
        <translation>Leert das Muster, um neu anzufangen.</translation>
    </message>
    <message>
        <source>%1、%2手目。これでいっぱいです。</source>
        <translation>%1, Zug %2. Das Muster ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>%1、%2手目。あと%n手まで。</source>
        <translation>
            <numerusform>%1, Zug %2. Noch %n Zug frei.</numerusform>
            <numerusform>%1, Zug %2. Noch %n Züge frei.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2手目。</source>
        <translation>%1, Zug %2.</translation>
    </message>
    <message numerus="yes">
        <source>攻撃パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Angriffsmuster steht, %n Zug: %1</numerusform>
            <numerusform>Angriffsmuster steht, %n Züge: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>守備パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Abwehrmuster steht, %n Zug: %1</numerusform>
            <numerusform>Abwehrmuster steht, %n Züge: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>パターンを消しました。</source>
        <translation>Muster geleert.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two moves when read out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>パターンは空っぽです。</source>
        <translation>Das Muster ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n手：%1</source>
        <translation>
            <numerusform>%n Zug: %1</numerusform>
            <numerusform>%n Züge: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n手、もういっぱい：%1</source>
        <translation>
            <numerusform>%n Zug, das Muster ist voll: %1</numerusform>
            <numerusform>%n Züge, das Muster ist voll: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>試合開始！</source>
        <translation>Kampfbeginn!</translation>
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
        <translation>Kelevan-Rangliste</translation>
    </message>
    <message>
        <source>トヴェク店員ランキング</source>
        <translation>Tovek-Rangliste</translation>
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
        <translation>Speichert die Rangliste und kehrt zum Titelbildschirm zurück.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>ケレヴァン オープニング</source>
        <translation>Willkommen bei Kelevan</translation>
    </message>
    <message>
        <source>File(&amp;F&amp;ﾌ)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ新規作成(&amp;N&amp;ｼ)</source>
        <translation>&amp;Neue Datendatei</translation>
    </message>
    <message>
        <source>End(&amp;X&amp;ｵ)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ｓｔａｒｔ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>2002年 ケレヴァン工房 制作</source>
        <translation>Von Kelevan Studio, 2002</translation>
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
        <translation>Damit legst du eine ganz neue Datendatei an und überschreibst die bisherige samt Rangliste. Bist du sicher?</translation>
    </message>
    <message>
        <source>ファイル作成メニュー</source>
        <translation>Neue Datendatei</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>ゲームを始めます。音楽はCtrl+Mで止められます。</source>
        <translation>Startet das Spiel. Strg+M schaltet die Musik aus.</translation>
    </message>
</context>
<context>
    <name>TOVEK1</name>
    <message>
        <source>データファイル</source>
        <translation>Datendatei</translation>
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
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルを使う権限がありません。</source>
        <translation>Du hast keine Berechtigung, diesen Ordner oder diese Datei zu benutzen.</translation>
    </message>
    <message>
        <source>ファイルのある場所（ディスクなど）が読み取り専用です。</source>
        <translation>Der Ort, an dem die Datei liegt (etwa ein Laufwerk), ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りないか、使える容量の上限に達しています。</source>
        <translation>Der Datenträger ist voll, oder dein erlaubter Speicherplatz ist aufgebraucht.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>Ein gleichnamiger Ordner steht im Weg.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Dort gibt es schon etwas Gleichnamiges.</translation>
    </message>
    <message>
        <source>フォルダー、またはリンクの指す先が見つかりません。</source>
        <translation>Der Ordner oder das Ziel eines Links ist nicht zu finden.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環していて、指す先にたどり着けません。</source>
        <translation>Die symbolischen Links drehen sich im Kreis und kommen nirgends an.</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした（エラー番号 %1）。</source>
        <translation>Das System hat den Dateizugriff abgelehnt (Fehlernummer %1).</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした。</source>
        <translation>Das System hat den Dateizugriff abgelehnt.</translation>
    </message>
    <message>
        <source>データファイルは作られていません。</source>
        <translation>Es wurde keine Datendatei angelegt.</translation>
    </message>
    <message>
        <source>元のファイルは変更されていません。</source>
        <translation>Die ursprüngliche Datei ist unverändert.</translation>
    </message>
    <message>
        <source>「%1」には手を加えていません。</source>
        <translation>»%1« bleibt unberührt.</translation>
    </message>
    <message>
        <source>「%1」には、このファイルに書けない文字（&quot;、Ctrl-Z、シフトJISにない文字など）が含まれています。</source>
        <translation>»%1« enthält Zeichen, die diese Datei nicht aufnehmen kann (&quot;, Strg-Z, Zeichen außerhalb von Shift-JIS und Ähnliches).</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>保存せずに続ける</source>
        <translation>Ohne Speichern weiter</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>データファイル「%1」が壊れています。
%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。</source>
        <translation>Die Datendatei »%1« ist beschädigt.
Eintrag %2 enthält Bytes, die sich nicht als Shift-JIS-Zeichen (Codepage 932) lesen lassen.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
</source>
        <translation>Die Datendatei »%1« lässt sich nicht lesen.
</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。</source>
        <translation>»%1« ist ein symbolischer Link, und sein Ziel ist keine normale Datei, sondern %2.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではなく、%2です。</source>
        <translation>»%1« ist keine normale Datei, sondern %2.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。</source>
        <translation>Die Datendatei »%1« lässt sich nicht lesen.
Die Datei ist zu groß: Eine Ranglisten-Datei hat höchstens %2 Bytes.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
理由：%2</source>
        <translation>Die Datendatei »%1« lässt sich nicht lesen.
Grund: %2</translation>
    </message>
    <message>
        <source>初期ランキングで始める</source>
        <translation>Mit der Anfangsrangliste starten</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>壊れたファイルを別の名前で残せませんでした。
理由：%1

</source>
        <translation>Die beschädigte Datei konnte nicht unter einem anderen Namen aufbewahrt werden.
Grund: %1

</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。
「%3」を選ぶと、ファイルには手を加えずに終了します。</source>
        <translation>Wähle »%1«, um die beschädigte Datei als »%2« aufzubewahren und mit der Anfangsrangliste zu starten.
Wähle »%3«, um das Spiel zu beenden und die Datei so zu lassen, wie sie ist.</translation>
    </message>
    <message>
        <source>このフォルダーでは、もう一つのケレヴァンが動いています。
二つのゲームが同じランキングを保存すると、あとから保存したほうが先の結果を消してしまうので、こちらは終了します。
先に始めたゲームを続けてください。
%1</source>
        <translation>In diesem Ordner läuft schon ein anderes Kelevan.
Wenn zwei Spiele dieselbe Rangliste speichern, löscht das spätere Speichern die Ergebnisse des früheren, deshalb verabschiedet sich dieses hier.
Spiel bitte mit dem zuerst gestarteten Kelevan weiter.
%1</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>Stage：%1店</source>
        <translation>Café %1</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>名前を入力してください。できれば半角のアルファベットで入力しましょう。あと、あなたは女の子である事を忘れないでください。</source>
        <translation>Wie heißt du? Die Rangliste speichert Buchstaben, Ziffern und japanische Schrift: Akzente fallen weg (aus ä wird a), und ein Zeichen, das sie nicht speichern kann, wird zu »?«. Ach ja, und vergiss nicht: Du bist ein Mädchen!</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>攻撃パターンを入力してください。</source>
        <translation>Stell dein Angriffsmuster auf!</translation>
    </message>
    <message>
        <source>パイ投げ</source>
        <translation>Tortenwurf</translation>
    </message>
    <message>
        <source>コーヒーかけ</source>
        <translation>Kaffeedusche</translation>
    </message>
    <message>
        <source>ひざ蹴り</source>
        <translation>Kniestoß</translation>
    </message>
    <message>
        <source>守備パターンを入力してください。</source>
        <translation>Und jetzt dein Abwehrmuster!</translation>
    </message>
    <message>
        <source>おぼん</source>
        <translation>Tablett</translation>
    </message>
    <message>
        <source>コーヒーカップ</source>
        <translation>Kaffeetasse</translation>
    </message>
    <message>
        <source>キャイーン</source>
        <translation>Jaul!</translation>
    </message>
    <message>
        <source>おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。また、あなたが来るのを待っています。</source>
        <translation>Oje, diesmal hat’s nicht geklappt! Lass dich nicht entmutigen und versuch es noch mal. Wir warten auf dich.</translation>
    </message>
    <message>
        <source>おめでとう。%1。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。</source>
        <translation>Glückwunsch, %1! Du bist unter den besten fünf. Nächstes Ziel: Platz eins und eine feste Stelle. Auf geht’s!</translation>
    </message>
    <message>
        <source>%1、よくがんばりましたね。これであなたは立派な正社員。これからは店の看板娘としてがんばってね。</source>
        <translation>Gut gemacht, %1! Jetzt bist du fest angestellt und ab heute das Aushängeschild des Cafés. Strahl weiter!</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、このランキングを保存せずにゲームを終了します。</source>
        <translation>Wähle »%1«, um das Spiel zu beenden, ohne diese Rangliste zu speichern.</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、ランキングを覚えたままゲームを続け、次に保存するときにもう一度書き込みます。</source>
        <translation>Wähle »%1«, um mit der Rangliste im Speicher weiterzuspielen; sie wird beim nächsten Speichern erneut geschrieben.</translation>
    </message>
    <message>
        <source>データファイル「%1」に書き込めませんでした。
理由：%2
%3

%4
「再試行」を選ぶと、もう一度書き込みます。
%5</source>
        <translation>Die Datendatei »%1« konnte nicht geschrieben werden.
Grund: %2
%3

%4
Wähle »Wiederholen«, um sie noch einmal zu schreiben.
%5</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあり、中にファイルがあります。</source>
        <translation>Dort steht ein gleichnamiger Ordner, und er enthält Dateien.</translation>
    </message>
    <message>
        <source>このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、取り除くことができませんでした。
理由：%2
%3

いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Ein früheres Kelevan hat seine Sperrdatei »%1« in diesem Ordner hinterlassen, und sie ließ sich nicht entfernen.
Grund: %2
%3

Gerade läuft hier kein Kelevan. Lösche »%1« und starte das Spiel dann neu (hat ein anderer Benutzer oder ein Administrator sie angelegt, lösche sie als dieser Benutzer).</translation>
    </message>
    <message>
        <source>このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした。
理由：%2
%3

このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Das Spiel konnte nicht prüfen, ob die Sperrdatei »%1« in diesem Ordner noch von einem laufenden Kelevan benutzt wird.
Grund: %2
%3

Wenn in diesem Ordner kein anderes Kelevan läuft, lösche »%1« und starte das Spiel dann neu (hat ein anderer Benutzer oder ein Administrator sie angelegt, lösche sie als dieser Benutzer).</translation>
    </message>
    <message>
        <source>新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを確かめられませんでした。</source>
        <translation>Die neue Rangliste wurde in die Datei geschrieben, aber das Spiel konnte nicht sicherstellen, dass sie wirklich auf dem Datenträger angekommen ist.</translation>
    </message>
    <message>
        <source>音楽をオンにしました。オープニングで流れます。</source>
        <translation>Musik an. Sie läuft auf dem Titelbildschirm.</translation>
    </message>
    <message>
        <source>音楽を止めました。次からも音楽なしで始まります。</source>
        <translation>Musik aus, auch bei den nächsten Starts.</translation>
    </message>
    <message>
        <source>%1はランキング外です。</source>
        <translation>%1 ist nicht in der Rangliste.</translation>
    </message>
    <message>
        <source>%1は%2位になりました。</source>
        <translation>%1 ist jetzt auf Platz %2.</translation>
    </message>
    <message numerus="yes">
        <source>データファイル「%1」が壊れています。
ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。</source>
        <translation>
            <numerusform>Die Datendatei »%1« ist beschädigt.
Die Rangliste braucht %2 Einträge, gefunden wurde aber nur %n.</numerusform>
            <numerusform>Die Datendatei »%1« ist beschädigt.
Die Rangliste braucht %2 Einträge, gefunden wurden aber nur %n.</numerusform>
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
        <translation>Das eigentliche Spiel (%1) fehlt. Bitte installiere Kelevan neu.</translation>
    </message>
    <message>
        <source>データフォルダの場所が決まりません。
環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。
ホームフォルダを設定してから始めてください。</source>
        <translation>Es gibt keinen Platz für den Spielordner.
Weder HOME noch XDG_DATA_HOME ist gesetzt.
Lege zuerst deinen Home-Ordner fest und starte das Spiel dann neu.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。
%1
%2</source>
        <translation>Der Spielordner konnte nicht angelegt werden.
%1
%2</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>»%1« ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>「%1」に書き込む権限がないか、書き込み禁止の場所です。</source>
        <translation>In »%1« darfst du nicht schreiben, oder der Ort ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのようです。</source>
        <translation>Der Datenträger scheint voll zu sein.</translation>
    </message>
    <message>
        <source>データフォルダに書き込めません。
%1
ランキングを保存できないので、ゲームを始められません。
フォルダを書き込めるようにするか、ディスクの空きを作ってください。</source>
        <translation>In den Spielordner lässt sich nicht schreiben.
%1
Die Rangliste ließe sich dort nicht speichern, deshalb kann das Spiel nicht starten.
Mach den Ordner beschreibbar oder schaffe Platz auf dem Datenträger.</translation>
    </message>
    <message>
        <source>オープニングの音楽をデータフォルダに置けませんでした。
%1
ディスクの空きを作ってください。</source>
        <translation>Die Titelmusik konnte nicht im Spielordner abgelegt werden.
%1
Bitte schaffe Platz auf dem Datenträger.</translation>
    </message>
    <message>
        <source>データフォルダに入れません。
%1</source>
        <translation>Der Spielordner lässt sich nicht öffnen.
%1</translation>
    </message>
</context>
</TS>
