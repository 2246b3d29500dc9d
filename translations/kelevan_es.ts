<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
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
        <translation>La pelea</translation>
    </message>
    <message>
        <source>%1のエネルギー</source>
        <translation>Energía de %1</translation>
    </message>
    <message>
        <source>パイ</source>
        <translation>Tarta</translation>
    </message>
    <message>
        <source>コーヒー</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>ひざ</source>
        <translation>Rodilla</translation>
    </message>
    <message>
        <source>試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。</source>
        <translation>La pelea se desarrolla sola. En cada turno, primero ataca %1 y luego %2.</translation>
    </message>
    <message>
        <source>%1、ガード</source>
        <translation>%1, parada</translation>
    </message>
    <message>
        <source>%1、残り%2</source>
        <translation>%1 a ti %2</translation>
    </message>
    <message>
        <source>%1、相手残り%2</source>
        <translation>%1 a ella %2</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1の勝ち。</source>
        <translation>Gana %1.</translation>
    </message>
    <message>
        <source>%1の勝ち！</source>
        <translation>¡Gana %1!</translation>
    </message>
    <message>
        <source>%1の勝ち！ ついに正社員！</source>
        <translation>¡Gana %1 y ya es fija!</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Vida</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>パターン入力</source>
        <translation>Crear patrón</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Patrón</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>このパターンで決めて、次に進みます。</source>
        <translation>Acepta este patrón y sigue adelante.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>パターンを消して、最初から入力し直します。</source>
        <translation>Borra el patrón para empezar de nuevo.</translation>
    </message>
    <message>
        <source>%1、%2手目。これでいっぱいです。</source>
        <translation>%1, jugada %2. El patrón está lleno.</translation>
    </message>
    <message numerus="yes">
        <source>%1、%2手目。あと%n手まで。</source>
        <translation>
            <numerusform>%1, jugada %2. Cabe %n más.</numerusform>
            <numerusform>%1, jugada %2. Caben %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2手目。</source>
        <translation>%1, jugada %2.</translation>
    </message>
    <message numerus="yes">
        <source>攻撃パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Patrón de ataque listo, %n jugada: %1</numerusform>
            <numerusform>Patrón de ataque listo, %n jugadas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>守備パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Patrón de defensa listo, %n jugada: %1</numerusform>
            <numerusform>Patrón de defensa listo, %n jugadas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>パターンを消しました。</source>
        <translation>Patrón borrado.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two moves when read out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>パターンは空っぽです。</source>
        <translation>El patrón está vacío.</translation>
    </message>
    <message numerus="yes">
        <source>%n手：%1</source>
        <translation>
            <numerusform>%n jugada: %1</numerusform>
            <numerusform>%n jugadas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n手、もういっぱい：%1</source>
        <translation>
            <numerusform>%n jugada, el patrón está lleno: %1</numerusform>
            <numerusform>%n jugadas, el patrón está lleno: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>試合開始！</source>
        <translation>¡A pelear!</translation>
    </message>
    <message>
        <source>%1 VS %2、%3</source>
        <translation>%1 contra %2, %3</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>ケレヴァン ランキング</source>
        <translation>Ranking de Kelevan</translation>
    </message>
    <message>
        <source>トヴェク店員ランキング</source>
        <translation>Ranking de Tovek</translation>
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
        <translation>¡OK!</translation>
    </message>
    <message>
        <source>ランキングを保存して、タイトルに戻ります。</source>
        <translation>Guarda el ranking y vuelve a la pantalla de título.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>ケレヴァン オープニング</source>
        <translation>Bienvenida a Kelevan</translation>
    </message>
    <message>
        <source>File(&amp;F&amp;ﾌ)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ新規作成(&amp;N&amp;ｼ)</source>
        <translation>&amp;Nuevo archivo</translation>
    </message>
    <message>
        <source>End(&amp;X&amp;ｵ)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ｓｔａｒｔ</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>2002年 ケレヴァン工房 制作</source>
        <translation>Estudio Kelevan, 2002</translation>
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
        <translation>Esto crea un archivo de datos nuevo y sobrescribe el que tienes ahora, ranking incluido. ¿Estás segura?</translation>
    </message>
    <message>
        <source>ファイル作成メニュー</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>ゲームを始めます。音楽はCtrl+Mで止められます。</source>
        <translation>Empieza la partida. La música se apaga con Ctrl+M.</translation>
    </message>
</context>
<context>
    <name>TOVEK1</name>
    <message>
        <source>データファイル</source>
        <translation>Archivo de datos</translation>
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
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルを使う権限がありません。</source>
        <translation>No tienes permiso para usar esta carpeta o archivo.</translation>
    </message>
    <message>
        <source>ファイルのある場所（ディスクなど）が読み取り専用です。</source>
        <translation>El lugar donde está el archivo (un disco o similar) es de solo lectura.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りないか、使える容量の上限に達しています。</source>
        <translation>El disco está lleno, o ya has gastado todo el espacio que tienes permitido.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>Una carpeta con el mismo nombre estorba.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Ya hay algo con el mismo nombre.</translation>
    </message>
    <message>
        <source>フォルダー、またはリンクの指す先が見つかりません。</source>
        <translation>No se encuentra la carpeta, o el lugar al que apunta un enlace.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環していて、指す先にたどり着けません。</source>
        <translation>Los enlaces simbólicos dan vueltas en círculo y nunca llegan a ninguna parte.</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした（エラー番号 %1）。</source>
        <translation>El sistema rechazó la operación con el archivo (error número %1).</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした。</source>
        <translation>El sistema rechazó la operación con el archivo.</translation>
    </message>
    <message>
        <source>データファイルは作られていません。</source>
        <translation>No se ha creado ningún archivo de datos.</translation>
    </message>
    <message>
        <source>元のファイルは変更されていません。</source>
        <translation>El archivo original no ha cambiado.</translation>
    </message>
    <message>
        <source>「%1」には手を加えていません。</source>
        <translation>«%1» sigue intacto.</translation>
    </message>
    <message>
        <source>「%1」には、このファイルに書けない文字（&quot;、Ctrl-Z、シフトJISにない文字など）が含まれています。</source>
        <translation>«%1» contiene caracteres que este archivo no admite (&quot;, Ctrl-Z, caracteres fuera de Shift-JIS y similares).</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>保存せずに続ける</source>
        <translation>Seguir sin guardar</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>データファイル「%1」が壊れています。
%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。</source>
        <translation>El archivo de datos «%1» está dañado.
La entrada %2 tiene bytes que no se leen como caracteres Shift-JIS (página de códigos 932).</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
</source>
        <translation>No se puede leer el archivo de datos «%1».
</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。</source>
        <translation>«%1» es un enlace simbólico, y aquello a lo que apunta no es un archivo normal, sino %2.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではなく、%2です。</source>
        <translation>«%1» no es un archivo normal, sino %2.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。</source>
        <translation>No se puede leer el archivo de datos «%1».
El archivo es demasiado grande: un archivo de ranking tiene como mucho %2 bytes.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
理由：%2</source>
        <translation>No se puede leer el archivo de datos «%1».
Motivo: %2</translation>
    </message>
    <message>
        <source>初期ランキングで始める</source>
        <translation>Empezar con el ranking inicial</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>壊れたファイルを別の名前で残せませんでした。
理由：%1

</source>
        <translation>No se pudo conservar el archivo dañado con otro nombre.
Motivo: %1

</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。
「%3」を選ぶと、ファイルには手を加えずに終了します。</source>
        <translation>Elige «%1» para conservar el archivo dañado como «%2» y empezar con el ranking inicial.
Elige «%3» para salir sin tocar el archivo.</translation>
    </message>
    <message>
        <source>このフォルダーでは、もう一つのケレヴァンが動いています。
二つのゲームが同じランキングを保存すると、あとから保存したほうが先の結果を消してしまうので、こちらは終了します。
先に始めたゲームを続けてください。
%1</source>
        <translation>Ya hay otro Kelevan en marcha en esta carpeta.
Si dos partidas guardan el mismo ranking, la que guarda después borra los resultados de la otra, así que esta se retira.
Sigue con la partida que empezaste primero.
%1</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>Stage：%1店</source>
        <translation>Fase: %1</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>名前を入力してください。できれば半角のアルファベットで入力しましょう。あと、あなたは女の子である事を忘れないでください。</source>
        <translation>¿Cómo te llamas? El ranking guarda letras, cifras y escritura japonesa: los acentos se pierden, y un carácter que no puede guardar se convierte en «?». Ah, y no lo olvides: ¡eres una chica!</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>攻撃パターンを入力してください。</source>
        <translation>¡Crea tu patrón de ataque!</translation>
    </message>
    <message>
        <source>パイ投げ</source>
        <translation>Tartazo</translation>
    </message>
    <message>
        <source>コーヒーかけ</source>
        <translation>Baño de café</translation>
    </message>
    <message>
        <source>ひざ蹴り</source>
        <translation>Rodillazo</translation>
    </message>
    <message>
        <source>守備パターンを入力してください。</source>
        <translation>¡Ahora crea tu patrón de defensa!</translation>
    </message>
    <message>
        <source>おぼん</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>コーヒーカップ</source>
        <translation>Taza</translation>
    </message>
    <message>
        <source>キャイーン</source>
        <translation>¡Ayyy!</translation>
    </message>
    <message>
        <source>おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。また、あなたが来るのを待っています。</source>
        <translation>¡Vaya, esta vez no hubo suerte! Que no te desanime: vuelve a intentarlo. Te estaremos esperando.</translation>
    </message>
    <message>
        <source>おめでとう。%1。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。</source>
        <translation>¡Felicidades, %1! Has entrado entre las cinco mejores. Próxima meta: ser la número uno y empleada fija. ¡Tú puedes!</translation>
    </message>
    <message>
        <source>%1、よくがんばりましたね。これであなたは立派な正社員。これからは店の看板娘としてがんばってね。</source>
        <translation>¡Bien hecho, %1! Ya eres empleada fija. Desde hoy eres la imagen de la cafetería, ¡así que sigue brillando!</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、このランキングを保存せずにゲームを終了します。</source>
        <translation>Elige «%1» para salir del juego sin guardar este ranking.</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、ランキングを覚えたままゲームを続け、次に保存するときにもう一度書き込みます。</source>
        <translation>Elige «%1» para seguir jugando con el ranking en memoria; se volverá a escribir la próxima vez que se guarde.</translation>
    </message>
    <message>
        <source>データファイル「%1」に書き込めませんでした。
理由：%2
%3

%4
「再試行」を選ぶと、もう一度書き込みます。
%5</source>
        <translation>No se pudo escribir el archivo de datos «%1».
Motivo: %2
%3

%4
Elige «Reintentar» para volver a escribirlo.
%5</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあり、中にファイルがあります。</source>
        <translation>Hay una carpeta con el mismo nombre, y tiene archivos dentro.</translation>
    </message>
    <message>
        <source>このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、取り除くことができませんでした。
理由：%2
%3

いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Un Kelevan anterior dejó su archivo de bloqueo «%1» en esta carpeta, y no se pudo quitar.
Motivo: %2
%3

Ahora no hay ningún Kelevan en marcha aquí. Borra «%1» y vuelve a iniciar el juego (si lo creó otro usuario o un administrador, bórralo como ese usuario).</translation>
    </message>
    <message>
        <source>このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした。
理由：%2
%3

このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>El juego no pudo comprobar si algún Kelevan en marcha sigue usando el archivo de bloqueo «%1» de esta carpeta.
Motivo: %2
%3

Si no hay otro Kelevan en marcha en esta carpeta, borra «%1» y vuelve a iniciar el juego (si lo creó otro usuario o un administrador, bórralo como ese usuario).</translation>
    </message>
    <message>
        <source>新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを確かめられませんでした。</source>
        <translation>El nuevo ranking se escribió en el archivo, pero el juego no pudo asegurarse de que esté a salvo en el disco.</translation>
    </message>
    <message>
        <source>音楽をオンにしました。オープニングで流れます。</source>
        <translation>Música activada: suena en la pantalla de título.</translation>
    </message>
    <message>
        <source>音楽を止めました。次からも音楽なしで始まります。</source>
        <translation>Música desactivada, también en las próximas partidas.</translation>
    </message>
    <message>
        <source>%1はランキング外です。</source>
        <translation>%1 queda fuera del ranking.</translation>
    </message>
    <message>
        <source>%1は%2位になりました。</source>
        <translation>%1 queda en el puesto %2.</translation>
    </message>
    <message numerus="yes">
        <source>データファイル「%1」が壊れています。
ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。</source>
        <translation>
            <numerusform>El archivo de datos «%1» está dañado.
El ranking necesita %2 entradas, pero solo se encontró %n.</numerusform>
            <numerusform>El archivo de datos «%1» está dañado.
El ranking necesita %2 entradas, pero solo se encontraron %n.</numerusform>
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
        <translation>No se encuentra el programa del juego, %1. Vuelve a instalar Kelevan.</translation>
    </message>
    <message>
        <source>データフォルダの場所が決まりません。
環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。
ホームフォルダを設定してから始めてください。</source>
        <translation>No hay dónde poner la carpeta de datos.
No está definida la variable de entorno HOME (ni XDG_DATA_HOME).
Define tu carpeta personal y vuelve a iniciar el juego.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。
%1
%2</source>
        <translation>No se pudo crear la carpeta de datos.
%1
%2</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>«%1» es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>「%1」に書き込む権限がないか、書き込み禁止の場所です。</source>
        <translation>No tienes permiso para escribir en «%1», o es de solo lectura.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのようです。</source>
        <translation>Parece que el disco está lleno.</translation>
    </message>
    <message>
        <source>データフォルダに書き込めません。
%1
ランキングを保存できないので、ゲームを始められません。
フォルダを書き込めるようにするか、ディスクの空きを作ってください。</source>
        <translation>No se puede escribir en la carpeta de datos.
%1
El ranking no podría guardarse, así que el juego no puede empezar.
Da permiso de escritura a la carpeta o libera espacio en el disco.</translation>
    </message>
    <message>
        <source>オープニングの音楽をデータフォルダに置けませんでした。
%1
ディスクの空きを作ってください。</source>
        <translation>No se pudo poner la música de la pantalla de título en la carpeta de datos.
%1
Libera espacio en el disco.</translation>
    </message>
    <message>
        <source>データフォルダに入れません。
%1</source>
        <translation>No se puede abrir la carpeta de datos.
%1</translation>
    </message>
</context>
</TS>
