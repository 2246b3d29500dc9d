<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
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
        <translation>A luta</translation>
    </message>
    <message>
        <source>%1のエネルギー</source>
        <translation>Energia de %1</translation>
    </message>
    <message>
        <source>パイ</source>
        <translation>Torta</translation>
    </message>
    <message>
        <source>コーヒー</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>ひざ</source>
        <translation>Joelho</translation>
    </message>
    <message>
        <source>試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。</source>
        <translation>A luta se desenrola sozinha. A cada turno, %1 ataca primeiro, depois %2.</translation>
    </message>
    <message>
        <source>%1、ガード</source>
        <translation>%1, defesa</translation>
    </message>
    <message>
        <source>%1、残り%2</source>
        <translation>%1 você %2</translation>
    </message>
    <message>
        <source>%1、相手残り%2</source>
        <translation>%1 ela %2</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1の勝ち。</source>
        <translation>%1 ganha.</translation>
    </message>
    <message>
        <source>%1の勝ち！</source>
        <translation>%1 ganha!</translation>
    </message>
    <message>
        <source>%1の勝ち！ ついに正社員！</source>
        <translation>%1 ganha e é efetiva!</translation>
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
        <translation>Montar padrão</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>Padrão</translation>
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
        <translation>Pronto</translation>
    </message>
    <message>
        <source>このパターンで決めて、次に進みます。</source>
        <translation>Confirma este padrão e segue em frente.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>パターンを消して、最初から入力し直します。</source>
        <translation>Limpa o padrão para começar de novo.</translation>
    </message>
    <message>
        <source>%1、%2手目。これでいっぱいです。</source>
        <translation>%1, jogada %2. O padrão está cheio.</translation>
    </message>
    <message numerus="yes">
        <source>%1、%2手目。あと%n手まで。</source>
        <translation>
            <numerusform>%1, jogada %2. Cabe mais %n.</numerusform>
            <numerusform>%1, jogada %2. Cabem mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2手目。</source>
        <translation>%1, jogada %2.</translation>
    </message>
    <message numerus="yes">
        <source>攻撃パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Padrão de ataque pronto, %n jogada: %1</numerusform>
            <numerusform>Padrão de ataque pronto, %n jogadas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>守備パターン決定、%n手：%1</source>
        <translation>
            <numerusform>Padrão de defesa pronto, %n jogada: %1</numerusform>
            <numerusform>Padrão de defesa pronto, %n jogadas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>パターンを消しました。</source>
        <translation>Padrão apagado.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two moves when read out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>パターンは空っぽです。</source>
        <translation>O padrão está vazio.</translation>
    </message>
    <message numerus="yes">
        <source>%n手：%1</source>
        <translation>
            <numerusform>%n jogada: %1</numerusform>
            <numerusform>%n jogadas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n手、もういっぱい：%1</source>
        <translation>
            <numerusform>%n jogada, o padrão está cheio: %1</numerusform>
            <numerusform>%n jogadas, o padrão está cheio: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>試合開始！</source>
        <translation>Começa a luta!</translation>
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
        <translation>Ranking do Kelevan</translation>
    </message>
    <message>
        <source>トヴェク店員ランキング</source>
        <translation>Ranking da Tovek</translation>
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
        <translation>Salva o ranking e volta para a tela de título.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>ケレヴァン オープニング</source>
        <translation>Bem-vinda ao Kelevan</translation>
    </message>
    <message>
        <source>File(&amp;F&amp;ﾌ)</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ新規作成(&amp;N&amp;ｼ)</source>
        <translation>&amp;Novo arquivo</translation>
    </message>
    <message>
        <source>End(&amp;X&amp;ｵ)</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ｓｔａｒｔ</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>2002年 ケレヴァン工房 制作</source>
        <translation>Estúdio Kelevan, 2002</translation>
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
        <translation>Isto cria um arquivo de dados novo e substitui o que você tem agora, com ranking e tudo. Tem certeza?</translation>
    </message>
    <message>
        <source>ファイル作成メニュー</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>Kelevan</translation>
    </message>
    <message>
        <source>ゲームを始めます。音楽はCtrl+Mで止められます。</source>
        <translation>Começa o jogo. Ctrl+M desliga a música.</translation>
    </message>
</context>
<context>
    <name>TOVEK1</name>
    <message>
        <source>データファイル</source>
        <translation>Arquivo de dados</translation>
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
        <translation>Pasta: %1</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルを使う権限がありません。</source>
        <translation>Você não tem permissão para usar esta pasta ou arquivo.</translation>
    </message>
    <message>
        <source>ファイルのある場所（ディスクなど）が読み取り専用です。</source>
        <translation>O local onde o arquivo está (um disco ou algo assim) é somente leitura.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りないか、使える容量の上限に達しています。</source>
        <translation>O disco está cheio, ou você já usou todo o espaço a que tem direito.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>Uma pasta com o mesmo nome está no caminho.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Já existe algo com o mesmo nome.</translation>
    </message>
    <message>
        <source>フォルダー、またはリンクの指す先が見つかりません。</source>
        <translation>Não foi possível encontrar a pasta, ou o local para onde um link aponta.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環していて、指す先にたどり着けません。</source>
        <translation>Os links simbólicos andam em círculo e nunca chegam a lugar nenhum.</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした（エラー番号 %1）。</source>
        <translation>O sistema recusou a operação no arquivo (erro número %1).</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした。</source>
        <translation>O sistema recusou a operação no arquivo.</translation>
    </message>
    <message>
        <source>データファイルは作られていません。</source>
        <translation>Nenhum arquivo de dados foi criado.</translation>
    </message>
    <message>
        <source>元のファイルは変更されていません。</source>
        <translation>O arquivo original não foi alterado.</translation>
    </message>
    <message>
        <source>「%1」には手を加えていません。</source>
        <translation>“%1” ficou intacto.</translation>
    </message>
    <message>
        <source>「%1」には、このファイルに書けない文字（&quot;、Ctrl-Z、シフトJISにない文字など）が含まれています。</source>
        <translation>“%1” contém caracteres que este arquivo não aceita (&quot;, Ctrl-Z, caracteres fora do Shift-JIS e afins).</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>保存せずに続ける</source>
        <translation>Continuar sem salvar</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>um pipe nomeado (FIFO)</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>um arquivo especial</translation>
    </message>
    <message>
        <source>データファイル「%1」が壊れています。
%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。</source>
        <translation>O arquivo de dados “%1” está danificado.
A entrada %2 tem bytes que não podem ser lidos como caracteres Shift-JIS (página de código 932).</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
</source>
        <translation>Não é possível ler o arquivo de dados “%1”.
</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。</source>
        <translation>“%1” é um link simbólico, e aquilo para onde ele aponta não é um arquivo comum, mas %2.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではなく、%2です。</source>
        <translation>“%1” não é um arquivo comum, mas %2.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。</source>
        <translation>Não é possível ler o arquivo de dados “%1”.
O arquivo é grande demais: um arquivo de ranking tem no máximo %2 bytes.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
理由：%2</source>
        <translation>Não é possível ler o arquivo de dados “%1”.
Motivo: %2</translation>
    </message>
    <message>
        <source>初期ランキングで始める</source>
        <translation>Começar com o ranking inicial</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>壊れたファイルを別の名前で残せませんでした。
理由：%1

</source>
        <translation>Não foi possível guardar o arquivo danificado com outro nome.
Motivo: %1

</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。
「%3」を選ぶと、ファイルには手を加えずに終了します。</source>
        <translation>Escolha “%1” para guardar o arquivo danificado como “%2” e começar com o ranking inicial.
Escolha “%3” para sair, deixando o arquivo como está.</translation>
    </message>
    <message>
        <source>このフォルダーでは、もう一つのケレヴァンが動いています。
二つのゲームが同じランキングを保存すると、あとから保存したほうが先の結果を消してしまうので、こちらは終了します。
先に始めたゲームを続けてください。
%1</source>
        <translation>Já há outro Kelevan rodando nesta pasta.
Quando dois jogos salvam o mesmo ranking, o que salva por último apaga os resultados do outro, então este aqui se retira.
Continue no jogo que você abriu primeiro.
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
        <translation>Qual é o seu nome? O ranking guarda letras, números e escrita japonesa: os acentos são removidos, e um caractere que ele não consegue guardar vira “?”. Ah, e não se esqueça: você é uma garota!</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>攻撃パターンを入力してください。</source>
        <translation>Monte seu padrão de ataque!</translation>
    </message>
    <message>
        <source>パイ投げ</source>
        <translation>Tortada</translation>
    </message>
    <message>
        <source>コーヒーかけ</source>
        <translation>Banho de café</translation>
    </message>
    <message>
        <source>ひざ蹴り</source>
        <translation>Joelhada</translation>
    </message>
    <message>
        <source>守備パターンを入力してください。</source>
        <translation>Agora monte seu padrão de defesa!</translation>
    </message>
    <message>
        <source>おぼん</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>コーヒーカップ</source>
        <translation>Xícara</translation>
    </message>
    <message>
        <source>キャイーン</source>
        <translation>Aiii!</translation>
    </message>
    <message>
        <source>おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。また、あなたが来るのを待っています。</source>
        <translation>Puxa, não foi dessa vez! Não desanime: volte e tente de novo. Estaremos esperando por você.</translation>
    </message>
    <message>
        <source>おめでとう。%1。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。</source>
        <translation>Parabéns, %1! Você entrou para as cinco melhores. Próxima meta: ser a número um e virar funcionária efetiva. Vai com tudo!</translation>
    </message>
    <message>
        <source>%1、よくがんばりましたね。これであなたは立派な正社員。これからは店の看板娘としてがんばってね。</source>
        <translation>Muito bem, %1! Agora você é funcionária efetiva. De hoje em diante você é a garota-propaganda da loja, então continue brilhando!</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、このランキングを保存せずにゲームを終了します。</source>
        <translation>Escolha “%1” para sair do jogo sem salvar este ranking.</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、ランキングを覚えたままゲームを続け、次に保存するときにもう一度書き込みます。</source>
        <translation>Escolha “%1” para continuar jogando com o ranking guardado na memória; ele será gravado de novo no próximo salvamento.</translation>
    </message>
    <message>
        <source>データファイル「%1」に書き込めませんでした。
理由：%2
%3

%4
「再試行」を選ぶと、もう一度書き込みます。
%5</source>
        <translation>Não foi possível gravar o arquivo de dados “%1”.
Motivo: %2
%3

%4
Escolha “Tentar de novo” para gravá-lo outra vez.
%5</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあり、中にファイルがあります。</source>
        <translation>Há uma pasta com o mesmo nome ali, com arquivos dentro.</translation>
    </message>
    <message>
        <source>このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、取り除くことができませんでした。
理由：%2
%3

いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>Um Kelevan anterior deixou o arquivo de bloqueio “%1” nesta pasta, e não foi possível removê-lo.
Motivo: %2
%3

Nenhum Kelevan está rodando aqui agora. Apague “%1” e abra o jogo de novo (se outro usuário ou um administrador o criou, apague-o como esse usuário).</translation>
    </message>
    <message>
        <source>このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした。
理由：%2
%3

このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>O jogo não conseguiu verificar se o arquivo de bloqueio “%1” nesta pasta ainda está em uso por um Kelevan rodando.
Motivo: %2
%3

Se nenhum outro Kelevan estiver rodando nesta pasta, apague “%1” e abra o jogo de novo (se outro usuário ou um administrador o criou, apague-o como esse usuário).</translation>
    </message>
    <message>
        <source>新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを確かめられませんでした。</source>
        <translation>O novo ranking foi gravado no arquivo, mas o jogo não conseguiu confirmar que ele está seguro no disco.</translation>
    </message>
    <message>
        <source>音楽をオンにしました。オープニングで流れます。</source>
        <translation>Música ligada: ela toca na tela de título.</translation>
    </message>
    <message>
        <source>音楽を止めました。次からも音楽なしで始まります。</source>
        <translation>Música desligada, também nas próximas vezes que você abrir o jogo.</translation>
    </message>
    <message>
        <source>%1はランキング外です。</source>
        <translation>%1 ficou fora do ranking.</translation>
    </message>
    <message>
        <source>%1は%2位になりました。</source>
        <translation>%1 ficou em %2º lugar.</translation>
    </message>
    <message numerus="yes">
        <source>データファイル「%1」が壊れています。
ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。</source>
        <translation>
            <numerusform>O arquivo de dados “%1” está danificado.
O ranking precisa de %2 entradas, mas só foi encontrada %n.</numerusform>
            <numerusform>O arquivo de dados “%1” está danificado.
O ranking precisa de %2 entradas, mas só foram encontradas %n.</numerusform>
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
        <translation>O programa do jogo, %1, não foi encontrado. Instale o Kelevan de novo.</translation>
    </message>
    <message>
        <source>データフォルダの場所が決まりません。
環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。
ホームフォルダを設定してから始めてください。</source>
        <translation>Não há onde colocar a pasta de dados.
A variável de ambiente HOME (ou XDG_DATA_HOME) não está definida.
Defina sua pasta pessoal e abra o jogo de novo.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。
%1
%2</source>
        <translation>Não foi possível criar a pasta de dados.
%1
%2</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>“%1” é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>「%1」に書き込む権限がないか、書き込み禁止の場所です。</source>
        <translation>Você não tem permissão para gravar em “%1”, ou o local é somente leitura.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのようです。</source>
        <translation>Parece que o disco está cheio.</translation>
    </message>
    <message>
        <source>データフォルダに書き込めません。
%1
ランキングを保存できないので、ゲームを始められません。
フォルダを書き込めるようにするか、ディスクの空きを作ってください。</source>
        <translation>Não é possível gravar na pasta de dados.
%1
Sem poder salvar o ranking, o jogo não tem como começar.
Dê permissão de gravação à pasta ou libere espaço no disco.</translation>
    </message>
    <message>
        <source>オープニングの音楽をデータフォルダに置けませんでした。
%1
ディスクの空きを作ってください。</source>
        <translation>Não foi possível colocar a música da tela de título na pasta de dados.
%1
Libere espaço no disco.</translation>
    </message>
    <message>
        <source>データフォルダに入れません。
%1</source>
        <translation>Não é possível abrir a pasta de dados.
%1</translation>
    </message>
</context>
</TS>
