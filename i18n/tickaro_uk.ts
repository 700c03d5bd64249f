<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Пробіл або клацання — старт і стоп, Esc — скидання, клавіша меню, Shift+F10 або клацання правою кнопкою відкривають меню</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Час %1, зупинено</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Час %1, перевищено</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Час %1, попередження</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Час %1, триває відлік</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>Час вийшов</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>%1 — готово: послідовність завершено</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Зворотний відлік від %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Зворотний відлік від %1, зараз %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Секундомір: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>Не вдалося відтворити %1: %2. Замість нього пролунав сигнал стільниці.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>Не вдалося відтворити %1: %2. Звук не відтворено.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>%1 — готово, далі: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>від 1 до 32 латинських літер, цифр і _, не починаючи з цифри</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>для --name потрібна назва</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; не є назвою таймера (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 потрібне значення</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; не приймає аргументів</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>для &apos;%1&apos; потрібна тривалість</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; приймає одну тривалість; тривалість із пробілами візьміть у лапки</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>для &apos;sequence&apos; потрібна назва збереженої послідовності або сама послідовність (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>невідома команда &apos;%1&apos;</translation>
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
        <translation>Використання: tickaro [--name НАЗВА] [КОМАНДА [АРГУМЕНТ]]
Без команди запускає таймер або показує його, якщо він уже працює.

Команди запущеному таймеру:
  start | stop | toggle | reset | lap   як однойменні команди меню
  countdown ТРИВАЛІСТЬ                  зворотний відлік від ТРИВАЛОСТІ: задати, скинути на неї, зупинити
  add ТРИВАЛІСТЬ                        додати ТРИВАЛІСТЬ до зворотного відліку, що йде чи зупинений
  sequence НАЗВА|ПОСЛІДОВНІСТЬ          запустити збережену послідовність або записану повністю:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  завершити етап поточної послідовності зараз (Пропустити)
  status                                вивести показаний час, табуляцію і &quot;running&quot; або &quot;stopped&quot;
                                        (і табуляцію та етап, поки триває послідовність)
  show                                  відновити, підняти й активувати вікно
  quit                                  закрити, як команда «Вийти»
  history [--today | --week | --since ДАТА] [--name НАЗВА] [--csv | --json]
                                        запуски з журналу, нові спершу, по одному в рядку
                                        (через табуляцію; CSV із заголовком; рядки JSON)
  stats [--week | --month]              відлічений час за днями й мітками (типово за сьогодні)
start, toggle, countdown і sequence спершу запускають таймер, якщо він не працює; history і stats
читають файл журналу, і таймер їм не потрібен.

Параметри:
  --name НАЗВА   окремий таймер із власними параметрами (%1)
  -h, --help     показати цю довідку
  --version      показати версію
  --             кінець параметрів: далі йде команда

ТРИВАЛІСТЬ: 90 (секунд), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; не більше 99:59:59.99; зворотний відлік не менше 0.01s

Код виходу: 0 — виконано (зміну, яку не вдалося зберегти, повідомлено у стандартний потік помилок),
1 — команду не вдалося виконати (причину виведено), 2 — помилка використання.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Спробуйте &apos;tickaro --help&apos;.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>не вдалося записати виведення: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>допускається не більше %n байта</numerusform>
            <numerusform>допускається не більше %n байтів</numerusform>
            <numerusform>допускається не більше %n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>послідовність &apos;%1&apos; має довжину %n байт; %2</numerusform>
            <numerusform>послідовність &apos;%1&apos; має довжину %n байти; %2</numerusform>
            <numerusform>послідовність &apos;%1&apos; має довжину %n байтів; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>слово &apos;%1&apos; має довжину %n байт; %2</numerusform>
            <numerusform>слово &apos;%1&apos; має довжину %n байти; %2</numerusform>
            <numerusform>слово &apos;%1&apos; має довжину %n байтів; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>Це тека</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>Це FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>Це сокет</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>Це пристрій</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Це символічне посилання</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>Це символічне посилання, яке нікуди не веде</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>Його не вдається прочитати (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Він більший за %n байт</numerusform>
            <numerusform>Він більший за %n байти</numerusform>
            <numerusform>Він більший за %n байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Файл захищено від запису</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, тому його залишено як є</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>Не вдається записати до %1. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Не вдається записати до %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не вдається записати до %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не є коректним цілим числом</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; не є тривалістю (спробуйте 90, 5m, 1h30m або 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>у &apos;%1&apos; більше двох цифр після крапки</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>у &apos;%1&apos; є число без одиниці (h, m або s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>у &apos;%1&apos; невідома одиниця &quot;%2&quot; (використовуйте h, m або s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>у &apos;%1&apos; години вказано двічі</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>у &apos;%1&apos; хвилини вказано двічі</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>у &apos;%1&apos; секунди вказано двічі</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>у &apos;%1&apos; одиниці не за порядком (h, потім m, потім s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>у &apos;%1&apos; дробова частина не в секундах</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>у &apos;%1&apos; більше трьох полів (не більше Г:ХХ:СС)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>у &apos;%1&apos; після кожної двокрапки потрібні дві цифри</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>у &apos;%1&apos; 60 або більше хвилин</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>у &apos;%1&apos; 60 або більше секунд</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; — від&apos;ємне значення</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; довше за 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; закоротко для зворотного відліку (щонайменше 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>символ %1: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>послідовність %1: збереженій послідовності потрібна назва (&quot;Назва: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>послідовність %1: назву &quot;%2&quot; вже має попередня (&quot;%3&quot;, без урахування регістру)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>послідовність %1: назву &quot;%2&quot; вже має попередня</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>послідовність %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>можна зберегти не більше %n послідовності</numerusform>
            <numerusform>можна зберегти не більше %n послідовностей</numerusform>
            <numerusform>можна зберегти не більше %n послідовностей</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>вона не має назви</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>попередня послідовність має назву &quot;%1&quot; (назви порівнюються без урахування регістру)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>попередня послідовність має назву &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>порожня</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>починається або закінчується пробілом</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>містить табуляцію або керівний символ</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>не є коректним UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>довша за %n символ</numerusform>
            <numerusform>довша за %n символи</numerusform>
            <numerusform>довша за %n символів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>у записаному вигляді довша за %n байт</numerusform>
            <numerusform>у записаному вигляді довша за %n байти</numerusform>
            <numerusform>у записаному вигляді довша за %n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>довша за %n байт</numerusform>
            <numerusform>довша за %n байти</numerusform>
            <numerusform>довша за %n байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>загалом довша за %1</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>містить керівний символ (послідовність — це один рядок)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>не містить етапів (спробуйте Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>не містить етапів</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>починається з коми</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>закінчується комою</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>містить дві коми без етапу між ними</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>містить більше %n етапу в колі</numerusform>
            <numerusform>містить більше %n етапів у колі</numerusform>
            <numerusform>містить більше %n етапів у колі</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>містить більше одного етапу після повторів (xN або forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>містить кількість повторів поза межами від 1 до %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>містить етап коротший за секунду або довший за %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>робить коло довшим за %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>робить послідовність загалом довшою за %1</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>містить останній етап після forever, до якого черга ніколи не дійде</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>задає повтори двічі (етапи до першого xN повторюються)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>містить незакриту лапку</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>містить двокрапку без назви перед нею</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>містить лапку всередині мітки: візьміть усю мітку в подвійні лапки</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>містить двокрапку всередині мітки: візьміть мітку в подвійні лапки (двокрапкою закінчується лише назва на початку)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>не задано кількість повторів (від x1 до x%1 або forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>містить %1 після тривалості етапу %2, де можуть бути лише wait, xN або forever</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>етап %1 не має мітки перед тривалістю</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>етап %1 не має тривалості після мітки (тривалість починається з цифри)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>етап %1 не має тривалості після мітки</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>в етапі %1 wait указано двічі</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>етап %1 коротший за секунду</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>мітка етапу %1: %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>етап %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>назва %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>його не завантажено (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>у ньому немає звуку</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Помилка %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>Не вдається знайти звуковий модуль: шлях до програми невідомий (чи змонтовано /proc?), а під час збирання не задано абсолютний префікс встановлення.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>Не вдається завантажити звуковий модуль: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>Звуковий модуль %1 не належить цій програмі.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>Недостатньо пам&apos;яті для запуску звукового модуля.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>Частота дискретизації звуку %1 Гц поза діапазоном відтворення (від 4000 до 384000 Гц).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>Недостатньо пам&apos;яті для декодування звукового файла.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Непідтримувана кількість звукових каналів.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>Файл журналу %1 не можна ні використати (%2), ні відкласти: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>Не вдалося прочитати файл журналу %1 (%2); його збережено як %3 і розпочато новий.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>Не вдалося записати журнал до %1: диск заповнено.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>Не вдалося прочитати журнал з %1: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>Не вдалося записати журнал до %1: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>це не файл журналу цієї версії</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>не вдалося запустити таймер: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>не вдалося запустити таймер</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>сеансова шина відхилила назву %1: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>таймер ще запускається; на нього чекає забагато команд</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>таймер ще не завершив запуск; можливо, повідомлення в його вікні чекає на відповідь</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>параметри таймера зараз редагуються; спершу закрийте діалог</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, але не вдалося зберегти параметри: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>зворотний відлік установлено на %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>цей таймер не записує кола</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>відлік зупинено; коло позначається, поки він триває</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>відлік закінчився раніше, ніж коло було позначено</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>таймер рахує вперед; додавати можна лише до зворотного відліку</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>зворотний відлік уже на максимумі (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>послідовність не запущено; next завершує її етап</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>таймер закрито, але його параметри не вдалося зберегти: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; не є збереженою послідовністю, а як послідовність: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Немає відкритого пристрою MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Невідомий код помилки</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>Помилка TMMTimer</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>не вдається отримати можливості пристрою таймера</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>роздільність, задана у FResolution, поза допустимим діапазоном</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>не вдається створити подію таймера</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>більше %n повтору (від x1 до x%1 або forever)</numerusform>
            <numerusform>більше %n повторів (від x1 до x%1 або forever)</numerusform>
            <numerusform>більше %n повторів (від x1 до x%1 або forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>список кіл заповнено (%n коло); скиньте, щоб почати новий</numerusform>
            <numerusform>список кіл заповнено (%n кола); скиньте, щоб почати новий</numerusform>
            <numerusform>список кіл заповнено (%n кіл); скиньте, щоб почати новий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Недавні</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>Немає шаблонів</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Змінити шаблони...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Послідовності...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>команда в кінці завершилася з кодом %1: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>Вона завершилася з кодом %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>команду в кінці завершено сигналом %1 (%2): %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>Її завершено сигналом %1 (%2).</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>команда в кінці завершилася з кодом очікування %1: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>Вона завершилася з кодом очікування %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>не вдалося запустити команду в кінці: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>Не вдалося запустити команду в кінці</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>Команду в кінці не виконано</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>Ще виконується %n команда попередніх завершень.</numerusform>
            <numerusform>Ще виконуються %n команди попередніх завершень.</numerusform>
            <numerusform>Ще виконуються %n команд попередніх завершень.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>Команду в кінці не виконано для %n завершення</numerusform>
            <numerusform>Команду в кінці не виконано для %n завершень</numerusform>
            <numerusform>Команду в кінці не виконано для %n завершень</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>Помилка команди в кінці</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>команду в кінці не виконано: ще виконується %n команда попередніх завершень: %1</numerusform>
            <numerusform>команду в кінці не виконано: ще виконуються %n команди попередніх завершень: %1</numerusform>
            <numerusform>команду в кінці не виконано: ще виконуються %n команд попередніх завершень: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>команду в кінці не виконано для %n завершення: %1: %2</numerusform>
            <numerusform>команду в кінці не виконано для %n завершень: %1: %2</numerusform>
            <numerusform>команду в кінці не виконано для %n завершень: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>ще виконується %n команда попередніх завершень</numerusform>
            <numerusform>ще виконуються %n команди попередніх завершень</numerusform>
            <numerusform>ще виконуються %n команд попередніх завершень</numerusform>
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
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Додати хвилину</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Глобальні клавіші працюють у всіх програмах через X11.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 вже призначено для «%2»</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 немає на цій клавіатурі</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>%1 не вдалося отримати від X-сервера (помилка %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 зайнято іншою програмою</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 зайнято %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>типовим таймером</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>таймером «%1»</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>потрібна клавіша, а не лише Ctrl, Alt, Shift або Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 без модифікаторів забрало б клавішу в набору тексту в усіх програмах; додайте Ctrl, Alt або Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>«%1» — не одне поєднання клавіш</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Глобальні клавіші: запит до порталу стільниці, чи підтримує він їх...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>Портал стільниці не призначив глобальні клавіші: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Глобальні клавіші: портал стільниці призначає їх...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Глобальні клавіші працюють у всіх програмах через портал стільниці.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Глобальні клавіші працюють через X11 (XWayland), поки фокус у вікні програми X11.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Глобальні клавіші недоступні в цьому сеансі: потрібен портал стільниці, X11 або XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 не має назви, відомої порталу стільниці</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (таймер «%2»)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>Не вдалося записати поєднання клавіш GNOME: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Глобальні клавіші — поєднання клавіш GNOME, що запускають команди Tickaro.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME може зробити їх своїми поєднаннями:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 не має назви, відомої GNOME</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>К&amp;лавіші порталу...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>Дода&amp;ти до GNOME</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 — поєднання клавіш GNOME «%2»</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: глобальні клавіші: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: глобальні клавіші: поєднання клавіш GNOME: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: глобальна клавіша для «%1»: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: параметри таймера зараз редагуються; спершу закрийте діалог</translation>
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
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Додати хвилину</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>«%1» не можна записати як команду для GNOME</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>команду не можна записати для GNOME</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>параметри поєднань клавіш GNOME не встановлено</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>параметри GNOME не можна зберегти тут (немає dconf)</translation>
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
        <translation>не вдалося записати параметри GNOME</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 h</source>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>Time counted per day over the last two weeks</source>
        <translation>Відлічений час за днями за останні два тижні</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Інші мітки</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без мітки</translation>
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
        <translation>Цими днями нічого не відлічувалося.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; приймає лише один зі своїх періодів</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; приймає лише один із --csv і --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>для --since потрібна дата (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; не є датою (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>для --name потрібна назва</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; не є назвою таймера</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; не приймає &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Зворотний відлік</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Етап послідовності</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Дійшов до нуля</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинуто</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Заплановано</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Відлічено</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Понад час</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершення</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Кола</translation>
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
        <translation>&amp;Експорт у CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Очистити журнал...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Запуски, спочатку нові</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Етап послідовності</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Дійшов до нуля</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Зберегти всі запуски у файл CSV, як їх виводить tickaro history --csv</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Вилучити з журналу всі запуски всіх таймерів</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>Журнал вимкнено: нові запуски не записуються. Увімкніть його в параметрах таймера, розділ «Додатково».</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Не вдалося прочитати журнал.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>Не вдається записати до %1. Не вдалося прочитати журнал</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не вдається записати до %1. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Експорт журналу</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очищення журналу</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>Вилучити з журналу всі запуски всіх таймерів?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>Цю дію не можна скасувати. Відлік, що йде зараз, буде записано, коли він завершиться.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>&amp;Очистити журнал</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>Журнал очищено.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Не вдалося очистити журнал.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Експортовано до %1 (%Ln запуск).</numerusform>
            <numerusform>Експортовано до %1 (%Ln запуски).</numerusform>
            <numerusform>Експортовано до %1 (%Ln запусків).</numerusform>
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
        <translation>Скинути:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Коло:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Додати хвилину:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Пропустити:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показати:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Глобальна клавіша для «%1»</translation>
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
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не вдається записати до %1. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1; кола поточного відліку не зберігаються, доки запис неможливий</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Час кола</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Усього</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Позначка</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Найшвидше</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Найповільніше</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>З&amp;берегти...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Кола</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Кола, нові спершу</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Скопіювати всі кола як текст (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Зберегти кола у файл CSV</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Закрити список (Esc); кола збережуться</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Не вдається записати до %1. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Зберегти кола</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Зворотний відлік</translation>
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
        <translation>Додати хвилину</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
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
        <translation>діалог стільниці скасовано, тому клавіші не призначено</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>портал стільниці не призначив клавіші: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>портал стільниці відмовив у призначенні клавіш</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>портал стільниці зупинено</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Залишилося часу</translation>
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
        <translation>таймер не запущено</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>таймер із назвою %1 не запущено</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>процес, що завершився</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>процес %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>процес %1, %2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>він завершився за сигналом %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (він завершився за сигналом %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>він завершився з кодом %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (він завершився з кодом %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>назву %1 на шині зайнято програмою, яка не є таймером (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>таймер завершився, не відповівши</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>сеансова шина не пропускає цю команду до таймера: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>не вдалося зв&apos;язатися з таймером: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>немає сеансової шини</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>не вдалося запустити таймер: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>він не запустився за %n секунду</numerusform>
            <numerusform>він не запустився за %n секунди</numerusform>
            <numerusform>він не запустився за %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>таймер не відповів за %n секунду (%1); можливо, його зупинено або він завис</numerusform>
            <numerusform>таймер не відповів за %n секунди (%1); можливо, його зупинено або він завис</numerusform>
            <numerusform>таймер не відповів за %n секунд (%1); можливо, його зупинено або він завис</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 чекає: клацання або Пробіл запустить його</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>Останній етап</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Далі: %1, коли ви його запустите</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Далі: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>Збережену послідовність %1 («%2») не можна використати: %3. Вона лишається у файлі параметрів як є.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вгору</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Послідовності</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>&amp;Список:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Delete вилучає вибрану послідовність, Ctrl+Вгору і Ctrl+Вниз переміщують її</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Текст послідовності</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Назва: Робота 25m, Відпочинок 5m x4, Довгий відпочинок 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Назва, двокрапка, потім кожен етап як мітка і час; xN повторює етапи перед ним, а &quot;wait&quot; після часу чекає на клацання.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>потрібна назва перед двокрапкою, наприклад &quot;Pomodoro: Робота 25m, Відпочинок 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>та сама назва, що в послідовності %1, «%2» (назви порівнюються без урахування регістру і пробілів по краях)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>та сама назва, що в послідовності %1, «%2»</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>перевищено найбільшу кількість послідовностей (%1): вилучіть одну</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>перевищено найбільшу кількість послідовностей (%1: збережена, яку не можна використати, зберігає своє місце у файлі параметрів): вилучіть одну</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>перевищено найбільшу кількість послідовностей (%1: %n збережена, яку не можна використати, зберігає своє місце у файлі параметрів): вилучіть одну</numerusform>
            <numerusform>перевищено найбільшу кількість послідовностей (%1: %n збережені, які не можна використати, зберігають свої місця у файлі параметрів): вилучіть одну</numerusform>
            <numerusform>перевищено найбільшу кількість послідовностей (%1: %n збережених, які не можна використати, зберігають свої місця у файлі параметрів): вилучіть одну</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>файл не вказано</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>його не існує (вилучено, переміщено або він на незмонтованому диску)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>теки на його шляху не існує</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>його не можна прочитати (доступ заборонено)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>його не вдається відкрити (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>це тека, а не звуковий файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>не вдається відкрити вікно: %1 (не задано ні DISPLAY, ні WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>не вдається відкрити вікно: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Не вдається вилучити %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1; розташування вікна і поточний відлік не зберігаються, доки запис неможливий</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Прозорість</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Формат часу</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Зворотний відлік</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Скасувати скидання</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Показати кола</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Додати хвилину</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Параметри таймера...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Шрифт...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Над усіма вікнами</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Показувати заголовок</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Непрозоро</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Ця стільниця Wayland не дозволяє програмам тримати вікно над іншими, тому «%1» тут не діє. Вибір зберігається і набуде чинності, коли Tickaro працюватиме під X11 або XWayland.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Плаваючий секундомір і таймер зворотного відліку.
Автори: розробники Tickaro.
Вільна програма за ліцензією MIT.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>не вдалося зберегти послідовності: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>Не вдалося відновити параметри з %1. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>Файл відсутній</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>Файл параметрів %1 не використовується. %2. Tickaro запускається з типовими параметрами і залишає файл як є</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>Збережене значення %1 не може бути глобальною клавішею: %2. Воно не використовується і лишається у файлі параметрів як є.</translation>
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
        <translation>tickaro: %1; параметри не збережено</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>Не вдалося зберегти параметри. Вийти без збереження?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

Звуковий файл «%2» не вдається відтворити.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>Цей звуковий файл не вдається відтворити: %1. Поки так, замість нього звучить сигнал стільниці.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>Цей звуковий файл не вдається відтворити: %1. Поки так, сигнал беззвучний: звук сигналу стільниці теж не встановлено.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Журнал...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Журнал (запис вимкнено)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>Збережене значення %1 має довжину %n байт — більше, ніж файл параметрів повертає повністю (%2), тому воно не використовується. Воно лишається у файлі параметрів як є.</numerusform>
            <numerusform>Збережене значення %1 має довжину %n байти — більше, ніж файл параметрів повертає повністю (%2), тому воно не використовується. Воно лишається у файлі параметрів як є.</numerusform>
            <numerusform>Збережене значення %1 має довжину %n байтів — більше, ніж файл параметрів повертає повністю (%2), тому воно не використовується. Воно лишається у файлі параметрів як є.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>У Wayland Tickaro не може зробити своє вікно напівпрозорим, тому прозорість %1 тут не видно. Вибір зберігається і набуде чинності, коли Tickaro працюватиме під X11 або XWayland.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Параметри таймера</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Режим відліку</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Зворотний відлік від</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Прямий відлік</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Початковий час зворотного відліку</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Скидати в кінці</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Звуковий файл</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Увімкнути сигнал о</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Час сигналу</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Вибрати звуковий файл</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Зупинити таймер за сигналом</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Сигнал о 00:00:00.00 у зворотному відліку</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Відтворити звуковий файл</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>П&amp;опереджати за:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Попереджати до кінця</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Поки зворотний відлік показує цей час або менше, індикатор помаранчевий; 00:00:00.00 — без попередження</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Рахувати після &amp;нуля</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>Дзвонити до з&amp;упинки</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>Показувати &amp;поступ</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>&amp;Сповіщення</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Кожен запуск записується до журналу (Журнал... у меню)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Журнал</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>Час і команди таймера в системному лотку панелі, якщо він є на стільниці</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>&amp;Значок у лотку</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>Керування мультимедіа стільниці показує таймер і керує ним. Мультимедійні клавіші, кнопка гарнітури або програма, що призупиняє всі програвачі (під час дзвінка, на екрані блокування), тоді зупиняють і таймер</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>Керування &amp;медіа</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>&amp;Шаблони відліку:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Шаблони зворотного відліку</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Додати початковий час зворотного відліку до шаблонів</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>&amp;Додати час</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Вилучити вибраний шаблон</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>Команда в &amp;кінці:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Команда в кінці</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Команда, яку /bin/sh виконує наприкінці зворотного відліку і кожного етапу, зі змінними TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE і TICKARO_TIME; порожньо — без команди</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>наприклад, notify-send &quot;Час вийшов&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Виконати команду зараз</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Пере&amp;вірити</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Зберігати параметри при виході</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ск&amp;асувати</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>Не діє, поки позначено «%1»: зворотний відлік триває</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>Звукові файли для сигналу (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Файл Wave (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Нічого відтворювати: звуковий файл «%1» не вдається відтворити; %2, а звук сигналу стільниці не встановлено.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>У файл параметрів більше не вміщується шаблонів (не більше %n); спершу вилучіть один.</numerusform>
            <numerusform>У файл параметрів більше не вміщується шаблонів (не більше %n); спершу вилучіть один.</numerusform>
            <numerusform>У файл параметрів більше не вміщується шаблонів (не більше %n); спершу вилучіть один.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>файл параметрів зберігає не більше %n байта</numerusform>
            <numerusform>файл параметрів зберігає не більше %n байтів</numerusform>
            <numerusform>файл параметрів зберігає не більше %n байтів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>Команда в кінці має довжину %n байт; %1. Скоротіть її або помістіть у скрипт і запускайте його.</numerusform>
            <numerusform>Команда в кінці має довжину %n байти; %1. Скоротіть її або помістіть у скрипт і запускайте його.</numerusform>
            <numerusform>Команда в кінці має довжину %n байтів; %1. Скоротіть її або помістіть у скрипт і запускайте його.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>Шлях до звукового файла має довжину %n байт; %1. Виберіть файл із коротшим шляхом.</numerusform>
            <numerusform>Шлях до звукового файла має довжину %n байти; %1. Виберіть файл із коротшим шляхом.</numerusform>
            <numerusform>Шлях до звукового файла має довжину %n байтів; %1. Виберіть файл із коротшим шляхом.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Неприпустиме значення.  Натисніть Esc, щоб скасувати зміни</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Сховати вікно</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>дзвонить</translation>
    </message>
    <message>
        <source>running</source>
        <translation>триває</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>чекає</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>перевищено на %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>лишилося %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, далі: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, останній</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>whole hours of the count, as the tray&apos;s picture shows them from 100 minutes on (&quot;2 h&quot;)</extracomment>
        <translation>%1 год</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation>Індикатор часу ширший за екран. Його правий край із кнопкою закриття лишається на екрані; щоб він умістився, виберіть менший шрифт (Шрифт...) або коротший формат часу.</translation>
    </message>
</context>
</TS>
