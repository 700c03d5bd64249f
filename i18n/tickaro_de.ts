<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Leertaste oder ein Klick startet und stoppt, Esc setzt zurück, die Menütaste, Umschalt+F10 oder ein Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Zeit %1, gestoppt</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Zeit %1, überschritten</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Zeit %1, Warnung</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Zeit %1, läuft</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>%1 fertig: Die Sequenz ist zu Ende</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Countdown %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Countdown %1, bei %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Stoppuhr bei %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>%1 konnte nicht abgespielt werden: %2. Stattdessen erklang der Alarmton der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>%1 konnte nicht abgespielt werden: %2. Es erklang kein Ton.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>%1 fertig: als Nächstes %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>1 bis 32 ASCII-Buchstaben, Ziffern und _, nicht mit einer Ziffer am Anfang</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name braucht einen Namen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; ist kein Timer-Name (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; nimmt kein Argument</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>&apos;%1&apos; braucht eine Dauer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; nimmt eine Dauer; setzen Sie eine Dauer mit Leerzeichen in Anführungszeichen</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>&apos;sequence&apos; braucht einen gespeicherten Namen oder eine Sequenz (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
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
        <translation>Aufruf: tickaro [--name NAME] [BEFEHL [ARGUMENT]]
Ohne Befehl startet es den Timer oder zeigt ihn, wenn er schon läuft.

Befehle an den laufenden Timer:
  start | stop | toggle | reset | lap   wie die Befehle des Menüs
  countdown DAUER                       rückwärts zählen ab DAUER: gesetzt, darauf zurückgesetzt, gestoppt
  add DAUER                             DAUER zu einem Countdown hinzufügen, laufend oder gestoppt
  sequence NAME|SEQUENZ                 eine gespeicherte Sequenz starten oder eine ausgeschriebene:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  die Phase der laufenden Sequenz jetzt beenden (Überspringen)
  status                                die angezeigte Zeit ausgeben, einen Tabulator und &quot;running&quot; oder
                                        &quot;stopped&quot; (und einen Tabulator und die Phase, während eine Sequenz läuft)
  show                                  das Fenster wiederherstellen, nach vorn holen und aktivieren
  quit                                  schließen wie Beenden
  history [--today | --week | --since DATUM] [--name NAME] [--csv | --json]
                                        die Läufe des Verlaufs, neueste zuerst, einer pro Zeile
                                        (durch Tabulatoren getrennt; CSV mit Kopfzeile; JSON-Zeilen)
  stats [--week | --month]              die gezählte Zeit pro Tag und Bezeichnung (standardmäßig heute)
start, toggle, countdown und sequence starten zuerst den Timer, wenn keiner läuft; history und stats
lesen die Verlaufsdatei und brauchen keinen Timer.

Optionen:
  --name NAME    ein eigener Timer mit eigenen Einstellungen (%1)
  -h, --help     diesen Text zeigen
  --version      die Version zeigen
  --             beendet die Optionen: Was folgt, ist der Befehl

DAUER: 90 (Sekunden), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; höchstens 99:59:59.99; ein Countdown mindestens 0.01s

Exit-Status: 0 erledigt (eine Änderung, die nicht gespeichert werden konnte, wird auf der Standardfehlerausgabe gemeldet),
1 der Befehl konnte nicht ausgeführt werden (der Grund wird ausgegeben), 2 ein Aufruffehler.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Versuchen Sie &apos;tickaro --help&apos;.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>höchstens %n Byte wird angenommen</numerusform>
            <numerusform>höchstens %n Byte werden angenommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>die Sequenz &apos;%1&apos; ist %n Byte lang; %2</numerusform>
            <numerusform>die Sequenz &apos;%1&apos; ist %n Byte lang; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>das Wort &apos;%1&apos; ist %n Byte lang; %2</numerusform>
            <numerusform>das Wort &apos;%1&apos; ist %n Byte lang; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>Es ist ein FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>Es ist ein Socket</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>Es ist ein Gerät</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Es ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>Es ist eine symbolische Verknüpfung, die ins Leere zeigt</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>Es kann nicht gelesen werden (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Es ist größer als %n Byte</numerusform>
            <numerusform>Es ist größer als %n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, daher bleibt sie, wie sie ist</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>%1 kann nicht geschrieben werden. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; ist keine Dauer (versuchen Sie 90, 5m, 1h30m oder 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>&apos;%1&apos; hat mehr als zwei Ziffern nach dem Punkt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>&apos;%1&apos; hat eine Zahl ohne Einheit (h, m oder s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>&apos;%1&apos; hat die unbekannte Einheit &quot;%2&quot; (verwenden Sie h, m oder s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>&apos;%1&apos; nennt die Stunden zweimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>&apos;%1&apos; nennt die Minuten zweimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>&apos;%1&apos; nennt die Sekunden zweimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>&apos;%1&apos; hat die Einheiten in falscher Reihenfolge (h, dann m, dann s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>&apos;%1&apos; hat einen Bruchteil außerhalb der Sekunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>&apos;%1&apos; hat mehr als drei Felder (höchstens H:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>&apos;%1&apos; braucht zwei Ziffern nach jedem Doppelpunkt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>&apos;%1&apos; hat 60 oder mehr Minuten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>&apos;%1&apos; hat 60 oder mehr Sekunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; ist negativ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; ist länger als 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; ist zu kurz für einen Countdown (der kürzeste ist 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>Zeichen %1: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>Sequenz %1: Eine gespeicherte Sequenz braucht einen Namen (&quot;Name: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>Sequenz %1: Der Name &quot;%2&quot; ist schon von einer früheren vergeben (&quot;%3&quot;, unabhängig von Groß- und Kleinschreibung)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>Sequenz %1: Der Name &quot;%2&quot; ist schon von einer früheren vergeben</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>Sequenz %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>höchstens %n Sequenz kann gespeichert werden</numerusform>
            <numerusform>höchstens %n Sequenzen können gespeichert werden</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>sie hat keinen Namen</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>eine frühere Sequenz hat den Namen &quot;%1&quot; (Namen gelten unabhängig von Groß- und Kleinschreibung als gleich)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>eine frühere Sequenz hat den Namen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>beginnt oder endet mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>enthält einen Tabulator oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>ist kein gültiges UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>ist länger als %n Zeichen</numerusform>
            <numerusform>ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>ist ausgeschrieben länger als %n Byte</numerusform>
            <numerusform>ist ausgeschrieben länger als %n Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>ist länger als %n Byte</numerusform>
            <numerusform>ist länger als %n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>ist insgesamt länger als %1</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>enthält ein Steuerzeichen (eine Sequenz ist eine Zeile)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>hat keine Phase (versuchen Sie Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>hat keine Phase</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>beginnt mit einem Komma</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>endet mit einem Komma</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>hat zwei Kommas ohne Phase dazwischen</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>hat mehr als %n Phase in einem Durchgang</numerusform>
            <numerusform>hat mehr als %n Phasen in einem Durchgang</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>hat mehr als eine Phase nach den Durchgängen (xN oder forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>hat Durchgänge außerhalb von 1 bis %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>hat eine Phase, die kürzer als eine Sekunde oder länger als %1 ist</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>macht einen Durchgang länger als %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>macht die Sequenz insgesamt länger als %1</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>hat eine letzte Phase nach forever, die sie nie erreicht</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>nennt die Durchgänge zweimal (die Phasen vor dem ersten xN wiederholen sich)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>hat ein Anführungszeichen, das nicht geschlossen wird</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>hat einen Doppelpunkt ohne Namen davor</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>hat ein Anführungszeichen in einer Bezeichnung: Setzen Sie die ganze Bezeichnung in doppelte Anführungszeichen</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>hat einen Doppelpunkt in einer Bezeichnung: Setzen Sie die Bezeichnung in doppelte Anführungszeichen (nur ein Name am Anfang endet mit einem Doppelpunkt)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>hat keinen Durchgang (x1 bis x%1 oder forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>hat %1 nach der Dauer von Phase %2, wo nur wait, xN oder forever folgen dürfen</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>Phase %1 hat keine Bezeichnung vor ihrer Dauer</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>Phase %1 hat keine Dauer nach ihrer Bezeichnung (eine Dauer beginnt mit einer Ziffer)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>Phase %1 hat keine Dauer nach ihrer Bezeichnung</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>Phase %1 sagt zweimal wait</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>Phase %1 ist kürzer als eine Sekunde</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>die Bezeichnung von Phase %1 %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>Phase %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>der Name %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>sie wurde nicht geladen (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>sie enthält keinen Ton</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>Das Audiomodul wird nicht gefunden: Der Pfad des Programms ist unbekannt (ist /proc eingehängt?), und es wurde ohne absoluten Installationspfad gebaut.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>Das Audiomodul kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>Das Audiomodul %1 gehört nicht zu diesem Programm.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>Nicht genug Speicher, um das Audiomodul zu starten.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>Die Abtastrate des Tons von %1 Hz liegt außerhalb dessen, was abgespielt werden kann (4000 bis 384000 Hz).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>Nicht genug Speicher, um die Audiodatei zu dekodieren.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Nicht unterstützte Anzahl von Audiokanälen.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>Die Verlaufsdatei %1 kann weder verwendet (%2) noch beiseitegelegt werden: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden (%2); sie wurde als %3 beiseitegelegt und eine neue begonnen.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>Der Verlauf konnte nicht in %1 geschrieben werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>Der Verlauf konnte nicht aus %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>Der Verlauf konnte nicht in %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>keine Verlaufsdatei dieser Version</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>der Timer konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>der Timer konnte nicht starten</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>der Sitzungsbus hat den Namen %1 verweigert: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>der Timer startet noch; zu viele Befehle warten auf ihn</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>der Timer ist noch nicht fertig gestartet; eine Meldung in seinem Fenster wartet vielleicht auf eine Antwort</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>die Einstellungen des Timers werden gerade bearbeitet; schließen Sie zuerst den Dialog</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, aber die Einstellungen konnten nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>der Countdown ist auf %1 gesetzt</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>dieser Timer führt keine Runden</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>die Zählung ist gestoppt; eine Runde wird genommen, während sie läuft</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>die Zählung endete, bevor die Runde genommen wurde</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>der Timer zählt vorwärts; nur zu einem Countdown kann etwas hinzugefügt werden</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>der Countdown ist schon an seinem Höchstwert (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>es läuft keine Sequenz; next beendet eine Phase einer Sequenz</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>der Timer wird beendet, aber seine Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; ist keine gespeicherte Sequenz, und als Sequenz: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>TMMTimer-Fehler</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>kann die Fähigkeiten des Zeitgebers nicht ermitteln</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>die in FResolution angegebene Auflösung liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>kann das Zeitgeberereignis nicht anlegen</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>hat mehr als %n Durchgang (x1 bis x%1 oder forever)</numerusform>
            <numerusform>hat mehr als %n Durchgänge (x1 bis x%1 oder forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>die Rundenliste ist voll (%n Runde); setzen Sie zurück, um eine neue zu beginnen</numerusform>
            <numerusform>die Rundenliste ist voll (%n Runden); setzen Sie zurück, um eine neue zu beginnen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>Keine Vorgaben</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Vorgaben bearbeiten...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Sequenzen...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>der Befehl am Ende endete mit Status %1: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>Er endete mit Status %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>der Befehl am Ende wurde durch Signal %1 (%2) beendet: %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>Er wurde durch Signal %1 (%2) beendet.</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>der Befehl am Ende endete mit Wartestatus %1: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>Er endete mit Wartestatus %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>der Befehl am Ende konnte nicht starten: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>Der Befehl am Ende konnte nicht starten</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>Der Befehl am Ende wurde nicht ausgeführt</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>%n Befehl eines früheren Endes läuft noch.</numerusform>
            <numerusform>%n Befehle früherer Enden laufen noch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>Der Befehl am Ende wurde für %n Ende nicht ausgeführt</numerusform>
            <numerusform>Der Befehl am Ende wurde für %n Enden nicht ausgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>Der Befehl am Ende ist fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>der Befehl am Ende wurde nicht ausgeführt: %n Befehl eines früheren Endes läuft noch: %1</numerusform>
            <numerusform>der Befehl am Ende wurde nicht ausgeführt: %n Befehle früherer Enden laufen noch: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>der Befehl am Ende wurde für %n Ende nicht ausgeführt: %1: %2</numerusform>
            <numerusform>der Befehl am Ende wurde für %n Enden nicht ausgeführt: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>%n Befehl eines früheren Endes läuft noch</numerusform>
            <numerusform>%n Befehle früherer Enden laufen noch</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Eine Minute mehr</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Globale Tastenkürzel wirken über X11 in jedem Programm.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 ist schon das Kürzel für %2</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 gibt es auf dieser Tastatur nicht</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>%1 war vom X-Server nicht zu bekommen (Fehler %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 ist von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 ist belegt von %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>dem Standard-Timer</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>dem Timer „%1“</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>eine Taste ist nötig, nicht nur Strg, Alt, Umschalt oder Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 allein würde jedem Programm beim Tippen fehlen; nehmen Sie Strg, Alt oder Super dazu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>&quot;%1&quot; ist keine einzelne Tastenkombination</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Globale Tastenkürzel: Das Desktop-Portal wird gefragt, ob es sie anbietet...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>Das Desktop-Portal hat die globalen Tastenkürzel nicht eingerichtet: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Globale Tastenkürzel: Das Desktop-Portal richtet sie ein...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Globale Tastenkürzel wirken über das Desktop-Portal in jedem Programm.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Globale Tastenkürzel wirken über X11 (XWayland), solange ein Fenster eines X11-Programms den Fokus hat.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Globale Tastenkürzel sind in dieser Sitzung nicht verfügbar: Sie brauchen das Desktop-Portal, X11 oder XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 hat keinen Namen, den das Desktop-Portal kennt</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (Timer „%2“)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>GNOMEs Tastenkürzel konnten nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Globale Tastenkürzel laufen als GNOME-Tastenkürzel mit Tickaros Befehlen.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME kann diese Tasten als eigene Kürzel ausführen:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 hat keinen Namen, den GNOME kennt</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>&amp;Desktop-Tastenkürzel...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>Zu GNOME &amp;hinzufügen</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 ist GNOMEs Tastenkürzel „%2“</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: globale Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: globale Tastenkürzel: GNOMEs Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: das globale Kürzel für %1: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: die Einstellungen des Timers werden gerade bearbeitet; schließen Sie zuerst den Dialog</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Eine Minute mehr</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>„%1“ lässt sich nicht als Befehl für GNOME schreiben</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>der Befehl lässt sich nicht für GNOME schreiben</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>GNOMEs Einstellungen für Tastenkürzel sind nicht installiert</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>GNOMEs Einstellungen lassen sich hier nicht speichern (kein dconf)</translation>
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
        <translation>GNOMEs Einstellungen konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Time counted per day over the last two weeks</source>
        <translation>Gezählte Zeit pro Tag in den letzten zwei Wochen</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Andere Bezeichnungen</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Ohne Bezeichnung</translation>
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
        <translation>An diesen Tagen wurde nichts gezählt.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; nimmt einen seiner Zeiträume</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; nimmt eines von --csv und --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since braucht ein Datum (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; ist kein Datum (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name braucht einen Namen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; ist kein Timer-Name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; nimmt kein &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Phase einer Sequenz</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Null erreicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Überzeit</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>Verlauf &amp;leeren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Läufe, die neuesten zuerst</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Phase einer Sequenz</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Null erreicht</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Alle Läufe als CSV-Datei speichern, wie tickaro history --csv sie ausgibt</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Alle Läufe aller Timer aus dem Verlauf löschen</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>Der Verlauf ist ausgeschaltet: Neue Läufe werden nicht aufgezeichnet. Sie schalten ihn in den Timer-Einstellungen unter Extras ein.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Der Verlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>%1 kann nicht geschrieben werden. Der Verlauf konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>Alle Läufe aller Timer aus dem Verlauf löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>Das lässt sich nicht rückgängig machen. Eine Zählung, die gerade läuft, wird aufgezeichnet, wenn sie endet.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>Verlauf &amp;leeren</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>Der Verlauf wurde geleert.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Der Verlauf konnte nicht geleert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Nach %1 exportiert (%Ln Lauf).</numerusform>
            <numerusform>Nach %1 exportiert (%Ln Läufe).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>Start/Stopp:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Zurücksetzen:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Runde:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Eine Minute mehr:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Überspringen:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Globales Kürzel für %1</translation>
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
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1; die Runden einer laufenden Zählung werden nicht aufbewahrt, bis sie geschrieben werden kann</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnellste</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Langsamste</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Runden, neueste zuerst</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Alle Runden als Text kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Die Runden als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Die Liste schließen (Esc); die Runden bleiben erhalten</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>%1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Runden speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Eine Minute mehr</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>der Dialog der Arbeitsumgebung wurde abgebrochen, daher sind die Kürzel nicht eingerichtet</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>das Desktop-Portal hat die Kürzel nicht eingerichtet: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>das Desktop-Portal hat die Kürzel abgelehnt</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>das Desktop-Portal wurde beendet</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>no timer is running</source>
        <translation>es läuft kein Timer</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>es läuft kein Timer namens %1</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>ein beendeter Prozess</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>Prozess %1, %2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>er endete durch Signal %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (er endete durch Signal %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>er endete mit Status %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (er endete mit Status %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>der Busname %1 gehört einem Programm, das kein Timer ist (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>der Timer endete, bevor er antwortete</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>der Sitzungsbus lässt diesen Befehl nicht zum Timer durch: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>der Timer war nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>der Timer konnte nicht gestartet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>er war nicht innerhalb von %n Sekunde bereit</numerusform>
            <numerusform>er war nicht innerhalb von %n Sekunden bereit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>der Timer hat nicht innerhalb von %n Sekunde geantwortet (%1); vielleicht ist er angehalten oder hängt</numerusform>
            <numerusform>der Timer hat nicht innerhalb von %n Sekunden geantwortet (%1); vielleicht ist er angehalten oder hängt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 wartet: Klick oder Leertaste startet sie</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>Die letzte Phase</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Als Nächstes: %1, wenn Sie sie starten</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>Die gespeicherte Sequenz %1 (&quot;%2&quot;) kann nicht verwendet werden: %3. Sie bleibt in der Einstellungsdatei, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Sequenzen</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>&amp;Sequenzen:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Entf entfernt die ausgewählte Sequenz, Strg+Hoch und Strg+Runter verschieben sie</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Text der Sequenz</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Name: Arbeit 25m, Pause 5m x4, Lange Pause 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Ein Name, ein Doppelpunkt, dann jede Phase als Bezeichnung und Zeit; xN wiederholt die Phasen davor, und &quot;wait&quot; nach einer Zeit wartet auf einen Klick.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>braucht einen Namen vor einem Doppelpunkt, wie in &quot;Pomodoro: Arbeit 25m, Pause 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>hat denselben Namen wie Sequenz %1, &quot;%2&quot; (Namen gelten unabhängig von Groß- und Kleinschreibung und Leerzeichen drumherum als gleich)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>hat denselben Namen wie Sequenz %1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>liegt über der größten Zahl an Sequenzen (%1): Entfernen Sie eine</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>liegt über der größten Zahl an Sequenzen (%1: eine gespeicherte, die nicht verwendet werden kann, behält ihren Platz in der Einstellungsdatei): Entfernen Sie eine</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>liegt über der größten Zahl an Sequenzen (%1: %n gespeicherte, die nicht verwendet werden kann, behält ihren Platz in der Einstellungsdatei): Entfernen Sie eine</numerusform>
            <numerusform>liegt über der größten Zahl an Sequenzen (%1: %n gespeicherte, die nicht verwendet werden können, behalten ihre Plätze in der Einstellungsdatei): Entfernen Sie eine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>es ist keine Datei angegeben</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>sie existiert nicht (gelöscht, verschoben oder auf einem Laufwerk, das nicht eingehängt ist)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>ein Ordner auf ihrem Pfad existiert nicht</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>sie darf nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>sie kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>sie ist ein Ordner, keine Audiodatei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>das Fenster kann nicht geöffnet werden: %1 (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>das Fenster kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1; die Position des Fensters und eine laufende Zählung werden nicht aufbewahrt, bis es geschrieben werden kann</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Zurücksetzen rückgängig</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Runden anzeigen</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Eine Minute mehr</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Timer-Einstellungen...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titelleiste anzeigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Tickaro...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Undurchsichtig</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Diese Wayland-Arbeitsumgebung lässt Programme kein Fenster über anderen halten, daher kann &quot;%1&quot; hier nicht wirken. Die Wahl bleibt erhalten und wirkt, wenn Tickaro unter X11 oder XWayland läuft.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Eine schwebende Stoppuhr mit Countdown.
Geschrieben von den Entwicklern von Tickaro.
Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>die Sequenzen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>Die Einstellungen konnten nicht aus %1 wiederhergestellt werden. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>Sie ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>Die Einstellungsdatei %1 wird nicht verwendet. %2. Tickaro startet mit seinen Standardwerten und lässt die Datei, wie sie ist</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>Das gespeicherte %1 kann kein globales Kürzel sein: %2. Es wird nicht verwendet und bleibt in der Einstellungsdatei, wie es ist.</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Tickaro-Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1; die Einstellungen wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Ohne Speichern beenden?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

Die Audiodatei &quot;%2&quot; kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>Diese Audiodatei kann nicht abgespielt werden: %1. Solange das so ist, erklingt beim Alarm stattdessen der Alarmton der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>Diese Audiodatei kann nicht abgespielt werden: %1. Solange das so ist, bleibt der Alarm stumm: Auch der Alarmton der Arbeitsumgebung ist nicht installiert.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Verlauf (keine Aufzeichnung)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>Das gespeicherte %1 ist %n Byte lang, mehr als die Einstellungsdatei vollständig zurückgibt (%2), daher wird es nicht verwendet. Es bleibt in der Einstellungsdatei, wie es ist.</numerusform>
            <numerusform>Das gespeicherte %1 ist %n Byte lang, mehr als die Einstellungsdatei vollständig zurückgibt (%2), daher wird es nicht verwendet. Es bleibt in der Einstellungsdatei, wie es ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Unter Wayland kann Tickaro sein Fenster nicht durchscheinend machen, daher ist eine Transparenz von %1 hier nicht zu sehen. Die Wahl bleibt erhalten und wirkt, wenn Tickaro unter X11 oder XWayland läuft.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Timer-Einstellungen</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Zählart</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Rückwärts zählen ab</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Vorwärts zählen</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Startzeit des Rückwärtszählens</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Am Ende automatisch zurücksetzen</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Alarmeinstellung</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Alarm aktivieren bei</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Audiodatei auswählen</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Timer beim Alarm anhalten</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Alarm bei 00:00:00.00 beim Rückwärtszählen</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Audiodatei abspielen</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>Vor dem Ende &amp;warnen:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Vor dem Ende warnen</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Solange ein Countdown diese Zeit oder weniger zeigt, ist die Anzeige orange; 00:00:00.00 für keine Warnung</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Über N&amp;ull hinaus zählen</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>&amp;Klingeln bis gestoppt</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>&amp;Fortschritt zeigen</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>Desktop-&amp;Benachrichtigung</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Jeder Lauf wird im Verlauf festgehalten (Verlauf... im Menü)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>Die Zeit und die Befehle des Timers im Systemabschnitt der Leiste, wo die Arbeitsumgebung einen hat</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>S&amp;ymbol im Systemabschnitt</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>Die Mediensteuerung der Arbeitsumgebung zeigt und steuert den Timer. Medientasten, die Taste eines Headsets oder ein Programm, das jeden Player anhält (bei einem Anruf, am Sperrbildschirm), stoppen dann auch den Timer</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>&amp;Mediensteuerung</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>Countdown-Vor&amp;gaben:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Countdown-Vorgaben</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Die Startzeit des Rückwärtszählens zu den Vorgaben hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>Startzeit hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Die ausgewählte Vorgabe entfernen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Entfe&amp;rnen</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>Am &amp;Ende ausführen:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Am Ende ausführen</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Ein Befehl, den /bin/sh am Ende eines Countdowns und jeder Phase ausführt, mit gesetzten TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE und TICKARO_TIME; leer für keinen</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>z. B. notify-send &quot;Die Zeit ist um&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Den Befehl jetzt ausführen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Einstellungen beim Beenden speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>Gilt nicht, solange &quot;%1&quot; angekreuzt ist: Der Countdown läuft weiter</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>Audiodateien, die der Alarm abspielt (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Wave-Datei (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Nichts abzuspielen: Die Audiodatei &quot;%1&quot; kann nicht abgespielt werden; %2, und der Alarmton der Arbeitsumgebung ist nicht installiert.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>In die Einstellungsdatei passen keine weiteren Vorgaben (höchstens %n); entfernen Sie zuerst eine.</numerusform>
            <numerusform>In die Einstellungsdatei passen keine weiteren Vorgaben (höchstens %n); entfernen Sie zuerst eine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>die Einstellungsdatei bewahrt höchstens %n Byte</numerusform>
            <numerusform>die Einstellungsdatei bewahrt höchstens %n Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>Der Befehl für das Ende ist %n Byte lang; %1. Kürzen Sie ihn oder schreiben Sie ihn in ein Skript und führen Sie dieses aus.</numerusform>
            <numerusform>Der Befehl für das Ende ist %n Byte lang; %1. Kürzen Sie ihn oder schreiben Sie ihn in ein Skript und führen Sie dieses aus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>Der Pfad der Audiodatei ist %n Byte lang; %1. Wählen Sie eine Datei mit kürzerem Pfad.</numerusform>
            <numerusform>Der Pfad der Audiodatei ist %n Byte lang; %1. Wählen Sie eine Datei mit kürzerem Pfad.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Ungültiger Eingabewert.  Mit der Esc-Taste verwerfen Sie die Änderungen</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>klingelt</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>%1 drüber</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, als Nächstes: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, die letzte</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>whole hours of the count, as the tray&apos;s picture shows them from 100 minutes on (&quot;2 h&quot;)</extracomment>
        <translation>%1 Std.</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation>Die Zeitanzeige ist breiter als der Bildschirm. Ihr rechtes Ende mit dem Schließknopf bleibt auf dem Bildschirm; eine kleinere Schrift (Schriftart...) oder ein kürzeres Anzeigeformat lässt sie passen.</translation>
    </message>
</context>
</TS>
