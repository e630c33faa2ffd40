<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Catalogue</name>
    <message>
        <source>Unable to create folder &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The catalogue is larger than 100 MB.</source>
        <translation>Der Katalog ist größer als 100 MB.</translation>
    </message>
    <message>
        <source>The catalogue is empty.</source>
        <translation>Der Katalog ist leer.</translation>
    </message>
    <message>
        <source>The catalogue is neither a JSON nor an XML catalogue document.</source>
        <translation>Der Katalog ist weder ein JSON- noch ein XML-Katalog.</translation>
    </message>
    <message>
        <source>The JSON catalogue is not a list of records.</source>
        <translation>Der JSON-Katalog ist keine Liste von Einträgen.</translation>
    </message>
    <message>
        <source>The JSON catalogue cannot be read: %1 at byte %2.</source>
        <translation>Der JSON-Katalog kann nicht gelesen werden: %1 bei Byte %2.</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>das Dokument endet zu früh</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>ein Wert wird erwartet</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>ein Objekt wird erwartet</translation>
    </message>
    <message>
        <source>an array is expected</source>
        <translation>ein Array wird erwartet</translation>
    </message>
    <message>
        <source>The catalogue is nested deeper than %1 levels.</source>
        <translation>Der Katalog ist tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>eine Zeichenkette ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a \u escape lacks its four hex digits</source>
        <translation>einer \u-Folge fehlen ihre vier Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a \u escape is half of a character</source>
        <translation>eine \u-Folge ist die Hälfte eines Zeichens</translation>
    </message>
    <message>
        <source>a backslash begins no escape</source>
        <translation>ein Backslash leitet keine Escape-Folge ein</translation>
    </message>
    <message>
        <source>a string is expected</source>
        <translation>eine Zeichenkette wird erwartet</translation>
    </message>
    <message>
        <source>a string holds a control character</source>
        <translation>eine Zeichenkette enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a string is not UTF-8</source>
        <translation>eine Zeichenkette ist kein UTF-8</translation>
    </message>
    <message>
        <source>a number lacks its digits</source>
        <translation>einer Zahl fehlen ihre Ziffern</translation>
    </message>
    <message>
        <source>a number lacks the digits of its fraction</source>
        <translation>einer Zahl fehlen die Nachkommastellen</translation>
    </message>
    <message>
        <source>a number lacks the digits of its exponent</source>
        <translation>einer Zahl fehlen die Ziffern ihres Exponenten</translation>
    </message>
    <message>
        <source>something follows the end of the document</source>
        <translation>auf das Ende des Dokuments folgt noch etwas</translation>
    </message>
    <message>
        <source>a member&apos;s name is missing</source>
        <translation>der Name eines Eintrags fehlt</translation>
    </message>
    <message>
        <source>a colon is missing after a member&apos;s name</source>
        <translation>nach dem Namen eines Eintrags fehlt ein Doppelpunkt</translation>
    </message>
    <message>
        <source>a comma or closing brace is missing</source>
        <translation>ein Komma oder eine schließende geschweifte Klammer fehlt</translation>
    </message>
    <message>
        <source>a comma or closing bracket is missing</source>
        <translation>ein Komma oder eine schließende eckige Klammer fehlt</translation>
    </message>
    <message>
        <source>The XML catalogue&apos;s root element is &lt;%1&gt;, not &lt;files&gt;.</source>
        <translation>Das Wurzelelement des XML-Katalogs ist &lt;%1&gt;, nicht &lt;files&gt;.</translation>
    </message>
    <message>
        <source>The XML catalogue cannot be read: %1 (line %2).</source>
        <translation>Der XML-Katalog kann nicht gelesen werden: %1 (Zeile %2).</translation>
    </message>
    <message>
        <source>The XML catalogue declares entities, which a catalogue never has.</source>
        <translation>Der XML-Katalog deklariert Entitäten, die ein Katalog nie hat.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ostryx: %1; try &apos;ostryx --help&apos;.</source>
        <translation>ostryx: %1; siehe &apos;ostryx --help&apos;.</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 und %2 gehen nicht zusammen</translation>
    </message>
    <message>
        <source>cannot open %1: Ostryx opens .dem, .bsp and .zip files</source>
        <translation>%1 kann nicht geöffnet werden: Ostryx öffnet .dem-, .bsp- und .zip-Dateien</translation>
    </message>
    <message>
        <source>%1 got an empty game</source>
        <translation>%1 hat ein leeres Spiel erhalten</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes 0, 1, 2 or 3, not %2</source>
        <translation>%1 nimmt 0, 1, 2 oder 3, nicht %2</translation>
    </message>
    <message>
        <source>%1 needs --run</source>
        <translation>%1 geht nur mit --run</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The catalogue does not say how large %1 is, so it is not downloaded.</source>
        <translation>Der Katalog gibt nicht an, wie groß %1 ist; es wird daher nicht heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Cancel to kill the program.</source>
        <translation>OK übergeht den Fehler und riskiert beschädigte Daten.
Abbrechen beendet das Programm sofort.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 are needed, %3 are free.</source>
        <translation>In „%1“ ist nicht genug Platz frei: %2 werden gebraucht, %3 sind frei.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>a Quake demo (.dem), map (.bsp) or release zip (.zip) to open; the letter case of the ending does not matter</source>
        <translation>eine Quake-Demo (.dem), Karte (.bsp) oder ein Release-Zip (.zip) zum Öffnen; Groß- und Kleinschreibung der Endung spielen keine Rolle</translation>
    </message>
    <message>
        <source>start the engine with the stored choices, without the window</source>
        <translation>die Engine mit der gespeicherten Auswahl starten, ohne das Fenster</translation>
    </message>
    <message>
        <source>start this game folder instead of the stored one</source>
        <translation>diesen Spielordner statt des gespeicherten starten</translation>
    </message>
    <message>
        <source>start this map</source>
        <translation>diese Karte starten</translation>
    </message>
    <message>
        <source>start at this skill, 0 to 3</source>
        <translation>mit dieser Schwierigkeit starten, 0 bis 3</translation>
    </message>
    <message>
        <source>start this engine program</source>
        <translation>dieses Engine-Programm starten</translation>
    </message>
    <message>
        <source>pass every argument after -- to the engine as it stands</source>
        <translation>jedes Argument nach -- unverändert an die Engine übergeben</translation>
    </message>
    <message>
        <source>print the games of the stored Quake folder, one a line</source>
        <translation>die Spiele des gespeicherten Quake-Ordners ausgeben, eines pro Zeile</translation>
    </message>
    <message>
        <source>print the maps of GAME (by default the stored game), one a line</source>
        <translation>die Karten von GAME ausgeben (ohne Angabe die des gespeicherten Spiels), eine pro Zeile</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>die Version ausgeben</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Without arguments Ostryx opens its window.</source>
        <translation>Ohne Argumente öffnet Ostryx sein Fenster.</translation>
    </message>
    <message>
        <source>One of FILE, --run, --list-games, --list-maps, --help and --version at a time. --game, --map, --skill, --engine and -- go with --run only, and hold for that run alone: nothing is stored. A value may also follow an equals sign (--map=e1m1), the only way to give one that begins with &apos;-&apos;.</source>
        <translation>Nur eines von FILE, --run, --list-games, --list-maps, --help und --version auf einmal. --game, --map, --skill, --engine und -- gehen nur mit --run und gelten nur für diesen Start: nichts wird gespeichert. Ein Wert darf auch auf ein Gleichheitszeichen folgen (--map=e1m1), die einzige Art, einen Wert anzugeben, der mit &apos;-&apos; beginnt.</translation>
    </message>
    <message>
        <source>Qt reads its own options (-platform, -style, -reverse and others, with one dash or two) before Ostryx does.</source>
        <translation>Qt liest seine eigenen Optionen (-platform, -style, -reverse und weitere, mit einem oder zwei Bindestrichen) vor Ostryx.</translation>
    </message>
    <message>
        <source>Exit status 2: the command line was not understood.</source>
        <translation>Rückgabewert 2: Die Befehlszeile wurde nicht verstanden.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Unable to create &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to move &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden.</translation>
    </message>
    <message>
        <source>These could not be put back as they were: %1.</source>
        <translation>Diese konnten nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; cannot be read.</source>
        <translation>Die Liste der installierten Releases „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; is too large to be one.</source>
        <translation>Die Liste der installierten Releases „%1“ ist zu groß, um eine zu sein.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; is not a list of installed releases.</source>
        <translation>Die Liste der installierten Releases „%1“ ist keine solche Liste.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; has a version this Ostryx does not read.</source>
        <translation>Die Liste der installierten Releases „%1“ hat eine Version, die dieses Ostryx nicht liest.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; has entries that are not understood; they are left out.</source>
        <translation>Die Liste der installierten Releases „%1“ hat unverständliche Einträge; sie werden ausgelassen.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is a symbolic link, which Ostryx does not install.</source>
        <translation>Der Eintrag „%1“ des Zip-Archivs ist eine symbolische Verknüpfung, die Ostryx nicht installiert.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; would be written outside the Quake folder or under a name the system cannot hold.</source>
        <translation>Der Eintrag „%1“ des Zip-Archivs würde außerhalb des Quake-Ordners oder unter einem Namen geschrieben, den das System nicht fassen kann.</translation>
    </message>
    <message>
        <source>The catalogue puts the zip&apos;s entry &quot;%1&quot; at &quot;%2&quot;, outside the Quake folder.</source>
        <translation>Der Katalog legt den Eintrag „%1“ des Zip-Archivs nach „%2“, außerhalb des Quake-Ordners.</translation>
    </message>
    <message>
        <source>The zip&apos;s entries &quot;%1&quot; and &quot;%2&quot; would be the same file &quot;%3&quot;.</source>
        <translation>Die Einträge „%1“ und „%2“ des Zip-Archivs wären dieselbe Datei „%3“.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; needs a folder where its entry &quot;%2&quot; is a file.</source>
        <translation>Der Eintrag „%1“ des Zip-Archivs braucht einen Ordner, wo sein Eintrag „%2“ eine Datei ist.</translation>
    </message>
    <message>
        <source>The zip holds no file to install.</source>
        <translation>Das Zip-Archiv enthält keine Datei zum Installieren.</translation>
    </message>
    <message>
        <source>Ostryx cannot tell where the zip&apos;s file &quot;%1&quot; goes: it is neither in a game folder (one holding maps, progs or pak0.pak) nor a map. Place the zip&apos;s files by hand.</source>
        <translation>Ostryx kann nicht sagen, wohin die Datei „%1“ des Zip-Archivs gehört: Sie liegt weder in einem Spielordner (einem mit maps, progs oder pak0.pak), noch ist sie eine Karte. Legen Sie die Dateien des Zip-Archivs von Hand ab.</translation>
    </message>
    <message>
        <source>The catalogue&apos;s install folder &quot;%1&quot; is not understood.</source>
        <translation>Den Installationsordner „%1“ des Katalogs versteht Ostryx nicht.</translation>
    </message>
    <message>
        <source>The release is not among the installed ones.</source>
        <translation>Das Release ist nicht unter den installierten.</translation>
    </message>
    <message>
        <source>The zip &quot;%1&quot; cannot be read.</source>
        <translation>Das Zip-Archiv „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a zip.</source>
        <translation>„%1“ ist kein Zip-Archiv.</translation>
    </message>
    <message>
        <source>The Quake folder &quot;%1&quot; does not exist.</source>
        <translation>Der Quake-Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The zip &quot;%1&quot; is not the release&apos;s file: its checksum differs from the catalogue&apos;s.</source>
        <translation>Das Zip-Archiv „%1“ ist nicht die Datei des Release: Seine Prüfsumme weicht von der des Katalogs ab.</translation>
    </message>
    <message>
        <source>Unable to create a folder in &quot;%1&quot;.</source>
        <translation>In „%1“ kann kein Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder where the release has a file.</source>
        <translation>„%1“ ist ein Ordner, wo das Release eine Datei hat.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be read.</source>
        <translation>Der Eintrag „%1“ des Zip-Archivs kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be written into the Quake folder.</source>
        <translation>Der Eintrag „%1“ des Zip-Archivs kann nicht in den Quake-Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is damaged.</source>
        <translation>Der Eintrag „%1“ des Zip-Archivs ist beschädigt.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be hashed.</source>
        <translation>Für den Eintrag „%1“ des Zip-Archivs lässt sich keine Prüfsumme bilden.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is not the file the catalogue lists.</source>
        <translation>Der Eintrag „%1“ des Zip-Archivs ist nicht die Datei, die der Katalog nennt.</translation>
    </message>
    <message>
        <source>The list of installed releases would grow too large to be read again with this release in it; it is not installed.</source>
        <translation>Mit diesem Release würde die Liste der installierten Releases zu groß, um wieder gelesen zu werden; es wird nicht installiert.</translation>
    </message>
    <message>
        <source>The note of an unfinished change &quot;%1&quot; cannot be read.</source>
        <translation>Die Notiz einer unvollendeten Änderung „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; would be too large to be read again.</source>
        <translation>Die Liste der installierten Releases „%1“ würde zu groß, um wieder gelesen zu werden.</translation>
    </message>
    <message>
        <source>Another Ostryx is changing the installed releases; try again once it has ended.</source>
        <translation>Ein anderes Ostryx ändert gerade die installierten Releases; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>These files were changed since and were left as they are: %1.</source>
        <translation>Diese Dateien wurden seitdem geändert und bleiben, wie sie sind: %1.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was left in place: not all of its files could be put back.</source>
        <translation>Der Ordner „%1“ bleibt bestehen: Nicht alle seine Dateien konnten zurückgelegt werden.</translation>
    </message>
    <message>
        <source>Your file &quot;%1&quot; is kept in the backup folder at &quot;%2&quot;.</source>
        <translation>Ihre Datei „%1“ wird im Sicherungsordner unter „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Your file &quot;%1&quot; was left in its place.</source>
        <translation>Ihre Datei „%1“ bleibt an ihrem Platz.</translation>
    </message>
    <message>
        <source>An install of &quot;%1&quot; that was cut short is now complete.</source>
        <translation>Eine abgebrochene Installation von „%1“ ist jetzt vollständig.</translation>
    </message>
    <message>
        <source>An uninstall of &quot;%1&quot; that was cut short is now complete.</source>
        <translation>Eine abgebrochene Deinstallation von „%1“ ist jetzt vollständig.</translation>
    </message>
    <message>
        <source>An install of &quot;%1&quot; that was cut short was undone.</source>
        <translation>Eine abgebrochene Installation von „%1“ wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <source>An uninstall of &quot;%1&quot; that was cut short was undone.</source>
        <translation>Eine abgebrochene Deinstallation von „%1“ wurde rückgängig gemacht.</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>would take its double quote as the end of the quoting and run what follows as commands</source>
        <translation>würde sein doppeltes Anführungszeichen als Ende der Anführung nehmen und das Folgende als Befehle ausführen</translation>
    </message>
    <message>
        <source>would expand its percent sign as a variable</source>
        <translation>würde sein Prozentzeichen als Variable ersetzen</translation>
    </message>
    <message>
        <source>would end the command at its line break</source>
        <translation>würde den Befehl an seinem Zeilenumbruch beenden</translation>
    </message>
    <message>
        <source>Cannot run the batch file &quot;%1&quot;: cmd.exe %2.</source>
        <translation>Die Stapeldatei „%1“ kann nicht ausgeführt werden: cmd.exe %2.</translation>
    </message>
    <message>
        <source>Cannot pass the argument &quot;%1&quot; to a batch file: cmd.exe %2.</source>
        <translation>Das Argument „%1“ kann keiner Stapeldatei übergeben werden: cmd.exe %2.</translation>
    </message>
    <message>
        <source>The command line is longer than cmd.exe can pass to a batch file (8,191 characters).</source>
        <translation>Die Befehlszeile ist länger, als cmd.exe einer Stapeldatei übergeben kann (8.191 Zeichen).</translation>
    </message>
    <message>
        <source>access violation</source>
        <translation>Zugriffsverletzung</translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation>Stapelüberlauf</translation>
    </message>
    <message>
        <source>integer divide by zero</source>
        <translation>ganzzahlige Division durch null</translation>
    </message>
    <message>
        <source>illegal instruction</source>
        <translation>ungültiger Befehl</translation>
    </message>
    <message>
        <source>privileged instruction</source>
        <translation>privilegierter Befehl</translation>
    </message>
    <message>
        <source>DLL not found</source>
        <translation>DLL nicht gefunden</translation>
    </message>
    <message>
        <source>entry point not found</source>
        <translation>Einsprungpunkt nicht gefunden</translation>
    </message>
    <message>
        <source>DLL initialization failed</source>
        <translation>Initialisierung einer DLL fehlgeschlagen</translation>
    </message>
    <message>
        <source>heap corruption</source>
        <translation>beschädigter Heap</translation>
    </message>
    <message>
        <source>stack buffer overrun</source>
        <translation>Pufferüberlauf auf dem Stapel</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>Haltepunkt</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>The engine ended with exit code %1.</source>
        <translation>Die Engine endete mit dem Rückgabewert %1.</translation>
    </message>
    <message>
        <source>The engine ended with exception 0x%1 (%2).</source>
        <translation>Die Engine endete mit der Ausnahme 0x%1 (%2).</translation>
    </message>
    <message>
        <source>The engine ended with exception 0x%1.</source>
        <translation>Die Engine endete mit der Ausnahme 0x%1.</translation>
    </message>
    <message>
        <source>The engine was ended by signal %1.</source>
        <translation>Die Engine wurde durch Signal %1 beendet.</translation>
    </message>
    <message>
        <source>The engine was ended by signal %1 (%2).</source>
        <translation>Die Engine wurde durch Signal %1 (%2) beendet.</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Quake Injector could not be started: no java program was found on the search path (PATH); installing Java provides one.</source>
        <translation>Quake Injector konnte nicht gestartet werden: Im Suchpfad (PATH) wurde kein java-Programm gefunden; eine Java-Installation bringt eines mit.</translation>
    </message>
    <message>
        <source>Quake Injector could not be started: %1.</source>
        <translation>Quake Injector konnte nicht gestartet werden: %1.</translation>
    </message>
    <message>
        <source>The command line is longer than Windows can pass to a program (32,767 characters).</source>
        <translation>Die Befehlszeile ist länger, als Windows einem Programm übergeben kann (32.767 Zeichen).</translation>
    </message>
    <message>
        <source>The Quake folder&apos;s path is longer than Windows allows for a working folder (260 characters).</source>
        <translation>Der Pfad des Quake-Ordners ist länger, als Windows für einen Arbeitsordner zulässt (260 Zeichen).</translation>
    </message>
    <message>
        <source>no program is associated with .jar files; installing Java makes one</source>
        <translation>kein Programm ist mit .jar-Dateien verknüpft; eine Java-Installation richtet eines ein</translation>
    </message>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2.</source>
        <translation>„%1“ konnte nicht ausgeführt werden, Fehlercode: %2.</translation>
    </message>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2 (%3).</source>
        <translation>„%1“ konnte nicht ausgeführt werden, Fehlercode: %2 (%3).</translation>
    </message>
    <message>
        <source>The game name</source>
        <translation>Der Spielname</translation>
    </message>
    <message>
        <source>The map name</source>
        <translation>Der Kartenname</translation>
    </message>
    <message>
        <source>The demo name</source>
        <translation>Der Demoname</translation>
    </message>
    <message>
        <source>The save name</source>
        <translation>Der Spielstandname</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; begins with &quot;-&quot;, which the engine would read as a switch of its own.</source>
        <translation>%1 „%2“ beginnt mit „-“, das die Engine als eigenen Schalter lesen würde.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;;&quot;, which the engine would read as a second command.</source>
        <translation>%1 „%2“ enthält „;“, das die Engine als zweiten Befehl lesen würde.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a line break, which the engine would read as a second command.</source>
        <translation>%1 „%2“ enthält einen Zeilenumbruch, den die Engine als zweiten Befehl lesen würde.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;+&quot;, which the engine would read as the start of a second command.</source>
        <translation>%1 „%2“ enthält „+“, das die Engine als Beginn eines zweiten Befehls lesen würde.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a double quote, which the engine would read as the end of the name.</source>
        <translation>%1 „%2“ enthält ein doppeltes Anführungszeichen, das die Engine als Ende des Namens lesen würde.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a control character, which the engine would not read as part of the name.</source>
        <translation>%1 „%2“ enthält ein Steuerzeichen, das die Engine nicht als Teil des Namens lesen würde.</translation>
    </message>
</context>
<context>
    <name>ReleaseDetails</name>
    <message>
        <source>installed</source>
        <translation>installiert</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>not in the catalogue</source>
        <translation>nicht im Katalog</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Released:</source>
        <translation>Erschienen:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (game folder): %2</source>
        <translation>%1 (Spielordner): %2</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>Needs:</source>
        <translation>Benötigt:</translation>
    </message>
    <message>
        <source>Start maps:</source>
        <translation>Startkarten:</translation>
    </message>
    <message>
        <source>Not passed to the engine:</source>
        <translation>Nicht an die Engine übergeben:</translation>
    </message>
    <message>
        <source>home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>review</source>
        <translation>Rezension</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Installed into this Quake folder, and not in the catalogue: Ostryx knows only what it placed, and can play and uninstall it.</source>
        <translation>In diesen Quake-Ordner installiert und nicht im Katalog: Ostryx kennt nur, was es abgelegt hat, und kann es spielen und deinstallieren.</translation>
    </message>
</context>
<context>
    <name>Releases</name>
    <message>
        <source>The catalogue lists no releases.</source>
        <translation>Der Katalog führt keine Releases.</translation>
    </message>
    <message>
        <source>The cached catalogue could not be read.</source>
        <translation>Der zwischengespeicherte Katalog konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The catalogue that came cannot be used: %1</source>
        <translation>Der erhaltene Katalog ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 von %2, %3/s</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>%1 wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>%1 wird geprüft…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading what is installed…</source>
        <translation>Das Installierte wird gelesen…</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <translation>%1 wird installiert…</translation>
    </message>
    <message>
        <source>Uninstalling %1…</source>
        <translation>%1 wird deinstalliert…</translation>
    </message>
    <message>
        <source>%1 needs a release the catalogue does not list (%2).</source>
        <translation>%1 braucht ein Release, das der Katalog nicht führt (%2).</translation>
    </message>
    <message>
        <source>%1 needs the game folder &quot;%2&quot;, which is not installed and which no release of the catalogue provides.</source>
        <translation>%1 braucht den Spielordner „%2“, der nicht installiert ist und den kein Release des Katalogs mitbringt.</translation>
    </message>
    <message>
        <source>Some of these releases need each other; each is installed once, in this order: %1.</source>
        <translation>Einige dieser Releases brauchen einander; jedes wird einmal installiert, in dieser Reihenfolge: %1.</translation>
    </message>
</context>
<context>
    <name>Scan</name>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>the re-release (Quake_x64_steam)</source>
        <translation>die Neuauflage (Quake_x64_steam)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>XML file has wrong root element name</source>
        <translation>Die XML-Datei hat ein falsches Wurzelelement</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; (line %2 pos %3): %4</source>
        <translation>In „%1“ (Zeile %2, Position %3): %4</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Starts Quake with this choice through Ostryx</source>
        <translation>Startet Quake mit dieser Auswahl über Ostryx</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Signals</name>
    <message>
        <source>Hangup</source>
        <translation>Aufgelegt</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beendet (Quit)</translation>
    </message>
    <message>
        <source>Illegal instruction</source>
        <translation>Ungültiger Befehl</translation>
    </message>
    <message>
        <source>Trace/breakpoint trap</source>
        <translation>Trace/Haltepunkt-Falle</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Bus error</source>
        <translation>Busfehler</translation>
    </message>
    <message>
        <source>Floating point exception</source>
        <translation>Gleitkommaausnahme</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Getötet</translation>
    </message>
    <message>
        <source>Segmentation fault</source>
        <translation>Speicherzugriffsfehler</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Unterbrochene Pipe</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Terminated</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>CPU time limit exceeded</source>
        <translation>CPU-Zeitgrenze überschritten</translation>
    </message>
    <message>
        <source>File size limit exceeded</source>
        <translation>Dateigrößengrenze überschritten</translation>
    </message>
    <message>
        <source>Bad system call</source>
        <translation>Ungültiger Systemaufruf</translation>
    </message>
</context>
<context>
    <name>StoredRun</name>
    <message>
        <source>No Quake directory is set: choose one in the window first.</source>
        <translation>Kein Quake-Ordner ist eingestellt: Wählen Sie zuerst einen im Fenster.</translation>
    </message>
    <message>
        <source>The Quake directory &quot;%1&quot; does not exist.</source>
        <translation>Der Quake-Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>There is no game &quot;%1&quot; in &quot;%2&quot; (ostryx --list-games lists them).</source>
        <translation>In „%2“ gibt es kein Spiel „%1“ (ostryx --list-games zählt sie auf).</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; has no map &quot;%2&quot; (ostryx --list-maps &quot;%1&quot; lists them).</source>
        <translation>Das Spiel „%1“ hat keine Karte „%2“ (ostryx --list-maps &quot;%1&quot; zählt sie auf).</translation>
    </message>
    <message>
        <source>No engine is set: choose one in the window or give --engine.</source>
        <translation>Keine Engine ist eingestellt: Wählen Sie eine im Fenster oder geben Sie --engine an.</translation>
    </message>
    <message>
        <source>The engine &quot;%1&quot; was not found.</source>
        <translation>Die Engine „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>TBytesFetch</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TCatalogueFetch</name>
    <message>
        <source>%1: the answer is not a list of records</source>
        <translation>%1: Die Antwort ist keine Liste von Einträgen</translation>
    </message>
    <message>
        <source>%1: the answer holds no records</source>
        <translation>%1: Die Antwort enthält keine Einträge</translation>
    </message>
    <message>
        <source>Could not fetch the catalogue: %1.</source>
        <translation>Der Katalog konnte nicht abgerufen werden: %1.</translation>
    </message>
</context>
<context>
    <name>TCatalogueWindow</name>
    <message>
        <source>Ostryx catalogue</source>
        <translation>Ostryx-Katalog</translation>
    </message>
    <message>
        <source>Name the Quake folder in the main window first.</source>
        <translation>Geben Sie zuerst im Hauptfenster den Quake-Ordner an.</translation>
    </message>
    <message>
        <source>Install what can be installed anyway?</source>
        <translation>Trotzdem installieren, was sich installieren lässt?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists with other content.</source>
        <translation>„%1“ existiert bereits mit anderem Inhalt.</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>Meine &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Start &amp;map:</source>
        <translation>Start&amp;karte:</translation>
    </message>
    <message>
        <source>Install from file</source>
        <translation>Aus Datei installieren</translation>
    </message>
    <message>
        <source>Zip archives (*.zip *.ZIP)</source>
        <translation>Zip-Archive (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>Catalogue source</source>
        <translation>Katalogquelle</translation>
    </message>
    <message>
        <source>Address of the catalogue (JSON or XML); leave it empty for quaddicted.com:</source>
        <translation>Adresse des Katalogs (JSON oder XML); leer lassen für quaddicted.com:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http or https).</source>
        <translation>„%1“ ist keine Webadresse (http oder https).</translation>
    </message>
    <message>
        <source>No screenshot</source>
        <translation>Kein Bildschirmfoto</translation>
    </message>
    <message>
        <source>Loading the screenshot…</source>
        <translation>Das Bildschirmfoto wird geladen…</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Title, author, file name or tag</source>
        <translation>Titel, Autor, Dateiname oder Schlagwort</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Releases</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Deinstallieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Refresh catalogue</source>
        <translation>Katalog a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Refresh catalogue</source>
        <translation>Katalog aktualisieren</translation>
    </message>
    <message>
        <source>Install from &amp;file…</source>
        <translation>Aus Da&amp;tei installieren…</translation>
    </message>
    <message>
        <source>Catalogue s&amp;ource…</source>
        <translation>Katalog&amp;quelle…</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message numerus="yes">
        <source>The catalogue does not know %1. Install its %n file by its layout?</source>
        <translation>
            <numerusform>Der Katalog kennt %1 nicht. Seine %n Datei nach ihrer Anordnung installieren?</numerusform>
            <numerusform>Der Katalog kennt %1 nicht. Seine %n Dateien nach ihrer Anordnung installieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The catalogue does not know %1. Install its %n files by their layout?</source>
        <translation>
            <numerusform>Der Katalog kennt %1 nicht. Seine %n Datei nach ihrer Anordnung installieren?</numerusform>
            <numerusform>Der Katalog kennt %1 nicht. Seine %n Dateien nach ihrer Anordnung installieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is needed by: %2.</source>
        <translation>%1 wird gebraucht von: %2.</translation>
    </message>
    <message>
        <source>They will not work without it. Uninstall it anyway?</source>
        <translation>Ohne es funktionieren sie nicht. Trotzdem deinstallieren?</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 spielen</translation>
    </message>
    <message>
        <source>An uninstall is running. Cancel it and quit?</source>
        <translation>Eine Deinstallation läuft. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>An install is running. Cancel it and quit?</source>
        <translation>Eine Installation läuft. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>The Quake folder stays as it was before it began.</source>
        <translation>Der Quake-Ordner bleibt, wie er vor dem Beginn war.</translation>
    </message>
    <message>
        <source>%1 brings its own. Replace keeps a backup of your file.</source>
        <translation>%1 bringt eine eigene mit. Ersetzen bewahrt eine Sicherung Ihrer Datei.</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Bildschirmfoto von %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>TFileDownload</name>
    <message>
        <source>The download of %1 was cancelled.</source>
        <translation>Das Herunterladen von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>no address is known</source>
        <translation>keine Adresse ist bekannt</translation>
    </message>
    <message>
        <source>Could not download %1: %2.</source>
        <translation>%1 konnte nicht heruntergeladen werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>die Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Browse (F4)</source>
        <translation>Durchsuchen (F4)</translation>
    </message>
    <message>
        <source>%1 (Alt+Down)</source>
        <translation>%1 (Alt+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>EXE files (*.exe)</source>
        <translation>EXE-Dateien (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TJobDisplay</name>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ab&amp;brechen</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Another file named &quot;%1&quot; is in &quot;%2&quot; already. Rename the file to add it.</source>
        <translation>In „%2“ liegt bereits eine andere Datei namens „%1“. Benennen Sie die Datei um, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot; into &quot;%2&quot; of the Quake directory to play it?</source>
        <translation>„%1“ nach „%2“ im Quake-Ordner kopieren, um es zu spielen?</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Browse for the Quake directory</source>
        <translation>Quake-Ordner auswählen</translation>
    </message>
    <message>
        <source>F4 browses for the folder</source>
        <translation>F4 öffnet die Ordnerauswahl</translation>
    </message>
    <message>
        <source>&amp;Quake directory:</source>
        <translation>&amp;Quake-Ordner:</translation>
    </message>
    <message>
        <source>Browse for the engine executable</source>
        <translation>Engine-Programm auswählen</translation>
    </message>
    <message>
        <source>F4 browses for the file</source>
        <translation>F4 öffnet die Dateiauswahl</translation>
    </message>
    <message>
        <source>&amp;Engine executable:</source>
        <translation>&amp;Engine-Programm:</translation>
    </message>
    <message>
        <source>Known engines</source>
        <translation>Bekannte Engines</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>S&amp;piele:</translation>
    </message>
    <message>
        <source>&amp;Maps:</source>
        <translation>&amp;Karten:</translation>
    </message>
    <message>
        <source>&amp;Additional arguments:</source>
        <translation>&amp;Zusätzliche Argumente:</translation>
    </message>
    <message>
        <source>Command line:</source>
        <translation>Befehlszeile:</translation>
    </message>
    <message>
        <source>Copy Command to Run</source>
        <translation>Auszuführenden Befehl kopieren</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Verknüpfung anlegen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the command, Ctrl+Shift+S creates a shortcut that runs it</source>
        <translation>Strg+Umschalt+C kopiert den Befehl, Strg+Umschalt+S legt eine Verknüpfung an, die ihn startet</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>&amp;Hipnotic</source>
        <translation>&amp;Hipnotic</translation>
    </message>
    <message>
        <source>Ro&amp;gue</source>
        <extracomment>The box has no access key: Alt+G is the Games list&apos;s. A translation marks no letter.</extracomment>
        <translation>Rogue</translation>
    </message>
    <message>
        <source>Q&amp;uoth</source>
        <translation>Q&amp;uoth</translation>
    </message>
    <message>
        <source>&amp;Nehahra</source>
        <translation>&amp;Nehahra</translation>
    </message>
    <message>
        <source>Mo&amp;de:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>32 bpp</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Albtraum</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>Sch&amp;wierigkeit:</translation>
    </message>
    <message>
        <source>Quake &amp;Injector</source>
        <translation>Quake &amp;Injector</translation>
    </message>
    <message>
        <source>&amp;Catalogue…</source>
        <translation>Kata&amp;log…</translation>
    </message>
    <message>
        <source>Sa&amp;ves &amp;&amp; demos…</source>
        <translation>Spielstände &amp;&amp; &amp;Demos…</translation>
    </message>
    <message>
        <source>Choose a game and a map to create a shortcut for.</source>
        <translation>Wählen Sie ein Spiel und eine Karte, für die eine Verknüpfung angelegt werden soll.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; was created: %2</source>
        <translation>Die Verknüpfung „%1“ wurde angelegt: %2</translation>
    </message>
    <message>
        <source>The save &quot;%1&quot; lies in %2&apos;s own folder, where only that engine finds it. Choose %2 as the engine to load it.</source>
        <translation>Der Spielstand „%1“ liegt im eigenen Ordner von %2, wo nur diese Engine ihn findet. Wählen Sie %2 als Engine, um ihn zu laden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to launch Quake Injector</source>
        <translation>Quake Injector konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; starts this game and map in another way already. Replace it?</source>
        <translation>Die Verknüpfung „%1“ startet dieses Spiel und diese Karte schon auf andere Weise. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>The lists now show the games and maps of &quot;%1&quot;. Check the choice and start again.</source>
        <translation>Die Listen zeigen jetzt die Spiele und Karten von „%1“. Prüfen Sie die Auswahl und starten Sie erneut.</translation>
    </message>
</context>
<context>
    <name>TPlayerChoices</name>
    <message>
        <source>Select the directory where Quake is located</source>
        <translation>Wählen Sie den Ordner, in dem Quake liegt</translation>
    </message>
    <message>
        <source>The directory &quot;%1&quot; does not exist. Please give the correct directory path</source>
        <translation>Der Ordner „%1“ existiert nicht. Bitte geben Sie den richtigen Ordnerpfad an</translation>
    </message>
    <message>
        <source>Select an engine executable to use</source>
        <translation>Wählen Sie das Engine-Programm, das verwendet werden soll</translation>
    </message>
    <message>
        <source>The engine executable was not found. Please select a valid engine executable</source>
        <translation>Das Engine-Programm wurde nicht gefunden. Bitte wählen Sie ein gültiges Engine-Programm</translation>
    </message>
</context>
<context>
    <name>TReleaseSession</name>
    <message>
        <source>No catalogue has been fetched yet.</source>
        <translation>Noch wurde kein Katalog abgerufen.</translation>
    </message>
    <message>
        <source>Reading the catalogue…</source>
        <translation>Der Katalog wird gelesen…</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Catalogue of %1.</source>
        <translation>Katalog vom %1.</translation>
    </message>
    <message>
        <source>The catalogue is from %1 and may not be fresh.</source>
        <translation>Der Katalog ist vom %1 und vielleicht nicht mehr aktuell.</translation>
    </message>
    <message>
        <source>Fetching the catalogue…</source>
        <translation>Der Katalog wird abgerufen…</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Abgebrochen. %1</translation>
    </message>
    <message>
        <source>%1 The catalogue of %2 is kept.</source>
        <translation>%1 Der Katalog vom %2 bleibt.</translation>
    </message>
    <message>
        <source>Catalogue fetched now; it could not be kept: %1</source>
        <translation>Katalog soeben abgerufen; er konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Reading what is installed…</source>
        <translation>Das Installierte wird gelesen…</translation>
    </message>
    <message>
        <source>Looking for releases already in place…</source>
        <translation>Bereits vorhandene Releases werden gesucht…</translation>
    </message>
    <message>
        <source>Cancelled; the Quake folder is as it was.</source>
        <translation>Abgebrochen; der Quake-Ordner ist unverändert.</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 ist installiert.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>%1 wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <translation>%1 wird installiert…</translation>
    </message>
    <message>
        <source>%1 holds programs, which Ostryx never installs; they were left out.</source>
        <translation>%1 enthält Programme, die Ostryx nie installiert; sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Name the Quake folder in the main window first.</source>
        <translation>Geben Sie zuerst im Hauptfenster den Quake-Ordner an.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Nichts wurde installiert.</translation>
    </message>
    <message>
        <source>%1 was not installed by Ostryx into this Quake folder.</source>
        <translation>%1 wurde nicht von Ostryx in diesen Quake-Ordner installiert.</translation>
    </message>
    <message>
        <source>Uninstalling %1…</source>
        <translation>%1 wird deinstalliert…</translation>
    </message>
    <message>
        <source>Cancelled; nothing was removed.</source>
        <translation>Abgebrochen; nichts wurde entfernt.</translation>
    </message>
    <message>
        <source>%1 is uninstalled.</source>
        <translation>%1 ist deinstalliert.</translation>
    </message>
    <message>
        <source>%1: your own file is back</source>
        <translation>%1: Ihre eigene Datei ist zurück</translation>
    </message>
    <message>
        <source>%1: yours, it was there before the install</source>
        <translation>%1: Ihre, sie war vor der Installation da</translation>
    </message>
    <message>
        <source>%1: changed since it was installed</source>
        <translation>%1: seit der Installation geändert</translation>
    </message>
    <message>
        <source>%1: another release needs it</source>
        <translation>%1: ein anderes Release braucht sie</translation>
    </message>
    <message>
        <source>%1: changed since it was installed; your own file is kept in %2</source>
        <translation>%1: seit der Installation geändert; Ihre eigene Datei liegt in %2</translation>
    </message>
    <message>
        <source>Your own files are back in place.</source>
        <translation>Ihre eigenen Dateien sind wieder an ihrem Platz.</translation>
    </message>
    <message>
        <source>These files were kept or given back:</source>
        <translation>Diese Dateien wurden behalten oder zurückgegeben:</translation>
    </message>
</context>
<context>
    <name>TReleaseTableModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>not in the catalogue</source>
        <translation>nicht im Katalog</translation>
    </message>
</context>
<context>
    <name>TSessionsWindow</name>
    <message>
        <source>game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>Ostryx saves and demos</source>
        <translation>Ostryx – Spielstände und Demos</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Abschüsse</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Abgelegt bei</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Demos</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Gespeichert in</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Play demo</source>
        <translation>Demo &amp;abspielen</translation>
    </message>
    <message>
        <source>&amp;Record demo</source>
        <translation>Demo au&amp;fnehmen</translation>
    </message>
    <message>
        <source>&amp;Saves:</source>
        <translation>&amp;Spielstände:</translation>
    </message>
    <message>
        <source>&amp;Demos:</source>
        <translation>&amp;Demos:</translation>
    </message>
    <message>
        <source>Ostryx saves and demos: %1</source>
        <translation>Ostryx – Spielstände und Demos: %1</translation>
    </message>
    <message>
        <source>Reading the saves and demos of %1…</source>
        <translation>Spielstände und Demos von %1 werden gelesen…</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n save</source>
        <translation>
            <numerusform>%n Spielstand</numerusform>
            <numerusform>%n Spielstände</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saves</source>
        <translation>
            <numerusform>%n Spielstand</numerusform>
            <numerusform>%n Spielstände</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n demo</source>
        <translation>
            <numerusform>%n Demo</numerusform>
            <numerusform>%n Demos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n demos</source>
        <translation>
            <numerusform>%n Demo</numerusform>
            <numerusform>%n Demos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>TWebTransfer</name>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>die Antwort ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>nothing came for %1 seconds</source>
        <translation>%1 Sekunden lang kam nichts</translation>
    </message>
    <message>
        <source>the answer ended after %1 of %2 bytes</source>
        <translation>die Antwort endete nach %1 von %2 Byte</translation>
    </message>
    <message>
        <source>the redirect to %1 is refused</source>
        <translation>die Weiterleitung nach %1 wird abgelehnt</translation>
    </message>
    <message>
        <source>it redirects more than %1 times</source>
        <translation>sie leitet mehr als %1-mal weiter</translation>
    </message>
    <message>
        <source>less than %1 came in %2 seconds</source>
        <translation>in %2 Sekunden kamen weniger als %1</translation>
    </message>
</context>
</TS>
