<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>スペースキーまたはクリックで開始と停止、Esc でリセット、メニューキー、Shift+F10 または右クリックでメニューを開きます</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>時間 %1、停止中</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>時間 %1、超過</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>時間 %1、警告</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>時間 %1、計測中</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>時間になりました</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>%1 が完了しました: シーケンスは終了です</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>%1 のカウントダウン</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>%1 のカウントダウン、現在 %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>ストップウォッチ %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>%1 を再生できませんでした: %2。代わりにデスクトップのアラーム音を鳴らしました。</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>%1 を再生できませんでした: %2。音は鳴りませんでした。</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>%1 が完了しました: 次は %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>1 から 32 文字の ASCII 英字、数字、_ で、数字で始まらないもの</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name には名前が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; はタイマーの名前ではありません (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; は引数を取りません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>&apos;%1&apos; には時間の長さが必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; が取る時間の長さは 1 つです。空白を含む時間の長さは引用符で囲んでください</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>&apos;sequence&apos; には保存したシーケンスの名前かシーケンス (&quot;Work 25m, Rest 5m x4&quot;) が必要です</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: tickaro [--name NAME] [COMMAND [ARGUMENT]]
Without a command, starts the timer, or shows it when it runs already.

Commands, acting on the running timer:
  start | stop | toggle | reset | lap   as the menu commands do
  countdown DURATION                    count down from DURATION: set, reset to it, stopped
  add DURATION                          add DURATION to a countdown, running or stopped
  sequence NAME|SEQUENCE                start a stored sequence, or one written out:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  end the running sequence&apos;s phase now (Skip)
  status                                print the shown time, a tab, and &quot;running&quot; or &quot;stopped&quot;
                                        (and a tab and the phase while a sequence runs)
  show                                  restore, raise and activate the window
  quit                                  close as Exit does
  history [--today | --week | --since DATE] [--name NAME] [--csv | --json]
                                        the runs of the history, newest first, one a line
                                        (tab-separated; CSV with a header; JSON lines)
  stats [--week | --month]              the time counted per day and label (today by default)
start, toggle, countdown and sequence start the timer first when none runs; history and stats
read the history file and need no timer.

Options:
  --name NAME    a separate timer with its own settings (%1)
  -h, --help     show this text
  --version      show the version
  --             ends the options: what follows is the command

DURATION: 90 (seconds), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; at most 99:59:59.99; a countdown at least 0.01s

Exit status: 0 done (a change that could not be saved is said on standard error), 1 the command
could not be done (the reason is printed), 2 a usage error.
</source>
        <translation>使い方: tickaro [--name 名前] [コマンド [引数]]
コマンドなしではタイマーを起動します。すでに動いている場合はそれを表示します。

動いているタイマーへのコマンド:
  start | stop | toggle | reset | lap   メニューの同名のコマンドと同じ
  countdown 長さ                        長さからカウントダウン: 設定し、そこへリセットし、停止
  add 長さ                              カウントダウンに長さを追加 (動作中でも停止中でも)
  sequence 名前|シーケンス              保存したシーケンス、または書き出したシーケンスを開始:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  動作中のシーケンスのフェーズを今すぐ終える (スキップ)
  status                                表示中の時間、タブ、&quot;running&quot; または &quot;stopped&quot; を出力
                                        (シーケンスの動作中はタブとフェーズも)
  show                                  ウィンドウを元に戻し、前面に出してアクティブにする
  quit                                  「終了」と同じように閉じる
  history [--today | --week | --since 日付] [--name 名前] [--csv | --json]
                                        履歴の実行記録を新しい順に 1 行に 1 件
                                        (タブ区切り、ヘッダー付きの CSV、JSON の行)
  stats [--week | --month]              日とラベルごとの計測時間 (既定は今日)
start、toggle、countdown、sequence はタイマーが動いていなければ先に起動します。history と stats は
履歴ファイルを読み、タイマーを必要としません。

オプション:
  --name 名前    独自の設定を持つ別のタイマー (%1)
  -h, --help     このテキストを表示
  --version      バージョンを表示
  --             オプションの終わり: 続くものがコマンドです

長さ: 90 (秒)、90s、5m、1h30m、&quot;1h 30m 15s&quot;、10:00、1:30:00、00:10:00.50。最大 99:59:59.99、カウントダウンは最小 0.01s

終了ステータス: 0 完了 (保存できなかった変更は標準エラー出力に表示)、1 コマンドを実行できなかった
(理由を表示)、2 使い方の誤り。
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>&apos;tickaro --help&apos; を試してください。</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>出力を書き込めませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>受け付けるのは %n バイトまでです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>シーケンス &apos;%1&apos; の長さは %n バイトです。%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>語 &apos;%1&apos; の長さは %n バイトです。%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>FIFO です</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>デバイスです</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>どこも指していないシンボリックリンクです</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>読み込めません (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>%n バイトより大きいです</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>ファイルは書き込み禁止です</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1。そのため、そのままにしてあります</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>%1 に書き込めません。%2。</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 に書き込めません。%2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; は有効な整数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; は時間の長さではありません (90、5m、1h30m、10:00 などを試してください)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>&apos;%1&apos; は小数点以下が 2 桁を超えています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>&apos;%1&apos; に単位 (h、m、s) のない数があります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>&apos;%1&apos; に不明な単位 &quot;%2&quot; があります (h、m、s を使ってください)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>&apos;%1&apos; で時間が 2 回指定されています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>&apos;%1&apos; で分が 2 回指定されています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>&apos;%1&apos; で秒が 2 回指定されています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>&apos;%1&apos; は単位の順序が正しくありません (h、m、s の順)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>&apos;%1&apos; で秒以外に小数があります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>&apos;%1&apos; はフィールドが 3 つを超えています (最大 H:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>&apos;%1&apos; はコロンの後ごとに 2 桁の数字が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>&apos;%1&apos; は 60 分以上あります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>&apos;%1&apos; は 60 秒以上あります</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; は負の値です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; は 99:59:59.99 より長いです</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; はカウントダウンには短すぎます (最短は 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>%1 文字目: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>シーケンス %1: 保存するシーケンスには名前が必要です (&quot;名前: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>シーケンス %1: 名前 &quot;%2&quot; は前のシーケンスで使われています (&quot;%3&quot;、大文字と小文字は区別しません)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>シーケンス %1: 名前 &quot;%2&quot; は前のシーケンスで使われています</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>シーケンス %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>保存できるシーケンスは %n 個までです</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>名前がありません</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>前のシーケンスの名前が &quot;%1&quot; です (名前の大文字と小文字は区別しません)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>前のシーケンスの名前が &quot;%1&quot; です</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>空白で始まるか終わっています</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>タブまたは制御文字を含んでいます</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>有効な UTF-8 ではありません</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>%n 文字より長いです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>書き出すと %n バイトより長くなります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>%n バイトより長いです</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>合計で %1 より長いです</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>制御文字を含んでいます (シーケンスは 1 行です)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>フェーズがありません (Work 25m, Rest 5m x4 などを試してください)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>フェーズがありません</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>コンマで始まっています</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>コンマで終わっています</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>間にフェーズのない 2 つのコンマがあります</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>1 ラウンドのフェーズが %n 個を超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>ラウンドの後に 2 つ以上のフェーズがあります (xN または forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>ラウンド数が 1 から %1 の範囲外です</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>1 秒より短いか %1 より長いフェーズがあります</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>1 ラウンドが %1 より長くなります</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>シーケンスが合計で %1 より長くなります</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>forever の後に最後のフェーズがあり、そこには決して到達しません</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>ラウンドが 2 回指定されています (最初の xN より前のフェーズが繰り返されます)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>閉じていない引用符があります</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>前に名前のないコロンがあります</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>ラベルの中に引用符があります: ラベル全体を二重引用符で囲んでください</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>ラベルの中にコロンがあります: ラベルを二重引用符で囲んでください (コロンで終わるのは先頭の名前だけです)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>ラウンドがありません (x1 から x%1、または forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>フェーズ %2 の長さの後に %1 があります。そこには wait、xN、forever しか続けられません</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>フェーズ %1 は長さの前にラベルがありません</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>フェーズ %1 はラベルの後に長さがありません (長さは数字で始まります)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>フェーズ %1 はラベルの後に長さがありません</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>フェーズ %1 で wait が 2 回指定されています</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>フェーズ %1 は 1 秒より短いです</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>フェーズ %1 のラベル: %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>フェーズ %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>名前 %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>読み込めませんでした (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>音が含まれていません</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>エラー %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>オーディオモジュールが見つかりません: プログラム自身のパスが不明で (/proc はマウントされていますか?)、絶対パスのインストール先なしでビルドされています。</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>オーディオモジュールを読み込めません: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>オーディオモジュール %1 はこのプログラムのものではありません。</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>オーディオモジュールを開始するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>音のサンプリングレート %1 Hz は再生できる範囲 (4000 から 384000 Hz) の外です。</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>サウンドファイルをデコードするためのメモリが足りません。</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>対応していないオーディオチャンネル数です。</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>履歴ファイル %1 は使用することも (%2) 退避することもできません: %3。</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>履歴ファイル %1 を読み込めませんでした (%2)。%3 として退避し、新しいファイルを始めました。</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>履歴を %1 に書き込めませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>履歴を %1 から読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>履歴を %1 に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>このバージョンの履歴ファイルではありません</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>タイマーを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>タイマーを起動できませんでした</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>セッションバスが名前 %1 を拒否しました: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>タイマーはまだ起動中です。待っているコマンドが多すぎます</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>タイマーの起動がまだ終わっていません。ウィンドウのメッセージが応答を待っている可能性があります</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>タイマーの設定を編集中です。先にダイアログを閉じてください</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1。ただし設定を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>カウントダウンを %1 に設定しました</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>このタイマーはラップを記録しません</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>計測は停止中です。ラップは計測中に記録されます</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>ラップを記録する前に計測が終わりました</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>タイマーは順方向に計測しています。追加できるのはカウントダウンだけです</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>カウントダウンはすでに最大です (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>シーケンスは動作していません。next はシーケンスのフェーズを終えるコマンドです</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>タイマーは終了しましたが、設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; は保存したシーケンスではありません。シーケンスとしては: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>開いている MCI デバイスがありません</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>不明なエラーコード</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>TMMTimer エラー</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>タイマーデバイスの機能を取得できません</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>FResolution で指定された分解能が範囲外です</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>タイマーイベントを作成できません</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>ラウンドが %n 回を超えています (x1 から x%1、または forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>ラップの一覧がいっぱいです (%n ラップ)。リセットして新しく始めてください</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>プリセットなし</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>プリセットの編集...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>シーケンス...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>終了時のコマンドがステータス %1 で終了しました: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>ステータス %1 で終了しました。</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>終了時のコマンドがシグナル %1 (%2) で終了させられました: %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>シグナル %1 (%2) で終了させられました。</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>終了時のコマンドが待機ステータス %1 で終了しました: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>待機ステータス %1 で終了しました。</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>終了時のコマンドを開始できませんでした: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>終了時のコマンドを開始できませんでした</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>終了時のコマンドを実行しませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>以前の終了時のコマンドが %n 個まだ実行中です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>%n 回の終了で終了時のコマンドを実行しませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>終了時のコマンドが失敗しました</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>終了時のコマンドを実行しませんでした: 以前の終了時のコマンドが %n 個まだ実行中です: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>%n 回の終了で終了時のコマンドを実行しませんでした: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>以前の終了時のコマンドが %n 個まだ実行中です</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>開始/停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>ラップ</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>1 分追加</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>グローバルキーは X11 を通じてすべてのプログラムで使えます。</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 はすでに「%2」のキーです</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 はこのキーボードにありません</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>%1 を X サーバーから取得できませんでした (エラー %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 は別のプログラムが使用しています</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 は%2が使用しています</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>既定のタイマー</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>タイマー「%1」</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>Ctrl、Alt、Shift、Super だけでなく、キーが必要です</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 だけではすべてのプログラムでの入力から奪われてしまいます。Ctrl、Alt、Super を加えてください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>&quot;%1&quot; は 1 つのキーの組み合わせではありません</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>グローバルキー: デスクトップポータルが提供しているか問い合わせています...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>デスクトップポータルがグローバルキーを割り当てませんでした: %1。</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>グローバルキー: デスクトップポータルが割り当てています...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>グローバルキーはデスクトップポータルを通じてすべてのプログラムで使えます。</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>グローバルキーは X11 (XWayland) を通じて、X11 プログラムのウィンドウにフォーカスがある間に使えます。</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>このセッションではグローバルキーを使えません: デスクトップポータル、X11、XWayland のいずれかが必要です。</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 にはデスクトップポータルが知っている名前がありません</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (タイマー「%2」)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>GNOME のショートカットを書き込めませんでした: %1。</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>グローバルキーは GNOME 自身のショートカットで、Tickaro のコマンドを実行します。</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME はこれらのキーを自身のショートカットにできます:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 には GNOME が知っている名前がありません</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>デスクトップのキー(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>GNOME に追加(&amp;A)</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 は GNOME のショートカット「%2」です</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: グローバルキー: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: グローバルキー: GNOME のショートカット: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: 「%1」のグローバルキー: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: タイマーの設定を編集中です。先にダイアログを閉じてください</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>開始/停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>ラップ</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>1 分追加</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>「%1」は GNOME のコマンドとして書けません</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>コマンドを GNOME 用に書けません</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>GNOME のショートカット設定がインストールされていません</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>ここでは GNOME の設定を保存できません (dconf がありません)</translation>
    </message>
    <message>
        <source>Tickaro: %1</source>
        <translation>Tickaro: %1</translation>
    </message>
    <message>
        <source>Tickaro (%1): %2</source>
        <translation>Tickaro (%1): %2</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings could not be written</source>
        <translation>GNOME の設定を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Time counted per day over the last two weeks</source>
        <translation>過去 2 週間の 1 日ごとの計測時間</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>その他のラベル</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Nothing was counted on these days.</source>
        <translation>この期間には何も計測されていません。</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; が取る期間は 1 つだけです</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; が取るのは --csv と --json のどちらか 1 つです</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since には日付が必要です (例: 2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; は日付ではありません (例: 2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name には名前が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; はタイマーの名前ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; は &apos;%2&apos; を取りません</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>シーケンスのフェーズ</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>ゼロに到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>計測</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終わり方</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>ラップ</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>履歴の消去(&amp;L)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>計測 (新しい順)</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>シーケンスのフェーズ</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>ゼロに到達</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>すべての計測を tickaro history --csv の出力と同じ CSV ファイルに保存します</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>すべてのタイマーのすべての計測を履歴から削除します</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>履歴はオフです。新しい計測は記録されません。「タイマーの設定」の「その他」でオンにできます。</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>履歴を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>%1 に書き込めません。履歴を読み込めませんでした</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 に書き込めません。%2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>履歴のエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴の消去</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>すべてのタイマーのすべての計測を履歴から削除しますか?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>この操作は元に戻せません。実行中の計測は終了時に記録されます。</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>履歴の消去(&amp;L)</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>履歴を消去しました。</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>履歴を消去できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>%1 にエクスポートしました (計測 %Ln 件)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>開始/停止:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>リセット:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>ラップ:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>1 分追加:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>スキップ:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>表示:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>「%1」のグローバルキー</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a global key&apos;s action, then what keeps its key from acting (&quot;Lap: Ctrl+L is ...&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>LapJournal</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 に書き込めません。%2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1。書き込めるようになるまで、計測中のラップは保持されません</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>ラップ</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>ラップタイム</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最遅</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>ラップ</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>ラップ (新しい順)</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>すべてのラップをテキストとしてコピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>ラップを CSV ファイルに保存</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>一覧を閉じる (Esc)。ラップは保持されます</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 に書き込めません。%2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>ラップの保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>1 分追加</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>デスクトップのダイアログがキャンセルされたため、キーは割り当てられていません</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>デスクトップポータルがキーを割り当てませんでした: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>デスクトップポータルがキーを拒否しました</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>デスクトップポータルが停止しました</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>no timer is running</source>
        <translation>動いているタイマーはありません</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>%1 という名前のタイマーは動いていません</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>終了したプロセス</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>プロセス %1、%2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>シグナル %1 (%2) で終了しました</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (シグナル %2 (%3) で終了しました)</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>ステータス %1 で終了しました</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (ステータス %2 で終了しました)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>バス名 %1 はタイマーではないプログラムが使用しています (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>タイマーは応答する前に終了しました</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>セッションバスがこのコマンドをタイマーに届けません: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>タイマーに接続できませんでした: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>タイマーを起動できませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>%n 秒以内に起動しませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>タイマーが %n 秒以内に応答しませんでした (%1)。停止しているか、応答がない可能性があります</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 は待機中です: クリックかスペースキーで開始します</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>最後のフェーズ</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>次: %1 (手動で開始)</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>次: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>保存したシーケンス %1 (&quot;%2&quot;) は使用できません: %3。設定ファイルにはそのまま残してあります。</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>シーケンス</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>シーケンス(&amp;S):</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Delete で選択したシーケンスを削除、Ctrl+上 と Ctrl+下 で移動します</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>テキスト(&amp;T):</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>シーケンスのテキスト</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>名前: 作業 25m, 休憩 5m x4, 長い休憩 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>名前、コロン、そして各フェーズをラベルと時間で書きます。xN はその前のフェーズを繰り返し、時間の後の &quot;wait&quot; はクリックを待ちます。</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>コロンの前に名前が必要です (例: &quot;Pomodoro: 作業 25m, 休憩 5m&quot;)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>シーケンス %1 の &quot;%2&quot; と同じ名前です (名前は大文字と小文字、前後の空白を区別しません)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>シーケンス %1 の &quot;%2&quot; と同じ名前です</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>シーケンスの上限 (%1) を超えています: 1 つ削除してください</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>シーケンスの上限 (%1) を超えています (使用できない保存済みのシーケンス 1 つが設定ファイルに場所を残しています): 1 つ削除してください</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>シーケンスの上限 (%1) を超えています (使用できない保存済みのシーケンス %n 個が設定ファイルに場所を残しています): 1 つ削除してください</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>存在しません (削除、移動されたか、マウントされていないドライブにあります)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>パスの途中のフォルダーが存在しません</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>読み込みが許可されていません (アクセス拒否)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>開けません (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>フォルダーです。サウンドファイルではありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>ウィンドウを開けません: %1 (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>ウィンドウを開けません: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1。書き込めるようになるまで、ウィンドウの位置と計測中のカウントは保持されません</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>リセットを元に戻す</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>ラップ</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>ラップを表示</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>1 分追加</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>タイマーの設定...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>フォント...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>常に最前面</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトルバーを表示</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tickaro について...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>不透明</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>この Wayland デスクトップでは、プログラムがウィンドウを他のウィンドウより前面に保つことができないため、「%1」はここでは機能しません。選択は保持され、Tickaro を X11 または XWayland で実行したときに有効になります。</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

フローティングのストップウォッチとカウントダウンタイマー。
作者: Tickaro の開発者。
MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>シーケンスを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>%1 から設定を復元できませんでした。%2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>設定ファイル %1 は使用しません。%2。Tickaro は既定の設定で起動し、ファイルはそのままにします</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>保存されている %1 はグローバルキーにできません: %2。使用せず、設定ファイルにはそのまま残します。</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Tickaro のメニュー</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1。設定は保存されませんでした</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>設定を保存できませんでした。保存せずに終了しますか?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

サウンドファイル「%2」を再生できません。</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>このサウンドファイルは再生できません: %1。再生できない間、アラームでは代わりにデスクトップのアラーム音が鳴ります。</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>このサウンドファイルは再生できません: %1。再生できない間、アラームは鳴りません: デスクトップのアラーム音もインストールされていません。</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>履歴...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>履歴 (記録オフ)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>保存されている %1 の長さは %n バイトで、設定ファイルがそのまま返せる長さ (%2) を超えるため使用しません。設定ファイルにはそのまま残します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Wayland では Tickaro はウィンドウを半透明にできないため、透明度 %1 はここでは表示に反映されません。選択は保持され、Tickaro を X11 または XWayland で実行したときに有効になります。</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>タイマーの設定</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>カウントの種類</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>カウントダウン - 開始</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>カウントアップ</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>カウントダウンの開始時間</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>終了時に自動リセット</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>アラームの設定</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>アラーム - 時刻</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>アラームの時間</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>サウンドファイルを選択</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>アラームで停止</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>カウントダウンの 00:00:00.00 でアラーム</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>サウンドファイルを再生</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>終了前に警告(&amp;W):</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>終了前に警告</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>カウントダウンの表示がこの時間以下になると、表示がオレンジ色になります。00:00:00.00 で警告なし</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>ゼロを過ぎても計測(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>止めるまで鳴らす(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>進行状況を表示(&amp;P)</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>デスクトップ通知(&amp;N)</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>すべての実行を履歴に記録します (メニューの「履歴...」)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>履歴(&amp;H)</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>デスクトップにパネルのトレイがあれば、そこに時間とタイマーのコマンドを表示します</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>トレイアイコン(&amp;I)</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>デスクトップのメディアコントロールでタイマーを表示、操作します。メディアキー、ヘッドセットのボタン、すべてのプレーヤーを一時停止するプログラム (通話中、ロック画面) でもタイマーが停止するようになります</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>メディアコントロール(&amp;L)</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>プリセット(&amp;E):</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>カウントダウンのプリセット</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>カウントダウンの開始時間をプリセットに追加します</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>開始時間を追加(&amp;D)</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>選択したプリセットを削除します</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>終了時に実行(&amp;U):</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>終了時に実行</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>カウントダウンの終了時と各フェーズの終了時に /bin/sh が実行するコマンド。TICKARO_EVENT、TICKARO_NAME、TICKARO_PHASE、TICKARO_TIME が設定されます。空欄ならなし</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>例: notify-send &quot;時間になりました&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>今すぐコマンドを実行します</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>テスト(&amp;T)</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>終了時に設定を保存</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>「%1」がオンの間は適用されません: カウントダウンは続きます</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>アラームで再生できるサウンドファイル (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Wave ファイル (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>再生するものがありません: サウンドファイル「%1」を再生できず (%2)、デスクトップのアラーム音もインストールされていません。</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>設定ファイルにこれ以上プリセットを入れられません (最大 %n 個)。先に 1 つ削除してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>設定ファイルに保存できるのは %n バイトまでです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>終了時に実行するコマンドの長さは %n バイトですが、%1。短くするか、スクリプトにしてそれを実行してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>サウンドファイルのパスの長さは %n バイトですが、%1。パスの短いファイルを選んでください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>入力値が正しくありません。Esc キーで変更を破棄できます</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>ウィンドウを隠す</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>鳴動中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>計測中</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>%1 超過</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1、次: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1、最後</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>whole hours of the count, as the tray&apos;s picture shows them from 100 minutes on (&quot;2 h&quot;)</extracomment>
        <translation>%1 時間</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation>時間の表示が画面より広くなっています。閉じるボタンのある右端は画面内に保たれます。小さいフォント (フォント...) か短い表示形式にすると収まります。</translation>
    </message>
</context>
</TS>
