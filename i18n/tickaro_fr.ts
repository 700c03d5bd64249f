<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Espace ou un clic démarre et arrête, Échap réinitialise, la touche Menu, Maj+F10 ou un clic droit ouvre le menu</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Temps %1, arrêté</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Temps %1, dépassé</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Temps %1, avertissement</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Temps %1, en cours</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>Le temps est écoulé</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>Fin de %1&#xa0;: la séquence est terminée</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Compte à rebours de %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Compte à rebours de %1, à %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Chronomètre à %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Le son d&apos;alarme du bureau a été joué à la place.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Aucun son n&apos;a été joué.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>Fin de %1&#xa0;: ensuite, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>1 à 32 lettres ASCII, chiffres et _, sans commencer par un chiffre</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name nécessite un nom</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; n&apos;est pas un nom de minuteur (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; ne prend aucun argument</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>&apos;%1&apos; nécessite une durée</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; prend une seule durée&#xa0;; mettez entre guillemets une durée qui contient des espaces</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>&apos;sequence&apos; nécessite un nom enregistré ou une séquence (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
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
        <translation>Utilisation&#xa0;: tickaro [--name NOM] [COMMANDE [ARGUMENT]]
Sans commande, démarre le minuteur, ou l&apos;affiche s&apos;il est déjà lancé.

Commandes, qui agissent sur le minuteur en cours&#xa0;:
  start | stop | toggle | reset | lap   comme les commandes du menu
  countdown DURÉE                       compte à rebours depuis DURÉE&#xa0;: réglé, réinitialisé à celle-ci, arrêté
  add DURÉE                             ajoute DURÉE à un compte à rebours, en cours ou arrêté
  sequence NOM|SÉQUENCE                 démarre une séquence enregistrée, ou une séquence écrite en entier&#xa0;:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  termine maintenant la phase de la séquence en cours (Passer)
  status                                affiche le temps indiqué, une tabulation et &quot;running&quot; ou &quot;stopped&quot;
                                        (puis une tabulation et la phase pendant qu&apos;une séquence s&apos;exécute)
  show                                  restaure, met au premier plan et active la fenêtre
  quit                                  ferme comme le fait Quitter
  history [--today | --week | --since DATE] [--name NOM] [--csv | --json]
                                        les exécutions de l&apos;historique, les plus récentes d&apos;abord, une par ligne
                                        (séparées par des tabulations&#xa0;; CSV avec un en-tête&#xa0;; lignes JSON)
  stats [--week | --month]              le temps compté par jour et par libellé (aujourd&apos;hui par défaut)
start, toggle, countdown et sequence démarrent d&apos;abord le minuteur s&apos;il n&apos;est pas lancé&#xa0;; history et
stats lisent le fichier d&apos;historique et n&apos;ont besoin d&apos;aucun minuteur.

Options&#xa0;:
  --name NOM     un minuteur distinct avec ses propres paramètres (%1)
  -h, --help     affiche ce texte
  --version      affiche la version
  --             termine les options&#xa0;: ce qui suit est la commande

DURÉE&#xa0;: 90 (secondes), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50&#xa0;; au plus 99:59:59.99&#xa0;; un compte à rebours au moins 0.01s

Code de sortie&#xa0;: 0 fait (une modification qui n&apos;a pas pu être enregistrée est signalée sur la sortie d&apos;erreur),
1 la commande n&apos;a pas pu être exécutée (la raison est affichée), 2 une erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Essayez &apos;tickaro --help&apos;.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>%n octet au plus est accepté</numerusform>
            <numerusform>%n octets au plus sont acceptés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>la séquence &apos;%1&apos; fait %n octet&#xa0;; %2</numerusform>
            <numerusform>la séquence &apos;%1&apos; fait %n octets&#xa0;; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>le mot &apos;%1&apos; fait %n octet&#xa0;; %2</numerusform>
            <numerusform>le mot &apos;%1&apos; fait %n octets&#xa0;; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>C&apos;est une FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>C&apos;est un socket</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>C&apos;est un périphérique</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>C&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>C&apos;est un lien symbolique qui ne mène nulle part</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>Il ne peut pas être lu (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Il dépasse %n octet</numerusform>
            <numerusform>Il dépasse %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Le fichier est protégé en écriture</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, il est donc laissé tel quel</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>Impossible d&apos;écrire dans %1. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossible d&apos;écrire dans %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; n&apos;est pas une durée (essayez 90, 5m, 1h30m ou 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>&apos;%1&apos; a plus de deux chiffres après le point</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>&apos;%1&apos; contient un nombre sans son unité (h, m ou s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>&apos;%1&apos; a l&apos;unité inconnue &quot;%2&quot; (utilisez h, m ou s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>&apos;%1&apos; donne les heures deux fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>&apos;%1&apos; donne les minutes deux fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>&apos;%1&apos; donne les secondes deux fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>&apos;%1&apos; a ses unités dans le désordre (h, puis m, puis s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>&apos;%1&apos; a une fraction en dehors des secondes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>&apos;%1&apos; a plus de trois champs (H:MM:SS au plus)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>&apos;%1&apos; nécessite deux chiffres après chaque deux-points</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>&apos;%1&apos; a 60 minutes ou plus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>&apos;%1&apos; a 60 secondes ou plus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; est négatif</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; dépasse 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; est trop court pour un compte à rebours (le minimum est 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>caractère %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>séquence %1&#xa0;: une séquence enregistrée doit avoir un nom (&quot;Nom: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>séquence %1&#xa0;: le nom &quot;%2&quot; est déjà pris par une séquence précédente (&quot;%3&quot;, sans tenir compte de la casse)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>séquence %1&#xa0;: le nom &quot;%2&quot; est déjà pris par une séquence précédente</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>séquence %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>au plus %n séquence peut être enregistrée</numerusform>
            <numerusform>au plus %n séquences peuvent être enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>elle n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>une séquence précédente porte le nom &quot;%1&quot; (les noms sont identiques quelle que soit leur casse)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>une séquence précédente porte le nom &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>commence ou se termine par un espace</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>contient une tabulation ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>dépasse %n caractère</numerusform>
            <numerusform>dépasse %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>dépasse %n octet une fois écrit</numerusform>
            <numerusform>dépasse %n octets une fois écrit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>dépasse %n octet</numerusform>
            <numerusform>dépasse %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>dépasse %1 au total</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>contient un caractère de contrôle (une séquence tient sur une ligne)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>n&apos;a aucune phase (essayez Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>n&apos;a aucune phase</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>commence par une virgule</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>se termine par une virgule</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>a deux virgules sans phase entre elles</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>a plus de %n phase dans un cycle</numerusform>
            <numerusform>a plus de %n phases dans un cycle</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>a plus d&apos;une phase après les cycles (xN ou forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>a un nombre de cycles hors de 1 à %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>a une phase de moins d&apos;une seconde ou de plus de %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>rend un cycle plus long que %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>rend la séquence plus longue que %1 au total</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>a une dernière phase après forever, qui n&apos;est jamais atteinte</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>donne les cycles deux fois (les phases avant le premier xN se répètent)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>a un guillemet qui n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>a un deux-points sans nom devant</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>a un guillemet dans un libellé&#xa0;: mettez tout le libellé entre guillemets doubles</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>a un deux-points dans un libellé&#xa0;: mettez le libellé entre guillemets doubles (seul un nom, au début, se termine par un deux-points)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>n&apos;a aucun cycle (x1 à x%1, ou forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>a %1 après la durée de la phase %2, où seuls wait, xN ou forever peuvent suivre</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>la phase %1 n&apos;a pas de libellé avant sa durée</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>la phase %1 n&apos;a pas de durée après son libellé (une durée commence par un chiffre)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>la phase %1 n&apos;a pas de durée après son libellé</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>la phase %1 dit wait deux fois</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>la phase %1 dure moins d&apos;une seconde</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>le libellé de la phase %1 %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>phase %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>le nom %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>il n&apos;a pas pu être chargé (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>il ne contient aucun son</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>Le module audio est introuvable&#xa0;: le chemin du programme est inconnu (/proc est-il monté&#xa0;?), et il a été compilé sans préfixe d&apos;installation absolu.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>Impossible de charger le module audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>Le module audio %1 n&apos;appartient pas à ce programme.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>Mémoire insuffisante pour démarrer le module audio.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>La fréquence d&apos;échantillonnage du son, %1 Hz, est hors de ce qui peut être lu (4000 à 384000 Hz).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>Mémoire insuffisante pour décoder le fichier son.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Nombre de canaux audio non pris en charge.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>Le fichier d&apos;historique %1 ne peut être ni utilisé (%2) ni mis de côté&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être lu (%2)&#xa0;; il a été mis de côté sous le nom %3 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>L&apos;historique n&apos;a pas pu être écrit dans %1&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu depuis %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>L&apos;historique n&apos;a pas pu être écrit dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>ce n&apos;est pas un fichier d&apos;historique de cette version</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>le minuteur n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>le minuteur n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>le bus de session a refusé le nom %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>le minuteur est encore en train de démarrer&#xa0;; trop de commandes l&apos;attendent</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>le minuteur n&apos;a pas fini de démarrer&#xa0;; un message dans sa fenêtre attend peut-être une réponse</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>les paramètres du minuteur sont en cours de modification&#xa0;; fermez d&apos;abord la boîte de dialogue</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, mais les paramètres n&apos;ont pas pu être enregistrés&#xa0;: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>le compte à rebours est réglé sur %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>ce minuteur ne garde aucun tour</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>le comptage est arrêté&#xa0;; un tour se prend pendant qu&apos;il est en cours</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>le comptage s&apos;est terminé avant que le tour soit pris</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>le minuteur compte en avant&#xa0;; seul un compte à rebours peut être prolongé</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>le compte à rebours est déjà à son maximum (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>aucune séquence n&apos;est en cours&#xa0;; next termine une phase d&apos;une séquence</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>le minuteur est fermé, mais ses paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; n&apos;est pas une séquence enregistrée, et en tant que séquence&#xa0;: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>Erreur de TMMTimer</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>ne parvient pas à obtenir les capacités du périphérique de minuterie</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>la résolution indiquée dans FResolution est hors limites</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>ne parvient pas à créer l&apos;événement de minuterie</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>a plus de %n cycle (x1 à x%1, ou forever)</numerusform>
            <numerusform>a plus de %n cycles (x1 à x%1, ou forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>la liste des tours est pleine (%n tour)&#xa0;; réinitialisez pour en commencer une nouvelle</numerusform>
            <numerusform>la liste des tours est pleine (%n tours)&#xa0;; réinitialisez pour en commencer une nouvelle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>Aucun préréglage</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Modifier les préréglages...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Séquences...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>la commande de fin s&apos;est terminée avec le code %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>Elle s&apos;est terminée avec le code %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>la commande de fin a été terminée par le signal %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>Elle a été terminée par le signal %1 (%2).</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>la commande de fin s&apos;est terminée avec l&apos;état d&apos;attente %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>Elle s&apos;est terminée avec l&apos;état d&apos;attente %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>la commande de fin n&apos;a pas pu démarrer&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>La commande de fin n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>La commande de fin n&apos;a pas été exécutée</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>%n commande d&apos;une fin précédente est encore en cours.</numerusform>
            <numerusform>%n commandes de fins précédentes sont encore en cours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>La commande de fin n&apos;a pas été exécutée pour %n fin</numerusform>
            <numerusform>La commande de fin n&apos;a pas été exécutée pour %n fins</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>La commande de fin a échoué</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>la commande de fin n&apos;a pas été exécutée&#xa0;: %n commande d&apos;une fin précédente est encore en cours&#xa0;: %1</numerusform>
            <numerusform>la commande de fin n&apos;a pas été exécutée&#xa0;: %n commandes de fins précédentes sont encore en cours&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>la commande de fin n&apos;a pas été exécutée pour %n fin&#xa0;: %1&#xa0;: %2</numerusform>
            <numerusform>la commande de fin n&apos;a pas été exécutée pour %n fins&#xa0;: %1&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>%n commande d&apos;une fin précédente est encore en cours</numerusform>
            <numerusform>%n commandes de fins précédentes sont encore en cours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>Démarrer/Arrêter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Ajouter une minute</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Les raccourcis globaux fonctionnent dans tous les programmes, via X11.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 est déjà le raccourci de %2</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 n&apos;existe pas sur ce clavier</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>%1 n&apos;a pas pu être obtenu du serveur X (erreur %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 est pris par un autre programme</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 est utilisé par %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>le minuteur par défaut</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>le minuteur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>une touche est nécessaire, pas seulement Ctrl, Alt, Maj ou Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 seul serait retiré de la saisie de tous les programmes&#xa0;; ajoutez Ctrl, Alt ou Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>&quot;%1&quot; n&apos;est pas une seule combinaison de touches</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Raccourcis globaux&#xa0;: le portail du bureau est interrogé pour savoir s&apos;il les propose...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>Le portail du bureau n&apos;a pas associé les raccourcis globaux&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Raccourcis globaux&#xa0;: le portail du bureau les associe...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Les raccourcis globaux fonctionnent dans tous les programmes, via le portail du bureau.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Les raccourcis globaux agissent via X11 (XWayland), tant qu&apos;une fenêtre d&apos;un programme X11 a le focus.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Les raccourcis globaux ne sont pas disponibles dans cette session&#xa0;: ils nécessitent le portail du bureau, X11 ou XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 n&apos;a aucun nom connu du portail du bureau</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (minuteur «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>Les raccourcis de GNOME n&apos;ont pas pu être écrits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Les raccourcis globaux sont des raccourcis de GNOME, qui lancent les commandes de Tickaro.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME peut en faire ses propres raccourcis&#xa0;:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 n&apos;a aucun nom connu de GNOME</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>Raccourcis du &amp;bureau...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>A&amp;jouter à GNOME</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 est le raccourci de GNOME «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: raccourcis globaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: raccourcis globaux&#xa0;: raccourcis de GNOME&#xa0;: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: le raccourci global pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1&#xa0;: les paramètres du minuteur sont en cours de modification&#xa0;; fermez d&apos;abord la boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>Démarrer/Arrêter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Ajouter une minute</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit comme commande pour GNOME</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>la commande ne peut pas être écrite pour GNOME</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>les paramètres des raccourcis de GNOME ne sont pas installés</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>les paramètres de GNOME ne peuvent pas être enregistrés ici (pas de dconf)</translation>
    </message>
    <message>
        <source>Tickaro: %1</source>
        <translation>Tickaro&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tickaro (%1): %2</source>
        <translation>Tickaro (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings could not be written</source>
        <translation>les paramètres de GNOME n&apos;ont pas pu être écrits</translation>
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
        <translation>Temps compté par jour sur les deux dernières semaines</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Autres libellés</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sans libellé</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>Nothing was counted on these days.</source>
        <translation>Rien n&apos;a été compté ces jours-là.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; prend une seule de ses périodes</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; prend une seule option parmi --csv et --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since nécessite une date (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; n&apos;est pas une date (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name nécessite un nom</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; n&apos;est pas un nom de minuteur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; n&apos;accepte pas &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Phase d&apos;une séquence</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Arrivé à zéro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisé</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Passé</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitté</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>E&amp;ffacer l&apos;historique...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Comptes, les plus récents d&apos;abord</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Phase d&apos;une séquence</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Arrivé à zéro</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Enregistrer tous les comptes dans un fichier CSV, tels que tickaro history --csv les affiche</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Supprimer de l&apos;historique tous les comptes de tous les minuteurs</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>L&apos;historique est désactivé&#xa0;: les nouveaux comptes ne sont pas enregistrés. Activez-le dans les paramètres du minuteur, Options supplémentaires.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>L&apos;historique n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>Impossible d&apos;écrire dans %1. L&apos;historique n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossible d&apos;écrire dans %1. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>Supprimer de l&apos;historique tous les comptes de tous les minuteurs&#xa0;?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>Cette action est irréversible. Un compte en cours sera enregistré à sa fin.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>E&amp;ffacer l&apos;historique</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>L&apos;historique a été effacé.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Exporté dans %1 (%Ln compte).</numerusform>
            <numerusform>Exporté dans %1 (%Ln comptes).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>Démarrer/Arrêter&#xa0;:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Réinitialiser&#xa0;:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Tour&#xa0;:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Ajouter une minute&#xa0;:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Passer&#xa0;:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Raccourci global pour %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a global key&apos;s action, then what keeps its key from acting (&quot;Lap: Ctrl+L is ...&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LapJournal</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossible d&apos;écrire dans %1. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1&#xa0;; les tours d&apos;un comptage en cours ne sont pas conservés tant que l&apos;écriture reste impossible</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Temps du tour</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Le plus rapide</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Le plus lent</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Tours, du plus récent au plus ancien</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Copier tous les tours en texte (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Enregistrer les tours dans un fichier CSV</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Fermer la liste (Échap)&#xa0;; les tours sont conservés</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Impossible d&apos;écrire dans %1. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Enregistrer les tours</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Ajouter une minute</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>la boîte de dialogue du bureau a été annulée, les raccourcis ne sont donc pas associés</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>le portail du bureau n&apos;a pas associé les raccourcis&#xa0;: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>le portail du bureau a refusé les raccourcis</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>le portail du bureau s&apos;est arrêté</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Effacement</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>no timer is running</source>
        <translation>aucun minuteur n&apos;est en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>aucun minuteur nommé %1 n&apos;est en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>un processus qui s&apos;est terminé</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>processus %1, %2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>il s&apos;est terminé sur le signal %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (il s&apos;est terminé sur le signal %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>il s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (il s&apos;est terminé avec le code %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>le nom de bus %1 est tenu par un programme qui n&apos;est pas un minuteur (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>le minuteur s&apos;est terminé avant de répondre</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>le bus de session ne laisse pas cette commande parvenir au minuteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>le minuteur n&apos;a pas pu être joint&#xa0;: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>aucun bus de session</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>le minuteur n&apos;a pas pu être démarré&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>il n&apos;était pas prêt au bout de %n seconde</numerusform>
            <numerusform>il n&apos;était pas prêt au bout de %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>le minuteur n&apos;a pas répondu en %n seconde (%1)&#xa0;; il est peut-être arrêté ou bloqué</numerusform>
            <numerusform>le minuteur n&apos;a pas répondu en %n secondes (%1)&#xa0;; il est peut-être arrêté ou bloqué</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 attend&#xa0;: cliquez ou appuyez sur Espace pour la démarrer</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>La dernière phase</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Suivante&#xa0;: %1, quand vous la démarrerez</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Suivante&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>La séquence enregistrée %1 (&quot;%2&quot;) est inutilisable&#xa0;: %3. Elle est conservée telle quelle dans le fichier de paramètres.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>&amp;Séquences&#xa0;:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Suppr supprime la séquence sélectionnée, Ctrl+Haut et Ctrl+Bas la déplacent</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Texte de la séquence</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Nom: Travail 25m, Pause 5m x4, Longue pause 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Un nom, un deux-points, puis chaque phase sous forme d&apos;un libellé et d&apos;une durée&#xa0;; xN répète les phases qui précèdent, et &quot;wait&quot; après une durée attend un clic.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>nécessite un nom avant un deux-points, comme dans &quot;Pomodoro: Travail 25m, Pause 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>a le même nom que la séquence %1, &quot;%2&quot; (les noms sont identiques quelles que soient leur casse et les espaces qui les entourent)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>a le même nom que la séquence %1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>dépasse le nombre maximal de séquences (%1)&#xa0;: supprimez-en une</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>dépasse le nombre maximal de séquences (%1&#xa0;: une séquence enregistrée inutilisable garde sa place dans le fichier de paramètres)&#xa0;: supprimez-en une</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>dépasse le nombre maximal de séquences (%1&#xa0;: %n séquence enregistrée inutilisable garde sa place dans le fichier de paramètres)&#xa0;: supprimez-en une</numerusform>
            <numerusform>dépasse le nombre maximal de séquences (%1&#xa0;: %n séquences enregistrées inutilisables gardent leur place dans le fichier de paramètres)&#xa0;: supprimez-en une</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>aucun fichier n&apos;est indiqué</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>il n&apos;existe pas (supprimé, déplacé, ou sur un disque non monté)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>un dossier de son chemin n&apos;existe pas</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>il ne peut pas être lu (permission refusée)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>il ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>c&apos;est un dossier, pas un fichier son</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>la fenêtre ne peut pas être ouverte&#xa0;: %1 (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>la fenêtre ne peut pas être ouverte&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1&#xa0;; la position de la fenêtre et un comptage en cours ne sont pas conservés tant que l&apos;écriture reste impossible</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Format d&apos;affichage</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Annuler la réinitialisation</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Afficher les tours</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Ajouter une minute</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Paramètres du minuteur...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher la barre de titre</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos de Tickaro...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Ce bureau Wayland ne permet pas aux programmes de garder une fenêtre au-dessus des autres, &quot;%1&quot; ne peut donc pas agir ici. Le choix est conservé et prend effet quand Tickaro s&apos;exécute sous X11 ou XWayland.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Un chronomètre et minuteur flottant.
Écrit par les développeurs de Tickaro.
Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>les séquences n&apos;ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>Les paramètres n&apos;ont pas pu être restaurés depuis %1. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>Il n&apos;existe pas</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>Le fichier de paramètres %1 n&apos;est pas utilisé. %2. Tickaro démarre avec ses valeurs par défaut et laisse le fichier tel quel</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>La valeur enregistrée de %1 ne peut pas être un raccourci global&#xa0;: %2. Elle n&apos;est pas utilisée et reste telle quelle dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Menu de Tickaro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1&#xa0;; les paramètres n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés. Quitter sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

Le fichier son &quot;%2&quot; ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>Ce fichier son ne peut pas être lu&#xa0;: %1. Tant que c&apos;est le cas, l&apos;alarme joue à la place le son d&apos;alarme du bureau.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>Ce fichier son ne peut pas être lu&#xa0;: %1. Tant que c&apos;est le cas, l&apos;alarme reste muette&#xa0;: le son d&apos;alarme du bureau n&apos;est pas installé non plus.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Historique (non enregistré)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>La valeur enregistrée de %1 fait %n octet, plus que ce que le fichier de paramètres restitue en entier (%2), elle n&apos;est donc pas utilisée. Elle reste telle quelle dans le fichier de paramètres.</numerusform>
            <numerusform>La valeur enregistrée de %1 fait %n octets, plus que ce que le fichier de paramètres restitue en entier (%2), elle n&apos;est donc pas utilisée. Elle reste telle quelle dans le fichier de paramètres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Sous Wayland, Tickaro ne peut pas rendre sa fenêtre translucide, une transparence de %1 ne se voit donc pas ici. Le choix est conservé et prend effet quand Tickaro s&apos;exécute sous X11 ou XWayland.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Paramètres du minuteur</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Type de comptage</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Compte à rebours depuis</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Comptage progressif</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Heure de départ du compte à rebours</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Réinitialiser à la fin du comptage</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Activer l&apos;alarme à</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Heure de l&apos;alarme</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Choisir le fichier son</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Arrêter le minuteur à l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Alarme à 00:00:00.00 en compte à rebours</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Lire le fichier son</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>&amp;Avertir avant la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Avertir avant la fin</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Tant qu&apos;un compte à rebours affiche ce temps ou moins, l&apos;affichage est orange&#xa0;; 00:00:00.00 pour aucun avertissement</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Continuer au-delà de &amp;zéro</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>Sonner jusqu&apos;à l&apos;a&amp;rrêt</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>Afficher la &amp;progression</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>&amp;Notification du bureau</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Chaque exécution est inscrite dans l&apos;historique (Historique... dans le menu)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>Le temps et les commandes du minuteur dans la zone de notification du tableau de bord, si le bureau en a une</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>&amp;Icône de notification</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>Les contrôles multimédias du bureau affichent et pilotent le minuteur. Les touches multimédias, le bouton d&apos;un casque ou un programme qui met en pause tous les lecteurs (lors d&apos;un appel, à l&apos;écran de verrouillage) arrêtent alors aussi le minuteur</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>Contrô&amp;les multimédias</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>Préréglages de &amp;compte à rebours&#xa0;:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Préréglages de compte à rebours</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Ajouter l&apos;heure de départ du compte à rebours aux préréglages</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>Ajouter l&apos;heure de &amp;départ</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Supprimer le préréglage sélectionné</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>E&amp;xécuter à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Exécuter à la fin</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Une commande exécutée par /bin/sh à la fin d&apos;un compte à rebours et à la fin de chaque phase, avec TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE et TICKARO_TIME définis&#xa0;; vide pour aucune</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>p. ex. notify-send &quot;Le temps est écoulé&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Exécuter la commande maintenant</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Enregistrer les paramètres en quittant le programme</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>Sans effet tant que &quot;%1&quot; est coché&#xa0;: le compte à rebours continue</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>Fichiers son que l&apos;alarme peut lire (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Fichier Wave (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Rien à lire&#xa0;: le fichier son &quot;%1&quot; ne peut pas être lu&#xa0;; %2, et le son d&apos;alarme du bureau n&apos;est pas installé.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>Plus aucun préréglage ne tient dans le fichier de paramètres (%n au plus)&#xa0;; supprimez-en d&apos;abord un.</numerusform>
            <numerusform>Plus aucun préréglage ne tient dans le fichier de paramètres (%n au plus)&#xa0;; supprimez-en d&apos;abord un.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>le fichier de paramètres garde %n octet au plus</numerusform>
            <numerusform>le fichier de paramètres garde %n octets au plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>La commande à exécuter à la fin fait %n octet&#xa0;; %1. Raccourcissez-la, ou mettez-la dans un script et exécutez celui-ci.</numerusform>
            <numerusform>La commande à exécuter à la fin fait %n octets&#xa0;; %1. Raccourcissez-la, ou mettez-la dans un script et exécutez celui-ci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>Le chemin du fichier son fait %n octet&#xa0;; %1. Choisissez un fichier dont le chemin est plus court.</numerusform>
            <numerusform>Le chemin du fichier son fait %n octets&#xa0;; %1. Choisissez un fichier dont le chemin est plus court.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valeur saisie non valide.  Appuyez sur Échap pour abandonner les modifications</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonne</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>%1 de dépassement</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, ensuite&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, la dernière</translation>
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
        <translation>L&apos;affichage du temps est plus large que l&apos;écran. Son extrémité droite, avec le bouton de fermeture, reste à l&apos;écran&#xa0;; une police plus petite (Police...) ou un format d&apos;affichage plus court permet de le faire tenir.</translation>
    </message>
</context>
</TS>
