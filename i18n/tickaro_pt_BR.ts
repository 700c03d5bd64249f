<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation>Espaço ou um clique inicia e para, Esc zera, a tecla de menu, Shift+F10 ou um clique com o botão direito abre o menu</translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation>Tempo %1, parado</translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation>Tempo %1, excedido</translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation>Tempo %1, aviso</translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation>Tempo %1, contando</translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation>O tempo acabou</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation>Fim de %1: a sequência terminou</translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation>Contagem regressiva de %1</translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation>Contagem regressiva de %1, em %2</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation>Cronômetro em %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation>Não foi possível reproduzir %1: %2. O som de alarme da área de trabalho tocou no lugar.</translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation>Não foi possível reproduzir %1: %2. Nenhum som tocou.</translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation>Fim de %1: a seguir, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation>de 1 a 32 letras ASCII, dígitos e _, sem começar com um dígito</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name precisa de um nome</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation>&apos;%1&apos; não é um nome de temporizador (%2)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation>&apos;%1&apos; não aceita argumentos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation>&apos;%1&apos; precisa de uma duração</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation>&apos;%1&apos; aceita uma só duração; coloque entre aspas uma duração com espaços</translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation>&apos;sequence&apos; precisa de um nome salvo ou de uma sequência (&quot;Work 25m, Rest 5m x4&quot;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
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
        <translation>Uso: tickaro [--name NOME] [COMANDO [ARGUMENTO]]
Sem um comando, inicia o temporizador, ou o mostra se ele já estiver em execução.

Comandos, que agem sobre o temporizador em execução:
  start | stop | toggle | reset | lap   como os comandos do menu
  countdown DURAÇÃO                     contagem regressiva a partir de DURAÇÃO: definida, zerada nela, parada
  add DURAÇÃO                           adiciona DURAÇÃO a uma contagem regressiva, em andamento ou parada
  sequence NOME|SEQUÊNCIA               inicia uma sequência salva, ou uma escrita por extenso:
                                        &quot;Work 25m, Rest 5m wait x4, Long rest 15m&quot;
  next                                  encerra agora a fase da sequência em andamento (Pular)
  status                                mostra o tempo exibido, uma tabulação e &quot;running&quot; ou &quot;stopped&quot;
                                        (e uma tabulação e a fase enquanto uma sequência está em andamento)
  show                                  restaura, traz para a frente e ativa a janela
  quit                                  fecha como Sair faz
  history [--today | --week | --since DATA] [--name NOME] [--csv | --json]
                                        as execuções do histórico, da mais recente para a mais antiga, uma por linha
                                        (separadas por tabulações; CSV com cabeçalho; linhas JSON)
  stats [--week | --month]              o tempo contado por dia e rótulo (hoje, por padrão)
start, toggle, countdown e sequence iniciam o temporizador primeiro quando nenhum está em execução;
history e stats leem o arquivo de histórico e não precisam de temporizador.

Opções:
  --name NOME    um temporizador separado com as próprias configurações (%1)
  -h, --help     mostra este texto
  --version      mostra a versão
  --             encerra as opções: o que vem depois é o comando

DURAÇÃO: 90 (segundos), 90s, 5m, 1h30m, &quot;1h 30m 15s&quot;, 10:00, 1:30:00, 00:10:00.50; no máximo 99:59:59.99; uma contagem regressiva no mínimo 0.01s

Status de saída: 0 feito (uma alteração que não pôde ser salva é informada na saída de erro padrão),
1 não foi possível executar o comando (o motivo é mostrado), 2 um erro de uso.
</translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation>Experimente &apos;tickaro --help&apos;.</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>não foi possível escrever a saída: %1</translation>
    </message>
    <message numerus="yes">
        <source>at most %n bytes are taken</source>
        <translation>
            <numerusform>é aceito no máximo %n byte</numerusform>
            <numerusform>são aceitos no máximo %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the sequence &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>a sequência &apos;%1&apos; tem %n byte; %2</numerusform>
            <numerusform>a sequência &apos;%1&apos; tem %n bytes; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the word &apos;%1&apos; is %n bytes long; %2</source>
        <translation>
            <numerusform>a palavra &apos;%1&apos; tem %n byte; %2</numerusform>
            <numerusform>a palavra &apos;%1&apos; tem %n bytes; %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation>É uma FIFO</translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation>É um soquete</translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation>É um dispositivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>É um link simbólico</translation>
    </message>
    <message>
        <source>It is a symbolic link to nothing</source>
        <translation>É um link simbólico que não aponta para nada</translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation>Não pode ser lido (%1)</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation>
            <numerusform>Tem mais de %n byte</numerusform>
            <numerusform>Tem mais de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>O arquivo está protegido contra gravação</translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation>%1, por isso ele fica como está</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation>Não foi possível gravar em %1. %2.</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Não foi possível gravar em %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Não foi possível gravar em %1. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation>&apos;%1&apos; não é uma duração (experimente 90, 5m, 1h30m ou 10:00)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation>&apos;%1&apos; tem mais de dois dígitos depois do ponto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation>&apos;%1&apos; tem um número sem a unidade (h, m ou s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation>&apos;%1&apos; tem a unidade desconhecida &quot;%2&quot; (use h, m ou s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation>&apos;%1&apos; informa as horas duas vezes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation>&apos;%1&apos; informa os minutos duas vezes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation>&apos;%1&apos; informa os segundos duas vezes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation>&apos;%1&apos; tem as unidades fora de ordem (h, depois m, depois s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation>&apos;%1&apos; tem uma fração fora dos segundos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation>&apos;%1&apos; tem mais de três campos (no máximo H:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation>&apos;%1&apos; precisa de dois dígitos depois de cada dois-pontos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation>&apos;%1&apos; tem 60 minutos ou mais</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation>&apos;%1&apos; tem 60 segundos ou mais</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation>&apos;%1&apos; é negativo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation>&apos;%1&apos; é maior que 99:59:59.99</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation>&apos;%1&apos; é curto demais para uma contagem regressiva (o mínimo é 0.01s)</translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation>caractere %1: %2</translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation>sequência %1: uma sequência salva precisa de um nome (&quot;Nome: ...&quot;)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation>sequência %1: o nome &quot;%2&quot; já é usado por uma anterior (&quot;%3&quot;, sem diferenciar maiúsculas e minúsculas)</translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation>sequência %1: o nome &quot;%2&quot; já é usado por uma anterior</translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation>sequência %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation>
            <numerusform>no máximo %n sequência pode ser salva</numerusform>
            <numerusform>no máximo %n sequências podem ser salvas</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>ela não tem nome</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation>uma sequência anterior tem o nome &quot;%1&quot; (os nomes são iguais sem diferenciar maiúsculas e minúsculas)</translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation>uma sequência anterior tem o nome &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation>começa ou termina com um espaço</translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation>contém uma tabulação ou um caractere de controle</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>não é UTF-8 válido</translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation>
            <numerusform>tem mais de %n caractere</numerusform>
            <numerusform>tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation>
            <numerusform>tem mais de %n byte quando escrito</numerusform>
            <numerusform>tem mais de %n bytes quando escrito</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation>
            <numerusform>tem mais de %n byte</numerusform>
            <numerusform>tem mais de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation>dura mais de %1 no total</translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation>contém um caractere de controle (uma sequência ocupa uma só linha)</translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation>não tem nenhuma fase (experimente Work 25m, Rest 5m x4)</translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation>não tem nenhuma fase</translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation>começa com uma vírgula</translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation>termina com uma vírgula</translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation>tem duas vírgulas sem nenhuma fase entre elas</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation>
            <numerusform>tem mais de %n fase em um ciclo</numerusform>
            <numerusform>tem mais de %n fases em um ciclo</numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation>tem mais de uma fase depois dos ciclos (xN ou forever)</translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation>tem ciclos fora do intervalo de 1 a %1</translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation>tem uma fase menor que um segundo ou maior que %1</translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation>deixa um ciclo maior que %1</translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation>deixa a sequência maior que %1 no total</translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation>tem uma última fase depois de forever, que nunca é alcançada</translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation>informa os ciclos duas vezes (as fases antes do primeiro xN se repetem)</translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation>tem aspas que não são fechadas</translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation>tem dois-pontos sem nenhum nome antes</translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation>tem aspas dentro de um rótulo: coloque o rótulo inteiro entre aspas duplas</translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation>tem dois-pontos dentro de um rótulo: coloque o rótulo entre aspas duplas (só um nome, no início, termina com dois-pontos)</translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation>não tem nenhum ciclo (de x1 a x%1, ou forever)</translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation>tem %1 depois da duração da fase %2, onde só podem vir wait, xN ou forever</translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation>a fase %1 não tem rótulo antes da duração</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation>a fase %1 não tem duração depois do rótulo (uma duração começa com um dígito)</translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation>a fase %1 não tem duração depois do rótulo</translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation>a fase %1 diz wait duas vezes</translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation>a fase %1 é menor que um segundo</translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation>o rótulo da fase %1 %2</translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation>fase %1: %2</translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation>o nome %1</translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation>ele não foi carregado (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>ele não contém nenhum som</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erro %1: %2</translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation>O módulo de áudio não foi encontrado: o caminho do próprio programa é desconhecido (o /proc está montado?), e ele foi compilado sem um prefixo de instalação absoluto.</translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation>Não foi possível carregar o módulo de áudio: %1</translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation>O módulo de áudio %1 não é deste programa.</translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation>Memória insuficiente para iniciar o módulo de áudio.</translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation>A taxa de amostragem do som, %1 Hz, está fora do que pode ser reproduzido (de 4000 a 384000 Hz).</translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation>Memória insuficiente para decodificar o arquivo de som.</translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation>Número de canais de áudio sem suporte.</translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation>O arquivo de histórico %1 não pode ser usado (%2) nem posto de lado: %3.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation>Não foi possível ler o arquivo de histórico %1 (%2); ele foi posto de lado como %3 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation>Não foi possível gravar o histórico em %1: o disco está cheio.</translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation>Não foi possível ler o histórico de %1: %2.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation>Não foi possível gravar o histórico em %1: %2.</translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation>não é um arquivo de histórico desta versão</translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation>não foi possível iniciar o temporizador: %1</translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation>não foi possível iniciar o temporizador</translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation>o barramento de sessão recusou o nome %1: %2</translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation>o temporizador ainda está iniciando; há comandos demais esperando por ele</translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation>o temporizador não terminou de iniciar; uma mensagem na janela dele pode estar esperando uma resposta</translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>as configurações do temporizador estão sendo editadas; feche o diálogo primeiro</translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation>%1, mas não foi possível salvar as configurações: %2</translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation>a contagem regressiva está definida em %1</translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation>este temporizador não registra voltas</translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation>a contagem está parada; uma volta é marcada enquanto ela corre</translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation>a contagem terminou antes de a volta ser marcada</translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation>o temporizador conta para a frente; só é possível adicionar tempo a uma contagem regressiva</translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation>a contagem regressiva já está no máximo (%1)</translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation>nenhuma sequência está em andamento; next encerra uma fase de uma sequência</translation>
    </message>
    <message>
        <source>the timer is closed, but its settings could not be saved: %1</source>
        <translation>o temporizador foi fechado, mas não foi possível salvar as configurações dele: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation>&apos;%1&apos; não é uma sequência salva, e como sequência: %2</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo MCI aberto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation>Erro do TMMTimer</translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation>não consegue obter as capacidades do dispositivo temporizador</translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation>a resolução indicada em FResolution está fora do intervalo</translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation>não consegue criar o evento do temporizador</translation>
    </message>
    <message numerus="yes">
        <source>has more than %n rounds (x1 to x%1, or forever)</source>
        <translation>
            <numerusform>tem mais de %n ciclo (de x1 a x%1, ou forever)</numerusform>
            <numerusform>tem mais de %n ciclos (de x1 a x%1, ou forever)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the list of laps is full (%n laps); reset to start a new one</source>
        <translation>
            <numerusform>a lista de voltas está cheia (%n volta); zere para começar uma nova</numerusform>
            <numerusform>a lista de voltas está cheia (%n voltas); zere para começar uma nova</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>No presets</source>
        <translation>Nenhuma predefinição</translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation>Editar predefinições...</translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation>Sequências...</translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation>o comando do fim terminou com o status %1: %2</translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation>Ele terminou com o status %1.</translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation>o comando do fim foi encerrado pelo sinal %1 (%2): %3</translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation>Ele foi encerrado pelo sinal %1 (%2).</translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation>o comando do fim terminou com o status de espera %1: %2</translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation>Ele terminou com o status de espera %1.</translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation>não foi possível iniciar o comando do fim: %1: %2</translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation>Não foi possível iniciar o comando do fim</translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation>O comando do fim não foi executado</translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation>
            <numerusform>%n comando de um fim anterior ainda está em execução.</numerusform>
            <numerusform>%n comandos de fins anteriores ainda estão em execução.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation>
            <numerusform>O comando do fim não foi executado em %n fim</numerusform>
            <numerusform>O comando do fim não foi executado em %n fins</numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation>O comando do fim falhou</translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run: %n commands of earlier ends are still running: %1</source>
        <translation>
            <numerusform>o comando do fim não foi executado: %n comando de um fim anterior ainda está em execução: %1</numerusform>
            <numerusform>o comando do fim não foi executado: %n comandos de fins anteriores ainda estão em execução: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the command at the end was not run for %n ends: %1: %2</source>
        <translation>
            <numerusform>o comando do fim não foi executado em %n fim: %1: %2</numerusform>
            <numerusform>o comando do fim não foi executado em %n fins: %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running</source>
        <translation>
            <numerusform>%n comando de um fim anterior ainda está em execução</numerusform>
            <numerusform>%n comandos de fins anteriores ainda estão em execução</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Adicionar um minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation>Os atalhos globais funcionam em todos os programas, pelo X11.</translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation>%1 já é o atalho de %2</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation>%1 não existe neste teclado</translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation>não foi possível obter %1 do servidor X (erro %2)</translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation>%1 está em uso por outro programa</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 está em uso pelo %2</translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation>temporizador padrão</translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation>temporizador “%1”</translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation>é preciso uma tecla, não só Ctrl, Alt, Shift ou Super</translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation>%1 sozinho seria tirado da digitação de todos os programas; adicione Ctrl, Alt ou Super</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation>&quot;%1&quot; não é uma única combinação de teclas</translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation>Atalhos globais: perguntando ao portal da área de trabalho se ele os oferece...</translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation>O portal da área de trabalho não vinculou os atalhos globais: %1.</translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation>Atalhos globais: o portal da área de trabalho está vinculando os atalhos...</translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation>Os atalhos globais funcionam em todos os programas, pelo portal da área de trabalho.</translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation>Os atalhos globais funcionam pelo X11 (XWayland) enquanto uma janela de um programa X11 estiver em foco.</translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation>Os atalhos globais não estão disponíveis nesta sessão: eles precisam do portal da área de trabalho, do X11 ou do XWayland.</translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation>%1 não tem um nome que o portal da área de trabalho conheça</translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation>%1 (temporizador “%2”)</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation>Não foi possível gravar os atalhos do GNOME: %1.</translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation>Os atalhos globais são atalhos do próprio GNOME, que executam os comandos do Tickaro.</translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation>O GNOME pode usá-los como atalhos próprios:</translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation>%1 não tem um nome que o GNOME conheça</translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation>A&amp;justar atalhos...</translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation>Ad&amp;icionar ao GNOME</translation>
    </message>
    <message>
        <source>%1 is GNOME&apos;s shortcut “%2”</source>
        <translation>%1 é o atalho do GNOME “%2”</translation>
    </message>
    <message>
        <source>tickaro: global keys: %1</source>
        <translation>tickaro: atalhos globais: %1</translation>
    </message>
    <message>
        <source>tickaro: global keys: GNOME&apos;s shortcuts: %1</source>
        <translation>tickaro: atalhos globais: atalhos do GNOME: %1</translation>
    </message>
    <message>
        <source>tickaro: the global key for %1: %2</source>
        <translation>tickaro: o atalho global para %1: %2</translation>
    </message>
    <message>
        <source>tickaro: %1: the timer&apos;s settings are being edited; close the dialog first</source>
        <translation>tickaro: %1: as configurações do temporizador estão sendo editadas; feche o diálogo primeiro</translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Adicionar um minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation>“%1” não pode ser escrito como comando para o GNOME</translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation>o comando não pode ser escrito para o GNOME</translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation>as configurações de atalhos do GNOME não estão instaladas</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation>as configurações do GNOME não podem ser salvas aqui (sem dconf)</translation>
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
        <translation>não foi possível gravar as configurações do GNOME</translation>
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
        <translation>Tempo contado por dia nas últimas duas semanas</translation>
    </message>
    <message>
        <source>Other labels</source>
        <translation>Outros rótulos</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sem rótulo</translation>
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
        <translation>Nada foi contado nestes dias.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation>&apos;%1&apos; aceita só um dos seus períodos</translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation>&apos;history&apos; aceita só uma das opções --csv e --json</translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation>--since precisa de uma data (2027-01-31)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation>&apos;%1&apos; não é uma data (2027-01-31)</translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation>--name precisa de um nome</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation>&apos;%1&apos; não é um nome de temporizador</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation>&apos;%1&apos; não aceita &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Fase de uma sequência</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Chegou a zero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerado</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pulado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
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
        <translation>Tempo extra</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Voltas</translation>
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
        <translation>&amp;Limpar o histórico...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Runs, newest first</source>
        <translation>Contagens, as mais recentes primeiro</translation>
    </message>
    <message>
        <source>Sequence phase</source>
        <translation>Fase de uma sequência</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Chegou a zero</translation>
    </message>
    <message>
        <source>Save every run as a CSV file, as tickaro history --csv prints it</source>
        <translation>Salvar todas as contagens em um arquivo CSV, como tickaro history --csv as escreve</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history</source>
        <translation>Apagar do histórico todas as contagens de todos os temporizadores</translation>
    </message>
    <message>
        <source>History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.</source>
        <translation>O histórico está desativado: novas contagens não são registradas. Ative-o nas configurações do temporizador, Opções extras.</translation>
    </message>
    <message>
        <source>The history could not be read.</source>
        <translation>Não foi possível ler o histórico.</translation>
    </message>
    <message>
        <source>Unable to write to %1. The history could not be read</source>
        <translation>Não foi possível gravar em %1. Não foi possível ler o histórico</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Não foi possível gravar em %1. %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar o histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar o histórico</translation>
    </message>
    <message>
        <source>Delete every run of every timer from the history?</source>
        <translation>Apagar do histórico todas as contagens de todos os temporizadores?</translation>
    </message>
    <message>
        <source>This cannot be undone. A count that runs now is recorded when it ends.</source>
        <translation>Isto não pode ser desfeito. Uma contagem em andamento será registrada quando terminar.</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <translation>&amp;Limpar o histórico</translation>
    </message>
    <message>
        <source>The history was cleared.</source>
        <translation>O histórico foi limpo.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Não foi possível limpar o histórico.</translation>
    </message>
    <message numerus="yes">
        <source>Exported to %1 (runs: %Ln).</source>
        <extracomment>how many runs the file holds; &quot;(runs: 1)&quot; reads right in English for any count</extracomment>
        <translation>
            <numerusform>Exportado para %1 (%Ln contagem).</numerusform>
            <numerusform>Exportado para %1 (%Ln contagens).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation>Iniciar/Parar:</translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation>Zerar:</translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation>Volta:</translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation>Adicionar um minuto:</translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation>Pular:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation>Atalho global para %1</translation>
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
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Não foi possível gravar em %1. %2</translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation>tickaro: %1; as voltas de uma contagem em andamento não são guardadas até que seja possível gravar</translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Tempo da volta</translation>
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
        <translation>A mais rápida</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>A mais lenta</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation>Voltas, da mais recente para a mais antiga</translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation>Copiar todas as voltas como texto (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation>Salvar as voltas como arquivo CSV</translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation>Fechar a lista (Esc); as voltas são mantidas</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation>Não foi possível gravar em %1. %2</translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation>Salvar voltas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Adicionar um minuto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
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
        <translation>o diálogo da área de trabalho foi cancelado, por isso os atalhos não estão vinculados</translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation>o portal da área de trabalho não vinculou os atalhos: %1</translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation>o portal da área de trabalho recusou os atalhos</translation>
    </message>
    <message>
        <source>the desktop portal has stopped</source>
        <translation>o portal da área de trabalho parou</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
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
        <translation>nenhum temporizador está em execução</translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation>nenhum temporizador chamado %1 está em execução</translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation>um processo que já terminou</translation>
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
        <translation>ele terminou pelo sinal %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation>%1 (ele terminou pelo sinal %2 (%3))</translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation>ele terminou com o status %1</translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation>%1 (ele terminou com o status %2)</translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation>o nome de barramento %1 pertence a um programa que não é um temporizador (%2)</translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation>o temporizador terminou antes de responder</translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation>o barramento de sessão não deixa este comando chegar ao temporizador: %1</translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation>não foi possível contatar o temporizador: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nenhum barramento de sessão</translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation>não foi possível iniciar o temporizador: %1</translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation>
            <numerusform>ele não ficou pronto em %n segundo</numerusform>
            <numerusform>ele não ficou pronto em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation>
            <numerusform>o temporizador não respondeu em %n segundo (%1); ele pode estar parado ou travado</numerusform>
            <numerusform>o temporizador não respondeu em %n segundos (%1); ele pode estar parado ou travado</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation>%1 aguarda: clique ou pressione Espaço para iniciá-la</translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation>A última fase</translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation>Próxima: %1, quando você iniciá-la</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Próxima: %1</translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation>A sequência salva %1 (&quot;%2&quot;) não pode ser usada: %3. Ela é mantida como está no arquivo de configurações.</translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Sequências</translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation>&amp;Sequências:</translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation>Delete remove a sequência selecionada, Ctrl+Cima e Ctrl+Baixo a movem</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation>Texto da sequência</translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation>Nome: Trabalho 25m, Pausa 5m x4, Pausa longa 15m</translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation>Um nome, dois-pontos e depois cada fase como um rótulo e um tempo; xN repete as fases anteriores, e &quot;wait&quot; depois de um tempo espera um clique.</translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation>precisa de um nome antes de dois-pontos, como em &quot;Pomodoro: Trabalho 25m, Pausa 5m&quot;</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation>tem o mesmo nome que a sequência %1, &quot;%2&quot; (os nomes são iguais sem diferenciar maiúsculas e minúsculas nem os espaços ao redor)</translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation>tem o mesmo nome que a sequência %1, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation>passa do número máximo de sequências (%1): remova uma</translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation>passa do número máximo de sequências (%1: uma salva que não pode ser usada mantém seu lugar no arquivo de configurações): remova uma</translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation>
            <numerusform>passa do número máximo de sequências (%1: %n salva que não pode ser usada mantém seu lugar no arquivo de configurações): remova uma</numerusform>
            <numerusform>passa do número máximo de sequências (%1: %n salvas que não podem ser usadas mantêm seus lugares no arquivo de configurações): remova uma</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation>nenhum arquivo foi indicado</translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation>ele não existe (excluído, movido ou em uma unidade que não está montada)</translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation>uma pasta do seu caminho não existe</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>ele não pode ser lido (permissão negada)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>ele não pode ser aberto (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation>é uma pasta, não um arquivo de som</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>não é possível abrir a janela: %1 (nem DISPLAY nem WAYLAND_DISPLAY estão definidos)</translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation>não é possível abrir a janela: %1</translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Não foi possível remover %1</translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation>tickaro: %1; a posição da janela e uma contagem em andamento não são guardadas até que seja possível gravar</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Formato de exibição</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation>Desfazer zerar</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation>Mostrar voltas</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Adicionar um minuto</translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation>Configurações do temporizador...</translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation>Fonte...</translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar barra de título</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre o Tickaro...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>Esta área de trabalho Wayland não permite que programas mantenham uma janela acima das outras, por isso &quot;%1&quot; não funciona aqui. A escolha é mantida e passa a valer quando o Tickaro roda no X11 ou no XWayland.</translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation>Tickaro v2.0

Um cronômetro e temporizador flutuante.
Escrito pelos desenvolvedores do Tickaro.
Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation>não foi possível salvar as sequências: %1</translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation>Não foi possível restaurar as configurações de %1. %2</translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation>Ele não existe</translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation>O arquivo de configurações %1 não é usado. %2. O Tickaro inicia com os valores padrão e deixa o arquivo como está</translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation>O valor salvo de %1 não pode ser um atalho global: %2. Ele não é usado e fica como está no arquivo de configurações.</translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation>Menu do Tickaro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation>tickaro: %1; as configurações não foram salvas</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation>Não foi possível salvar as configurações. Sair sem salvar?</translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation>%1

O arquivo de som &quot;%2&quot; não pode ser reproduzido.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation>Este arquivo de som não pode ser reproduzido: %1. Enquanto isso, o alarme toca o som de alarme da área de trabalho no lugar.</translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation>Este arquivo de som não pode ser reproduzido: %1. Enquanto isso, o alarme fica mudo: o som de alarme da área de trabalho também não está instalado.</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico...</translation>
    </message>
    <message>
        <source>History (not recording)...</source>
        <translation>Histórico (sem registrar)...</translation>
    </message>
    <message numerus="yes">
        <source>The stored %1 is %n bytes long, more than the settings file gives back whole (%2), so it is not used. It is kept in the settings file as it is.</source>
        <translation>
            <numerusform>O valor salvo de %1 tem %n byte, mais do que o arquivo de configurações devolve inteiro (%2), por isso não é usado. Ele fica como está no arquivo de configurações.</numerusform>
            <numerusform>O valor salvo de %1 tem %n bytes, mais do que o arquivo de configurações devolve inteiro (%2), por isso não é usado. Ele fica como está no arquivo de configurações.</numerusform>
        </translation>
    </message>
    <message>
        <source>Under Wayland, Tickaro cannot make its window see-through, so a transparency of %1 cannot be seen here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation>No Wayland, o Tickaro não consegue deixar sua janela translúcida, por isso uma transparência de %1 não aparece aqui. A escolha é mantida e passa a valer quando o Tickaro roda no X11 ou no XWayland.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation>Configurações do temporizador</translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation>Tipo de contagem</translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation>Contagem regressiva a partir de</translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation>Contagem progressiva</translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation>Tempo inicial da contagem regressiva</translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation>Zerar ao fim da contagem</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation>Ativar alarme em</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Hora do alarme</translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation>Escolher o arquivo de som</translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation>Parar o temporizador no alarme</translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation>Alarme em 00:00:00.00 na contagem regressiva</translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation>Reproduzir o arquivo de som</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Opções extras</translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation>A&amp;visar antes do fim:</translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation>Avisar antes do fim</translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation>Enquanto uma contagem regressiva mostrar este tempo ou menos, o mostrador fica laranja; 00:00:00.00 para nenhum aviso</translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation>Continuar depois do &amp;zero</translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation>Tocar até pa&amp;rar</translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation>Mostrar &amp;progresso</translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation>&amp;Notificação da área de trabalho</translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation>Cada execução é registrada no histórico (Histórico... no menu)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation>O tempo e os comandos do temporizador na bandeja do sistema do painel, se a área de trabalho tiver uma</translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation>Í&amp;cone na bandeja</translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation>Os controles de mídia da área de trabalho mostram e controlam o temporizador. As teclas de mídia, o botão de um fone de ouvido ou um programa que pausa todos os reprodutores (em uma chamada, na tela de bloqueio) então também param o temporizador</translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation>Contro&amp;les de mídia</translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation>Predefinições de contagem re&amp;gressiva:</translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation>Predefinições de contagem regressiva</translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation>Adicionar o tempo inicial da contagem regressiva às predefinições</translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation>A&amp;dicionar tempo inicial</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation>Remover a predefinição selecionada</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation>&amp;Executar no fim:</translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation>Executar no fim</translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation>Um comando executado pelo /bin/sh no fim de uma contagem regressiva e no fim de cada fase, com TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE e TICKARO_TIME definidas; vazio para nenhum</translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation>p. ex. notify-send &quot;O tempo acabou&quot;</translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation>Executar o comando agora</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation>Salvar as configurações ao sair do programa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cancel&amp;ar</translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation>Não se aplica enquanto &quot;%1&quot; estiver marcado: a contagem regressiva continua</translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation>Arquivos de som que o alarme reproduz (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation>Arquivo Wave (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation>Nada a reproduzir: o arquivo de som &quot;%1&quot; não pode ser reproduzido; %2, e o som de alarme da área de trabalho não está instalado.</translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation>
            <numerusform>Não cabem mais predefinições no arquivo de configurações (no máximo %n); remova uma primeiro.</numerusform>
            <numerusform>Não cabem mais predefinições no arquivo de configurações (no máximo %n); remova uma primeiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the settings file keeps at most %n bytes</source>
        <translation>
            <numerusform>o arquivo de configurações guarda no máximo %n byte</numerusform>
            <numerusform>o arquivo de configurações guarda no máximo %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The command to run at the end is %n bytes long; %1. Shorten it, or put it in a script and run that.</source>
        <translation>
            <numerusform>O comando a executar no fim tem %n byte; %1. Encurte-o, ou coloque-o em um script e execute esse script.</numerusform>
            <numerusform>O comando a executar no fim tem %n bytes; %1. Encurte-o, ou coloque-o em um script e execute esse script.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sound file&apos;s path is %n bytes long; %1. Choose a file with a shorter path.</source>
        <translation>
            <numerusform>O caminho do arquivo de som tem %n byte; %1. Escolha um arquivo com um caminho mais curto.</numerusform>
            <numerusform>O caminho do arquivo de som tem %n bytes; %1. Escolha um arquivo com um caminho mais curto.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valor de entrada inválido.  Use a tecla Esc para descartar as alterações</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation>Ocultar janela</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>tocando</translation>
    </message>
    <message>
        <source>running</source>
        <translation>contando</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation>%1 a mais</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation>%1, próxima: %2</translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation>%1, a última</translation>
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
        <translation>A exibição do tempo é mais larga que a tela. A extremidade direita, com o botão de fechar, fica na tela; uma fonte menor (Fonte...) ou um formato de exibição mais curto faz com que ela caiba.</translation>
    </message>
</context>
</TS>
