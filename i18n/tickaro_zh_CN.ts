<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>空格键或单击开始和停止，Esc 重置，菜单键、Shift+F10 或右键单击打开菜单</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>时间 %1，已停止</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>时间 %1，已超时</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>时间 %1，警告</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>时间 %1，计时中</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>闹铃</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>%1 已完成：序列结束</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>%1 倒计时</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>%1 倒计时，当前 %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>秒表 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>无法播放 %1：%2。已改为播放桌面的闹铃声。</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>无法播放 %1：%2。未播放声音。</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>%1 已完成：接下来是 %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>1 到 32 个 ASCII 字母、数字和 _，不能以数字开头</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name 需要一个名称</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; 不是计时器名称（%2）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; 不接受参数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>&apos;%1&apos; 需要一个时长</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; 只接受一个时长；含空格的时长请用引号括起来</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>&apos;sequence&apos; 需要已保存序列的名称或一个序列（&quot;Work 25m, Rest 5m x4&quot;）</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令 &apos;%1&apos;</translation>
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
        <translation>用法：tickaro [--name 名称] [命令 [参数]]
不带命令时启动计时器；如果它已在运行，则显示它。

作用于运行中计时器的命令：
  start | stop | toggle | reset | lap   与菜单中的同名命令相同
  countdown 时长                        从时长开始倒计时：设定、重置到该时长、停止
  add 时长                              为倒计时增加时长，无论运行还是停止
  sequence 名称|序列                    开始一个已保存的序列，或一个写出的序列：
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  立即结束运行中序列的当前阶段（跳过）
  status                                输出显示的时间、一个制表符和 &quot;running&quot; 或 &quot;stopped&quot;
                                        （序列运行时还有一个制表符和阶段）
  show                                  还原、提升并激活窗口
  quit                                  像“退出”一样关闭
  history [--today | --week | --since 日期] [--name 名称] [--csv | --json]
                                        历史中的运行记录，最新的在前，每行一条
                                        （制表符分隔；CSV 带表头；JSON 行）
  stats [--week | --month]              按日期和标签统计的计时时间（默认为今天）
没有计时器运行时，start、toggle、countdown 和 sequence 会先启动计时器；history 和 stats
读取历史文件，不需要计时器。

选项：
  --name 名称    使用自己设置的另一个计时器（%1）
  -h, --help     显示此文本
  --version      显示版本
  --             结束选项：后面的是命令

时长：90（秒）、90s、5m、1h30m、&quot;1h 30m 15s&quot;、10:00、1:30:00、00:10:00.50；最多 99:59:59.99；倒计时至少 0.01s

退出状态：0 完成（无法保存的更改会在标准错误输出中说明），1 命令无法完成
（会输出原因），2 用法错误。
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>请尝试 &apos;tickaro --help&apos;。</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>无法写入输出：%1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>最多接受 %n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>序列 &apos;%1&apos; 长 %n 字节；%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>单词 &apos;%1&apos; 长 %n 字节；%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>它是一个 FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>它是一个套接字</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>它是一个设备</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>它是一个符号链接</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>它是一个不指向任何内容的符号链接</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>无法读取它（%1）</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>它大于 %n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>文件受写保护</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1，因此保持原样</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>无法写入 %1。%2。</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>无法写入 %1。%2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; 不是有效的整数值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; 不是时长（请尝试 90、5m、1h30m 或 10:00）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>&apos;%1&apos; 小数点后超过两位</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>&apos;%1&apos; 中有一个没有单位（h、m 或 s）的数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>&apos;%1&apos; 含有未知单位 &quot;%2&quot;（请使用 h、m 或 s）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>&apos;%1&apos; 两次给出小时</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>&apos;%1&apos; 两次给出分钟</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>&apos;%1&apos; 两次给出秒</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>&apos;%1&apos; 的单位顺序不对（先 h，再 m，再 s）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>&apos;%1&apos; 在秒以外有小数部分</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>&apos;%1&apos; 超过三个字段（最多 H:MM:SS）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>&apos;%1&apos; 每个冒号后需要两位数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>&apos;%1&apos; 的分钟数为 60 或以上</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>&apos;%1&apos; 的秒数为 60 或以上</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; 是负数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; 长于 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; 对倒计时来说太短（最短为 0.01s）</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>第 %1 个字符：%2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>序列 %1：保存的序列需要一个名称（&quot;名称: ...&quot;）</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>序列 %1：名称 &quot;%2&quot; 已被前面的序列使用（&quot;%3&quot;，不区分大小写）</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>序列 %1：名称 &quot;%2&quot; 已被前面的序列使用</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>序列 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>最多可以保存 %n 个序列</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>它没有名称</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>前面有一个序列名为 &quot;%1&quot;（名称不区分大小写）</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>前面有一个序列名为 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>以空白开头或结尾</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>包含制表符或控制字符</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>不是有效的 UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>长于 %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>写出后长于 %n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>长于 %n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>总共长于 %1</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>包含控制字符（序列只能是一行）</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>没有阶段（请尝试 Work 25m, Rest 5m x4）</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>没有阶段</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>以逗号开头</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>以逗号结尾</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>两个逗号之间没有阶段</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>一轮中的阶段超过 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>轮次之后有多于一个阶段（xN 或 forever）</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>轮数超出 1 到 %1 的范围</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>有阶段短于一秒或长于 %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>使一轮长于 %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>使序列总共长于 %1</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>forever 之后还有最后一个阶段，永远不会到达</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>两次给出轮数（第一个 xN 之前的阶段会重复）</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>有未闭合的引号</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>有一个前面没有名称的冒号</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>标签中有引号：请用双引号括起整个标签</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>标签中有冒号：请用双引号括起标签（只有开头的名称以冒号结尾）</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>没有轮数（x1 到 x%1，或 forever）</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>在阶段 %2 的时长之后有 %1，此处只能跟 wait、xN 或 forever</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>阶段 %1 在时长之前没有标签</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>阶段 %1 在标签之后没有时长（时长以数字开头）</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>阶段 %1 在标签之后没有时长</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>阶段 %1 两次写了 wait</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>阶段 %1 短于一秒</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>阶段 %1 的标签%2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>阶段 %1：%2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>名称 %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>未能加载（%1）</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>不含声音</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>错误 %1：%2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>找不到音频模块：程序自身的路径未知（/proc 是否已挂载？），而且构建时没有使用绝对安装前缀。</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>无法加载音频模块：%1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>音频模块 %1 不属于本程序。</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>内存不足，无法启动音频模块。</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>声音的采样率 %1 Hz 超出了可播放的范围（4000 到 384000 Hz）。</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>内存不足，无法解码声音文件。</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>不支持的音频声道数。</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>历史文件 %1 既无法使用（%2）也无法移到一旁：%3。</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>无法读取历史文件 %1（%2）；已将其另存为 %3 并新建了一个。</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>无法将历史写入 %1：磁盘已满。</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>无法从 %1 读取历史：%2。</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>无法将历史写入 %1：%2。</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>不是此版本的历史文件</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>计时器无法启动：%1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>计时器无法启动</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>会话总线拒绝了名称 %1：%2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>计时器仍在启动；等待它的命令太多</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>计时器尚未完成启动；它窗口中的消息可能正在等待回答</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>计时器的设置正在编辑中；请先关闭对话框</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1，但无法保存设置：%2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>倒计时已设为 %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>此计时器不保留计次</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>计时已停止；计次只能在计时运行时记录</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>在记录计次之前计时已结束</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>计时器正在正计时；只能为倒计时增加时间</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>倒计时已达上限（%1）</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>没有序列在运行；next 用于结束序列的阶段</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>计时器已关闭，但无法保存其设置：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; 不是已保存的序列，作为序列：%2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>没有打开的 MCI 设备</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>未知错误代码</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>TMMTimer 错误</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>无法获取定时器设备的能力</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>FResolution 中指定的分辨率超出范围</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>无法创建定时器事件</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>超过 %n 轮（x1 到 x%1，或 forever）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>计次列表已满（%n 次）；请重置以开始新的列表</numerusform>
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
        <translation>没有预设</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>编辑预设...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>序列...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>结束时的命令以状态 %1 退出：%2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>它以状态 %1 退出。</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>结束时的命令被信号 %1（%2）终止：%3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>它被信号 %1（%2）终止。</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>结束时的命令以等待状态 %1 结束：%2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>它以等待状态 %1 结束。</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>结束时的命令无法启动：%1：%2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>结束时的命令无法启动</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>结束时的命令未运行</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>之前结束时的 %n 个命令仍在运行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>有 %n 次结束未运行结束时的命令</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>结束时的命令失败</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>未运行结束时的命令：之前结束时的 %n 个命令仍在运行：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>有 %n 次结束未运行结束时的命令：%1：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>之前结束时的 %n 个命令仍在运行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>开始/停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>计次</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>加一分钟</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>全局快捷键通过 X11 在所有程序中生效。</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 已经是“%2”的快捷键</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>此键盘上没有 %1</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>无法从 X 服务器获得 %1（错误 %2）</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 已被其他程序占用</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 已被%2占用</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>默认计时器</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>计时器“%1”</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>需要一个按键，而不只是 Ctrl、Alt、Shift 或 Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>单独的 %1 会影响所有程序中的输入；请加上 Ctrl、Alt 或 Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>“%1”不是单个组合键</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>全局快捷键：正在询问桌面门户是否提供...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>桌面门户未绑定全局快捷键：%1。</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>全局快捷键：桌面门户正在绑定...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>全局快捷键通过桌面门户在所有程序中生效。</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>全局快捷键通过 X11（XWayland）生效，仅当 X11 程序的窗口拥有焦点时。</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>此会话中不能使用全局快捷键：需要桌面门户、X11 或 XWayland。</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 没有桌面门户认识的名称</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1（计时器“%2”）</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>无法写入 GNOME 的快捷键：%1。</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>全局快捷键是 GNOME 自己的快捷键，运行 Tickaro 的命令。</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME 可以把这些键作为它自己的快捷键：</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 没有 GNOME 认识的名称</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>桌面快捷键(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>添加到 GNOME(&amp;A)</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 是 GNOME 的快捷键“%2”</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: 全局快捷键：%1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: 全局快捷键：GNOME 的快捷键：%1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: “%1”的全局快捷键：%2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1：计时器的设置正在编辑中；请先关闭对话框</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>开始/停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>计次</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>加一分钟</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>“%1”无法写成 GNOME 的命令</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>无法为 GNOME 写出该命令</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>未安装 GNOME 的快捷键设置</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>此处无法保存 GNOME 的设置（没有 dconf）</translation>
    </message>
    <message>
        <source>Tickaro: %1</source>
        <translation>Tickaro：%1</translation>
    </message>
    <message>
        <source>Tickaro (%1): %2</source>
        <translation>Tickaro（%1）：%2</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings could not be written</source>
        <translation>无法写入 GNOME 的设置</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Time counted per day over the last two weeks</source>
        <translation>最近两周每天的计时时间</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>其他标签</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>无标签</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>Nothing was counted on these days.</source>
        <translation>这些天没有计时。</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; 只接受一个时间范围</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; 只接受 --csv 和 --json 之一</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since 需要一个日期（例如 2027-01-31）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; 不是日期（例如 2027-01-31）</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name 需要一个名称</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; 不是计时器名称</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; 不接受 &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>序列阶段</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>到零</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>已计时</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束方式</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>计次</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>清除历史(&amp;L)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>计时记录（最新的在前）</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>序列阶段</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>到零</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>将所有计时记录保存为 CSV 文件，与 tickaro history --csv 的输出相同</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>从历史中删除所有计时器的所有计时记录</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>历史已关闭：新的计时不会被记录。请在“计时器设置”的“更多”中打开。</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>无法读取历史。</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>无法写入 %1。无法读取历史</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>无法写入 %1。%2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>导出历史</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>要从历史中删除所有计时器的所有计时记录吗？</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>此操作无法撤销。正在进行的计时会在结束时记录。</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>清除历史(&amp;L)</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>历史已清除。</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>无法清除历史。</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>已导出到 %1（%Ln 条计时记录）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>开始/停止：</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>重置：</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>计次：</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>加一分钟：</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>跳过：</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>显示：</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>“%1”的全局快捷键</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a global key&apos;s action, then what keeps its key from acting (&quot;Lap: Ctrl+L is ...&quot;)</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>LapJournal</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>无法写入 %1。%2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1；在能够写入之前，运行中计时的计次不会被保留</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>计次</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>单次时间</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>计次</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>计次，最新的在前</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>将所有计次复制为文本（Ctrl+C）</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>将计次保存为 CSV 文件</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>关闭列表（Esc）；计次会保留</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>无法写入 %1。%2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>保存计次</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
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
        <translation>加一分钟</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>桌面的对话框已取消，因此未绑定快捷键</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>桌面门户未绑定快捷键：%1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>桌面门户拒绝了快捷键</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>桌面门户已停止</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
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
        <translation>退格</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>no timer is running</source>
        <translation>没有计时器在运行</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>没有名为 %1 的计时器在运行</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>一个已结束的进程</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>进程 %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>进程 %1，%2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>它因信号 %1（%2）而结束</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1（它因信号 %2（%3）而结束）</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>它以状态 %1 结束</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1（它以状态 %2 结束）</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>总线名称 %1 被一个不是计时器的程序占用（%2）</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>计时器在回答之前结束了</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>会话总线不允许此命令到达计时器：%1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>无法连接到计时器：%1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>计时器无法启动：%1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>它未在 %n 秒内启动</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>计时器未在 %n 秒内回答（%1）；它可能已停止或挂起</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 等待中：单击或按空格键开始</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>最后一个阶段</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>下一个：%1，需手动开始</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>下一个：%1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>无法使用已保存的序列 %1（“%2”）：%3。它在设置文件中保持原样。</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>序列</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>序列(&amp;S)：</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Delete 删除选中的序列，Ctrl+上 和 Ctrl+下 移动它</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>文本(&amp;T)：</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>序列文本</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>名称: 工作 25m, 休息 5m x4, 长休息 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>一个名称、一个冒号，然后每个阶段写成标签和时间；xN 重复它前面的阶段，时间后的 &quot;wait&quot; 会等待单击。</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>冒号前需要一个名称，例如 &quot;Pomodoro: 工作 25m, 休息 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>与序列 %1 “%2”同名（名称不区分大小写，也不计两端的空格）</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>与序列 %1 “%2”同名</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>超过了序列的最大数量（%1）：请删除一个</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>超过了序列的最大数量（%1：一个无法使用的已保存序列在设置文件中保留着位置）：请删除一个</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>超过了序列的最大数量（%1：%n 个无法使用的已保存序列在设置文件中保留着位置）：请删除一个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>未指定文件</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>它不存在（已删除、已移动或位于未挂载的驱动器上）</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>它路径上的某个文件夹不存在</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>不允许读取它（权限被拒绝）</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>无法打开它（%1）</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>它是文件夹，不是声音文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>无法打开窗口：%1（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>无法打开窗口：%1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1；在能够写入之前，窗口位置和运行中的计时不会被保留</translation>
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
        <translation>显示格式</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>撤销重置</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>计次</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>显示计次</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>加一分钟</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>计时器设置...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>显示标题栏</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>不透明</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>此 Wayland 桌面不允许程序将窗口保持在其他窗口之上，因此“%1”在这里无法生效。该选项会保留，并在 Tickaro 于 X11 或 XWayland 下运行时生效。</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

悬浮的秒表和倒计时器。
由 Tickaro 开发者编写。
基于 MIT 许可证的自由软件。</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>无法保存序列：%1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>无法从 %1 恢复设置。%2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>未使用设置文件 %1。%2。Tickaro 以默认设置启动，并保持该文件原样</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>保存的 %1 不能作为全局快捷键：%2。它不会被使用，并在设置文件中保持原样。</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Tickaro 菜单</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1；设置未保存</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>无法保存设置。不保存就退出吗？</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

无法播放声音文件“%2”。</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>无法播放此声音文件：%1。在此期间，闹铃会改为播放桌面的闹铃声。</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>无法播放此声音文件：%1。在此期间，闹铃不会发声：桌面的闹铃声也没有安装。</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>历史...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>历史（不记录）...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>保存的 %1 长 %n 字节，超过了设置文件能完整读回的长度（%2），因此不会被使用。它在设置文件中保持原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>在 Wayland 下，Tickaro 无法使其窗口半透明，因此 %1 的透明度在这里看不出效果。该选项会保留，并在 Tickaro 于 X11 或 XWayland 下运行时生效。</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>计时器设置</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>计时方式</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>倒计时 - 从</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>正计时</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>倒计时的起始时间</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>结束时自动重置</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>闹铃设置</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>闹铃 - 于</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>闹铃时间</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>闹铃时停止计时</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>倒计时模式下于 00:00:00.00 闹铃</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>播放声音文件</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>结束前警告(&amp;W)：</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>结束前警告</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>倒计时显示此时间或更少时，显示变为橙色；00:00:00.00 表示不警告</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>超过零后继续计时(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>响铃直到停止(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>显示进度(&amp;P)</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>桌面通知(&amp;N)</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>每次运行都记入历史（菜单中的“历史...”）</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>历史(&amp;H)</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>在桌面的面板托盘中显示时间和计时器的命令（如果桌面有托盘）</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>托盘图标(&amp;I)</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>桌面的媒体控制会显示并操作计时器。之后媒体键、耳机按钮或暂停所有播放器的程序（通话时、锁屏时）也会停止计时器</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>媒体控制(&amp;L)</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>倒计时预设(&amp;E)：</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>倒计时预设</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>将倒计时的起始时间添加到预设</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>添加起始时间(&amp;D)</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>删除选中的预设</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>删除(&amp;M)</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>结束时运行(&amp;U)：</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>结束时运行</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>倒计时结束和每个阶段结束时由 /bin/sh 运行的命令，设有 TICKARO_EVENT、TICKARO_NAME、TICKARO_PHASE 和 TICKARO_TIME；留空表示不运行</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>例如 notify-send &quot;时间到&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>立即运行该命令</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>退出程序时保存设置</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>勾选“%1”时不适用：倒计时会继续</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>闹铃可播放的声音文件 (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Wave 文件 (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>没有可播放的声音：无法播放声音文件“%1”；%2，而且桌面的闹铃声也没有安装。</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>设置文件中放不下更多预设（最多 %n 个）；请先删除一个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>设置文件最多保存 %n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>结束时运行的命令长 %n 字节；%1。请缩短它，或把它写入脚本并运行该脚本。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>声音文件的路径长 %n 字节；%1。请选择路径更短的文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>输入值无效。按 Esc 键放弃更改</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>响铃中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>超时 %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1，下一个：%2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1，最后一个</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>whole hours of the count, as the tray&apos;s picture shows them from 100 minutes on (&quot;2 h&quot;)</extracomment>
        <translation>%1 小时</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation>时间显示比屏幕还宽。它带关闭按钮的右端会保留在屏幕上；较小的字体（字体...）或较短的显示格式可以让它放得下。</translation>
    </message>
</context>
</TS>
