<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Spacja lub kliknięcie uruchamia i zatrzymuje, Esc zeruje, klawisz menu, Shift+F10 lub kliknięcie prawym przyciskiem otwiera menu</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Czas %1, zatrzymano</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Czas %1, przekroczono</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Czas %1, ostrzeżenie</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Czas %1, odliczanie trwa</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>Koniec fazy %1: sekwencja dobiegła końca</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Odliczanie od %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Odliczanie od %1, przy %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Stoper przy %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>Nie można odtworzyć %1: %2. Zamiast tego odtworzono dźwięk alarmu pulpitu.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>Nie można odtworzyć %1: %2. Nie odtworzono żadnego dźwięku.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>Koniec fazy %1: następnie %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>od 1 do 32 liter ASCII, cyfr i _, bez cyfry na początku</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name wymaga nazwy</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>„%1” nie jest nazwą minutnika (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>„%1” nie przyjmuje argumentu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>„%1” wymaga czasu trwania</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>„%1” przyjmuje jeden czas trwania; czas trwania ze spacjami należy ująć w cudzysłów</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>„sequence” wymaga zapisanej nazwy lub sekwencji (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie „%1”</translation>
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
        <translation>Użycie: tickaro [--name NAZWA] [POLECENIE [ARGUMENT]]
Bez polecenia uruchamia minutnik lub pokazuje go, jeśli już działa.

Polecenia działające na uruchomiony minutnik:
  start | stop | toggle | reset | lap   jak polecenia menu
  countdown CZAS                        odliczanie od CZASU: ustawione, wyzerowane do niego, zatrzymane
  add CZAS                              dodaje CZAS do odliczania, trwającego lub zatrzymanego
  sequence NAZWA|SEKWENCJA              uruchamia zapisaną sekwencję lub wypisaną w całości:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  kończy teraz fazę trwającej sekwencji (Pomiń)
  status                                wypisuje pokazany czas, tabulator i &quot;running&quot; lub &quot;stopped&quot;
                                        (a gdy trwa sekwencja, także tabulator i fazę)
  show                                  przywraca, wysuwa na wierzch i aktywuje okno
  quit                                  zamyka tak jak Zakończ
  history [--today | --week | --since DATA] [--name NAZWA] [--csv | --json]
                                        uruchomienia z historii, od najnowszego, po jednym w wierszu
                                        (rozdzielone tabulatorami; CSV z nagłówkiem; wiersze JSON)
  stats [--week | --month]              czas policzony na dzień i etykietę (domyślnie dzisiaj)
start, toggle, countdown i sequence najpierw uruchamiają minutnik, jeśli żaden nie działa; history
i stats czytają plik historii i nie potrzebują minutnika.

Opcje:
  --name NAZWA   osobny minutnik z własnymi ustawieniami (%1)
  -h, --help     pokazuje ten tekst
  --version      pokazuje wersję
  --             kończy opcje: to, co następuje, jest poleceniem

CZAS: 90 (sekund), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; najwyżej 99:59:59.99; odliczanie co najmniej 0.01s

Kod wyjścia: 0 wykonano (zmiana, której nie można było zapisać, jest zgłaszana na standardowym wyjściu błędów),
1 nie można wykonać polecenia (przyczyna jest wypisywana), 2 błąd użycia.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Proszę spróbować „tickaro --help”.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>nie można zapisać wyjścia: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>przyjmowany jest najwyżej %n bajt</numerusform>
            <numerusform>przyjmowane są najwyżej %n bajty</numerusform>
            <numerusform>przyjmowanych jest najwyżej %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>sekwencja „%1” ma %n bajt; %2</numerusform>
            <numerusform>sekwencja „%1” ma %n bajty; %2</numerusform>
            <numerusform>sekwencja „%1” ma %n bajtów; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>słowo „%1” ma %n bajt; %2</numerusform>
            <numerusform>słowo „%1” ma %n bajty; %2</numerusform>
            <numerusform>słowo „%1” ma %n bajtów; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>Jest to katalog</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>Jest to FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>Jest to gniazdo</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>Jest to urządzenie</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Jest to dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>Jest to dowiązanie symboliczne, które nie wskazuje na nic</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>Nie można go odczytać (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Jest większy niż %n bajt</numerusform>
            <numerusform>Jest większy niż %n bajty</numerusform>
            <numerusform>Jest większy niż %n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Plik jest zabezpieczony przed zapisem</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, więc pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>Nie można zapisać do %1. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Nie można zapisać do %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Nie można zapisać do %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>„%1” nie jest czasem trwania (np. 90, 5m, 1h30m lub 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>„%1” ma więcej niż dwie cyfry po kropce</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>„%1” zawiera liczbę bez jednostki (h, m lub s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>„%1” ma nieznaną jednostkę &quot;%2&quot; (należy użyć h, m lub s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>„%1” podaje godziny dwukrotnie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>„%1” podaje minuty dwukrotnie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>„%1” podaje sekundy dwukrotnie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>„%1” ma jednostki w złej kolejności (h, potem m, potem s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>„%1” ma ułamek poza sekundami</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>„%1” ma więcej niż trzy pola (najwyżej H:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>„%1” wymaga dwóch cyfr po każdym dwukropku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>„%1” ma 60 lub więcej minut</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>„%1” ma 60 lub więcej sekund</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>„%1” jest ujemny</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>„%1” przekracza 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>„%1” jest za krótki na odliczanie (najkrótszy to 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>znak %1: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>sekwencja %1: zapisana sekwencja wymaga nazwy (&quot;Nazwa: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>sekwencja %1: nazwa &quot;%2&quot; jest już zajęta przez wcześniejszą (&quot;%3&quot;, bez względu na wielkość liter)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>sekwencja %1: nazwa &quot;%2&quot; jest już zajęta przez wcześniejszą</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>sekwencja %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>można zapisać najwyżej %n sekwencję</numerusform>
            <numerusform>można zapisać najwyżej %n sekwencje</numerusform>
            <numerusform>można zapisać najwyżej %n sekwencji</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>nie ma nazwy</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>wcześniejsza sekwencja ma nazwę &quot;%1&quot; (nazwy są równe bez względu na wielkość liter)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>wcześniejsza sekwencja ma nazwę &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest puste</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>zaczyna się lub kończy spacją</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>zawiera tabulator lub znak sterujący</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>nie jest prawidłowym UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>ma więcej niż %n znak</numerusform>
            <numerusform>ma więcej niż %n znaki</numerusform>
            <numerusform>ma więcej niż %n znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>po zapisaniu ma więcej niż %n bajt</numerusform>
            <numerusform>po zapisaniu ma więcej niż %n bajty</numerusform>
            <numerusform>po zapisaniu ma więcej niż %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>ma więcej niż %n bajt</numerusform>
            <numerusform>ma więcej niż %n bajty</numerusform>
            <numerusform>ma więcej niż %n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>trwa łącznie dłużej niż %1</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>zawiera znak sterujący (sekwencja to jeden wiersz)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>nie ma żadnej fazy (np. Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>nie ma żadnej fazy</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>zaczyna się przecinkiem</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>kończy się przecinkiem</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>ma dwa przecinki bez fazy między nimi</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>ma więcej niż %n fazę w cyklu</numerusform>
            <numerusform>ma więcej niż %n fazy w cyklu</numerusform>
            <numerusform>ma więcej niż %n faz w cyklu</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>ma więcej niż jedną fazę po cyklach (xN lub forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>ma liczbę cykli spoza zakresu od 1 do %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>ma fazę krótszą niż sekunda lub dłuższą niż %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>wydłuża cykl ponad %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>wydłuża sekwencję łącznie ponad %1</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>ma ostatnią fazę po forever, do której nigdy nie dochodzi</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>podaje cykle dwukrotnie (fazy przed pierwszym xN się powtarzają)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>ma niezamknięty cudzysłów</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>ma dwukropek bez nazwy przed nim</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>ma cudzysłów wewnątrz etykiety: należy ująć całą etykietę w podwójny cudzysłów</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>ma dwukropek wewnątrz etykiety: należy ująć etykietę w podwójny cudzysłów (dwukropkiem kończy się tylko nazwa na początku)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>nie ma żadnego cyklu (od x1 do x%1 lub forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>ma %1 po czasie trwania fazy %2, gdzie może wystąpić tylko wait, xN lub forever</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>faza %1 nie ma etykiety przed czasem trwania</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>faza %1 nie ma czasu trwania po etykiecie (czas trwania zaczyna się cyfrą)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>faza %1 nie ma czasu trwania po etykiecie</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>faza %1 podaje wait dwukrotnie</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>faza %1 jest krótsza niż sekunda</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>etykieta fazy %1 %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>faza %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>nazwa %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>nie został wczytany (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>nie zawiera żadnego dźwięku</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Błąd %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>Nie można znaleźć modułu dźwięku: ścieżka programu jest nieznana (czy /proc jest zamontowany?), a program zbudowano bez bezwzględnego przedrostka instalacji.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>Nie można wczytać modułu dźwięku: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>Moduł dźwięku %1 nie należy do tego programu.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>Za mało pamięci, aby uruchomić moduł dźwięku.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>Częstotliwość próbkowania dźwięku, %1 Hz, jest poza zakresem, który można odtworzyć (od 4000 do 384000 Hz).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>Za mało pamięci, aby zdekodować plik dźwiękowy.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Nieobsługiwana liczba kanałów dźwięku.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>Pliku historii %1 nie można użyć (%2) ani odłożyć: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>Nie można odczytać pliku historii %1 (%2); odłożono go jako %3 i rozpoczęto nowy.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>Nie można zapisać historii do %1: dysk jest pełny.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>Nie można odczytać historii z %1: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>Nie można zapisać historii do %1: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>nie jest to plik historii tej wersji</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>nie można uruchomić minutnika: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>nie można uruchomić minutnika</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>magistrala sesji odrzuciła nazwę %1: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>minutnik wciąż się uruchamia; czeka na niego zbyt wiele poleceń</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>minutnik jeszcze się nie uruchomił; komunikat w jego oknie może czekać na odpowiedź</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>ustawienia minutnika są właśnie edytowane; należy najpierw zamknąć okno dialogowe</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, ale nie można zapisać ustawień: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>odliczanie ustawiono na %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>ten minutnik nie zapisuje okrążeń</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>liczenie jest zatrzymane; okrążenie zapisuje się, gdy liczenie trwa</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>liczenie zakończyło się przed zapisaniem okrążenia</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>minutnik liczy w przód; czas można dodać tylko do odliczania</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>odliczanie jest już na swoim maksimum (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>nie trwa żadna sekwencja; next kończy fazę sekwencji</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>minutnik został zamknięty, ale nie można zapisać jego ustawień: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>„%1” nie jest zapisaną sekwencją, a jako sekwencja: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nie otwarto żadnego urządzenia MCI</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>Błąd TMMTimer</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>nie udaje się pobrać możliwości urządzenia zegara</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>rozdzielczość podana w FResolution jest poza zakresem</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>nie udaje się utworzyć zdarzenia zegara</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>ma więcej niż %n cykl (od x1 do x%1 lub forever)</numerusform>
            <numerusform>ma więcej niż %n cykle (od x1 do x%1 lub forever)</numerusform>
            <numerusform>ma więcej niż %n cykli (od x1 do x%1 lub forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>lista okrążeń jest pełna (%n okrążenie); należy wyzerować, aby zacząć nową</numerusform>
            <numerusform>lista okrążeń jest pełna (%n okrążenia); należy wyzerować, aby zacząć nową</numerusform>
            <numerusform>lista okrążeń jest pełna (%n okrążeń); należy wyzerować, aby zacząć nową</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>Brak ustawień wstępnych</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Edytuj ustawienia wstępne...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Sekwencje...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>polecenie na końcu zakończyło się ze stanem %1: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>Zakończyło się ze stanem %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>polecenie na końcu zostało zakończone sygnałem %1 (%2): %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>Zostało zakończone sygnałem %1 (%2).</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>polecenie na końcu zakończyło się ze stanem oczekiwania %1: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>Zakończyło się ze stanem oczekiwania %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>nie można uruchomić polecenia na końcu: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>Nie można uruchomić polecenia na końcu</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>Polecenie na końcu nie zostało wykonane</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>Wciąż działa %n polecenie wcześniejszego końca.</numerusform>
            <numerusform>Wciąż działają %n polecenia wcześniejszych końców.</numerusform>
            <numerusform>Wciąż działa %n poleceń wcześniejszych końców.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>Polecenie na końcu nie zostało wykonane dla %n końca</numerusform>
            <numerusform>Polecenie na końcu nie zostało wykonane dla %n końców</numerusform>
            <numerusform>Polecenie na końcu nie zostało wykonane dla %n końców</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>Polecenie na końcu się nie powiodło</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>polecenie na końcu nie zostało wykonane: wciąż działa %n polecenie wcześniejszego końca: %1</numerusform>
            <numerusform>polecenie na końcu nie zostało wykonane: wciąż działają %n polecenia wcześniejszych końców: %1</numerusform>
            <numerusform>polecenie na końcu nie zostało wykonane: wciąż działa %n poleceń wcześniejszych końców: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>polecenie na końcu nie zostało wykonane dla %n końca: %1: %2</numerusform>
            <numerusform>polecenie na końcu nie zostało wykonane dla %n końców: %1: %2</numerusform>
            <numerusform>polecenie na końcu nie zostało wykonane dla %n końców: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>wciąż działa %n polecenie wcześniejszego końca</numerusform>
            <numerusform>wciąż działają %n polecenia wcześniejszych końców</numerusform>
            <numerusform>wciąż działa %n poleceń wcześniejszych końców</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>Rozpocznij/Zatrzymaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Okrążenie</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Dodaj minutę</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Skróty globalne działają w każdym programie, przez X11.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 jest już skrótem dla: %2</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 nie występuje na tej klawiaturze</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>nie można uzyskać %1 od serwera X (błąd %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 jest zajęty przez inny program</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 jest zajęty przez %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>domyślny minutnik</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>minutnik „%1”</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>potrzebny jest klawisz, nie tylko Ctrl, Alt, Shift lub Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>sam %1 zostałby odebrany pisaniu we wszystkich programach; należy dodać Ctrl, Alt lub Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>&quot;%1&quot; nie jest pojedynczą kombinacją klawiszy</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Skróty globalne: pytanie portalu pulpitu, czy je udostępnia...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>Portal pulpitu nie przypisał skrótów globalnych: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Skróty globalne: portal pulpitu je przypisuje...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Skróty globalne działają w każdym programie, przez portal pulpitu.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Skróty globalne działają przez X11 (XWayland), gdy fokus ma okno programu X11.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Skróty globalne nie są dostępne w tej sesji: wymagają portalu pulpitu, X11 lub XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 nie ma nazwy znanej portalowi pulpitu</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (minutnik „%2”)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>Nie można zapisać skrótów GNOME: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Skróty globalne są własnymi skrótami GNOME, które wykonują polecenia Tickaro.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME może obsługiwać te klawisze jako własne skróty:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 nie ma nazwy znanej GNOME</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>S&amp;króty pulpitu...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>Dodaj do &amp;GNOME</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 to skrót GNOME „%2”</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: skróty globalne: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: skróty globalne: skróty GNOME: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: skrót globalny dla: %1: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: ustawienia minutnika są właśnie edytowane; należy najpierw zamknąć okno dialogowe</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>Rozpocznij/Zatrzymaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Okrążenie</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Dodaj minutę</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>„%1” nie może zostać zapisane jako polecenie dla GNOME</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>nie można zapisać polecenia dla GNOME</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>ustawienia skrótów GNOME nie są zainstalowane</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>nie można tu przechowywać ustawień GNOME (brak dconf)</translation>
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
        <translation>nie można zapisać ustawień GNOME</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 h</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Time counted per day over the last two weeks</source>
        <translation>Czas odliczony w poszczególnych dniach z ostatnich dwóch tygodni</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Inne etykiety</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez etykiety</translation>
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
        <translation>W tych dniach nic nie odliczano.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>„%1” przyjmuje tylko jeden ze swoich zakresów</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>„history” przyjmuje tylko jedno z --csv i --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since wymaga daty (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>„%1” nie jest datą (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name wymaga nazwy</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>„%1” nie jest nazwą minutnika</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>„%1” nie przyjmuje „%2”</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Faza sekwencji</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Osiągnięto zero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzerowano</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Zaplanowano</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Odliczono</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Nadgodziny</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Okrążenia</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Wyczyść historię...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Odliczania, najnowsze najpierw</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Faza sekwencji</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Osiągnięto zero</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Zapisuje wszystkie odliczania do pliku CSV, tak jak wypisuje je tickaro history --csv</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Usuwa z historii wszystkie odliczania wszystkich minutników</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>Historia jest wyłączona: nowe odliczania nie są zapisywane. Można ją włączyć w ustawieniach minutnika, w dodatkach.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Nie można odczytać historii.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>Nie można zapisać do %1. Nie można odczytać historii</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Nie można zapisać do %1. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>Usunąć z historii wszystkie odliczania wszystkich minutników?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>Tego nie można cofnąć. Trwające odliczanie zostanie zapisane, gdy się skończy.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>&amp;Wyczyść historię</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>Historia została wyczyszczona.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Nie można wyczyścić historii.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Wyeksportowano do %1 (%Ln odliczanie).</numerusform>
            <numerusform>Wyeksportowano do %1 (%Ln odliczania).</numerusform>
            <numerusform>Wyeksportowano do %1 (%Ln odliczań).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>Rozpocznij/Zatrzymaj:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Wyzeruj:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Okrążenie:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Dodaj minutę:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Pomiń:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Skrót globalny dla: %1</translation>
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
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Nie można zapisać do %1. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1; okrążenia trwającego liczenia nie są zachowywane, dopóki nie będzie można zapisać</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Okrążenie</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Czas okrążenia</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Oznaczenie</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Najszybsze</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Najwolniejsze</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Okrążenia</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Okrążenia, od najnowszego</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Kopiuje wszystkie okrążenia jako tekst (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Zapisuje okrążenia jako plik CSV</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Zamyka listę (Esc); okrążenia pozostają</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Nie można zapisać do %1. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Zapisz okrążenia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Dodaj minutę</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>okno dialogowe pulpitu zostało anulowane, więc skróty nie są przypisane</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>portal pulpitu nie przypisał skrótów: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>portal pulpitu odrzucił skróty</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>portal pulpitu został zatrzymany</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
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
        <translation>żaden minutnik nie działa</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>nie działa żaden minutnik o nazwie %1</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>proces, który się zakończył</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>proces %1, %2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>zakończył się sygnałem %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (zakończył się sygnałem %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>zakończył się ze stanem %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (zakończył się ze stanem %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>nazwa magistrali %1 należy do programu, który nie jest minutnikiem (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>minutnik zakończył działanie przed odpowiedzią</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>magistrala sesji nie przepuszcza tego polecenia do minutnika: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>nie można połączyć się z minutnikiem: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>nie można uruchomić minutnika: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>nie był gotowy w ciągu %n sekundy</numerusform>
            <numerusform>nie był gotowy w ciągu %n sekund</numerusform>
            <numerusform>nie był gotowy w ciągu %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>minutnik nie odpowiedział w ciągu %n sekundy (%1); może być zatrzymany lub zawieszony</numerusform>
            <numerusform>minutnik nie odpowiedział w ciągu %n sekund (%1); może być zatrzymany lub zawieszony</numerusform>
            <numerusform>minutnik nie odpowiedział w ciągu %n sekund (%1); może być zatrzymany lub zawieszony</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 czeka: kliknięcie lub Spacja ją rozpoczyna</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>Ostatnia faza</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Następna: %1, po jej rozpoczęciu</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Następna: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>Zapisanej sekwencji %1 (&quot;%2&quot;) nie można użyć: %3. Pozostaje bez zmian w pliku ustawień.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Sekwencje</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>&amp;Sekwencje:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Delete usuwa zaznaczoną sekwencję, Ctrl+Góra i Ctrl+Dół ją przesuwają</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Tekst sekwencji</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Nazwa: Praca 25m, Przerwa 5m x4, Długa przerwa 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Nazwa, dwukropek, a potem każda faza jako etykieta i czas; xN powtarza fazy przed nim, a &quot;wait&quot; po czasie czeka na kliknięcie.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>wymaga nazwy przed dwukropkiem, jak w &quot;Pomodoro: Praca 25m, Przerwa 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>ma tę samą nazwę co sekwencja %1, &quot;%2&quot; (nazwy są równe bez względu na wielkość liter i otaczające je spacje)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>ma tę samą nazwę co sekwencja %1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>przekracza największą możliwą liczbę sekwencji (%1): należy jedną usunąć</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>przekracza największą możliwą liczbę sekwencji (%1: zapisana sekwencja, której nie można użyć, zachowuje swoje miejsce w pliku ustawień): należy jedną usunąć</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>przekracza największą możliwą liczbę sekwencji (%1: %n zapisana, której nie można użyć, zachowuje swoje miejsce w pliku ustawień): należy jedną usunąć</numerusform>
            <numerusform>przekracza największą możliwą liczbę sekwencji (%1: %n zapisane, których nie można użyć, zachowują swoje miejsca w pliku ustawień): należy jedną usunąć</numerusform>
            <numerusform>przekracza największą możliwą liczbę sekwencji (%1: %n zapisanych, których nie można użyć, zachowuje swoje miejsca w pliku ustawień): należy jedną usunąć</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>nie podano pliku</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>nie istnieje (usunięty, przeniesiony lub na niezamontowanym dysku)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>katalog na jego ścieżce nie istnieje</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>nie wolno go odczytać (brak uprawnień)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>nie można go otworzyć (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>jest katalogiem, a nie plikiem dźwiękowym</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nie można otworzyć okna: %1 (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>nie można otworzyć okna: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Nie można usunąć %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1; położenie okna i trwające liczenie nie są zachowywane, dopóki nie będzie można zapisać</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Format wyświetlania</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Cofnij zerowanie</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Okrążenie</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Pokaż okrążenia</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Dodaj minutę</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Ustawienia minutnika...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Pokaż pasek tytułu</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie Tickaro...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Nieprzezroczyste</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>To środowisko Wayland nie pozwala programom trzymać okna nad innymi, więc „%1” nie może tu działać. Wybór zostaje zachowany i zadziała, gdy Tickaro zostanie uruchomiony pod X11 lub XWayland.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Pływający stoper i minutnik.
Napisany przez twórców Tickaro.
Wolne oprogramowanie na licencji MIT.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>nie można zapisać sekwencji: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>Nie można przywrócić ustawień z %1. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>Nie istnieje</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>Plik ustawień %1 nie jest używany. %2. Tickaro uruchamia się z ustawieniami domyślnymi i pozostawia plik bez zmian</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>Zapisana wartość %1 nie może być skrótem globalnym: %2. Nie jest używana i pozostaje bez zmian w pliku ustawień.</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Menu Tickaro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1; nie zapisano ustawień</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>Nie można zapisać ustawień. Zakończyć bez zapisywania?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

Nie można odtworzyć pliku dźwiękowego &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>Nie można odtworzyć tego pliku dźwiękowego: %1. Dopóki to niemożliwe, alarm odtwarza zamiast niego dźwięk alarmu pulpitu.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>Nie można odtworzyć tego pliku dźwiękowego: %1. Dopóki to niemożliwe, alarm jest cichy: dźwięk alarmu pulpitu również nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Historia (bez zapisu)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>Zapisana wartość %1 ma %n bajt, więcej niż plik ustawień zwraca w całości (%2), więc nie jest używana. Pozostaje bez zmian w pliku ustawień.</numerusform>
            <numerusform>Zapisana wartość %1 ma %n bajty, więcej niż plik ustawień zwraca w całości (%2), więc nie jest używana. Pozostaje bez zmian w pliku ustawień.</numerusform>
            <numerusform>Zapisana wartość %1 ma %n bajtów, więcej niż plik ustawień zwraca w całości (%2), więc nie jest używana. Pozostaje bez zmian w pliku ustawień.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Pod Wayland Tickaro nie może uczynić swojego okna przezroczystym, więc przezroczystość %1 nie jest tu widoczna. Wybór zostaje zachowany i zadziała, gdy Tickaro zostanie uruchomiony pod X11 lub XWayland.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Ustawienia minutnika</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Rodzaj liczenia</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Odliczanie od</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Liczenie w przód</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Czas początkowy odliczania</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Wyzeruj po zakończeniu liczenia</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Włącz alarm przy</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Czas alarmu</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Zatrzymaj minutnik przy alarmie</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Alarm przy 00:00:00.00 w odliczaniu</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Odtwórz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>Ostrz&amp;egaj przed końcem:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Ostrzegaj przed końcem</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Gdy odliczanie pokazuje ten czas lub mniej, wyświetlacz jest pomarańczowy; 00:00:00.00, aby nie ostrzegać</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Licz dalej po ze&amp;rze</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>&amp;Dzwoń aż do zatrzymania</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>Pokazuj &amp;postęp</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>Powiadomienie &amp;na pulpicie</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Każde uruchomienie jest zapisywane w historii (Historia... w menu)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>Czas i polecenia minutnika w zasobniku systemowym panelu, jeśli pulpit go ma</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>&amp;Ikona w zasobniku</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>Sterowanie multimediami pulpitu pokazuje minutnik i nim steruje. Klawisze multimedialne, przycisk zestawu słuchawkowego lub program, który wstrzymuje wszystkie odtwarzacze (podczas rozmowy, na ekranie blokady), zatrzymują wtedy także minutnik</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>Sterowanie &amp;multimediami</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>&amp;Ustawienia wstępne odliczania:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Ustawienia wstępne odliczania</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Dodaje czas początkowy odliczania do ustawień wstępnych</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>Dodaj &amp;czas początkowy</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Usuwa zaznaczone ustawienie wstępne</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>&amp;Wykonaj na końcu:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Wykonaj na końcu</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Polecenie wykonywane przez /bin/sh na końcu odliczania i na końcu każdej fazy, z ustawionymi TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE i TICKARO_TIME; puste, aby nie wykonywać żadnego</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>np. notify-send &quot;Czas minął&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Wykonuje polecenie teraz</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testuj</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Zapisuj ustawienia przy zakończeniu programu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>Nie ma zastosowania, gdy zaznaczono „%1”: odliczanie trwa dalej</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>Pliki dźwiękowe odtwarzane przez alarm (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Plik Wave (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Nie ma czego odtworzyć: nie można odtworzyć pliku dźwiękowego &quot;%1&quot;; %2, a dźwięk alarmu pulpitu nie jest zainstalowany.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>W pliku ustawień nie mieści się więcej ustawień wstępnych (najwyżej %n); należy najpierw jedno usunąć.</numerusform>
            <numerusform>W pliku ustawień nie mieści się więcej ustawień wstępnych (najwyżej %n); należy najpierw jedno usunąć.</numerusform>
            <numerusform>W pliku ustawień nie mieści się więcej ustawień wstępnych (najwyżej %n); należy najpierw jedno usunąć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>plik ustawień przechowuje najwyżej %n bajt</numerusform>
            <numerusform>plik ustawień przechowuje najwyżej %n bajty</numerusform>
            <numerusform>plik ustawień przechowuje najwyżej %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>Polecenie wykonywane na końcu ma %n bajt; %1. Należy je skrócić lub umieścić w skrypcie i wykonać ten skrypt.</numerusform>
            <numerusform>Polecenie wykonywane na końcu ma %n bajty; %1. Należy je skrócić lub umieścić w skrypcie i wykonać ten skrypt.</numerusform>
            <numerusform>Polecenie wykonywane na końcu ma %n bajtów; %1. Należy je skrócić lub umieścić w skrypcie i wykonać ten skrypt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>Ścieżka pliku dźwiękowego ma %n bajt; %1. Należy wybrać plik o krótszej ścieżce.</numerusform>
            <numerusform>Ścieżka pliku dźwiękowego ma %n bajty; %1. Należy wybrać plik o krótszej ścieżce.</numerusform>
            <numerusform>Ścieżka pliku dźwiękowego ma %n bajtów; %1. Należy wybrać plik o krótszej ścieżce.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Nieprawidłowa wartość.  Klawisz Esc porzuca zmiany</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>dzwoni</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>czeka</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>%1 ponad czas</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>zostało %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, następna: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, ostatnia</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>whole hours of the count, as the tray&apos;s picture shows them from 100 minutes on (&quot;2 h&quot;)</extracomment>
        <translation>%1 godz.</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation>Wyświetlacz czasu jest szerszy niż ekran. Jego prawy koniec, z przyciskiem zamykania, pozostaje na ekranie; mniejsza czcionka (Czcionka...) lub krótszy format wyświetlania pozwala go zmieścić.</translation>
    </message>
</context>
</TS>
