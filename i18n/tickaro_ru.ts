<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Пробел или щелчок — старт и стоп, Esc — сброс, клавиша меню, Shift+F10 или щелчок правой кнопкой открывают меню</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Время %1, остановлено</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Время %1, превышено</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Время %1, предупреждение</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Время %1, идёт отсчёт</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>Время вышло</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>%1 — готово: последовательность окончена</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Обратный отсчёт от %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Обратный отсчёт от %1, сейчас %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Секундомер: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>Не удалось воспроизвести %1: %2. Вместо него прозвучал сигнал рабочего стола.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>Не удалось воспроизвести %1: %2. Звук не воспроизведён.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>%1 — готово, далее: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>от 1 до 32 латинских букв, цифр и _, не начиная с цифры</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>для --name нужно имя</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; не является именем таймера (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; не принимает аргументов</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>для &apos;%1&apos; нужна длительность</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; принимает одну длительность; длительность с пробелами заключите в кавычки</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>для &apos;sequence&apos; нужно имя сохранённой последовательности или сама последовательность (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда &apos;%1&apos;</translation>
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
        <translation>Использование: tickaro [--name ИМЯ] [КОМАНДА [АРГУМЕНТ]]
Без команды запускает таймер или показывает его, если он уже запущен.

Команды запущенному таймеру:
  start | stop | toggle | reset | lap   как одноимённые команды меню
  countdown ДЛИТЕЛЬНОСТЬ                обратный отсчёт от ДЛИТЕЛЬНОСТИ: задать, сбросить на неё, остановить
  add ДЛИТЕЛЬНОСТЬ                      добавить ДЛИТЕЛЬНОСТЬ к обратному отсчёту, идущему или остановленному
  sequence ИМЯ|ПОСЛЕДОВАТЕЛЬНОСТЬ       запустить сохранённую последовательность или записанную целиком:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  завершить этап идущей последовательности сейчас (Пропустить)
  status                                вывести показанное время, табуляцию и &quot;running&quot; или &quot;stopped&quot;
                                        (и табуляцию и этап, пока идёт последовательность)
  show                                  восстановить, поднять и активировать окно
  quit                                  закрыть, как команда «Выход»
  history [--today | --week | --since ДАТА] [--name ИМЯ] [--csv | --json]
                                        запуски из журнала, новые сначала, по одному в строке
                                        (через табуляцию; CSV с заголовком; строки JSON)
  stats [--week | --month]              отсчитанное время по дням и меткам (по умолчанию за сегодня)
start, toggle, countdown и sequence сначала запускают таймер, если он не запущен; history и stats
читают файл журнала, и таймер им не нужен.

Параметры:
  --name ИМЯ     отдельный таймер со своими настройками (%1)
  -h, --help     показать эту справку
  --version      показать версию
  --             конец параметров: дальше идёт команда

ДЛИТЕЛЬНОСТЬ: 90 (секунд), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; не более 99:59:59.99; обратный отсчёт не менее 0.01s

Код выхода: 0 — выполнено (изменение, которое не удалось сохранить, сообщается в стандартный поток ошибок),
1 — команду не удалось выполнить (причина выводится), 2 — ошибка использования.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Попробуйте &apos;tickaro --help&apos;.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>не удалось записать вывод: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>допускается не более %n байта</numerusform>
            <numerusform>допускается не более %n байт</numerusform>
            <numerusform>допускается не более %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>последовательность &apos;%1&apos; длиной %n байт; %2</numerusform>
            <numerusform>последовательность &apos;%1&apos; длиной %n байта; %2</numerusform>
            <numerusform>последовательность &apos;%1&apos; длиной %n байт; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>слово &apos;%1&apos; длиной %n байт; %2</numerusform>
            <numerusform>слово &apos;%1&apos; длиной %n байта; %2</numerusform>
            <numerusform>слово &apos;%1&apos; длиной %n байт; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>Это FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>Это сокет</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>Это устройство</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Это символическая ссылка</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>Это символическая ссылка, которая никуда не ведёт</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>Его не удаётся прочитать (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Он больше %n байта</numerusform>
            <numerusform>Он больше %n байт</numerusform>
            <numerusform>Он больше %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Файл защищён от записи</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, поэтому он оставлен как есть</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>Не удаётся записать в %1. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Не удаётся записать в %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не удаётся записать в %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не является допустимым целым числом</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; не является длительностью (попробуйте 90, 5m, 1h30m или 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>в &apos;%1&apos; больше двух цифр после точки</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>в &apos;%1&apos; есть число без единицы (h, m или s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>в &apos;%1&apos; неизвестная единица &quot;%2&quot; (используйте h, m или s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>в &apos;%1&apos; часы указаны дважды</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>в &apos;%1&apos; минуты указаны дважды</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>в &apos;%1&apos; секунды указаны дважды</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>в &apos;%1&apos; единицы идут не по порядку (h, затем m, затем s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>в &apos;%1&apos; дробная часть не у секунд</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>в &apos;%1&apos; больше трёх полей (не более Ч:ММ:СС)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>в &apos;%1&apos; после каждого двоеточия нужны две цифры</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>в &apos;%1&apos; 60 или больше минут</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>в &apos;%1&apos; 60 или больше секунд</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; — отрицательное значение</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; длиннее 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; слишком мало для обратного отсчёта (минимум 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>символ %1: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>последовательность %1: сохранённой последовательности нужно имя (&quot;Имя: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>последовательность %1: имя &quot;%2&quot; уже занято предыдущей (&quot;%3&quot;, без учёта регистра)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>последовательность %1: имя &quot;%2&quot; уже занято предыдущей</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>последовательность %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>можно сохранить не более %n последовательности</numerusform>
            <numerusform>можно сохранить не более %n последовательностей</numerusform>
            <numerusform>можно сохранить не более %n последовательностей</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>у неё нет имени</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>у предыдущей последовательности имя &quot;%1&quot; (имена сравниваются без учёта регистра)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>у предыдущей последовательности имя &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>начинается или заканчивается пробелом</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>содержит табуляцию или управляющий символ</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>не является допустимым UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>длиннее %n символа</numerusform>
            <numerusform>длиннее %n символов</numerusform>
            <numerusform>длиннее %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>в записанном виде длиннее %n байта</numerusform>
            <numerusform>в записанном виде длиннее %n байт</numerusform>
            <numerusform>в записанном виде длиннее %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>длиннее %n байта</numerusform>
            <numerusform>длиннее %n байт</numerusform>
            <numerusform>длиннее %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>в сумме длиннее %1</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>содержит управляющий символ (последовательность — это одна строка)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>не содержит этапов (попробуйте Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>не содержит этапов</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>начинается с запятой</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>заканчивается запятой</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>содержит две запятые без этапа между ними</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>содержит больше %n этапа в круге</numerusform>
            <numerusform>содержит больше %n этапов в круге</numerusform>
            <numerusform>содержит больше %n этапов в круге</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>содержит больше одного этапа после повторов (xN или forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>содержит число повторов вне диапазона от 1 до %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>содержит этап короче секунды или длиннее %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>делает круг длиннее %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>делает последовательность в сумме длиннее %1</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>содержит последний этап после forever, до которого дело никогда не дойдёт</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>задаёт повторы дважды (этапы до первого xN повторяются)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>содержит незакрытую кавычку</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>содержит двоеточие без имени перед ним</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>содержит кавычку внутри метки: заключите всю метку в двойные кавычки</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>содержит двоеточие внутри метки: заключите метку в двойные кавычки (двоеточием заканчивается только имя в начале)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>не задано число повторов (от x1 до x%1 или forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>содержит %1 после длительности этапа %2, где допустимы только wait, xN или forever</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>у этапа %1 нет метки перед длительностью</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>у этапа %1 нет длительности после метки (длительность начинается с цифры)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>у этапа %1 нет длительности после метки</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>в этапе %1 wait указано дважды</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>этап %1 короче секунды</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>метка этапа %1: %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>этап %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>имя %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>он не загрузился (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>он не содержит звука</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Ошибка %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>Не удаётся найти звуковой модуль: путь к программе неизвестен (смонтирован ли /proc?), а при сборке не задан абсолютный префикс установки.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>Не удаётся загрузить звуковой модуль: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>Звуковой модуль %1 не принадлежит этой программе.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>Недостаточно памяти для запуска звукового модуля.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>Частота дискретизации звука %1 Гц вне воспроизводимого диапазона (от 4000 до 384000 Гц).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>Недостаточно памяти для декодирования звукового файла.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Неподдерживаемое число звуковых каналов.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>Файл журнала %1 нельзя ни использовать (%2), ни отложить в сторону: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>Не удалось прочитать файл журнала %1 (%2); он сохранён как %3, начат новый.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>Не удалось записать журнал в %1: диск заполнен.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>Не удалось прочитать журнал из %1: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>Не удалось записать журнал в %1: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>это не файл журнала этой версии</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>не удалось запустить таймер: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>не удалось запустить таймер</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>сеансовая шина отклонила имя %1: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>таймер ещё запускается; его ждёт слишком много команд</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>таймер ещё не закончил запуск; возможно, сообщение в его окне ждёт ответа</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>параметры таймера сейчас редактируются; сначала закройте диалог</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, но не удалось сохранить настройки: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>обратный отсчёт установлен на %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>этот таймер не записывает круги</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>отсчёт остановлен; круг отмечается, пока он идёт</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>отсчёт закончился до того, как круг был отмечен</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>таймер считает вперёд; добавить можно только к обратному отсчёту</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>обратный отсчёт уже на максимуме (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>последовательность не запущена; next завершает её этап</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>таймер закрыт, но его настройки не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; не является сохранённой последовательностью, а как последовательность: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Нет открытого устройства MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>Ошибка TMMTimer</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>не удаётся получить возможности устройства таймера</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>разрешение, заданное в FResolution, вне допустимого диапазона</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>не удаётся создать событие таймера</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>больше %n повтора (от x1 до x%1 или forever)</numerusform>
            <numerusform>больше %n повторов (от x1 до x%1 или forever)</numerusform>
            <numerusform>больше %n повторов (от x1 до x%1 или forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>список кругов заполнен (%n круг); сбросьте, чтобы начать новый</numerusform>
            <numerusform>список кругов заполнен (%n круга); сбросьте, чтобы начать новый</numerusform>
            <numerusform>список кругов заполнен (%n кругов); сбросьте, чтобы начать новый</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>Нет шаблонов</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Изменить шаблоны...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Последовательности...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>команда в конце завершилась с кодом %1: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>Она завершилась с кодом %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>команда в конце завершена сигналом %1 (%2): %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>Она завершена сигналом %1 (%2).</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>команда в конце завершилась с кодом ожидания %1: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>Она завершилась с кодом ожидания %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>не удалось запустить команду в конце: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>Не удалось запустить команду в конце</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>Команда в конце не выполнена</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>Ещё выполняется %n команда прошлых окончаний.</numerusform>
            <numerusform>Ещё выполняются %n команды прошлых окончаний.</numerusform>
            <numerusform>Ещё выполняются %n команд прошлых окончаний.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>Команда в конце не выполнена для %n окончания</numerusform>
            <numerusform>Команда в конце не выполнена для %n окончаний</numerusform>
            <numerusform>Команда в конце не выполнена для %n окончаний</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>Сбой команды в конце</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>команда в конце не выполнена: ещё выполняется %n команда прошлых окончаний: %1</numerusform>
            <numerusform>команда в конце не выполнена: ещё выполняются %n команды прошлых окончаний: %1</numerusform>
            <numerusform>команда в конце не выполнена: ещё выполняются %n команд прошлых окончаний: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>команда в конце не выполнена для %n окончания: %1: %2</numerusform>
            <numerusform>команда в конце не выполнена для %n окончаний: %1: %2</numerusform>
            <numerusform>команда в конце не выполнена для %n окончаний: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>ещё выполняется %n команда прошлых окончаний</numerusform>
            <numerusform>ещё выполняются %n команды прошлых окончаний</numerusform>
            <numerusform>ещё выполняются %n команд прошлых окончаний</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>Старт/Стоп</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Добавить минуту</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Глобальные клавиши работают во всех программах через X11.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 уже назначено для «%2»</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 нет на этой клавиатуре</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>%1 не удалось получить от X-сервера (ошибка %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 занято другой программой</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 занято %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>таймером по умолчанию</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>таймером «%1»</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>нужна клавиша, а не только Ctrl, Alt, Shift или Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 без модификаторов отняло бы клавишу у набора текста во всех программах; добавьте Ctrl, Alt или Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>«%1» — не одно сочетание клавиш</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Глобальные клавиши: запрос к порталу рабочего стола, поддерживает ли он их...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>Портал рабочего стола не назначил глобальные клавиши: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Глобальные клавиши: портал рабочего стола назначает их...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Глобальные клавиши работают во всех программах через портал рабочего стола.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Глобальные клавиши работают через X11 (XWayland), пока фокус у окна программы X11.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Глобальные клавиши недоступны в этом сеансе: нужен портал рабочего стола, X11 или XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>У %1 нет имени, известного порталу рабочего стола</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (таймер «%2»)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>Не удалось записать сочетания клавиш GNOME: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Глобальные клавиши — сочетания клавиш GNOME, запускающие команды Tickaro.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME может сделать их своими сочетаниями:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>У %1 нет имени, известного GNOME</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>К&amp;лавиши портала...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>До&amp;бавить в GNOME</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 — сочетание клавиш GNOME «%2»</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: глобальные клавиши: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: глобальные клавиши: сочетания клавиш GNOME: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: глобальная клавиша для «%1»: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: параметры таймера сейчас редактируются; сначала закройте диалог</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>Старт/Стоп</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Добавить минуту</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>«%1» нельзя записать как команду для GNOME</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>команду нельзя записать для GNOME</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>настройки сочетаний клавиш GNOME не установлены</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>настройки GNOME нельзя сохранить здесь (нет dconf)</translation>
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
        <translation>не удалось записать настройки GNOME</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Time counted per day over the last two weeks</source>
        <translation>Отсчитанное время по дням за последние две недели</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Другие метки</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без метки</translation>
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
        <translation>В эти дни ничего не отсчитывалось.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; принимает только один из своих периодов</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; принимает только один из --csv и --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>для --since нужна дата (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; не является датой (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>для --name нужно имя</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; не является именем таймера</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; не принимает &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Этап последовательности</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Дошёл до нуля</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущен</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Задано</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Отсчитано</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Сверх времени</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Круги</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Экспорт в CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Очистить журнал...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Запуски, сначала новые</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Этап последовательности</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Дошёл до нуля</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Сохранить все запуски в файл CSV, как их выводит tickaro history --csv</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Удалить из журнала все запуски всех таймеров</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>Журнал выключен: новые запуски не записываются. Включите его в настройках таймера, раздел «Дополнительно».</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Не удалось прочитать журнал.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>Не удаётся записать в %1. Не удалось прочитать журнал</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не удаётся записать в %1. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистка журнала</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>Удалить из журнала все запуски всех таймеров?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>Это нельзя отменить. Идущий сейчас отсчёт будет записан, когда закончится.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>&amp;Очистить журнал</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>Журнал очищен.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Не удалось очистить журнал.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Экспортировано в %1 (%Ln запуск).</numerusform>
            <numerusform>Экспортировано в %1 (%Ln запуска).</numerusform>
            <numerusform>Экспортировано в %1 (%Ln запусков).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>Старт/Стоп:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Сброс:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Круг:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Добавить минуту:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Пропустить:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Глобальная клавиша для «%1»</translation>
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
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не удаётся записать в %1. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1; круги идущего отсчёта не сохраняются, пока запись невозможна</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Время круга</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Быстрейший</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Медленнейший</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Круги</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Круги, новые сначала</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Скопировать все круги как текст (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Сохранить круги в файл CSV</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Закрыть список (Esc); круги сохранятся</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не удаётся записать в %1. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Сохранить круги</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Добавить минуту</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>диалог рабочего стола отменён, поэтому клавиши не назначены</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>портал рабочего стола не назначил клавиши: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>портал рабочего стола отказал в назначении клавиш</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>портал рабочего стола остановлен</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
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
        <translation>таймер не запущен</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>таймер с именем %1 не запущен</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>завершившийся процесс</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>процесс %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>процесс %1, %2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>он завершился по сигналу %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (он завершился по сигналу %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>он завершился с кодом %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (он завершился с кодом %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>имя %1 на шине занято программой, которая не является таймером (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>таймер завершился, не ответив</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>сеансовая шина не пропускает эту команду к таймеру: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>не удалось связаться с таймером: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>не удалось запустить таймер: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>он не запустился за %n секунду</numerusform>
            <numerusform>он не запустился за %n секунды</numerusform>
            <numerusform>он не запустился за %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>таймер не ответил за %n секунду (%1); возможно, он остановлен или завис</numerusform>
            <numerusform>таймер не ответил за %n секунды (%1); возможно, он остановлен или завис</numerusform>
            <numerusform>таймер не ответил за %n секунд (%1); возможно, он остановлен или завис</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 ждёт: щелчок или Пробел запустит его</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>Последний этап</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Далее: %1, когда вы его запустите</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Далее: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>Сохранённую последовательность %1 («%2») нельзя использовать: %3. Она остаётся в файле настроек как есть.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Последовательности</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>&amp;Список:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Delete удаляет выбранную последовательность, Ctrl+Вверх и Ctrl+Вниз перемещают её</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Текст последовательности</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Имя: Работа 25m, Отдых 5m x4, Долгий отдых 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Имя, двоеточие, затем каждый этап как метка и время; xN повторяет этапы перед ним, а &quot;wait&quot; после времени ждёт щелчка.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>нужно имя перед двоеточием, например &quot;Pomodoro: Работа 25m, Отдых 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>то же имя, что у последовательности %1, «%2» (имена сравниваются без учёта регистра и пробелов по краям)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>то же имя, что у последовательности %1, «%2»</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>превышено наибольшее число последовательностей (%1): удалите одну</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>превышено наибольшее число последовательностей (%1: сохранённая, которую нельзя использовать, сохраняет своё место в файле настроек): удалите одну</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>превышено наибольшее число последовательностей (%1: %n сохранённая, которую нельзя использовать, сохраняет своё место в файле настроек): удалите одну</numerusform>
            <numerusform>превышено наибольшее число последовательностей (%1: %n сохранённые, которые нельзя использовать, сохраняют свои места в файле настроек): удалите одну</numerusform>
            <numerusform>превышено наибольшее число последовательностей (%1: %n сохранённых, которые нельзя использовать, сохраняют свои места в файле настроек): удалите одну</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>файл не указан</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>он не существует (удалён, перемещён или находится на несмонтированном диске)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>каталога на его пути не существует</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>его нельзя прочитать (доступ запрещён)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>его не удаётся открыть (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>это каталог, а не звуковой файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>не удаётся открыть окно: %1 (не задана ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>не удаётся открыть окно: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Не удаётся удалить %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1; положение окна и идущий отсчёт не сохраняются, пока запись невозможна</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Отменить сброс</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Показать круги</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Добавить минуту</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Настройки таймера...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Шрифт...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Показывать заголовок</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Непрозрачно</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Этот рабочий стол Wayland не позволяет программам держать окно поверх других, поэтому «%1» здесь не действует. Выбор сохраняется и вступит в силу, когда Tickaro запустится под X11 или XWayland.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Плавающий секундомер и таймер обратного отсчёта.
Авторы: разработчики Tickaro.
Свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>не удалось сохранить последовательности: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>Не удалось восстановить настройки из %1. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>Файл отсутствует</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>Файл настроек %1 не используется. %2. Tickaro запускается с настройками по умолчанию и оставляет файл как есть</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>Сохранённое значение %1 не может быть глобальной клавишей: %2. Оно не используется и остаётся в файле настроек как есть.</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Меню Tickaro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1; настройки не сохранены</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>Не удалось сохранить настройки. Выйти без сохранения?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

Звуковой файл «%2» не удаётся воспроизвести.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>Этот звуковой файл не удаётся воспроизвести: %1. Пока это так, вместо него звучит сигнал рабочего стола.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>Этот звуковой файл не удаётся воспроизвести: %1. Пока это так, сигнал беззвучен: звук сигнала рабочего стола тоже не установлен.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Журнал...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Журнал (запись выключена)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>Сохранённое значение %1 длиной %n байт — больше, чем файл настроек возвращает целиком (%2), поэтому оно не используется. Оно остаётся в файле настроек как есть.</numerusform>
            <numerusform>Сохранённое значение %1 длиной %n байта — больше, чем файл настроек возвращает целиком (%2), поэтому оно не используется. Оно остаётся в файле настроек как есть.</numerusform>
            <numerusform>Сохранённое значение %1 длиной %n байт — больше, чем файл настроек возвращает целиком (%2), поэтому оно не используется. Оно остаётся в файле настроек как есть.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>В Wayland Tickaro не может сделать своё окно полупрозрачным, поэтому прозрачность %1 здесь не видна. Выбор сохраняется и вступит в силу, когда Tickaro запустится под X11 или XWayland.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Настройки таймера</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Режим отсчёта</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Обратный отсчёт от</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Прямой отсчёт</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Начальное время обратного отсчёта</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Сбрасывать по окончании</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Включить сигнал на</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Время сигнала</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Выбрать звуковой файл</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Остановить таймер по сигналу</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Сигнал на 00:00:00.00 при обратном отсчёте</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Воспроизвести звуковой файл</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>Пр&amp;едупреждать за:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Предупреждать до конца</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Пока обратный отсчёт показывает это время или меньше, индикатор оранжевый; 00:00:00.00 — без предупреждения</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Считать после &amp;нуля</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>Звонить до ост&amp;ановки</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>Показывать п&amp;рогресс</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>У&amp;ведомление</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Каждый запуск записывается в журнал (Журнал... в меню)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Журнал</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>Время и команды таймера в системном лотке панели, если он есть на рабочем столе</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>&amp;Значок в лотке</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>Управление мультимедиа рабочего стола показывает таймер и управляет им. Мультимедийные клавиши, кнопка гарнитуры или программа, которая ставит на паузу все проигрыватели (при звонке, на экране блокировки), тогда останавливают и таймер</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>Управление &amp;медиа</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>&amp;Шаблоны отсчёта:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Шаблоны обратного отсчёта</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Добавить начальное время обратного отсчёта в шаблоны</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>&amp;Добавить время</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Удалить выбранный шаблон</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>Команда в &amp;конце:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Команда в конце</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Команда, которую /bin/sh выполняет по окончании обратного отсчёта и каждого этапа, с переменными TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE и TICKARO_TIME; пусто — без команды</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>например, notify-send &quot;Время вышло&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Выполнить команду сейчас</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Сохранять настройки при выходе</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>Не действует, пока отмечено «%1»: обратный отсчёт продолжается</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>Звуковые файлы для сигнала (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Файл Wave (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Нечего воспроизвести: звуковой файл «%1» не удаётся воспроизвести; %2, а звук сигнала рабочего стола не установлен.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>В файл настроек больше не помещается шаблонов (не более %n); сначала удалите один.</numerusform>
            <numerusform>В файл настроек больше не помещается шаблонов (не более %n); сначала удалите один.</numerusform>
            <numerusform>В файл настроек больше не помещается шаблонов (не более %n); сначала удалите один.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>файл настроек хранит не более %n байта</numerusform>
            <numerusform>файл настроек хранит не более %n байт</numerusform>
            <numerusform>файл настроек хранит не более %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>Команда в конце длиной %n байт; %1. Сократите её или поместите в сценарий и запускайте его.</numerusform>
            <numerusform>Команда в конце длиной %n байта; %1. Сократите её или поместите в сценарий и запускайте его.</numerusform>
            <numerusform>Команда в конце длиной %n байт; %1. Сократите её или поместите в сценарий и запускайте его.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>Путь к звуковому файлу длиной %n байт; %1. Выберите файл с более коротким путём.</numerusform>
            <numerusform>Путь к звуковому файлу длиной %n байта; %1. Выберите файл с более коротким путём.</numerusform>
            <numerusform>Путь к звуковому файлу длиной %n байт; %1. Выберите файл с более коротким путём.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Недопустимое значение.  Нажмите Esc, чтобы отменить изменения</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Скрыть окно</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>звонит</translation>
    </message>
    <message>
        <source>running</source>
        <translation>идёт</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ждёт</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлен</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>превышено на %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, далее: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, последний</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>whole hours of the count, as the tray&apos;s picture shows them from 100 minutes on (&quot;2 h&quot;)</extracomment>
        <translation>%1 ч</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation>Индикатор времени шире экрана. Его правый край с кнопкой закрытия остаётся на экране; чтобы он поместился, выберите шрифт поменьше (Шрифт...) или более короткий формат.</translation>
    </message>
</context>
</TS>
