<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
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
        <translation>Le match</translation>
    </message>
    <message>
        <source>%1のエネルギー</source>
        <translation>%1&#xa0;: énergie</translation>
    </message>
    <message>
        <source>パイ</source>
        <translation>Tarte</translation>
    </message>
    <message>
        <source>コーヒー</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>ひざ</source>
        <translation>Genou</translation>
    </message>
    <message>
        <source>試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。</source>
        <translation>Le match se joue tout seul. À chaque tour, %1 attaque d’abord, puis %2.</translation>
    </message>
    <message>
        <source>%1、ガード</source>
        <translation>%1, parade</translation>
    </message>
    <message>
        <source>%1、残り%2</source>
        <translation>%1, vous %2</translation>
    </message>
    <message>
        <source>%1、相手残り%2</source>
        <translation>%1, elle %2</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>%1の勝ち。</source>
        <translation>%1 gagne.</translation>
    </message>
    <message>
        <source>%1の勝ち！</source>
        <translation>%1 gagne&#x202f;!</translation>
    </message>
    <message>
        <source>%1の勝ち！ ついに正社員！</source>
        <translation>%1 gagne&#x202f;! Enfin en CDI&#x202f;!</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Vie</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>パターン入力</source>
        <translation>Votre séquence</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Séquence</translation>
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
        <translation>Valider</translation>
    </message>
    <message>
        <source>このパターンで決めて、次に進みます。</source>
        <translation>Valide cette séquence et passe à la suite.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>パターンを消して、最初から入力し直します。</source>
        <translation>Efface la séquence pour recommencer.</translation>
    </message>
    <message>
        <source>%1、%2手目。これでいっぱいです。</source>
        <translation>%1, coup %2. La séquence est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>%1、%2手目。あと%n手まで。</source>
        <translation>
            <numerusform>%1, coup %2. Encore %n coup possible.</numerusform>
            <numerusform>%1, coup %2. Encore %n coups possibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2手目。</source>
        <translation>%1, coup %2.</translation>
    </message>
    <message numerus="yes">
        <source>攻撃パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Séquence d’attaque validée, %n coup&#xa0;: %1</numerusform>
            <numerusform>Séquence d’attaque validée, %n coups&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>守備パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Séquence de défense validée, %n coup&#xa0;: %1</numerusform>
            <numerusform>Séquence de défense validée, %n coups&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>パターンを消しました。</source>
        <translation>Séquence effacée.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two moves when read out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>パターンは空っぽです。</source>
        <translation>La séquence est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%n手：%1</source>
        <translation>
            <numerusform>%n coup&#xa0;: %1</numerusform>
            <numerusform>%n coups&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n手、もういっぱい：%1</source>
        <translation>
            <numerusform>%n coup, la séquence est pleine&#xa0;: %1</numerusform>
            <numerusform>%n coups, la séquence est pleine&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>試合開始！</source>
        <translation>Début du match&#x202f;!</translation>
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
        <translation>Classement Kelevan</translation>
    </message>
    <message>
        <source>トヴェク店員ランキング</source>
        <translation>Classement Tovek</translation>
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
        <translation>OK&#x202f;!</translation>
    </message>
    <message>
        <source>ランキングを保存して、タイトルに戻ります。</source>
        <translation>Enregistre le classement et revient à l’écran titre.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>ケレヴァン オープニング</source>
        <translation>Bienvenue dans Kelevan</translation>
    </message>
    <message>
        <source>File(&amp;F&amp;ﾌ)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ新規作成(&amp;N&amp;ｼ)</source>
        <translation>&amp;Nouveau fichier</translation>
    </message>
    <message>
        <source>End(&amp;X&amp;ｵ)</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Ｓｔａｒｔ</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>2002年 ケレヴァン工房 制作</source>
        <translation>Par Kelevan Studio, 2002</translation>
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
        <translation>Un tout nouveau fichier de données va remplacer l’actuel, classement compris. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <source>ファイル作成メニュー</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>ゲームを始めます。音楽はCtrl+Mで止められます。</source>
        <translation>Lance la partie. Ctrl+M coupe la musique.</translation>
    </message>
</context>
<context>
    <name>TOVEK1</name>
    <message>
        <source>データファイル</source>
        <translation>Fichier de données</translation>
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
        <translation>Dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルを使う権限がありません。</source>
        <translation>Vous n’avez pas le droit d’utiliser ce dossier ou ce fichier.</translation>
    </message>
    <message>
        <source>ファイルのある場所（ディスクなど）が読み取り専用です。</source>
        <translation>L’emplacement du fichier (un disque ou autre) est en lecture seule.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りないか、使える容量の上限に達しています。</source>
        <translation>Le disque est plein, ou vous avez épuisé l’espace qui vous est accordé.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>Un dossier du même nom bloque le passage.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Un élément du même nom existe déjà.</translation>
    </message>
    <message>
        <source>フォルダー、またはリンクの指す先が見つかりません。</source>
        <translation>Le dossier, ou la cible d’un lien, est introuvable.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環していて、指す先にたどり着けません。</source>
        <translation>Les liens symboliques tournent en rond et ne mènent nulle part.</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした（エラー番号 %1）。</source>
        <translation>Le système a refusé l’opération sur le fichier (code d’erreur %1).</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした。</source>
        <translation>Le système a refusé l’opération sur le fichier.</translation>
    </message>
    <message>
        <source>データファイルは作られていません。</source>
        <translation>Aucun fichier de données n’a été créé.</translation>
    </message>
    <message>
        <source>元のファイルは変更されていません。</source>
        <translation>Le fichier d’origine n’a pas été modifié.</translation>
    </message>
    <message>
        <source>「%1」には手を加えていません。</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été modifié.</translation>
    </message>
    <message>
        <source>「%1」には、このファイルに書けない文字（&quot;、Ctrl-Z、シフトJISにない文字など）が含まれています。</source>
        <translation>«&#xa0;%1&#xa0;» contient des caractères que ce fichier ne peut pas accueillir (&quot;, Ctrl-Z, caractères hors Shift-JIS, etc.).</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>保存せずに続ける</source>
        <translation>Continuer sans enregistrer</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>データファイル「%1」が壊れています。
%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。</source>
        <translation>Le fichier de données «&#xa0;%1&#xa0;» est endommagé.
L’entrée %2 contient des octets illisibles en caractères Shift-JIS (page de codes 932).</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
</source>
        <translation>Impossible de lire le fichier de données «&#xa0;%1&#xa0;».
</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。</source>
        <translation>«&#xa0;%1&#xa0;» est un lien symbolique, et sa cible n’est pas un fichier ordinaire mais %2.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではなく、%2です。</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire mais %2.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。</source>
        <translation>Impossible de lire le fichier de données «&#xa0;%1&#xa0;».
Le fichier est trop gros&#xa0;: un fichier de classement fait au plus %2 octets.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
理由：%2</source>
        <translation>Impossible de lire le fichier de données «&#xa0;%1&#xa0;».
Raison&#xa0;: %2</translation>
    </message>
    <message>
        <source>初期ランキングで始める</source>
        <translation>Commencer avec le classement initial</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>Sortir du jeu</translation>
    </message>
    <message>
        <source>壊れたファイルを別の名前で残せませんでした。
理由：%1

</source>
        <translation>Impossible de conserver le fichier endommagé sous un autre nom.
Raison&#xa0;: %1

</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。
「%3」を選ぶと、ファイルには手を加えずに終了します。</source>
        <translation>Choisissez «&#xa0;%1&#xa0;» pour conserver le fichier endommagé sous le nom «&#xa0;%2&#xa0;» et commencer avec le classement initial.
Choisissez «&#xa0;%3&#xa0;» pour sortir du jeu sans toucher au fichier.</translation>
    </message>
    <message>
        <source>このフォルダーでは、もう一つのケレヴァンが動いています。
二つのゲームが同じランキングを保存すると、あとから保存したほうが先の結果を消してしまうので、こちらは終了します。
先に始めたゲームを続けてください。
%1</source>
        <translation>Un autre Kelevan tourne déjà dans ce dossier.
Quand deux parties enregistrent le même classement, la dernière sauvegarde efface les résultats de l’autre&#xa0;: celle-ci se retire donc.
Continuez plutôt la partie lancée en premier.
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
        <translation>Quel est votre nom&#x202f;? Le classement garde les lettres, les chiffres et l’écriture japonaise&#xa0;: les accents disparaissent (é devient e), et un caractère qu’il ne peut pas garder devient «&#xa0;?&#xa0;». Ah, et n’oubliez pas&#xa0;: vous êtes une fille&#x202f;!</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>攻撃パターンを入力してください。</source>
        <translation>Créez votre séquence d’attaque&#x202f;!</translation>
    </message>
    <message>
        <source>パイ投げ</source>
        <translation>Entartage</translation>
    </message>
    <message>
        <source>コーヒーかけ</source>
        <translation>Jet de café</translation>
    </message>
    <message>
        <source>ひざ蹴り</source>
        <translation>Coup de genou</translation>
    </message>
    <message>
        <source>守備パターンを入力してください。</source>
        <translation>À présent, votre séquence de défense&#x202f;!</translation>
    </message>
    <message>
        <source>おぼん</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>コーヒーカップ</source>
        <translation>Tasse</translation>
    </message>
    <message>
        <source>キャイーン</source>
        <translation>Kaï&#x202f;!</translation>
    </message>
    <message>
        <source>おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。また、あなたが来るのを待っています。</source>
        <translation>Oh là là, pas de chance&#x202f;! Ne vous découragez pas et revenez tenter votre chance. Nous vous attendons.</translation>
    </message>
    <message>
        <source>おめでとう。%1。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。</source>
        <translation>Bravo, %1&#x202f;! Vous voilà dans le top cinq. Prochain objectif&#xa0;: la première place et un CDI. Courage&#x202f;!</translation>
    </message>
    <message>
        <source>%1、よくがんばりましたね。これであなたは立派な正社員。これからは店の看板娘としてがんばってね。</source>
        <translation>Bien joué, %1&#x202f;! Vous voilà en CDI. Dès aujourd’hui, vous êtes l’image du café&#xa0;: continuez de briller&#x202f;!</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Sortir sans enregistrer</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、このランキングを保存せずにゲームを終了します。</source>
        <translation>Choisissez «&#xa0;%1&#xa0;» pour sortir du jeu sans enregistrer ce classement.</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、ランキングを覚えたままゲームを続け、次に保存するときにもう一度書き込みます。</source>
        <translation>Choisissez «&#xa0;%1&#xa0;» pour continuer à jouer avec le classement gardé en mémoire&#x202f;; il sera réécrit au prochain enregistrement.</translation>
    </message>
    <message>
        <source>データファイル「%1」に書き込めませんでした。
理由：%2
%3

%4
「再試行」を選ぶと、もう一度書き込みます。
%5</source>
        <translation>Impossible d’écrire le fichier de données «&#xa0;%1&#xa0;».
Raison&#xa0;: %2
%3

%4
Choisissez «&#xa0;Réessayer&#xa0;» pour l’écrire à nouveau.
%5</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあり、中にファイルがあります。</source>
        <translation>Un dossier du même nom s’y trouve, et il contient des fichiers.</translation>
    </message>
    <message>
        <source>このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、取り除くことができませんでした。
理由：%2
%3

いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Un Kelevan précédent a laissé son fichier de verrou «&#xa0;%1&#xa0;» dans ce dossier, et il n’a pas pu être supprimé.
Raison&#xa0;: %2
%3

Aucun Kelevan ne tourne ici en ce moment. Supprimez «&#xa0;%1&#xa0;», puis relancez le jeu (si un autre utilisateur ou un administrateur l’a créé, supprimez-le en tant que cet utilisateur).</translation>
    </message>
    <message>
        <source>このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした。
理由：%2
%3

このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Le jeu n’a pas pu vérifier si le fichier de verrou «&#xa0;%1&#xa0;» de ce dossier est encore utilisé par un Kelevan en cours.
Raison&#xa0;: %2
%3

Si aucun autre Kelevan ne tourne dans ce dossier, supprimez «&#xa0;%1&#xa0;», puis relancez le jeu (si un autre utilisateur ou un administrateur l’a créé, supprimez-le en tant que cet utilisateur).</translation>
    </message>
    <message>
        <source>新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを確かめられませんでした。</source>
        <translation>Le nouveau classement a été écrit dans le fichier, mais le jeu n’a pas pu s’assurer qu’il est bien enregistré sur le disque.</translation>
    </message>
    <message>
        <source>音楽をオンにしました。オープニングで流れます。</source>
        <translation>Musique activée. Elle accompagne l’écran titre.</translation>
    </message>
    <message>
        <source>音楽を止めました。次からも音楽なしで始まります。</source>
        <translation>Musique coupée, aussi pour les prochains lancements.</translation>
    </message>
    <message>
        <source>%1はランキング外です。</source>
        <translation>%1 n’est pas au classement.</translation>
    </message>
    <message>
        <source>%1は%2位になりました。</source>
        <translation>%1 est désormais numéro %2.</translation>
    </message>
    <message numerus="yes">
        <source>データファイル「%1」が壊れています。
ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。</source>
        <translation>
            <numerusform>Le fichier de données «&#xa0;%1&#xa0;» est endommagé.
Le classement demande %2 entrées, mais le fichier n’en contient que %n.</numerusform>
            <numerusform>Le fichier de données «&#xa0;%1&#xa0;» est endommagé.
Le classement demande %2 entrées, mais le fichier n’en contient que %n.</numerusform>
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
        <translation>Le jeu lui-même (%1) est introuvable. Veuillez réinstaller Kelevan.</translation>
    </message>
    <message>
        <source>データフォルダの場所が決まりません。
環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。
ホームフォルダを設定してから始めてください。</source>
        <translation>Aucun emplacement possible pour le dossier de jeu.
Ni HOME ni XDG_DATA_HOME n’est défini.
Définissez d’abord votre dossier personnel, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。
%1
%2</source>
        <translation>Impossible de créer le dossier de jeu.
%1
%2</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>「%1」に書き込む権限がないか、書き込み禁止の場所です。</source>
        <translation>Vous n’avez pas le droit d’écrire dans «&#xa0;%1&#xa0;», ou cet emplacement est en lecture seule.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのようです。</source>
        <translation>Le disque semble plein.</translation>
    </message>
    <message>
        <source>データフォルダに書き込めません。
%1
ランキングを保存できないので、ゲームを始められません。
フォルダを書き込めるようにするか、ディスクの空きを作ってください。</source>
        <translation>Impossible d’écrire dans le dossier de jeu.
%1
Le classement ne pourrait pas y être enregistré&#xa0;: le jeu ne peut donc pas démarrer.
Rendez le dossier accessible en écriture, ou libérez de l’espace sur le disque.</translation>
    </message>
    <message>
        <source>オープニングの音楽をデータフォルダに置けませんでした。
%1
ディスクの空きを作ってください。</source>
        <translation>Impossible de placer la musique de l’écran titre dans le dossier de jeu.
%1
Veuillez libérer de l’espace sur le disque.</translation>
    </message>
    <message>
        <source>データフォルダに入れません。
%1</source>
        <translation>Impossible d’ouvrir le dossier de jeu.
%1</translation>
    </message>
</context>
</TS>
