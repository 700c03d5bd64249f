<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Espacio o un clic inicia y detiene, Esc restablece, la tecla de menú, Mayús+F10 o un clic derecho abre el menú</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Tiempo %1, detenido</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Tiempo %1, excedido</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Tiempo %1, aviso</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Tiempo %1, en marcha</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>Fin de %1: la secuencia ha terminado</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Cuenta atrás de %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Cuenta atrás de %1, en %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Cronómetro en %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>No se pudo reproducir %1: %2. En su lugar sonó la alarma del escritorio.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>No se pudo reproducir %1: %2. No sonó nada.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>Fin de %1: a continuación, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>de 1 a 32 letras ASCII, cifras y _, sin empezar por una cifra</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name necesita un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; no es un nombre de temporizador (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; no admite argumentos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>&apos;%1&apos; necesita una duración</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; admite una sola duración; ponga entre comillas una duración que lleve espacios</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>&apos;sequence&apos; necesita un nombre guardado o una secuencia (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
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
        <translation>Uso: tickaro [--name NOMBRE] [ORDEN [ARGUMENTO]]
Sin una orden, inicia el temporizador, o lo muestra si ya está en marcha.

Órdenes, que actúan sobre el temporizador en marcha:
  start | stop | toggle | reset | lap   como las órdenes del menú
  countdown DURACIÓN                    cuenta atrás desde DURACIÓN: fijada, restablecida a ella, detenida
  add DURACIÓN                          añade DURACIÓN a una cuenta atrás, en marcha o detenida
  sequence NOMBRE|SECUENCIA             inicia una secuencia guardada, o una escrita entera:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  termina ahora la fase de la secuencia en marcha (Saltar)
  status                                muestra el tiempo indicado, un tabulador y &quot;running&quot; o &quot;stopped&quot;
                                        (y un tabulador y la fase mientras se ejecuta una secuencia)
  show                                  restaura, eleva y activa la ventana
  quit                                  cierra como lo hace Salir
  history [--today | --week | --since FECHA] [--name NOMBRE] [--csv | --json]
                                        las ejecuciones del historial, las más recientes primero, una por línea
                                        (separadas por tabuladores; CSV con cabecera; líneas JSON)
  stats [--week | --month]              el tiempo contado por día y etiqueta (hoy de forma predeterminada)
start, toggle, countdown y sequence inician primero el temporizador si no hay ninguno en marcha;
history y stats leen el archivo de historial y no necesitan temporizador.

Opciones:
  --name NOMBRE  un temporizador aparte con su propia configuración (%1)
  -h, --help     muestra este texto
  --version      muestra la versión
  --             termina las opciones: lo que sigue es la orden

DURACIÓN: 90 (segundos), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; como máximo 99:59:59.99; una cuenta atrás al menos 0.01s

Estado de salida: 0 hecho (un cambio que no se pudo guardar se indica en la salida de error estándar),
1 no se pudo realizar la orden (se muestra el motivo), 2 un error de uso.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Pruebe &apos;tickaro --help&apos;.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>no se pudo escribir la salida: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>se admite como máximo %n byte</numerusform>
            <numerusform>se admiten como máximo %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>la secuencia &apos;%1&apos; ocupa %n byte; %2</numerusform>
            <numerusform>la secuencia &apos;%1&apos; ocupa %n bytes; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>la palabra &apos;%1&apos; ocupa %n byte; %2</numerusform>
            <numerusform>la palabra &apos;%1&apos; ocupa %n bytes; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>Es una FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>Es un socket</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>Es un dispositivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Es un enlace simbólico</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>Es un enlace simbólico que no apunta a nada</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>No se puede leer (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Ocupa más de %n byte</numerusform>
            <numerusform>Ocupa más de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>El archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, así que se deja como está</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>No se puede escribir en %1. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>No se puede escribir en %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; no es una duración (pruebe 90, 5m, 1h30m o 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>&apos;%1&apos; tiene más de dos cifras tras el punto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>&apos;%1&apos; tiene un número sin su unidad (h, m o s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>&apos;%1&apos; tiene la unidad desconocida &quot;%2&quot; (use h, m o s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>&apos;%1&apos; indica las horas dos veces</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>&apos;%1&apos; indica los minutos dos veces</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>&apos;%1&apos; indica los segundos dos veces</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>&apos;%1&apos; tiene las unidades desordenadas (h, luego m, luego s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>&apos;%1&apos; tiene una fracción fuera de los segundos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>&apos;%1&apos; tiene más de tres campos (como máximo H:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>&apos;%1&apos; necesita dos cifras tras cada dos puntos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>&apos;%1&apos; tiene 60 minutos o más</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>&apos;%1&apos; tiene 60 segundos o más</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; es negativo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; es mayor que 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; es demasiado corto para una cuenta atrás (lo mínimo es 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>carácter %1: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>secuencia %1: una secuencia guardada necesita un nombre (&quot;Nombre: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>secuencia %1: el nombre &quot;%2&quot; ya lo tiene una anterior (&quot;%3&quot;, sin distinguir mayúsculas y minúsculas)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>secuencia %1: el nombre &quot;%2&quot; ya lo tiene una anterior</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>secuencia %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>se puede guardar como máximo %n secuencia</numerusform>
            <numerusform>se pueden guardar como máximo %n secuencias</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>no tiene nombre</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>una secuencia anterior tiene el nombre &quot;%1&quot; (los nombres son iguales sin distinguir mayúsculas y minúsculas)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>una secuencia anterior tiene el nombre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>empieza o termina con un espacio</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>contiene un tabulador o un carácter de control</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>no es UTF-8 válido</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>tiene más de %n carácter</numerusform>
            <numerusform>tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>ocupa más de %n byte una vez escrito</numerusform>
            <numerusform>ocupa más de %n bytes una vez escrito</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>ocupa más de %n byte</numerusform>
            <numerusform>ocupa más de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>dura más de %1 en total</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>contiene un carácter de control (una secuencia ocupa una sola línea)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>no tiene ninguna fase (pruebe Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>no tiene ninguna fase</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>empieza con una coma</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>termina con una coma</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>tiene dos comas sin ninguna fase entre ellas</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>tiene más de %n fase en un ciclo</numerusform>
            <numerusform>tiene más de %n fases en un ciclo</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>tiene más de una fase después de los ciclos (xN o forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>tiene ciclos fuera del intervalo de 1 a %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>tiene una fase de menos de un segundo o de más de %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>hace un ciclo más largo que %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>hace la secuencia más larga que %1 en total</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>tiene una última fase después de forever, a la que nunca llega</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>indica los ciclos dos veces (las fases anteriores al primer xN se repiten)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>tiene unas comillas sin cerrar</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>tiene dos puntos sin ningún nombre delante</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>tiene comillas dentro de una etiqueta: ponga toda la etiqueta entre comillas dobles</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>tiene dos puntos dentro de una etiqueta: ponga la etiqueta entre comillas dobles (solo un nombre, al principio, termina en dos puntos)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>no tiene ningún ciclo (de x1 a x%1, o forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>tiene %1 después de la duración de la fase %2, donde solo pueden seguir wait, xN o forever</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>la fase %1 no tiene etiqueta antes de su duración</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>la fase %1 no tiene duración después de su etiqueta (una duración empieza por una cifra)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>la fase %1 no tiene duración después de su etiqueta</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>la fase %1 dice wait dos veces</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>la fase %1 dura menos de un segundo</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>la etiqueta de la fase %1 %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>fase %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>el nombre %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>no se pudo cargar (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>no contiene ningún sonido</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>No se encuentra el módulo de audio: se desconoce la ruta del propio programa (¿está montado /proc?), y se compiló sin un prefijo de instalación absoluto.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>No se puede cargar el módulo de audio: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>El módulo de audio %1 no es de este programa.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>No hay memoria suficiente para iniciar el módulo de audio.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>La frecuencia de muestreo del sonido, %1 Hz, está fuera de lo que se puede reproducir (de 4000 a 384000 Hz).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>No hay memoria suficiente para decodificar el archivo de sonido.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Número de canales de audio no admitido.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>El archivo de historial %1 no se puede usar (%2) ni apartar: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>No se pudo leer el archivo de historial %1 (%2); se ha apartado como %3 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>No se pudo escribir el historial en %1: el disco está lleno.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>No se pudo leer el historial de %1: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>No se pudo escribir el historial en %1: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>no es un archivo de historial de esta versión</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>no se pudo iniciar el temporizador: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>no se pudo iniciar el temporizador</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>el bus de sesión rechazó el nombre %1: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>el temporizador aún se está iniciando; hay demasiadas órdenes esperándolo</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>el temporizador no ha terminado de iniciarse; puede que un mensaje de su ventana espere una respuesta</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>se está editando la configuración del temporizador; cierre primero el diálogo</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, pero no se pudo guardar la configuración: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>la cuenta atrás está fijada en %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>este temporizador no guarda vueltas</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>la cuenta está detenida; una vuelta se marca mientras está en marcha</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>la cuenta terminó antes de marcar la vuelta</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>el temporizador cuenta hacia adelante; solo se puede añadir tiempo a una cuenta atrás</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>la cuenta atrás ya está en su máximo (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>no hay ninguna secuencia en marcha; next termina una fase de una secuencia</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>el temporizador se cierra, pero no se pudo guardar su configuración: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; no es una secuencia guardada, y como secuencia: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo MCI abierto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>Error de TMMTimer</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>no se pueden obtener las capacidades del dispositivo temporizador</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>la resolución indicada en FResolution está fuera de rango</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>no se puede crear el evento del temporizador</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>tiene más de %n ciclo (de x1 a x%1, o forever)</numerusform>
            <numerusform>tiene más de %n ciclos (de x1 a x%1, o forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>la lista de vueltas está llena (%n vuelta); restablezca para empezar una nueva</numerusform>
            <numerusform>la lista de vueltas está llena (%n vueltas); restablezca para empezar una nueva</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>No hay preajustes</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Editar preajustes...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Secuencias...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>la orden del final terminó con el estado %1: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>Terminó con el estado %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>la orden del final fue terminada por la señal %1 (%2): %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>Fue terminada por la señal %1 (%2).</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>la orden del final terminó con el estado de espera %1: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>Terminó con el estado de espera %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>la orden del final no pudo iniciarse: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>La orden del final no pudo iniciarse</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>La orden del final no se ejecutó</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>%n orden de un final anterior sigue en ejecución.</numerusform>
            <numerusform>%n órdenes de finales anteriores siguen en ejecución.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>La orden del final no se ejecutó en %n final</numerusform>
            <numerusform>La orden del final no se ejecutó en %n finales</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>La orden del final falló</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>la orden del final no se ejecutó: %n orden de un final anterior sigue en ejecución: %1</numerusform>
            <numerusform>la orden del final no se ejecutó: %n órdenes de finales anteriores siguen en ejecución: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>la orden del final no se ejecutó en %n final: %1: %2</numerusform>
            <numerusform>la orden del final no se ejecutó en %n finales: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>%n orden de un final anterior sigue en ejecución</numerusform>
            <numerusform>%n órdenes de finales anteriores siguen en ejecución</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Detener</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Añadir un minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Los atajos globales funcionan en todos los programas, a través de X11.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 ya es el atajo de %2</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 no existe en este teclado</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>no se pudo obtener %1 del servidor X (error %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 lo usa otro programa</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 lo tiene %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>el temporizador predeterminado</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>el temporizador «%1»</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>hace falta una tecla, no solo Ctrl, Alt, Mayús o Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 solo se quitaría de lo que se escribe en todos los programas; añada Ctrl, Alt o Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>&quot;%1&quot; no es una única combinación de teclas</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Atajos globales: preguntando al portal del escritorio si los ofrece...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>El portal del escritorio no ha asignado los atajos globales: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Atajos globales: el portal del escritorio los está asignando...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Los atajos globales funcionan en todos los programas, a través del portal del escritorio.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Los atajos globales actúan a través de X11 (XWayland) mientras una ventana de un programa X11 tiene el foco.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Los atajos globales no están disponibles en esta sesión: necesitan el portal del escritorio, X11 o XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 no tiene un nombre que conozca el portal del escritorio</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (temporizador «%2»)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>No se pudieron escribir los atajos de GNOME: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Los atajos globales son atajos propios de GNOME, que ejecutan órdenes de Tickaro.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>GNOME puede usarlos como atajos propios:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 no tiene un nombre que conozca GNOME</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>Atajo&amp;s del escritorio...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>Añadir a GNO&amp;ME</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 es el atajo de GNOME «%2»</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: atajos globales: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: atajos globales: atajos de GNOME: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: el atajo global para %1: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: se está editando la configuración del temporizador; cierre primero el diálogo</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Detener</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Añadir un minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>«%1» no se puede escribir como orden para GNOME</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>la orden no se puede escribir para GNOME</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>la configuración de atajos de GNOME no está instalada</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>la configuración de GNOME no se puede guardar aquí (no hay dconf)</translation>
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
        <translation>no se pudo escribir la configuración de GNOME</translation>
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
        <translation>Tiempo contado por día en las dos últimas semanas</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Otras etiquetas</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sin etiqueta</translation>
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
        <translation>No se contó nada en estos días.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; admite uno solo de sus intervalos</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; admite solo una de --csv y --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since necesita una fecha (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; no es una fecha (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name necesita un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; no es un nombre de temporizador</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; no admite &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Fase de una secuencia</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Llegó a cero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Tiempo extra</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear History...</source>
        <translation>&amp;Vaciar el historial...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Cuentas, las más recientes primero</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Fase de una secuencia</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Llegó a cero</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Guardar todas las cuentas en un archivo CSV, tal como las escribe tickaro history --csv</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Borrar del historial todas las cuentas de todos los temporizadores</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>El historial está desactivado: las cuentas nuevas no se registran. Actívelo en la configuración del temporizador, Opciones adicionales.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>No se pudo leer el historial.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>No se puede escribir en %1. No se pudo leer el historial</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>No se puede escribir en %1. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vaciar el historial</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>¿Borrar del historial todas las cuentas de todos los temporizadores?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>Esto no se puede deshacer. Una cuenta en marcha se registrará cuando termine.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>&amp;Vaciar el historial</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>Se vació el historial.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>No se pudo vaciar el historial.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Exportado a %1 (%Ln cuenta).</numerusform>
            <numerusform>Exportado a %1 (%Ln cuentas).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>Iniciar/Detener:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Restablecer:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Vuelta:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Añadir un minuto:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Saltar:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Atajo global para %1</translation>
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
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>No se puede escribir en %1. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1; las vueltas de una cuenta en marcha no se conservan hasta que se pueda escribir</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Tiempo de vuelta</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>La más rápida</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>La más lenta</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Vueltas</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Vueltas, las más recientes primero</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Copiar todas las vueltas como texto (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Guardar las vueltas como archivo CSV</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Cerrar la lista (Esc); las vueltas se conservan</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>No se puede escribir en %1. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Guardar vueltas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Añadir un minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation>se canceló el diálogo del escritorio, así que los atajos no están asignados</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>el portal del escritorio no asignó los atajos: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>el portal del escritorio rechazó los atajos</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>el portal del escritorio se ha detenido</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>no timer is running</source>
        <translation>no hay ningún temporizador en marcha</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>no hay ningún temporizador llamado %1 en marcha</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>un proceso que ya terminó</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>proceso %1, %2</translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation>terminó por la señal %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (terminó por la señal %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>terminó con el estado %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (terminó con el estado %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>el nombre de bus %1 lo tiene un programa que no es un temporizador (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>el temporizador terminó antes de responder</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>el bus de sesión no deja que esta orden llegue al temporizador: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>no se pudo contactar con el temporizador: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>no se pudo iniciar el temporizador: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>no estuvo listo en %n segundo</numerusform>
            <numerusform>no estuvo listo en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>el temporizador no respondió en %n segundo (%1); puede que esté detenido o bloqueado</numerusform>
            <numerusform>el temporizador no respondió en %n segundos (%1); puede que esté detenido o bloqueado</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 espera: haga clic o pulse Espacio para iniciarla</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>La última fase</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Siguiente: %1, cuando la inicie</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Siguiente: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>La secuencia guardada %1 (&quot;%2&quot;) no se puede usar: %3. Se conserva tal cual en el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>Secue&amp;ncias:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Supr quita la secuencia seleccionada, Ctrl+Arriba y Ctrl+Abajo la mueven</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Texto de la secuencia</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Nombre: Trabajo 25m, Descanso 5m x4, Descanso largo 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Un nombre, dos puntos y luego cada fase como una etiqueta y un tiempo; xN repite las fases anteriores, y &quot;wait&quot; tras un tiempo espera un clic.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>necesita un nombre antes de dos puntos, como en &quot;Pomodoro: Trabajo 25m, Descanso 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>tiene el mismo nombre que la secuencia %1, &quot;%2&quot; (los nombres son iguales sin distinguir mayúsculas y minúsculas ni los espacios que los rodean)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>tiene el mismo nombre que la secuencia %1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>supera el número máximo de secuencias (%1): quite una</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>supera el número máximo de secuencias (%1: una guardada que no se puede usar conserva su lugar en el archivo de configuración): quite una</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>supera el número máximo de secuencias (%1: %n guardada que no se puede usar conserva su lugar en el archivo de configuración): quite una</numerusform>
            <numerusform>supera el número máximo de secuencias (%1: %n guardadas que no se pueden usar conservan su lugar en el archivo de configuración): quite una</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>no se ha indicado ningún archivo</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>no existe (borrado, movido o en una unidad que no está montada)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>una carpeta de su ruta no existe</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>no se permite leerlo (permiso denegado)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>es una carpeta, no un archivo de sonido</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no se puede abrir la ventana: %1 (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>no se puede abrir la ventana: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1; la posición de la ventana y una cuenta en marcha no se conservan hasta que se pueda escribir</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Formato de visualización</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Deshacer restablecimiento</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Mostrar vueltas</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Añadir un minuto</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Configuración del temporizador...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Tipo de letra...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar barra de título</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de Tickaro...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Este escritorio Wayland no permite a los programas mantener una ventana encima de las demás, así que &quot;%1&quot; no puede actuar aquí. La opción se conserva y surte efecto cuando Tickaro se ejecuta en X11 o XWayland.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Un cronómetro y temporizador flotante.
Escrito por los desarrolladores de Tickaro.
Software libre con la licencia MIT.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>no se pudieron guardar las secuencias: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>No se pudo restaurar la configuración desde %1. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>No existe</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>No se usa el archivo de configuración %1. %2. Tickaro se inicia con sus valores predeterminados y deja el archivo como está</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>El valor guardado de %1 no puede ser un atajo global: %2. No se usa y se conserva tal cual en el archivo de configuración.</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Menú de Tickaro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1; no se guardó la configuración</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>No se pudo guardar la configuración. ¿Salir sin guardar?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

No se puede reproducir el archivo de sonido &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>No se puede reproducir este archivo de sonido: %1. Mientras no se pueda, la alarma usa en su lugar el sonido de alarma del escritorio.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>No se puede reproducir este archivo de sonido: %1. Mientras no se pueda, la alarma queda en silencio: el sonido de alarma del escritorio tampoco está instalado.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Historial (sin registrar)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>El valor guardado de %1 ocupa %n byte, más de lo que el archivo de configuración devuelve completo (%2), así que no se usa. Se conserva tal cual en el archivo de configuración.</numerusform>
            <numerusform>El valor guardado de %1 ocupa %n bytes, más de lo que el archivo de configuración devuelve completo (%2), así que no se usa. Se conserva tal cual en el archivo de configuración.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>En Wayland, Tickaro no puede hacer translúcida su ventana, así que una transparencia del %1 no se ve aquí. La opción se conserva y surte efecto cuando Tickaro se ejecuta en X11 o XWayland.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Configuración del temporizador</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Tipo de cuenta</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Cuenta atrás desde</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Cuenta hacia adelante</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Hora de inicio de la cuenta atrás</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Restablecer al terminar la cuenta</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Activar alarma en</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Hora de la alarma</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Elegir el archivo de sonido</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Detener el temporizador con la alarma</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Alarma en 00:00:00.00 en cuenta atrás</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Reproducir el archivo de sonido</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Opciones adicionales</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>A&amp;visar antes del final:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Avisar antes del final</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Mientras una cuenta atrás muestre este tiempo o menos, la pantalla se ve naranja; 00:00:00.00 para no avisar</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Seguir pasado el &amp;cero</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>Sonar hasta &amp;detener</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>Mostrar &amp;progreso</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>&amp;Notificación del escritorio</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Cada ejecución se anota en el historial (Historial... en el menú)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>El tiempo y las órdenes del temporizador en la bandeja del sistema del panel, si el escritorio tiene una</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>&amp;Icono en la bandeja</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>Los controles multimedia del escritorio muestran y manejan el temporizador. Las teclas multimedia, el botón de unos auriculares o un programa que pausa todos los reproductores (durante una llamada, en la pantalla de bloqueo) también detienen entonces el temporizador</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>Contro&amp;les multimedia</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>Preaj&amp;ustes de cuenta atrás:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Preajustes de cuenta atrás</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Añadir la hora de inicio de la cuenta atrás a los preajustes</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>Añadir h&amp;ora de inicio</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Quitar el preajuste seleccionado</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>&amp;Ejecutar al final:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Ejecutar al final</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Una orden que /bin/sh ejecuta al final de una cuenta atrás y de cada fase, con TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE y TICKARO_TIME definidas; vacía para ninguna</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>p. ej., notify-send &quot;Se acabó el tiempo&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Ejecutar la orden ahora</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Pro&amp;bar</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Guardar la configuración al salir del programa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cancela&amp;r</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>No se aplica mientras &quot;%1&quot; esté marcado: la cuenta atrás continúa</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>Archivos de sonido que reproduce la alarma (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Archivo Wave (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Nada que reproducir: no se puede reproducir el archivo de sonido &quot;%1&quot;; %2, y el sonido de alarma del escritorio no está instalado.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>No cabe ningún preajuste más en el archivo de configuración (como máximo %n); quite uno primero.</numerusform>
            <numerusform>No caben más preajustes en el archivo de configuración (como máximo %n); quite uno primero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>el archivo de configuración guarda como máximo %n byte</numerusform>
            <numerusform>el archivo de configuración guarda como máximo %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>La orden que ejecutar al final ocupa %n byte; %1. Acórtela, o póngala en un script y ejecute este.</numerusform>
            <numerusform>La orden que ejecutar al final ocupa %n bytes; %1. Acórtela, o póngala en un script y ejecute este.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>La ruta del archivo de sonido ocupa %n byte; %1. Elija un archivo con una ruta más corta.</numerusform>
            <numerusform>La ruta del archivo de sonido ocupa %n bytes; %1. Elija un archivo con una ruta más corta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valor no válido.  Pulse Esc para descartar los cambios</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Ocultar ventana</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonando</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>esperando</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, siguiente: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, la última</translation>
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
        <translation>La visualización del tiempo es más ancha que la pantalla. Su extremo derecho, con el botón de cierre, se mantiene en la pantalla; un tipo de letra más pequeño (Tipo de letra...) o un formato de visualización más corto hacen que quepa.</translation>
    </message>
</context>
</TS>
