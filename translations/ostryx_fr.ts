<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Catalogue</name>
    <message>
        <source>Unable to create folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue is larger than 100 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue is neither a JSON nor an XML catalogue document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON catalogue is not a list of records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON catalogue cannot be read: %1 at byte %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an array is expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue is nested deeper than %1 levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a \u escape lacks its four hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a \u escape is half of a character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a backslash begins no escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string is expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string is not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number lacks its digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number lacks the digits of its fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number lacks the digits of its exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something follows the end of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a member&apos;s name is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a colon is missing after a member&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comma or closing brace is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comma or closing bracket is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML catalogue&apos;s root element is &lt;%1&gt;, not &lt;files&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML catalogue cannot be read: %1 (line %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML catalogue declares entities, which a catalogue never has.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ostryx: %1; try &apos;ostryx --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: Ostryx opens .dem, .bsp and .zip files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 got an empty game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes 0, 1, 2 or 3, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Cancel to kill the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>a Quake demo (.dem), map (.bsp) or release zip (.zip) to open; the letter case of the ending does not matter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the engine with the stored choices, without the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start this game folder instead of the stored one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start this map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start at this skill, 0 to 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start this engine program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass every argument after -- to the engine as it stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the games of the stored Quake folder, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the maps of GAME (by default the stored game), one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without arguments Ostryx opens its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of FILE, --run, --list-games, --list-maps, --help and --version at a time. --game, --map, --skill, --engine and -- go with --run only, and hold for that run alone: nothing is stored. A value may also follow an equals sign (--map=e1m1), the only way to give one that begins with &apos;-&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt reads its own options (-platform, -style, -reverse and others, with one dash or two) before Ostryx does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status 2: the command line was not understood.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Unable to create &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These could not be put back as they were: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; is too large to be one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; is not a list of installed releases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; has a version this Ostryx does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; has entries that are not understood; they are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is a symbolic link, which Ostryx does not install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; would be written outside the Quake folder or under a name the system cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue puts the zip&apos;s entry &quot;%1&quot; at &quot;%2&quot;, outside the Quake folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entries &quot;%1&quot; and &quot;%2&quot; would be the same file &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; needs a folder where its entry &quot;%2&quot; is a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip holds no file to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostryx cannot tell where the zip&apos;s file &quot;%1&quot; goes: it is neither in a game folder (one holding maps, progs or pak0.pak) nor a map. Place the zip&apos;s files by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue&apos;s install folder &quot;%1&quot; is not understood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release is not among the installed ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be removed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a zip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quake folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip &quot;%1&quot; is not the release&apos;s file: its checksum differs from the catalogue&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a folder in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder where the release has a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be written into the Quake folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be hashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is not the file the catalogue lists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>would take its double quote as the end of the quoting and run what follows as commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would expand its percent sign as a variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would end the command at its line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot run the batch file &quot;%1&quot;: cmd.exe %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pass the argument &quot;%1&quot; to a batch file: cmd.exe %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command line is longer than cmd.exe can pass to a batch file (8,191 characters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access violation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integer divide by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>illegal instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>privileged instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry point not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL initialization failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heap corruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stack buffer overrun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine ended with exit code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine ended with exception 0x%1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine ended with exception 0x%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine was ended by signal %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine was ended by signal %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quake Injector could not be started: no java program was found on the search path (PATH); installing Java provides one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quake Injector could not be started: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command line is longer than Windows can pass to a program (32,767 characters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quake folder&apos;s path is longer than Windows allows for a working folder (260 characters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program is associated with .jar files; installing Java makes one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseDetails</name>
    <message>
        <source>installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (game folder): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start maps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not passed to the engine:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scan</name>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>the re-release (Quake_x64_steam)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML file has wrong root element name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &apos;%1&apos; (line %2 pos %3): %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Starts Quake with this choice through Ostryx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Signals</name>
    <message>
        <source>Hangup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace/breakpoint trap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmentation fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU time limit exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size limit exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad system call</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredRun</name>
    <message>
        <source>No Quake directory is set: choose one in the window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quake directory &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no game &quot;%1&quot; in &quot;%2&quot; (ostryx --list-games lists them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no Quake game (no id1 folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; has no map &quot;%2&quot; (ostryx --list-maps &quot;%1&quot; lists them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No engine is set: choose one in the window or give --engine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine &quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBytesFetch</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCatalogueFetch</name>
    <message>
        <source>%1: the answer is not a list of records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the answer holds no records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fetch the catalogue: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCatalogueWindow</name>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostryx catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the Quake folder in the main window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a release the catalogue does not list (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs the game folder &quot;%2&quot;, which is not installed and which no release of the catalogue provides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install what can be installed anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled; the Quake folder is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists with other content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace keeps a backup of your file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstalling %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (changed since it was installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (another release needs it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were kept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip archives (*.zip *.ZIP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue does not know %1. Install its %2 files by their layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue lists no releases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No catalogue has been fetched yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the catalogue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cached catalogue could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue is from %1 and may not be fresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching the catalogue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue could not be fetched: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 It could not be refreshed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue fetched cannot be used: %1 The last one is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue fetched now; it could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address of the catalogue (JSON or XML); leave it empty for quaddicted.com:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http or https).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the screenshot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title, author, file name or tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install from &amp;file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue s&amp;ource…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileDownload</name>
    <message>
        <source>The download of %1 was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no address is known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not download %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Browse (F4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Alt+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXE files (*.exe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file named &quot;%1&quot; is in &quot;%2&quot; already. Rename the file to add it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot; into &quot;%2&quot; of the Quake directory to play it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the Quake directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4 browses for the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quake directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the engine executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4 browses for the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Engine executable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known engines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Additional arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Command to Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the command, Ctrl+Shift+S creates a shortcut that runs it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hipnotic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ro&amp;gue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;uoth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nehahra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo&amp;de:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bpp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quake &amp;Injector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Catalogue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ves &amp;&amp; demos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a game and a map to create a shortcut for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; was created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save &quot;%1&quot; lies in %2&apos;s own folder, where only that engine finds it. Choose %2 as the engine to load it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the directory where Quake is located</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory &quot;%1&quot; does not exist. Please give the correct directory path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an engine executable to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engine executable was not found. Please select a valid engine executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to launch Quake Injector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReleaseTableModel</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSessionsWindow</name>
    <message>
        <source>game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostryx saves and demos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Saves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Demos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostryx saves and demos: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the saves and demos of %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 saves, %3 demos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWebTransfer</name>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing came for %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer ended after %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the redirect to %1 is refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it redirects more than %1 times</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
