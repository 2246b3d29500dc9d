<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>Demoform</name>
    <message>
        <source>ケレヴァン</source>
        <translation>켈레반</translation>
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
        <translation>대전 장면</translation>
    </message>
    <message>
        <source>%1のエネルギー</source>
        <translation>%1의 에너지</translation>
    </message>
    <message>
        <source>パイ</source>
        <translation>파이</translation>
    </message>
    <message>
        <source>コーヒー</source>
        <translation>커피</translation>
    </message>
    <message>
        <source>ひざ</source>
        <translation>무릎</translation>
    </message>
    <message>
        <source>試合は自動で進みます。毎ターン、先に%1が攻撃し、次に%2が攻撃します。</source>
        <translation>대전은 자동으로 진행돼요. 매 턴 %1, 이어서 %2의 순서로 공격해요.</translation>
    </message>
    <message>
        <source>%1の勝ち。</source>
        <translation>%1 승리.</translation>
    </message>
    <message>
        <source>%1の勝ち！</source>
        <translation>%1 승리!</translation>
    </message>
    <message>
        <source>%1の勝ち！ ついに正社員！</source>
        <translation>%1 승리! 정규직!</translation>
    </message>
    <message>
        <source>%1、ガード</source>
        <translation>%1 가드</translation>
    </message>
    <message>
        <source>%1、残り%2</source>
        <translation>%1 나 %2</translation>
    </message>
    <message>
        <source>%1、相手残り%2</source>
        <translation>%1 적 %2</translation>
    </message>
    <message>
        <source>%1。%2。</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>체력</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>パターン入力</source>
        <translation>패턴 입력</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>결정</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>パターン</source>
        <translation>패턴</translation>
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
        <translation>결정</translation>
    </message>
    <message>
        <source>このパターンで決めて、次に進みます。</source>
        <translation>이 패턴으로 정하고 넘어갑니다.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>パターンを消して、最初から入力し直します。</source>
        <translation>패턴을 지우고 다시 입력합니다.</translation>
    </message>
    <message>
        <source>%1、%2手目。これでいっぱいです。</source>
        <translation>%1, %2번째. 패턴이 가득 찼어요.</translation>
    </message>
    <message numerus="yes">
        <source>%1、%2手目。あと%n手まで。</source>
        <translation>
            <numerusform>%1, %2번째. 앞으로 %n개.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1、%2手目。</source>
        <translation>%1, %2번째.</translation>
    </message>
    <message numerus="yes">
        <source>攻撃パターン決定、%n手：%1</source>
        <translation>
            <numerusform>공격 패턴 결정, 기술 %n개: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>守備パターン決定、%n手：%1</source>
        <translation>
            <numerusform>방어 패턴 결정, 기술 %n개: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>パターンを消しました。</source>
        <translation>패턴을 지웠어요.</translation>
    </message>
    <message>
        <source>パターンは空っぽです。</source>
        <translation>패턴이 비어 있어요.</translation>
    </message>
    <message numerus="yes">
        <source>%n手：%1</source>
        <translation>
            <numerusform>기술 %n개: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n手、もういっぱい：%1</source>
        <translation>
            <numerusform>기술 %n개, 가득 찼어요: %1</numerusform>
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
        <translation>대전 시작!</translation>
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
        <translation>켈레반 랭킹</translation>
    </message>
    <message>
        <source>トヴェク店員ランキング</source>
        <translation>토베크 점원 랭킹</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>ランキングを保存して、タイトルに戻ります。</source>
        <translation>랭킹을 저장하고 타이틀 화면으로 돌아갑니다.</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>ケレヴァン オープニング</source>
        <translation>켈레반에 어서 오세요</translation>
    </message>
    <message>
        <source>File(&amp;F&amp;ﾌ)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙ新規作成(&amp;N&amp;ｼ)</source>
        <translation>새 파일(&amp;N)</translation>
    </message>
    <message>
        <source>End(&amp;X&amp;ｵ)</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Ｓｔａｒｔ</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>2002年 ケレヴァン工房 制作</source>
        <translation>2002년 켈레반 공방 제작</translation>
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
        <translation>새 데이터 파일을 만듭니다. 지금 파일은 랭킹까지 모두 덮어쓰게 됩니다. 계속할까요?</translation>
    </message>
    <message>
        <source>ファイル作成メニュー</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>켈레반</translation>
    </message>
    <message>
        <source>ゲームを始めます。音楽はCtrl+Mで止められます。</source>
        <translation>게임을 시작합니다. 음악은 Ctrl+M으로 끌 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>TOVEK1</name>
    <message>
        <source>データファイル</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>青葉台</source>
        <translation>아오바다이</translation>
    </message>
    <message>
        <source>仙川</source>
        <translation>센가와</translation>
    </message>
    <message>
        <source>自由が丘</source>
        <translation>지유가오카</translation>
    </message>
    <message>
        <source>高輪</source>
        <translation>다카나와</translation>
    </message>
    <message>
        <source>渋谷</source>
        <translation>시부야</translation>
    </message>
    <message>
        <source>場所：%1</source>
        <translation>폴더: %1</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルを使う権限がありません。</source>
        <translation>이 폴더나 파일을 사용할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>ファイルのある場所（ディスクなど）が読み取り専用です。</source>
        <translation>파일이 있는 곳(디스크 등)이 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りないか、使える容量の上限に達しています。</source>
        <translation>디스크가 가득 찼거나, 사용할 수 있는 용량을 모두 썼습니다.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>같은 이름의 폴더가 있습니다.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>같은 이름의 항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>フォルダー、またはリンクの指す先が見つかりません。</source>
        <translation>폴더 또는 링크가 가리키는 곳을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環していて、指す先にたどり着けません。</source>
        <translation>심볼릭 링크가 순환하고 있어 가리키는 곳에 도달할 수 없습니다.</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした（エラー番号 %1）。</source>
        <translation>시스템이 파일 작업을 거부했습니다(오류 번호 %1).</translation>
    </message>
    <message>
        <source>システムがファイルの操作を受け付けませんでした。</source>
        <translation>시스템이 파일 작업을 거부했습니다.</translation>
    </message>
    <message>
        <source>データファイルは作られていません。</source>
        <translation>데이터 파일은 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>元のファイルは変更されていません。</source>
        <translation>원래 파일은 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>「%1」には手を加えていません。</source>
        <translation>“%1”에는 손대지 않았습니다.</translation>
    </message>
    <message>
        <source>「%1」には、このファイルに書けない文字（&quot;、Ctrl-Z、シフトJISにない文字など）が含まれています。</source>
        <translation>“%1”에는 이 파일에 쓸 수 없는 문자(&quot;, Ctrl-Z, Shift-JIS에 없는 문자 등)가 들어 있습니다.</translation>
    </message>
    <message>
        <source>再試行</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>保存せずに続ける</source>
        <translation>저장하지 않고 계속</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>名前付きパイプ（FIFO）</source>
        <translation>이름 있는 파이프(FIFO)</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>특수 파일</translation>
    </message>
    <message>
        <source>データファイル「%1」が壊れています。
%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。</source>
        <translation>“%1” 데이터 파일이 손상되었습니다.
%2번째 항목에 Shift-JIS(코드 페이지 932) 문자로 읽을 수 없는 바이트가 있습니다.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
</source>
        <translation>“%1” 데이터 파일을 읽을 수 없습니다.
</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。</source>
        <translation>“%1”은(는) 심볼릭 링크이며, 가리키는 대상이 일반 파일이 아니라 %2입니다.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではなく、%2です。</source>
        <translation>“%1”은(는) 일반 파일이 아니라 %2입니다.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。</source>
        <translation>“%1” 데이터 파일을 읽을 수 없습니다.
파일이 너무 큽니다. 랭킹 파일은 최대 %2바이트입니다.</translation>
    </message>
    <message>
        <source>データファイル「%1」を読み込めません。
理由：%2</source>
        <translation>“%1” 데이터 파일을 읽을 수 없습니다.
이유: %2</translation>
    </message>
    <message>
        <source>初期ランキングで始める</source>
        <translation>초기 랭킹으로 시작</translation>
    </message>
    <message>
        <source>ゲームを終了する</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>壊れたファイルを別の名前で残せませんでした。
理由：%1

</source>
        <translation>손상된 파일을 다른 이름으로 남겨 두지 못했습니다.
이유: %1

</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。
「%3」を選ぶと、ファイルには手を加えずに終了します。</source>
        <translation>“%1” 버튼을 누르면 손상된 파일을 “%2” 파일로 남기고 초기 랭킹으로 시작합니다.
“%3” 버튼을 누르면 파일에 손대지 않고 게임을 종료합니다.</translation>
    </message>
    <message>
        <source>このフォルダーでは、もう一つのケレヴァンが動いています。
二つのゲームが同じランキングを保存すると、あとから保存したほうが先の結果を消してしまうので、こちらは終了します。
先に始めたゲームを続けてください。
%1</source>
        <translation>이 폴더에서 이미 다른 켈레반이 실행 중입니다.
두 게임이 같은 랭킹을 저장하면 나중에 저장한 쪽이 먼저 저장한 결과를 지워 버리므로, 이쪽 게임은 종료합니다.
먼저 시작한 게임을 계속해 주세요.
%1</translation>
    </message>
    <message>
        <source>ケレヴァン</source>
        <translation>켈레반</translation>
    </message>
    <message>
        <source>Stage：%1店</source>
        <translation>%1점</translation>
    </message>
    <message>
        <source>%1 VS %2</source>
        <translation>%1 VS %2</translation>
    </message>
    <message>
        <source>名前を入力してください。できれば半角のアルファベットで入力しましょう。あと、あなたは女の子である事を忘れないでください。</source>
        <translation>이름이 뭐예요? 랭킹에는 알파벳, 숫자, 일본 문자만 저장돼요. 악센트는 빠지고, 한글처럼 저장할 수 없는 문자는 “?”로 바뀌어요. 아, 그리고 당신이 여자라는 걸 잊지 마세요!</translation>
    </message>
    <message>
        <source>名前入力</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>攻撃パターンを入力してください。</source>
        <translation>공격 패턴을 짜 보세요!</translation>
    </message>
    <message>
        <source>パイ投げ</source>
        <translation>파이 던지기</translation>
    </message>
    <message>
        <source>コーヒーかけ</source>
        <translation>커피 끼얹기</translation>
    </message>
    <message>
        <source>ひざ蹴り</source>
        <translation>무릎 차기</translation>
    </message>
    <message>
        <source>守備パターンを入力してください。</source>
        <translation>이번엔 방어 패턴을 짜 보세요!</translation>
    </message>
    <message>
        <source>おぼん</source>
        <translation>쟁반</translation>
    </message>
    <message>
        <source>コーヒーカップ</source>
        <translation>커피잔</translation>
    </message>
    <message>
        <source>キャイーン</source>
        <translation>깨갱</translation>
    </message>
    <message>
        <source>おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。また、あなたが来るのを待っています。</source>
        <translation>저런, 이번엔 아쉽게 됐네요! 포기하지 말고 또 도전해 주세요. 기다리고 있을게요.</translation>
    </message>
    <message>
        <source>おめでとう。%1。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。</source>
        <translation>축하해요, %1! 멋지게 베스트 5에 들었네요. 다음은 1위, 정규직을 목표로 힘내세요!</translation>
    </message>
    <message>
        <source>%1、よくがんばりましたね。これであなたは立派な正社員。これからは店の看板娘としてがんばってね。</source>
        <translation>%1, 정말 잘했어요! 이제 어엿한 정규직이에요. 앞으로는 가게의 얼굴로 빛나 주세요!</translation>
    </message>
    <message>
        <source>保存せずに終了する</source>
        <translation>저장하지 않고 종료</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、このランキングを保存せずにゲームを終了します。</source>
        <translation>“%1” 버튼을 누르면 이 랭킹을 저장하지 않고 게임을 종료합니다.</translation>
    </message>
    <message>
        <source>「%1」を選ぶと、ランキングを覚えたままゲームを続け、次に保存するときにもう一度書き込みます。</source>
        <translation>“%1” 버튼을 누르면 랭킹을 기억해 둔 채 게임을 계속하고, 다음에 저장할 때 다시 씁니다.</translation>
    </message>
    <message>
        <source>データファイル「%1」に書き込めませんでした。
理由：%2
%3

%4
「再試行」を選ぶと、もう一度書き込みます。
%5</source>
        <translation>“%1” 데이터 파일에 쓰지 못했습니다.
이유: %2
%3

%4
“다시 시도” 버튼을 누르면 다시 씁니다.
%5</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあり、中にファイルがあります。</source>
        <translation>같은 이름의 폴더가 있고, 그 안에 파일이 있습니다.</translation>
    </message>
    <message>
        <source>このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、取り除くことができませんでした。
理由：%2
%3

いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>이전에 실행된 켈레반이 이 폴더에 남긴 잠금 파일(“%1”)을 지울 수 없었습니다.
이유: %2
%3

지금 실행 중인 켈레반은 없습니다. “%1” 파일을 삭제한 뒤 게임을 다시 시작하세요(다른 사용자나 관리자가 만든 파일이라면 그 사용자의 권한으로 삭제하세요).</translation>
    </message>
    <message>
        <source>このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした。
理由：%2
%3

このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、もう一度始めてください（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。</source>
        <translation>이 폴더의 잠금 파일(“%1”)을 실행 중인 켈레반이 쓰고 있는지 확인하지 못했습니다.
이유: %2
%3

이 폴더에서 다른 켈레반이 실행 중이 아니라면 “%1” 파일을 삭제한 뒤 게임을 다시 시작하세요(다른 사용자나 관리자가 만든 파일이라면 그 사용자의 권한으로 삭제하세요).</translation>
    </message>
    <message>
        <source>新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを確かめられませんでした。</source>
        <translation>새 랭킹을 파일에 썼지만, 디스크에 확실히 저장되었는지 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1はランキング外です。</source>
        <translation>%1, 랭킹 밖이에요.</translation>
    </message>
    <message>
        <source>%1は%2位になりました。</source>
        <translation>%1, %2위가 되었어요.</translation>
    </message>
    <message>
        <source>音楽をオンにしました。オープニングで流れます。</source>
        <translation>음악을 켰어요. 오프닝에서 흘러나와요.</translation>
    </message>
    <message>
        <source>音楽を止めました。次からも音楽なしで始まります。</source>
        <translation>음악을 껐어요. 다음에도 음악 없이 시작해요.</translation>
    </message>
    <message numerus="yes">
        <source>データファイル「%1」が壊れています。
ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。</source>
        <translation>
            <numerusform>“%1” 데이터 파일이 손상되었습니다.
랭킹에는 항목이 %2개 필요하지만 %n개밖에 찾지 못했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelevan-message</name>
    <message>
        <source>ケレヴァン</source>
        <translation>켈레반</translation>
    </message>
    <message>
        <source>ゲーム本体 %1 が見つかりません。インストールし直してください。</source>
        <translation>게임 본체(%1)를 찾을 수 없습니다. 켈레반을 다시 설치하세요.</translation>
    </message>
    <message>
        <source>データフォルダの場所が決まりません。
環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。
ホームフォルダを設定してから始めてください。</source>
        <translation>데이터 폴더를 둘 곳을 정할 수 없습니다.
환경 변수 HOME(또는 XDG_DATA_HOME)이 설정되어 있지 않기 때문입니다.
홈 폴더를 설정한 뒤 게임을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。
%1
%2</source>
        <translation>데이터 폴더를 만들지 못했습니다.
%1
%2</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>“%1”은(는) 폴더가 아니라 파일입니다.</translation>
    </message>
    <message>
        <source>「%1」に書き込む権限がないか、書き込み禁止の場所です。</source>
        <translation>“%1”에 쓸 권한이 없거나, 읽기 전용인 곳입니다.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいのようです。</source>
        <translation>디스크가 가득 찬 것 같습니다.</translation>
    </message>
    <message>
        <source>データフォルダに書き込めません。
%1
ランキングを保存できないので、ゲームを始められません。
フォルダを書き込めるようにするか、ディスクの空きを作ってください。</source>
        <translation>데이터 폴더에 쓸 수 없습니다.
%1
랭킹을 저장할 수 없으므로 게임을 시작할 수 없습니다.
폴더에 쓸 수 있게 하거나 디스크 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>オープニングの音楽をデータフォルダに置けませんでした。
%1
ディスクの空きを作ってください。</source>
        <translation>오프닝 음악을 데이터 폴더에 넣지 못했습니다.
%1
디스크 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>データフォルダに入れません。
%1</source>
        <translation>데이터 폴더를 열 수 없습니다.
%1</translation>
    </message>
</context>
</TS>
