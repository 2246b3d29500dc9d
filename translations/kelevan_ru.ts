<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ja">
<context>
    <name>Demoform</name>
    <message>
        <source>ケレヴァン</source>
        <translation>Келеван</translation>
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
        <translation>Бой</translation>
    </message>
    <message>
        <source>%1のエネルギー</source>
        <translation>%1: энергия</translation>
    </message>
    <message>
        <source>パイ</source>
        <translation>Торт</translation>
    </message>
    <message>
        <source>コーヒー</source>
        <translation>Кофе</translation>
    </message>
    <message>
        <source>ひざ</source>
        <translation>Колено</translation>
    </message>
    <message>
        <source>試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。</source>
        <translation>Бой идёт сам собой. Каждый ход первой атакует %1, затем %2.</translation>
    </message>
    <message>
        <source>%1の勝ち。</source>
        <translation>%1 победила.</translation>
    </message>
    <message>
        <source>%1の勝ち！</source>
        <translation>%1 победила!</translation>
    </message>
    <message>
        <source>%1の勝ち！ ついに正社員！</source>
        <translation>%1 победила! Теперь в штате!</translation>
    </message>
    <message>
        <source>%1、ガード</source>
        <translation>%1, блок</translation>
    </message>
    <message>
        <source>%1、残り%2</source>
        <translation>%1, твои %2</translation>
    </message>
    <message>
        <source>%1、相手残り%2</source>
        <translation>%1, её %2</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Силы</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>パターン入力</source>
        <translation>Ввод схемы</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Схема</translation>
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
        <translation>Готово</translation>
    </message>
    <message>
        <source>このパターンで決めて、次に進みます。</source>
        <translation>Сохраняет схему и идёт дальше.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>パターンを消して、最初から入力し直します。</source>
        <translation>Стирает схему для нового ввода.</translation>
    </message>
    <message>
        <source>%1、%2手目。これでいっぱいです。</source>
        <translation>%1, приём %2. Схема заполнена.</translation>
    </message>
    <message numerus="yes">
        <source>%1、%2手目。あと%n手まで。</source>
        <translation>
            <numerusform>%1, приём %2. Остался %n.</numerusform>
            <numerusform>%1, приём %2. Осталось %n.</numerusform>
            <numerusform>%1, приём %2. Осталось %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2手目。</source>
        <translation>%1, приём %2.</translation>
    </message>
    <message numerus="yes">
        <source>攻撃パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Атака готова, %n приём: %1</numerusform>
            <numerusform>Атака готова, %n приёма: %1</numerusform>
            <numerusform>Атака готова, %n приёмов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>守備パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Защита готова, %n приём: %1</numerusform>
            <numerusform>Защита готова, %n приёма: %1</numerusform>
            <numerusform>Защита готова, %n приёмов: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>パターンを消しました。</source>
        <translation>Схема стёрта.</translation>
    </message>
    <message>
        <source>パターンは空っぽです。</source>
        <translation>Схема пуста.</translation>
    </message>
    <message numerus="yes">
        <source>%n手：%1</source>
        <translation>
            <numerusform>%n приём: %1</numerusform>
            <numerusform>%n приёма: %1</numerusform>
            <numerusform>%n приёмов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n手、もういっぱい：%1</source>
        <translation>
            <numerusform>%n приём, схема заполнена: %1</numerusform>
            <numerusform>%n приёма, схема заполнена: %1</numerusform>
            <numerusform>%n приёмов, схема заполнена: %1</numerusform>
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
        <translation>В бой!</translation>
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
        <translation>Келеван: рейтинг</translation>
    </message>
    <message>
        <source>トヴェク店員ランキング</source>
        <translation>Рейтинг «Товек»</translation>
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
        <translation>Сохраняет рейтинг и возвращает в начало.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>ケレヴァン オープニング</source>
        <translation>Добро пожаловать в Келеван</translation>
    </message>
    <message>
        <source>File(&amp;F&amp;ﾌ)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ新規作成(&amp;N&amp;ｼ)</source>
        <translation>&amp;Новый файл</translation>
    </message>
    <message>
        <source>End(&amp;X&amp;ｵ)</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ｓｔａｒｔ</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>2002年 ケレヴァン工房 制作</source>
        <translation>Студия Келеван, 2002</translation>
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
        <translation>Будет создан новый файл данных: нынешний файл будет перезаписан вместе с рейтингом. Вы уверены?</translation>
    </message>
    <message>
        <source>ファイル作成メニュー</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Келеван</translation>
    </message>
    <message>
        <source>ゲームを始めます。音楽はCtrl+Mで止められます。</source>
        <translation>Начинает игру. Ctrl+M выключает музыку.</translation>
    </message>
</context>
<context>
    <name>TOVEK1</name>
    <message>
        <source>データファイル</source>
        <translation>Файл данных</translation>
    </message>
    <message>
        <source>青葉台</source>
        <translation>Аобадай</translation>
    </message>
    <message>
        <source>仙川</source>
        <translation>Сэнгава</translation>
    </message>
    <message>
        <source>自由が丘</source>
        <translation>Дзиюгаока</translation>
    </message>
    <message>
        <source>高輪</source>
        <translation>Таканава</translation>
    </message>
    <message>
        <source>渋谷</source>
        <translation>Сибуя</translation>
    </message>
    <message>
        <source>場所：%1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルを使う権限がありません。</source>
        <translation>Нет прав на доступ к этой папке или файлу.</translation>
    </message>
    <message>
        <source>ファイルのある場所（ディスクなど）が読み取り専用です。</source>
        <translation>Носитель, на котором находится файл (диск и т.&#xa0;п.), доступен только для чтения.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りないか、使える容量の上限に達しています。</source>
        <translation>Диск заполнен, или исчерпана ваша дисковая квота.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>Мешает папка с таким же именем.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Что-то с таким же именем уже существует.</translation>
    </message>
    <message>
        <source>フォルダー、またはリンクの指す先が見つかりません。</source>
        <translation>Не найдена папка или место, на которое указывает ссылка.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環していて、指す先にたどり着けません。</source>
        <translation>Символические ссылки замкнуты в круг и никуда не ведут.</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした（エラー番号 %1）。</source>
        <translation>Система отклонила операцию с файлом (код ошибки %1).</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした。</source>
        <translation>Система отклонила операцию с файлом.</translation>
    </message>
    <message>
        <source>データファイルは作られていません。</source>
        <translation>Файл данных не создан.</translation>
    </message>
    <message>
        <source>元のファイルは変更されていません。</source>
        <translation>Исходный файл не изменён.</translation>
    </message>
    <message>
        <source>「%1」には手を加えていません。</source>
        <translation>«%1» остаётся без изменений.</translation>
    </message>
    <message>
        <source>「%1」には、このファイルに書けない文字（&quot;、Ctrl-Z、シフトJISにない文字など）が含まれています。</source>
        <translation>В «%1» есть символы, которые этот файл не может хранить (&quot;, Ctrl-Z, символы вне Shift-JIS и т.&#xa0;п.).</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>保存せずに続ける</source>
        <translation>Продолжить без сохранения</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>именованный канал (FIFO)</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>специальный файл</translation>
    </message>
    <message>
        <source>データファイル「%1」が壊れています。
%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。</source>
        <translation>Файл данных «%1» повреждён.
В записи %2 есть байты, которые не читаются как символы Shift-JIS (кодовая страница 932).</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
</source>
        <translation>Не удаётся прочитать файл данных «%1».
</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。</source>
        <translation>«%1»&#xa0;— символическая ссылка, и то, на что она указывает,&#xa0;— не обычный файл, а %2.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではなく、%2です。</source>
        <translation>«%1»&#xa0;— не обычный файл, а %2.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。</source>
        <translation>Не удаётся прочитать файл данных «%1».
Файл слишком большой: файл рейтинга занимает не больше %2&#xa0;байт.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
理由：%2</source>
        <translation>Не удаётся прочитать файл данных «%1».
Причина: %2</translation>
    </message>
    <message>
        <source>初期ランキングで始める</source>
        <translation>Начать с исходным рейтингом</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>Выйти из игры</translation>
    </message>
    <message>
        <source>壊れたファイルを別の名前で残せませんでした。
理由：%1

</source>
        <translation>Не удалось сохранить повреждённый файл под другим именем.
Причина: %1

</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。
「%3」を選ぶと、ファイルには手を加えずに終了します。</source>
        <translation>Нажмите «%1», чтобы сохранить повреждённый файл как «%2» и начать с исходным рейтингом.
Нажмите «%3», чтобы выйти из игры, оставив файл как есть.</translation>
    </message>
    <message>
        <source>このフォルダーでは、もう一つのケレヴァンが動いています。
二つのゲームが同じランキングを保存すると、あとから保存したほうが先の結果を消してしまうので、こちらは終了します。
先に始めたゲームを続けてください。
%1</source>
        <translation>В этой папке уже запущен другой Келеван.
Когда две игры сохраняют один и тот же рейтинг, более позднее сохранение стирает результаты более раннего, поэтому эта копия уступает место.
Продолжайте игру, запущенную первой.
%1</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Келеван</translation>
    </message>
    <message>
        <source>Stage：%1店</source>
        <translation>Этап: %1</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>名前を入力してください。できれば半角のアルファベットで入力しましょう。あと、あなたは女の子である事を忘れないでください。</source>
        <translation>Как тебя зовут? Рейтинг хранит буквы, цифры и японские символы: é станет e, а символ, который не сохранить,&#xa0;— «?». И ещё: не забывай, что ты девушка!</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>Твоё имя</translation>
    </message>
    <message>
        <source>攻撃パターンを入力してください。</source>
        <translation>Составь схему атаки!</translation>
    </message>
    <message>
        <source>パイ投げ</source>
        <translation>Торт в лицо</translation>
    </message>
    <message>
        <source>コーヒーかけ</source>
        <translation>Кофе в лицо</translation>
    </message>
    <message>
        <source>ひざ蹴り</source>
        <translation>Удар коленом</translation>
    </message>
    <message>
        <source>守備パターンを入力してください。</source>
        <translation>Теперь составь схему защиты!</translation>
    </message>
    <message>
        <source>おぼん</source>
        <translation>Поднос</translation>
    </message>
    <message>
        <source>コーヒーカップ</source>
        <translation>Чашка</translation>
    </message>
    <message>
        <source>キャイーン</source>
        <translation>Ай-ай!</translation>
    </message>
    <message>
        <source>おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。また、あなたが来るのを待っています。</source>
        <translation>Ох, в этот раз не повезло! Не расстраивайся, приходи и попробуй ещё раз. Мы будем тебя ждать!</translation>
    </message>
    <message>
        <source>おめでとう。%1。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。</source>
        <translation>Поздравляем, %1! Ты в пятёрке лучших. Дальше&#xa0;— первое место и работа в штате. Вперёд!</translation>
    </message>
    <message>
        <source>%1、よくがんばりましたね。これであなたは立派な正社員。これからは店の看板娘としてがんばってね。</source>
        <translation>Молодец, %1! Теперь ты в штате. С этого дня ты&#xa0;— лицо кафе, так что сияй!</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、このランキングを保存せずにゲームを終了します。</source>
        <translation>Нажмите «%1», чтобы выйти из игры, не сохраняя этот рейтинг.</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、ランキングを覚えたままゲームを続け、次に保存するときにもう一度書き込みます。</source>
        <translation>Нажмите «%1», чтобы продолжить игру: рейтинг останется в памяти и будет записан при следующем сохранении.</translation>
    </message>
    <message>
        <source>データファイル「%1」に書き込めませんでした。
理由：%2
%3

%4
「再試行」を選ぶと、もう一度書き込みます。
%5</source>
        <translation>Не удалось записать файл данных «%1».
Причина: %2
%3

%4
Нажмите «Повторить», чтобы записать его ещё раз.
%5</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあり、中にファイルがあります。</source>
        <translation>Мешает папка с таким же именем, и в ней есть файлы.</translation>
    </message>
    <message>
        <source>このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、取り除くことができませんでした。
理由：%2
%3

いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Ранее запущенный Келеван оставил в этой папке файл блокировки «%1», и его не удалось удалить.
Причина: %2
%3

Сейчас здесь Келеван не запущен. Удалите «%1» и запустите игру снова (если файл создал другой пользователь или администратор, удалите его от имени этого пользователя).</translation>
    </message>
    <message>
        <source>このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした。
理由：%2
%3

このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Не удалось проверить, занят ли файл блокировки «%1» в этой папке запущенным Келеваном.
Причина: %2
%3

Если в этой папке не запущен другой Келеван, удалите «%1» и запустите игру снова (если файл создал другой пользователь или администратор, удалите его от имени этого пользователя).</translation>
    </message>
    <message>
        <source>新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを確かめられませんでした。</source>
        <translation>Новый рейтинг записан в файл, но не удалось убедиться, что он надёжно сохранён на диске.</translation>
    </message>
    <message>
        <source>%1はランキング外です。</source>
        <translation>%1&#xa0;— вне рейтинга.</translation>
    </message>
    <message>
        <source>%1は%2位になりました。</source>
        <translation>%1 теперь на %2-м месте.</translation>
    </message>
    <message>
        <source>音楽をオンにしました。オープニングで流れます。</source>
        <translation>Музыка включена. Она звучит на заставке.</translation>
    </message>
    <message>
        <source>音楽を止めました。次からも音楽なしで始まります。</source>
        <translation>Музыка выключена. В следующий раз игра тоже начнётся без неё.</translation>
    </message>
    <message numerus="yes">
        <source>データファイル「%1」が壊れています。
ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。</source>
        <translation>
            <numerusform>Файл данных «%1» повреждён.
В рейтинге должно быть записей: %2, а найдена только %n.</numerusform>
            <numerusform>Файл данных «%1» повреждён.
В рейтинге должно быть записей: %2, а найдено только %n.</numerusform>
            <numerusform>Файл данных «%1» повреждён.
В рейтинге должно быть записей: %2, а найдено только %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelevan-message</name>
    <message>
        <source>ケレヴァン</source>
        <translation>Келеван</translation>
    </message>
    <message>
        <source>ゲーム本体 %1 が見つかりません。インストールし直してください。</source>
        <translation>Не найдена сама игра (%1). Переустановите Келеван.</translation>
    </message>
    <message>
        <source>データフォルダの場所が決まりません。
環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。
ホームフォルダを設定してから始めてください。</source>
        <translation>Не удаётся выбрать место для папки данных:
не задана переменная окружения HOME (или XDG_DATA_HOME).
Задайте домашнюю папку и запустите игру снова.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。
%1
%2</source>
        <translation>Не удалось создать папку данных.
%1
%2</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>«%1»&#xa0;— не папка, а файл.</translation>
    </message>
    <message>
        <source>「%1」に書き込む権限がないか、書き込み禁止の場所です。</source>
        <translation>Нет прав на запись в «%1», или это место доступно только для чтения.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのようです。</source>
        <translation>Похоже, диск заполнен.</translation>
    </message>
    <message>
        <source>データフォルダに書き込めません。
%1
ランキングを保存できないので、ゲームを始められません。
フォルダを書き込めるようにするか、ディスクの空きを作ってください。</source>
        <translation>Запись в папку данных невозможна.
%1
Рейтинг негде сохранить, поэтому игра не может начаться.
Разрешите запись в папку или освободите место на диске.</translation>
    </message>
    <message>
        <source>オープニングの音楽をデータフォルダに置けませんでした。
%1
ディスクの空きを作ってください。</source>
        <translation>Не удалось поместить музыку заставки в папку данных.
%1
Освободите место на диске.</translation>
    </message>
    <message>
        <source>データフォルダに入れません。
%1</source>
        <translation>Не удаётся открыть папку данных.
%1</translation>
    </message>
</context>
</TS>
