<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Spazio o un clic avvia e ferma, Esc azzera, il tasto Menu, Maiusc+F10 o un clic destro apre il menu</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Tempo %1, fermo</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Tempo %1, superato</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Tempo %1, avviso</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Tempo %1, in corso</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>Il tempo è scaduto</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>Fine di %1: la sequenza è finita</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Conto alla rovescia da %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Conto alla rovescia da %1, a %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Cronometro a %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>Impossibile riprodurre %1: %2. Al suo posto è stato riprodotto il suono di allarme del desktop.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>Impossibile riprodurre %1: %2. Non è stato riprodotto alcun suono.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>Fine di %1: ora %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>da 1 a 32 lettere ASCII, cifre e _, senza iniziare con una cifra</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name richiede un nome</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; non è un nome di timer (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; non accetta argomenti</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>&apos;%1&apos; richiede una durata</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; accetta una sola durata; una durata con spazi va messa tra virgolette</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>&apos;sequence&apos; richiede un nome salvato o una sequenza (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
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
        <translation>Uso: tickaro [--name NOME] [COMANDO [ARGOMENTO]]
Senza comando, avvia il timer, o lo mostra se è già in esecuzione.

Comandi, che agiscono sul timer in esecuzione:
  start | stop | toggle | reset | lap   come i comandi del menu
  countdown DURATA                      conto alla rovescia da DURATA: impostato, azzerato a essa, fermo
  add DURATA                            aggiunge DURATA a un conto alla rovescia, in corso o fermo
  sequence NOME|SEQUENZA                avvia una sequenza salvata, o una scritta per esteso:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  termina ora la fase della sequenza in corso (Salta)
  status                                stampa il tempo mostrato, una tabulazione e &quot;running&quot; o &quot;stopped&quot;
                                        (e una tabulazione e la fase mentre una sequenza è in corso)
  show                                  ripristina, porta in primo piano e attiva la finestra
  quit                                  chiude come fa Esci
  history [--today | --week | --since DATA] [--name NOME] [--csv | --json]
                                        le esecuzioni della cronologia, dalla più recente, una per riga
                                        (separate da tabulazioni; CSV con intestazione; righe JSON)
  stats [--week | --month]              il tempo contato per giorno ed etichetta (oggi, se non indicato)
start, toggle, countdown e sequence avviano prima il timer se non ce n&apos;è uno in esecuzione; history e
stats leggono il file della cronologia e non richiedono un timer.

Opzioni:
  --name NOME    un timer separato con le proprie impostazioni (%1)
  -h, --help     mostra questo testo
  --version      mostra la versione
  --             termina le opzioni: ciò che segue è il comando

DURATA: 90 (secondi), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; al massimo 99:59:59.99; un conto alla rovescia almeno 0.01s

Stato di uscita: 0 fatto (una modifica che non è stato possibile salvare viene segnalata sullo standard error),
1 impossibile eseguire il comando (viene stampato il motivo), 2 un errore d&apos;uso.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Provare &apos;tickaro --help&apos;.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>impossibile scrivere l&apos;output: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>è accettato al massimo %n byte</numerusform>
            <numerusform>sono accettati al massimo %n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>la sequenza &apos;%1&apos; è lunga %n byte; %2</numerusform>
            <numerusform>la sequenza &apos;%1&apos; è lunga %n byte; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>la parola &apos;%1&apos; è lunga %n byte; %2</numerusform>
            <numerusform>la parola &apos;%1&apos; è lunga %n byte; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>È una FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>È un socket</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>È un dispositivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>È un collegamento simbolico</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>È un collegamento simbolico che non punta a nulla</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>Non può essere letto (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Supera %n byte</numerusform>
            <numerusform>Supera %n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Il file è protetto da scrittura</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, quindi viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>Impossibile scrivere in %1. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossibile scrivere in %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un numero intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; non è una durata (provare 90, 5m, 1h30m o 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>&apos;%1&apos; ha più di due cifre dopo il punto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>&apos;%1&apos; ha un numero senza la sua unità (h, m o s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>&apos;%1&apos; ha l&apos;unità sconosciuta &quot;%2&quot; (usare h, m o s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>&apos;%1&apos; indica le ore due volte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>&apos;%1&apos; indica i minuti due volte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>&apos;%1&apos; indica i secondi due volte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>&apos;%1&apos; ha le unità nell&apos;ordine sbagliato (h, poi m, poi s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>&apos;%1&apos; ha una frazione fuori dai secondi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>&apos;%1&apos; ha più di tre campi (al massimo H:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>&apos;%1&apos; richiede due cifre dopo ogni due punti</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>&apos;%1&apos; ha 60 o più minuti</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>&apos;%1&apos; ha 60 o più secondi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; è negativo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; supera 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; è troppo breve per un conto alla rovescia (il minimo è 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>carattere %1: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>sequenza %1: una sequenza salvata richiede un nome (&quot;Nome: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>sequenza %1: il nome &quot;%2&quot; è già usato da una precedente (&quot;%3&quot;, senza distinzione tra maiuscole e minuscole)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>sequenza %1: il nome &quot;%2&quot; è già usato da una precedente</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>sequenza %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>si può salvare al massimo %n sequenza</numerusform>
            <numerusform>si possono salvare al massimo %n sequenze</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>non ha un nome</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>una sequenza precedente ha il nome &quot;%1&quot; (i nomi sono uguali senza distinzione tra maiuscole e minuscole)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>una sequenza precedente ha il nome &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>inizia o finisce con uno spazio</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>contiene una tabulazione o un carattere di controllo</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>non è UTF-8 valido</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>supera %n carattere</numerusform>
            <numerusform>supera %n caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>supera %n byte una volta scritto</numerusform>
            <numerusform>supera %n byte una volta scritto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>supera %n byte</numerusform>
            <numerusform>supera %n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>supera %1 in totale</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>contiene un carattere di controllo (una sequenza è una sola riga)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>non ha alcuna fase (provare Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>non ha alcuna fase</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>inizia con una virgola</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>finisce con una virgola</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>ha due virgole senza alcuna fase in mezzo</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>ha più di %n fase in un ciclo</numerusform>
            <numerusform>ha più di %n fasi in un ciclo</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>ha più di una fase dopo i cicli (xN o forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>ha un numero di cicli fuori dall&apos;intervallo da 1 a %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>ha una fase più breve di un secondo o più lunga di %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>rende un ciclo più lungo di %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>rende la sequenza più lunga di %1 in totale</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>ha un&apos;ultima fase dopo forever, che non viene mai raggiunta</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>indica i cicli due volte (le fasi prima del primo xN si ripetono)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>ha delle virgolette non chiuse</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>ha due punti senza un nome prima</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>ha delle virgolette in un&apos;etichetta: mettere tutta l&apos;etichetta tra virgolette doppie</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>ha due punti in un&apos;etichetta: mettere l&apos;etichetta tra virgolette doppie (solo un nome, all&apos;inizio, finisce con i due punti)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>non ha alcun ciclo (da x1 a x%1, o forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>ha %1 dopo la durata della fase %2, dove possono seguire solo wait, xN o forever</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>la fase %1 non ha un&apos;etichetta prima della sua durata</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>la fase %1 non ha una durata dopo la sua etichetta (una durata inizia con una cifra)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>la fase %1 non ha una durata dopo la sua etichetta</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>la fase %1 dice wait due volte</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>la fase %1 è più breve di un secondo</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>l&apos;etichetta della fase %1 %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>fase %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>il nome %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>non è stato caricato (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>non contiene alcun suono</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Errore %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>Impossibile trovare il modulo audio: il percorso del programma non è noto (/proc è montato?), ed è stato compilato senza un prefisso di installazione assoluto.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>Impossibile caricare il modulo audio: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>Il modulo audio %1 non appartiene a questo programma.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>Memoria insufficiente per avviare il modulo audio.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>La frequenza di campionamento del suono, %1 Hz, è fuori da ciò che può essere riprodotto (da 4000 a 384000 Hz).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>Memoria insufficiente per decodificare il file audio.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Numero di canali audio non supportato.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>Il file della cronologia %1 non può essere usato (%2) né messo da parte: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>Impossibile leggere il file della cronologia %1 (%2); è stato messo da parte come %3 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>Impossibile scrivere la cronologia in %1: il disco è pieno.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>Impossibile leggere la cronologia da %1: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>Impossibile scrivere la cronologia in %1: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>non è un file della cronologia di questa versione</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>impossibile avviare il timer: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>impossibile avviare il timer</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>il bus di sessione ha rifiutato il nome %1: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>il timer si sta ancora avviando; troppi comandi lo stanno aspettando</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>il timer non ha finito di avviarsi; un messaggio nella sua finestra potrebbe attendere una risposta</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>le impostazioni del timer sono in modifica; chiudere prima la finestra di dialogo</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, ma non è stato possibile salvare le impostazioni: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>il conto alla rovescia è impostato a %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>questo timer non registra giri</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>il conteggio è fermo; un giro si registra mentre è in corso</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>il conteggio è terminato prima che il giro fosse registrato</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>il timer conta in avanti; si può aggiungere tempo solo a un conto alla rovescia</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>il conto alla rovescia è già al massimo (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>nessuna sequenza in corso; next termina una fase di una sequenza</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>il timer viene chiuso, ma non è stato possibile salvare le sue impostazioni: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; non è una sequenza salvata, e come sequenza: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>Errore di TMMTimer</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>impossibile ottenere le capacità del dispositivo timer</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>la risoluzione indicata in FResolution è fuori intervallo</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>impossibile creare l&apos;evento del timer</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>ha più di %n ciclo (da x1 a x%1, o forever)</numerusform>
            <numerusform>ha più di %n cicli (da x1 a x%1, o forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>l&apos;elenco dei giri è pieno (%n giro); azzerare per iniziarne uno nuovo</numerusform>
            <numerusform>l&apos;elenco dei giri è pieno (%n giri); azzerare per iniziarne uno nuovo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>Nessuna preimpostazione</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Modifica preimpostazioni...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Sequenze...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>il comando di fine è terminato con lo stato %1: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>È terminato con lo stato %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>il comando di fine è stato terminato dal segnale %1 (%2): %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>È stato terminato dal segnale %1 (%2).</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>il comando di fine è terminato con lo stato di attesa %1: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>È terminato con lo stato di attesa %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>impossibile avviare il comando di fine: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>Impossibile avviare il comando di fine</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>Il comando di fine non è stato eseguito</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>%n comando di una fine precedente è ancora in esecuzione.</numerusform>
            <numerusform>%n comandi di fini precedenti sono ancora in esecuzione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>Il comando di fine non è stato eseguito per %n fine</numerusform>
            <numerusform>Il comando di fine non è stato eseguito per %n fini</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>Il comando di fine non è riuscito</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>il comando di fine non è stato eseguito: %n comando di una fine precedente è ancora in esecuzione: %1</numerusform>
            <numerusform>il comando di fine non è stato eseguito: %n comandi di fini precedenti sono ancora in esecuzione: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>il comando di fine non è stato eseguito per %n fine: %1: %2</numerusform>
            <numerusform>il comando di fine non è stato eseguito per %n fini: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>%n comando di una fine precedente è ancora in esecuzione</numerusform>
            <numerusform>%n comandi di fini precedenti sono ancora in esecuzione</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>Avvia/Ferma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Aggiungi un minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Le scorciatoie globali funzionano in ogni programma, tramite X11.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 è già la scorciatoia di %2</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 non c&apos;è su questa tastiera</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>impossibile ottenere %1 dal server X (errore %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 è occupato da un altro programma</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 è occupato dal %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>timer predefinito</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>timer «%1»</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>serve un tasto, non solo Ctrl, Alt, Maiusc o Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 da solo verrebbe tolto a ciò che si digita in ogni programma; aggiungere Ctrl, Alt o Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>&quot;%1&quot; non è una singola combinazione di tasti</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Scorciatoie globali: richiesta al portale del desktop se le offre...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>Il portale del desktop non ha associato le scorciatoie globali: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Scorciatoie globali: il portale del desktop le sta associando...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Le scorciatoie globali funzionano in ogni programma, tramite il portale del desktop.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Le scorciatoie globali agiscono tramite X11 (XWayland), mentre una finestra di un programma X11 ha il focus.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Le scorciatoie globali non sono disponibili in questa sessione: richiedono il portale del desktop, X11 o XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 non ha un nome noto al portale del desktop</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (timer «%2»)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>Impossibile scrivere le scorciatoie di GNOME: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Le scorciatoie globali sono scorciatoie di GNOME, che eseguono i comandi di Tickaro.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME può usarle come scorciatoie proprie:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 non ha un nome noto a GNOME</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>Scorciatoie del &amp;desktop...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>A&amp;ggiungi a GNOME</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 è la scorciatoia di GNOME «%2»</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: scorciatoie globali: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: scorciatoie globali: scorciatoie di GNOME: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: la scorciatoia globale per %1: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: le impostazioni del timer sono in modifica; chiudere prima la finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>Avvia/Ferma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Aggiungi un minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>«%1» non può essere scritto come comando per GNOME</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>il comando non può essere scritto per GNOME</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>le impostazioni delle scorciatoie di GNOME non sono installate</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>le impostazioni di GNOME non possono essere salvate qui (manca dconf)</translation>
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
        <translation>impossibile scrivere le impostazioni di GNOME</translation>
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
        <translation>Tempo contato al giorno nelle ultime due settimane</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Altre etichette</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Senza etichetta</translation>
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
        <translation>In questi giorni non è stato contato nulla.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; accetta uno solo dei suoi intervalli</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; accetta solo una tra --csv e --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since richiede una data (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; non è una data (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name richiede un nome</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; non è un nome di timer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; non accetta &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Fase di una sequenza</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Arrivato a zero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzerato</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Tempo in più</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Giri</translation>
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
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>S&amp;vuota la cronologia...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Conteggi, prima i più recenti</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Fase di una sequenza</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Arrivato a zero</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Salva tutti i conteggi in un file CSV, come li scrive tickaro history --csv</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Elimina dalla cronologia tutti i conteggi di tutti i timer</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>La cronologia è disattivata: i nuovi conteggi non vengono registrati. Si attiva nelle impostazioni del timer, Opzioni aggiuntive.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Impossibile leggere la cronologia.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>Impossibile scrivere in %1. Impossibile leggere la cronologia</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossibile scrivere in %1. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Esporta la cronologia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Svuota la cronologia</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>Eliminare dalla cronologia tutti i conteggi di tutti i timer?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>L&apos;operazione non può essere annullata. Un conteggio in corso viene registrato quando finisce.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>S&amp;vuota la cronologia</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>La cronologia è stata svuotata.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Impossibile svuotare la cronologia.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Esportato in %1 (%Ln conteggio).</numerusform>
            <numerusform>Esportato in %1 (%Ln conteggi).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>Avvia/Ferma:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Azzera:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Giro:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Aggiungi un minuto:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Salta:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Scorciatoia globale per %1</translation>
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
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossibile scrivere in %1. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1; i giri di un conteggio in corso non vengono conservati finché non è possibile scrivere</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Tempo del giro</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Il più veloce</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Il più lento</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Giri, dal più recente</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Copia tutti i giri come testo (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Salva i giri come file CSV</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Chiude l&apos;elenco (Esc); i giri vengono conservati</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossibile scrivere in %1. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Salva giri</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Aggiungi un minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>la finestra di dialogo del desktop è stata annullata, quindi le scorciatoie non sono associate</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>il portale del desktop non ha associato le scorciatoie: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>il portale del desktop ha rifiutato le scorciatoie</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>il portale del desktop si è fermato</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>↖</translation>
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
        <translation>nessun timer in esecuzione</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>nessun timer di nome %1 in esecuzione</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>un processo terminato</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>processo %1, %2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>è terminato per il segnale %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (è terminato per il segnale %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>è terminato con lo stato %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (è terminato con lo stato %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>il nome di bus %1 è occupato da un programma che non è un timer (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>il timer è terminato prima di rispondere</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>il bus di sessione non lascia arrivare questo comando al timer: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>impossibile raggiungere il timer: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>impossibile avviare il timer: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>non era pronto entro %n secondo</numerusform>
            <numerusform>non era pronto entro %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>il timer non ha risposto entro %n secondo (%1); potrebbe essere fermo o bloccato</numerusform>
            <numerusform>il timer non ha risposto entro %n secondi (%1); potrebbe essere fermo o bloccato</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 attende: fare clic o premere Spazio per avviarla</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>L&apos;ultima fase</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Successiva: %1, quando verrà avviata</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Successiva: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>La sequenza salvata %1 (&quot;%2&quot;) non può essere usata: %3. Viene conservata così com&apos;è nel file delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>Se&amp;quenze:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Canc rimuove la sequenza selezionata, Ctrl+Su e Ctrl+Giù la spostano</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Testo della sequenza</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Nome: Lavoro 25m, Pausa 5m x4, Pausa lunga 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Un nome, i due punti, poi ogni fase come un&apos;etichetta e un tempo; xN ripete le fasi precedenti, e &quot;wait&quot; dopo un tempo attende un clic.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>richiede un nome prima dei due punti, come in &quot;Pomodoro: Lavoro 25m, Pausa 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>ha lo stesso nome della sequenza %1, &quot;%2&quot; (i nomi sono uguali senza distinzione tra maiuscole e minuscole né degli spazi attorno)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>ha lo stesso nome della sequenza %1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>supera il numero massimo di sequenze (%1): rimuoverne una</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>supera il numero massimo di sequenze (%1: una salvata che non può essere usata conserva il suo posto nel file delle impostazioni): rimuoverne una</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>supera il numero massimo di sequenze (%1: %n salvata che non può essere usata conserva il suo posto nel file delle impostazioni): rimuoverne una</numerusform>
            <numerusform>supera il numero massimo di sequenze (%1: %n salvate che non possono essere usate conservano il loro posto nel file delle impostazioni): rimuoverne una</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>non è indicato alcun file</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>non esiste (eliminato, spostato o su un&apos;unità non montata)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>una cartella del suo percorso non esiste</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>non può essere letto (permesso negato)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>non può essere aperto (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>è una cartella, non un file audio</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>impossibile aprire la finestra: %1 (né DISPLAY né WAYLAND_DISPLAY sono impostati)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>impossibile aprire la finestra: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1; la posizione della finestra e un conteggio in corso non vengono conservati finché non è possibile scrivere</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Formato di visualizzazione</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Annulla azzeramento</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Mostra giri</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Aggiungi un minuto</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Impostazioni del timer...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Carattere...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostra barra del titolo</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni su Tickaro...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Questo desktop Wayland non permette ai programmi di tenere una finestra sopra le altre, quindi &quot;%1&quot; qui non può agire. La scelta viene conservata e ha effetto quando Tickaro viene eseguito con X11 o XWayland.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Un cronometro e timer fluttuante.
Scritto dagli sviluppatori di Tickaro.
Software libero con licenza MIT.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>impossibile salvare le sequenze: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>Impossibile ripristinare le impostazioni da %1. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>Non esiste</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>Il file delle impostazioni %1 non viene usato. %2. Tickaro si avvia con i valori predefiniti e lascia il file com&apos;è</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>Il valore salvato di %1 non può essere una scorciatoia globale: %2. Non viene usato e resta così com&apos;è nel file delle impostazioni.</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Menu di Tickaro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1; le impostazioni non sono state salvate</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>Impossibile salvare le impostazioni. Uscire senza salvare?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

Impossibile riprodurre il file audio &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>Impossibile riprodurre questo file audio: %1. Finché non è possibile, l&apos;allarme usa al suo posto il suono di allarme del desktop.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>Impossibile riprodurre questo file audio: %1. Finché non è possibile, l&apos;allarme resta muto: anche il suono di allarme del desktop non è installato.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Cronologia (non registra)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>Il valore salvato di %1 è lungo %n byte, più di quanto il file delle impostazioni restituisca per intero (%2), quindi non viene usato. Resta così com&apos;è nel file delle impostazioni.</numerusform>
            <numerusform>Il valore salvato di %1 è lungo %n byte, più di quanto il file delle impostazioni restituisca per intero (%2), quindi non viene usato. Resta così com&apos;è nel file delle impostazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Con Wayland, Tickaro non può rendere trasparente la sua finestra, quindi una trasparenza del %1 qui non si vede. La scelta viene conservata e ha effetto quando Tickaro viene eseguito con X11 o XWayland.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Impostazioni del timer</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Tipo di conteggio</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Conto alla rovescia da</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Conteggio in avanti</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Tempo iniziale del conto alla rovescia</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Azzera alla fine del conteggio</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Attiva allarme a</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Ora dell&apos;allarme</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Scegli il file audio</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Ferma il timer all&apos;allarme</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Allarme a 00:00:00.00 nel conto alla rovescia</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Riproduci il file audio</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Opzioni aggiuntive</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>Avvisa prima della &amp;fine:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Avvisa prima della fine</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Mentre un conto alla rovescia mostra questo tempo o meno, il display è arancione; 00:00:00.00 per nessun avviso</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Continua oltre lo &amp;zero</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>Suona fino all&apos;a&amp;rresto</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>Mostra &amp;avanzamento</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>&amp;Notifica del desktop</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Ogni esecuzione viene registrata nella cronologia (Cronologia... nel menu)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Cronologia</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>Il tempo e i comandi del timer nell&apos;area di notifica del pannello, se il desktop ne ha una</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>&amp;Icona di notifica</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>I controlli multimediali del desktop mostrano e comandano il timer. I tasti multimediali, il pulsante di una cuffia o un programma che mette in pausa tutti i lettori (durante una chiamata, alla schermata di blocco) fermano allora anche il timer</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>Contro&amp;lli multimediali</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>&amp;Preimpostazioni del conto alla rovescia:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Preimpostazioni del conto alla rovescia</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Aggiunge il tempo iniziale del conto alla rovescia alle preimpostazioni</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>Aggiungi &amp;tempo iniziale</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Rimuove la preimpostazione selezionata</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>&amp;Esegui alla fine:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Esegui alla fine</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Un comando eseguito da /bin/sh alla fine di un conto alla rovescia e alla fine di ogni fase, con TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE e TICKARO_TIME impostate; vuoto per nessuno</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>per es. notify-send &quot;Il tempo è scaduto&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Esegue il comando ora</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Pro&amp;va</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Salva le impostazioni all&apos;uscita dal programma</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>Non si applica mentre &quot;%1&quot; è spuntato: il conto alla rovescia continua</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>File audio che l&apos;allarme riproduce (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>File Wave (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Niente da riprodurre: impossibile riprodurre il file audio &quot;%1&quot;; %2, e il suono di allarme del desktop non è installato.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>Nel file delle impostazioni non entrano altre preimpostazioni (al massimo %n); rimuoverne prima una.</numerusform>
            <numerusform>Nel file delle impostazioni non entrano altre preimpostazioni (al massimo %n); rimuoverne prima una.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>il file delle impostazioni ne conserva al massimo %n</numerusform>
            <numerusform>il file delle impostazioni ne conserva al massimo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>Il comando da eseguire alla fine è lungo %n byte; %1. Accorciarlo, o metterlo in uno script ed eseguire quello.</numerusform>
            <numerusform>Il comando da eseguire alla fine è lungo %n byte; %1. Accorciarlo, o metterlo in uno script ed eseguire quello.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>Il percorso del file audio è lungo %n byte; %1. Scegliere un file con un percorso più breve.</numerusform>
            <numerusform>Il percorso del file audio è lungo %n byte; %1. Scegliere un file con un percorso più breve.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valore non valido.  Premere Esc per annullare le modifiche</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Nascondi finestra</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>suona</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermo</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>%1 oltre</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, successiva: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, l&apos;ultima</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>whole hours of the count, as the tray&apos;s picture shows them from 100 minutes on (&quot;2 h&quot;)</extracomment>
        <translation>%1 h</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation>La visualizzazione del tempo è più larga dello schermo. La sua estremità destra, con il pulsante di chiusura, resta sullo schermo; un carattere più piccolo (Carattere...) o un formato di visualizzazione più corto la fa entrare.</translation>
    </message>
</context>
</TS>
