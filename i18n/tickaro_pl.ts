<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessibility</name>
    <message>
        <source>Space or a click starts and stops, Esc resets, the menu key, Shift+F10 or a right-click opens the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1, stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1, over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1, warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1, counting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Time is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 done: the sequence is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 countdown, at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopwatch at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not play %1: %2. The desktop&apos;s alarm sound played instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not play %1: %2. No sound played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 done: %2 next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>1 to 32 ASCII letters, digits and _, not beginning with a digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sequence &apos;%1&apos; is %2 bytes long; at most %3 bytes are taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the word &apos;%1&apos; is %2 bytes long; at most %3 bytes are taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one duration; put a duration with blanks in quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;sequence&apos; needs a stored name or a sequence (&quot;Work 25m, Rest 5m x4&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tickaro --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>It is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, so it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a duration (try 90, 5m, 1h30m or 10:00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two digits after the point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a number without its unit (h, m or s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the unknown unit &quot;%2&quot; (use h, m or s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the hours twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the minutes twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives the seconds twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has its units out of order (h, then m, then s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has a fraction outside the seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than three fields (H:MM:SS at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs two digits after each colon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has 60 or more seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than 99:59:59.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too short for a countdown (the shortest is 0.01s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sequence %1: a stored sequence needs a name (&quot;Name: ...&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one (&quot;%3&quot;, whatever the case)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sequence %1: the name &quot;%2&quot; is taken by an earlier one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sequence %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>at most %n sequences can be stored</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot; (names are the same whatever their case)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an earlier sequence has the name &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts or ends with a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a tab or a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes written out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>is longer than %n bytes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>is longer than %1 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a control character (a sequence is one line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no phase (try Work 25m, Rest 5m x4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts with a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends with a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has two commas with no phase between them</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>has more than %n phases in a round</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>has more than one phase after the rounds (xN or forever)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has rounds outside 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a phase shorter than a second or longer than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>makes a round longer than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>makes the sequence longer than %1 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a last phase after forever, which it never reaches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gives the rounds twice (the phases before the first xN repeat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a quote that is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a colon with no name before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a quote inside a label: put the whole label in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a colon inside a label: put the label in double quotes (only a name, at the start, ends with a colon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no round (x1 to x%1, or forever)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has more than %1 rounds (x1 to x%2, or forever)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1 after phase %2&apos;s duration, where only wait, xN or forever may follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase %1 has no label before its duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label (a duration starts with a digit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase %1 has no duration after its label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase %1 says wait twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase %1 is shorter than a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase %1&apos;s label %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not load (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio module cannot be found: the program&apos;s own path is not known (is /proc mounted?), and it was built without an absolute install prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio module cannot be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio module %1 is not this program&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to start the audio module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound&apos;s sample rate of %1 Hz is outside what can be played (4000 to 384000 Hz).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to decode the sound file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported number of audio channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 cannot be used (%2) nor set aside: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it was set aside as %3 and a new one begun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be written to %1: the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be read from %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a history file of this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session bus refused the name %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer is still starting; too many commands wait for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer has not finished starting; a message in its window may be waiting for an answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer&apos;s settings are being edited; close the dialog first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, but the settings could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the countdown is set to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this timer keeps no laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list of laps is full (%1 laps); reset to start a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count is stopped; a lap is taken while it runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count ended before the lap was taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer counts forward; only a countdown can be added to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the countdown is at its top already (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no sequence runs; next ends a phase of one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings could not be saved, so the timer stays open: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no stored sequence, and as a sequence: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMMTimer Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fails to return the timer device capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolution specified in FResolution is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fails to create timer event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownMenu</name>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Presets...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequences...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndCommand</name>
    <message>
        <source>the command at the end exited with status %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It exited with status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command at the end was ended by signal %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was ended by signal %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command at the end ended with wait status %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ended with wait status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command at the end could not start: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command at the end could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command at the end was not run: %1 commands of earlier ends are still running: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command at the end did not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n commands of earlier ends are still running.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the command at the end was not run for %1 ends: %2 commands of earlier ends are still running: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The command at the end did not run for %n ends</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The command at the end failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalKeys</name>
    <message>
        <source>Start/Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global keys work in every program, through X11.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already the key of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not on this keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be had from the X server (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a key is needed, not only Ctrl, Alt, Shift or Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 alone would be taken from the typing of every program; add Ctrl, Alt or Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one key combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global keys: asking the desktop portal whether it offers them...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop portal has not bound the global keys: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global keys: the desktop portal is binding them...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global keys work in every program, through the desktop portal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global keys act through X11 (XWayland), while a window of an X11 program has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global keys are not available in this session: they need the desktop portal, X11 or XWayland.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no name the desktop portal knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (timer “%2”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcuts could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global keys are GNOME&apos;s own shortcuts, which run Tickaro&apos;s commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME can run these keys as shortcuts of its own:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no name GNOME knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop&apos;s &amp;Keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to GNOME</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GnomeShortcuts</name>
    <message>
        <source>Start/Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written as a command for GNOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command cannot be written for GNOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s shortcut settings are not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s settings cannot be stored here (no dconf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickaro: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickaro (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s settings could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>&apos;%1&apos; takes one of its ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;history&apos; takes one of --csv and --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--since needs a date (2027-01-31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (2027-01-31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--name needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a timer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyFields</name>
    <message>
        <source>Start/Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Minute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global key for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LapJournal</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tickaro: %1; the laps of a running count are not kept until it can be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LapWindow</name>
    <message>
        <source>Lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laps, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy every lap as text (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the laps as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the list (Esc); the laps are kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaControls</name>
    <message>
        <source>Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalShortcuts</name>
    <message>
        <source>the desktop&apos;s dialog was cancelled, so the keys are not bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal did not bind the keys: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop portal refused the keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Time left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>no timer is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no timer named %1 is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a process that has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>process %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ended on signal %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (it ended on signal %2 (%3))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ended with status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (it ended with status %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bus name %1 is held by a program that is not a timer (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer ended before it answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session bus does not let this command reach the timer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer could not be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the timer could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it did not come up within %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the timer did not answer within %n seconds (%1); it may be stopped or hung</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SequenceRunner</name>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 waits: click or Space to start it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1, when you start it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceStore</name>
    <message>
        <source>The stored sequence %1 (&quot;%2&quot;) cannot be used: %3. It is kept in the settings file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequencesDialog</name>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sequences:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete removes the selected sequence, Ctrl+Up and Ctrl+Down move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: Work 25m, Rest 5m x4, Long rest 15m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name, a colon, then each phase as a label and a time; xN repeats the phases before it, and &quot;wait&quot; after a time waits for a click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs a name before a colon, as in &quot;Pomodoro: Work 25m, Rest 5m&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot; (names are the same whatever their case and the spaces around them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the same name as sequence %1, &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1): remove one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is past the most sequences there can be (%1: a stored one that cannot be used keeps its place in the settings file): remove one</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>is past the most sequences there can be (%1: %n stored ones that cannot be used keep their places in the settings file): remove one</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>no file is named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist (deleted, moved, or on a drive that is not mounted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder on its path does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>the window cannot be opened: %1 (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateStore</name>
    <message>
        <source>Unable to remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tickaro: %1; the window&apos;s place and a running count are not kept until it can be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Set Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>The submenu of countdown presets, recent start times and sequences</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Setting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on TOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>The opacity step for a fully opaque window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Wayland desktop does not let programs keep a window on top of others, so &quot;%1&quot; cannot act here. The choice is kept and takes effect when Tickaro runs under X11 or XWayland.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickaro v2.0

A floating stopwatch and countdown timer.
Written by the Tickaro developers.
Free software under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sequences could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be put back from %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 is not used. %2. Tickaro starts with its defaults and leaves the file as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored %1 cannot be a global key: %2. It is not used, and kept in the settings file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored %1 is %2 bytes long, more than the settings file gives back whole (%3), so it is not used. It is kept in the settings file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickaro menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tickaro: %1; the settings were not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit without saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The sound file &quot;%2&quot; cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm sounds the desktop&apos;s alarm sound instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sound file cannot be played: %1. While it cannot, the alarm is silent: the desktop&apos;s alarm sound is not installed either.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>計時器設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Count - from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse count start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto reset when counting is end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Alarm - at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the wave file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop timer when alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm at 00:00:00.00 in REVERSE mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the wave file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Warn before the end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn before the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a countdown shows this time or less, the display is orange; 00:00:00.00 for no warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count on past &amp;zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ring until stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop &amp;notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every run written to the history (History... in the menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time and the timer&apos;s commands in the panel&apos;s tray, where the desktop has one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray &amp;icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s media controls show and drive the timer. Media keys, a headset&apos;s button or a program that pauses every player (on a call, at the lock screen) then stop the timer too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media contro&amp;ls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown pr&amp;esets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the reverse count&apos;s start time to the presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;un at the end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command run by /bin/sh at a countdown&apos;s end and at each phase&apos;s end, with TICKARO_EVENT, TICKARO_NAME, TICKARO_PHASE and TICKARO_TIME set; empty for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. notify-send &quot;Time is up&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the command now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings when exit program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not apply while &quot;%1&quot; is ticked: the countdown goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command to run at the end is %1 bytes long; the settings file keeps at most %2 bytes. Shorten it, or put it in a script and run that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files the alarm plays (*.wav *.flac *.oga *.ogg *.opus *.mp3 *.aiff *.aif *.au *.snd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave file(*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file&apos;s path is %1 bytes long; the settings file keeps at most %2 bytes. Choose a file with a shorter path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to play: the sound file &quot;%1&quot; cannot be played; %2, and the desktop&apos;s alarm sound is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No more presets fit in the settings file (%n at most); remove one first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Hide Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ringing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>whole minutes of the count, as the tray&apos;s picture shows them (&quot;24 min&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over</source>
        <extracomment>a countdown past zero by this much (&quot;3 min over&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>what a countdown has left (&quot;24 min left&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the time, what the count does</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, next: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the last</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>The time display is wider than the screen. Its right end, with the close button, is kept on the screen; a smaller font (Set Font...) or a shorter display type makes it fit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
