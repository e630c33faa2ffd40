<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Catalogue</name>
    <message>
        <source>Unable to create folder &quot;%1&quot;</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The catalogue is larger than 100 MB.</source>
        <translation>Le catalogue dépasse 100&#xa0;Mo.</translation>
    </message>
    <message>
        <source>The catalogue is empty.</source>
        <translation>Le catalogue est vide.</translation>
    </message>
    <message>
        <source>The catalogue is neither a JSON nor an XML catalogue document.</source>
        <translation>Le catalogue n’est ni un catalogue JSON ni un catalogue XML.</translation>
    </message>
    <message>
        <source>The JSON catalogue is not a list of records.</source>
        <translation>Le catalogue JSON n’est pas une liste de fiches.</translation>
    </message>
    <message>
        <source>The JSON catalogue cannot be read: %1 at byte %2.</source>
        <translation>Le catalogue JSON est illisible&#xa0;: %1 à l’octet %2.</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>le document s’arrête trop tôt</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>une valeur est attendue</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>un objet est attendu</translation>
    </message>
    <message>
        <source>an array is expected</source>
        <translation>un tableau est attendu</translation>
    </message>
    <message>
        <source>The catalogue is nested deeper than %1 levels.</source>
        <translation>Le catalogue est imbriqué sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>a string is not closed</source>
        <translation>une chaîne n’est pas fermée</translation>
    </message>
    <message>
        <source>a \u escape lacks its four hex digits</source>
        <translation>il manque à une séquence \u ses quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>a \u escape is half of a character</source>
        <translation>une séquence \u n’est que la moitié d’un caractère</translation>
    </message>
    <message>
        <source>a backslash begins no escape</source>
        <translation>une barre oblique inverse n’ouvre aucune séquence d’échappement</translation>
    </message>
    <message>
        <source>a string is expected</source>
        <translation>une chaîne est attendue</translation>
    </message>
    <message>
        <source>a string holds a control character</source>
        <translation>une chaîne contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>a string is not UTF-8</source>
        <translation>une chaîne n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>a number lacks its digits</source>
        <translation>il manque ses chiffres à un nombre</translation>
    </message>
    <message>
        <source>a number lacks the digits of its fraction</source>
        <translation>il manque à un nombre les chiffres de sa partie décimale</translation>
    </message>
    <message>
        <source>a number lacks the digits of its exponent</source>
        <translation>il manque à un nombre les chiffres de son exposant</translation>
    </message>
    <message>
        <source>something follows the end of the document</source>
        <translation>quelque chose suit la fin du document</translation>
    </message>
    <message>
        <source>a member&apos;s name is missing</source>
        <translation>le nom d’un membre manque</translation>
    </message>
    <message>
        <source>a colon is missing after a member&apos;s name</source>
        <translation>il manque un deux-points après le nom d’un membre</translation>
    </message>
    <message>
        <source>a comma or closing brace is missing</source>
        <translation>il manque une virgule ou une accolade fermante</translation>
    </message>
    <message>
        <source>a comma or closing bracket is missing</source>
        <translation>il manque une virgule ou un crochet fermant</translation>
    </message>
    <message>
        <source>The XML catalogue&apos;s root element is &lt;%1&gt;, not &lt;files&gt;.</source>
        <translation>L’élément racine du catalogue XML est &lt;%1&gt;, et non &lt;files&gt;.</translation>
    </message>
    <message>
        <source>The XML catalogue cannot be read: %1 (line %2).</source>
        <translation>Le catalogue XML est illisible&#xa0;: %1 (ligne %2).</translation>
    </message>
    <message>
        <source>The XML catalogue declares entities, which a catalogue never has.</source>
        <translation>Le catalogue XML déclare des entités, ce qu’un catalogue ne fait jamais.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ostryx: %1; try &apos;ostryx --help&apos;.</source>
        <translation>ostryx: %1&#xa0;; voir &apos;ostryx --help&apos;.</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 et %2 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>cannot open %1: Ostryx opens .dem, .bsp and .zip files</source>
        <translation>impossible d’ouvrir %1&#xa0;: Ostryx ouvre les fichiers .dem, .bsp et .zip</translation>
    </message>
    <message>
        <source>%1 got an empty game</source>
        <translation>%1 a reçu un jeu vide</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes 0, 1, 2 or 3, not %2</source>
        <translation>%1 prend 0, 1, 2 ou 3, pas %2</translation>
    </message>
    <message>
        <source>%1 needs --run</source>
        <translation>%1 demande --run</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The catalogue does not say how large %1 is, so it is not downloaded.</source>
        <translation>Le catalogue ne dit pas quelle est la taille de %1&#xa0;; il n’est donc pas téléchargé.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Cancel to kill the program.</source>
        <translation>OK ignore l’erreur, au risque de corrompre des données.
Annuler arrête le programme sur-le-champ.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>There is not enough free space in &quot;%1&quot;: %2 are needed, %3 are free.</source>
        <translation>Il n’y a pas assez d’espace libre dans «&#xa0;%1&#xa0;»&#xa0;: %2 sont nécessaires, %3 sont libres.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>a Quake demo (.dem), map (.bsp) or release zip (.zip) to open; the letter case of the ending does not matter</source>
        <translation>une démo (.dem), une carte (.bsp) ou une publication zippée (.zip) de Quake à ouvrir&#xa0;; la casse de l’extension est indifférente</translation>
    </message>
    <message>
        <source>start the engine with the stored choices, without the window</source>
        <translation>lancer le moteur avec les choix enregistrés, sans la fenêtre</translation>
    </message>
    <message>
        <source>start this game folder instead of the stored one</source>
        <translation>lancer ce dossier de jeu au lieu de celui enregistré</translation>
    </message>
    <message>
        <source>start this map</source>
        <translation>lancer cette carte</translation>
    </message>
    <message>
        <source>start at this skill, 0 to 3</source>
        <translation>lancer avec cette difficulté, de 0 à 3</translation>
    </message>
    <message>
        <source>start this engine program</source>
        <translation>lancer ce programme de moteur</translation>
    </message>
    <message>
        <source>pass every argument after -- to the engine as it stands</source>
        <translation>passer tel quel au moteur chaque argument qui suit --</translation>
    </message>
    <message>
        <source>print the games of the stored Quake folder, one a line</source>
        <translation>afficher les jeux du dossier de Quake enregistré, un par ligne</translation>
    </message>
    <message>
        <source>print the maps of GAME (by default the stored game), one a line</source>
        <translation>afficher les cartes de GAME (par défaut du jeu enregistré), une par ligne</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage&#xa0;:</translation>
    </message>
    <message>
        <source>Without arguments Ostryx opens its window.</source>
        <translation>Sans argument, Ostryx ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>One of FILE, --run, --list-games, --list-maps, --help and --version at a time. --game, --map, --skill, --engine and -- go with --run only, and hold for that run alone: nothing is stored. A value may also follow an equals sign (--map=e1m1), the only way to give one that begins with &apos;-&apos;.</source>
        <translation>Un seul de FILE, --run, --list-games, --list-maps, --help et --version à la fois. --game, --map, --skill, --engine et -- ne vont qu’avec --run et ne valent que pour ce lancement&#xa0;: rien n’est enregistré. Une valeur peut aussi suivre un signe égal (--map=e1m1), seule façon d’en donner une qui commence par &apos;-&apos;.</translation>
    </message>
    <message>
        <source>Qt reads its own options (-platform, -style, -reverse and others, with one dash or two) before Ostryx does.</source>
        <translation>Qt lit ses propres options (-platform, -style, -reverse et d’autres, avec un tiret ou deux) avant Ostryx.</translation>
    </message>
    <message>
        <source>Exit status 2: the command line was not understood.</source>
        <translation>Code de sortie 2&#xa0;: la ligne de commande n’a pas été comprise.</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>Unable to create &quot;%1&quot;.</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unable to move &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;» vers «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>These could not be put back as they were: %1.</source>
        <translation>Ceux-ci n’ont pas pu être remis en l’état&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unable to create folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; cannot be read.</source>
        <translation>La liste des publications installées «&#xa0;%1&#xa0;» est illisible.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; is too large to be one.</source>
        <translation>La liste des publications installées «&#xa0;%1&#xa0;» est trop grande pour en être une.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; is not a list of installed releases.</source>
        <translation>La liste des publications installées «&#xa0;%1&#xa0;» n’est pas une telle liste.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; has a version this Ostryx does not read.</source>
        <translation>La liste des publications installées «&#xa0;%1&#xa0;» a une version que cet Ostryx ne lit pas.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; has entries that are not understood; they are left out.</source>
        <translation>La liste des publications installées «&#xa0;%1&#xa0;» contient des entrées incomprises&#xa0;; elles sont ignorées.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is a symbolic link, which Ostryx does not install.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» du zip est un lien symbolique, qu’Ostryx n’installe pas.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; would be written outside the Quake folder or under a name the system cannot hold.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» du zip serait écrite hors du dossier de Quake ou sous un nom que le système ne peut pas porter.</translation>
    </message>
    <message>
        <source>The catalogue puts the zip&apos;s entry &quot;%1&quot; at &quot;%2&quot;, outside the Quake folder.</source>
        <translation>Le catalogue place l’entrée «&#xa0;%1&#xa0;» du zip en «&#xa0;%2&#xa0;», hors du dossier de Quake.</translation>
    </message>
    <message>
        <source>The zip&apos;s entries &quot;%1&quot; and &quot;%2&quot; would be the same file &quot;%3&quot;.</source>
        <translation>Les entrées «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» du zip seraient le même fichier «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; needs a folder where its entry &quot;%2&quot; is a file.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» du zip demande un dossier là où son entrée «&#xa0;%2&#xa0;» est un fichier.</translation>
    </message>
    <message>
        <source>The zip holds no file to install.</source>
        <translation>Le zip ne contient aucun fichier à installer.</translation>
    </message>
    <message>
        <source>Ostryx cannot tell where the zip&apos;s file &quot;%1&quot; goes: it is neither in a game folder (one holding maps, progs or pak0.pak) nor a map. Place the zip&apos;s files by hand.</source>
        <translation>Ostryx ne sait pas où va le fichier «&#xa0;%1&#xa0;» du zip&#xa0;: il n’est ni dans un dossier de jeu (qui contient maps, progs ou pak0.pak) ni une carte. Placez les fichiers du zip à la main.</translation>
    </message>
    <message>
        <source>The catalogue&apos;s install folder &quot;%1&quot; is not understood.</source>
        <translation>Le dossier d’installation «&#xa0;%1&#xa0;» du catalogue n’est pas compris.</translation>
    </message>
    <message>
        <source>The release is not among the installed ones.</source>
        <translation>La publication n’est pas parmi celles qui sont installées.</translation>
    </message>
    <message>
        <source>The zip &quot;%1&quot; cannot be read.</source>
        <translation>Le zip «&#xa0;%1&#xa0;» est illisible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a zip.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un zip.</translation>
    </message>
    <message>
        <source>The Quake folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier de Quake «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The zip &quot;%1&quot; is not the release&apos;s file: its checksum differs from the catalogue&apos;s.</source>
        <translation>Le zip «&#xa0;%1&#xa0;» n’est pas le fichier de la publication&#xa0;: sa somme de contrôle diffère de celle du catalogue.</translation>
    </message>
    <message>
        <source>Unable to create a folder in &quot;%1&quot;.</source>
        <translation>Impossible de créer un dossier dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder where the release has a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier là où la publication a un fichier.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be read.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» du zip est illisible.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be written into the Quake folder.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» du zip ne peut pas être écrite dans le dossier de Quake.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is damaged.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» du zip est endommagée.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; cannot be hashed.</source>
        <translation>Impossible de calculer l’empreinte de l’entrée «&#xa0;%1&#xa0;» du zip.</translation>
    </message>
    <message>
        <source>The zip&apos;s entry &quot;%1&quot; is not the file the catalogue lists.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» du zip n’est pas le fichier que donne le catalogue.</translation>
    </message>
    <message>
        <source>The list of installed releases would grow too large to be read again with this release in it; it is not installed.</source>
        <translation>Avec cette publication, la liste des publications installées deviendrait trop grande pour être relue&#xa0;; elle n’est pas installée.</translation>
    </message>
    <message>
        <source>The note of an unfinished change &quot;%1&quot; cannot be read.</source>
        <translation>La note d’une modification inachevée «&#xa0;%1&#xa0;» est illisible.</translation>
    </message>
    <message>
        <source>The list of installed releases &quot;%1&quot; would be too large to be read again.</source>
        <translation>La liste des publications installées «&#xa0;%1&#xa0;» deviendrait trop grande pour être relue.</translation>
    </message>
    <message>
        <source>Another Ostryx is changing the installed releases; try again once it has ended.</source>
        <translation>Un autre Ostryx modifie les publications installées&#xa0;; réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>These files were changed since and were left as they are: %1.</source>
        <translation>Ces fichiers ont été modifiés depuis et restent tels quels&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was left in place: not all of its files could be put back.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» reste en place&#xa0;: tous ses fichiers n’ont pas pu être remis.</translation>
    </message>
    <message>
        <source>Your file &quot;%1&quot; is kept in the backup folder at &quot;%2&quot;.</source>
        <translation>Votre fichier «&#xa0;%1&#xa0;» est gardé dans le dossier des copies de secours, à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Your file &quot;%1&quot; was left in its place.</source>
        <translation>Votre fichier «&#xa0;%1&#xa0;» reste à sa place.</translation>
    </message>
    <message>
        <source>An install of &quot;%1&quot; that was cut short is now complete.</source>
        <translation>Une installation interrompue de «&#xa0;%1&#xa0;» est maintenant achevée.</translation>
    </message>
    <message>
        <source>An uninstall of &quot;%1&quot; that was cut short is now complete.</source>
        <translation>Une désinstallation interrompue de «&#xa0;%1&#xa0;» est maintenant achevée.</translation>
    </message>
    <message>
        <source>An install of &quot;%1&quot; that was cut short was undone.</source>
        <translation>Une installation interrompue de «&#xa0;%1&#xa0;» a été annulée.</translation>
    </message>
    <message>
        <source>An uninstall of &quot;%1&quot; that was cut short was undone.</source>
        <translation>Une désinstallation interrompue de «&#xa0;%1&#xa0;» a été annulée.</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>would take its double quote as the end of the quoting and run what follows as commands</source>
        <translation>prendrait son guillemet droit pour la fin de la citation et exécuterait la suite comme des commandes</translation>
    </message>
    <message>
        <source>would expand its percent sign as a variable</source>
        <translation>remplacerait son signe pour cent comme une variable</translation>
    </message>
    <message>
        <source>would end the command at its line break</source>
        <translation>terminerait la commande à son saut de ligne</translation>
    </message>
    <message>
        <source>Cannot run the batch file &quot;%1&quot;: cmd.exe %2.</source>
        <translation>Impossible d’exécuter le fichier de commandes «&#xa0;%1&#xa0;»&#xa0;: cmd.exe %2.</translation>
    </message>
    <message>
        <source>Cannot pass the argument &quot;%1&quot; to a batch file: cmd.exe %2.</source>
        <translation>Impossible de passer l’argument «&#xa0;%1&#xa0;» à un fichier de commandes&#xa0;: cmd.exe %2.</translation>
    </message>
    <message>
        <source>The command line is longer than cmd.exe can pass to a batch file (8,191 characters).</source>
        <translation>La ligne de commande est plus longue que ce que cmd.exe peut passer à un fichier de commandes (8&#xa0;191 caractères).</translation>
    </message>
    <message>
        <source>access violation</source>
        <translation>violation d’accès</translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation>dépassement de pile</translation>
    </message>
    <message>
        <source>integer divide by zero</source>
        <translation>division entière par zéro</translation>
    </message>
    <message>
        <source>illegal instruction</source>
        <translation>instruction illégale</translation>
    </message>
    <message>
        <source>privileged instruction</source>
        <translation>instruction privilégiée</translation>
    </message>
    <message>
        <source>DLL not found</source>
        <translation>DLL introuvable</translation>
    </message>
    <message>
        <source>entry point not found</source>
        <translation>point d’entrée introuvable</translation>
    </message>
    <message>
        <source>DLL initialization failed</source>
        <translation>échec de l’initialisation d’une DLL</translation>
    </message>
    <message>
        <source>heap corruption</source>
        <translation>corruption du tas</translation>
    </message>
    <message>
        <source>stack buffer overrun</source>
        <translation>débordement de tampon sur la pile</translation>
    </message>
    <message>
        <source>breakpoint</source>
        <translation>point d’arrêt</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The engine ended with exit code %1.</source>
        <translation>Le moteur s’est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>The engine ended with exception 0x%1 (%2).</source>
        <translation>Le moteur s’est terminé sur l’exception 0x%1 (%2).</translation>
    </message>
    <message>
        <source>The engine ended with exception 0x%1.</source>
        <translation>Le moteur s’est terminé sur l’exception 0x%1.</translation>
    </message>
    <message>
        <source>The engine was ended by signal %1.</source>
        <translation>Le moteur a été arrêté par le signal %1.</translation>
    </message>
    <message>
        <source>The engine was ended by signal %1 (%2).</source>
        <translation>Le moteur a été arrêté par le signal %1 (%2).</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Quake Injector could not be started: no java program was found on the search path (PATH); installing Java provides one.</source>
        <translation>Impossible de lancer Quake Injector&#xa0;: aucun programme java dans le chemin de recherche (PATH)&#xa0;; installer Java en fournit un.</translation>
    </message>
    <message>
        <source>Quake Injector could not be started: %1.</source>
        <translation>Impossible de lancer Quake Injector&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The command line is longer than Windows can pass to a program (32,767 characters).</source>
        <translation>La ligne de commande est plus longue que ce que Windows peut passer à un programme (32&#xa0;767 caractères).</translation>
    </message>
    <message>
        <source>The Quake folder&apos;s path is longer than Windows allows for a working folder (260 characters).</source>
        <translation>Le chemin du dossier de Quake est plus long que ce que Windows admet pour un dossier de travail (260 caractères).</translation>
    </message>
    <message>
        <source>no program is associated with .jar files; installing Java makes one</source>
        <translation>aucun programme n’est associé aux fichiers .jar&#xa0;; installer Java en associe un</translation>
    </message>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2.</source>
        <translation>Échec de l’exécution de «&#xa0;%1&#xa0;», code d’erreur&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2 (%3).</source>
        <translation>Échec de l’exécution de «&#xa0;%1&#xa0;», code d’erreur&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>The game name</source>
        <translation>Le nom de jeu</translation>
    </message>
    <message>
        <source>The map name</source>
        <translation>Le nom de carte</translation>
    </message>
    <message>
        <source>The demo name</source>
        <translation>Le nom de démo</translation>
    </message>
    <message>
        <source>The save name</source>
        <translation>Le nom de sauvegarde</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; begins with &quot;-&quot;, which the engine would read as a switch of its own.</source>
        <translation>%1 «&#xa0;%2&#xa0;» commence par «&#xa0;-&#xa0;», que le moteur lirait comme une option à part entière.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;;&quot;, which the engine would read as a second command.</source>
        <translation>%1 «&#xa0;%2&#xa0;» contient «&#xa0;;&#xa0;», que le moteur lirait comme une seconde commande.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a line break, which the engine would read as a second command.</source>
        <translation>%1 «&#xa0;%2&#xa0;» contient un saut de ligne, que le moteur lirait comme une seconde commande.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds &quot;+&quot;, which the engine would read as the start of a second command.</source>
        <translation>%1 «&#xa0;%2&#xa0;» contient «&#xa0;+&#xa0;», que le moteur lirait comme le début d’une seconde commande.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a double quote, which the engine would read as the end of the name.</source>
        <translation>%1 «&#xa0;%2&#xa0;» contient un guillemet double, que le moteur lirait comme la fin du nom.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds a control character, which the engine would not read as part of the name.</source>
        <translation>%1 «&#xa0;%2&#xa0;» contient un caractère de contrôle, que le moteur ne lirait pas comme faisant partie du nom.</translation>
    </message>
</context>
<context>
    <name>ReleaseDetails</name>
    <message>
        <source>installed</source>
        <translation>installée</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installée</translation>
    </message>
    <message>
        <source>not in the catalogue</source>
        <translation>absente du catalogue</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Released:</source>
        <translation>Publiée le&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (game folder): %2</source>
        <translation>%1 (dossier de jeu)&#xa0;: %2</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>Needs:</source>
        <translation>Nécessite&#xa0;:</translation>
    </message>
    <message>
        <source>Start maps:</source>
        <translation>Cartes de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Not passed to the engine:</source>
        <translation>Non transmis au moteur&#xa0;:</translation>
    </message>
    <message>
        <source>home page</source>
        <translation>page d’accueil</translation>
    </message>
    <message>
        <source>review</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Liens&#xa0;:</translation>
    </message>
    <message>
        <source>Installed into this Quake folder, and not in the catalogue: Ostryx knows only what it placed, and can play and uninstall it.</source>
        <translation>Installé dans ce dossier Quake, et absent du catalogue&#xa0;: Ostryx ne connaît que ce qu’il a placé, et peut le lancer et le désinstaller.</translation>
    </message>
</context>
<context>
    <name>Releases</name>
    <message>
        <source>The catalogue lists no releases.</source>
        <translation>Le catalogue ne contient aucune publication.</translation>
    </message>
    <message>
        <source>The cached catalogue could not be read.</source>
        <translation>Le catalogue en cache n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The catalogue that came cannot be used: %1</source>
        <translation>Le catalogue reçu est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of %2, %3/s</source>
        <translation>%1 sur %2, %3/s</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>Vérification de %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Reading what is installed…</source>
        <translation>Lecture de ce qui est installé…</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <translation>Installation de %1…</translation>
    </message>
    <message>
        <source>Uninstalling %1…</source>
        <translation>Désinstallation de %1…</translation>
    </message>
    <message>
        <source>%1 needs a release the catalogue does not list (%2).</source>
        <translation>%1 a besoin d’une publication absente du catalogue (%2).</translation>
    </message>
    <message>
        <source>%1 needs the game folder &quot;%2&quot;, which is not installed and which no release of the catalogue provides.</source>
        <translation>%1 a besoin du dossier de jeu «&#xa0;%2&#xa0;», qui n’est pas installé et qu’aucune publication du catalogue ne fournit.</translation>
    </message>
    <message>
        <source>Some of these releases need each other; each is installed once, in this order: %1.</source>
        <translation>Certaines de ces publications dépendent l’une de l’autre&#xa0;; chacune est installée une fois, dans cet ordre&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Scan</name>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Sessions</name>
    <message>
        <source>the re-release (Quake_x64_steam)</source>
        <translation>la réédition (Quake_x64_steam)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>XML file has wrong root element name</source>
        <translation>Le fichier XML n’a pas le bon élément racine</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>In &apos;%1&apos; (line %2 pos %3): %4</source>
        <translation>Dans «&#xa0;%1&#xa0;» (ligne %2, position %3)&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Starts Quake with this choice through Ostryx</source>
        <translation>Lance Quake avec ce choix par Ostryx</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Signals</name>
    <message>
        <source>Hangup</source>
        <translation>Raccroché</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitté</translation>
    </message>
    <message>
        <source>Illegal instruction</source>
        <translation>Instruction illégale</translation>
    </message>
    <message>
        <source>Trace/breakpoint trap</source>
        <translation>Piège de trace ou de point d’arrêt</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abandonné</translation>
    </message>
    <message>
        <source>Bus error</source>
        <translation>Erreur de bus</translation>
    </message>
    <message>
        <source>Floating point exception</source>
        <translation>Exception en virgule flottante</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Tué</translation>
    </message>
    <message>
        <source>Segmentation fault</source>
        <translation>Erreur de segmentation</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Tube brisé</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Minuterie d’alerte</translation>
    </message>
    <message>
        <source>Terminated</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>CPU time limit exceeded</source>
        <translation>Limite de temps processeur dépassée</translation>
    </message>
    <message>
        <source>File size limit exceeded</source>
        <translation>Limite de taille de fichier dépassée</translation>
    </message>
    <message>
        <source>Bad system call</source>
        <translation>Appel système erroné</translation>
    </message>
</context>
<context>
    <name>StoredRun</name>
    <message>
        <source>No Quake directory is set: choose one in the window first.</source>
        <translation>Aucun dossier de Quake n’est défini&#xa0;: choisissez-en d’abord un dans la fenêtre.</translation>
    </message>
    <message>
        <source>The Quake directory &quot;%1&quot; does not exist.</source>
        <translation>Le dossier de Quake «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>There is no game &quot;%1&quot; in &quot;%2&quot; (ostryx --list-games lists them).</source>
        <translation>Il n’y a pas de jeu «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» (ostryx --list-games les énumère).</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; has no map &quot;%2&quot; (ostryx --list-maps &quot;%1&quot; lists them).</source>
        <translation>Le jeu «&#xa0;%1&#xa0;» n’a pas de carte «&#xa0;%2&#xa0;» (ostryx --list-maps &quot;%1&quot; les énumère).</translation>
    </message>
    <message>
        <source>No engine is set: choose one in the window or give --engine.</source>
        <translation>Aucun moteur n’est défini&#xa0;: choisissez-en un dans la fenêtre ou donnez --engine.</translation>
    </message>
    <message>
        <source>The engine &quot;%1&quot; was not found.</source>
        <translation>Le moteur «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
</context>
<context>
    <name>TBytesFetch</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TCatalogueFetch</name>
    <message>
        <source>%1: the answer is not a list of records</source>
        <translation>%1&#xa0;: la réponse n’est pas une liste de fiches</translation>
    </message>
    <message>
        <source>%1: the answer holds no records</source>
        <translation>%1&#xa0;: la réponse ne contient aucune fiche</translation>
    </message>
    <message>
        <source>Could not fetch the catalogue: %1.</source>
        <translation>Impossible de récupérer le catalogue&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TCatalogueWindow</name>
    <message>
        <source>Ostryx catalogue</source>
        <translation>Catalogue Ostryx</translation>
    </message>
    <message>
        <source>Name the Quake folder in the main window first.</source>
        <translation>Indiquez d’abord le dossier de Quake dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Install what can be installed anyway?</source>
        <translation>Installer malgré tout ce qui peut l’être&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists with other content.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà avec un autre contenu.</translation>
    </message>
    <message>
        <source>&amp;Keep mine</source>
        <translation>&amp;Garder le mien</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Start &amp;map:</source>
        <translation>&amp;Carte de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Install from file</source>
        <translation>Installer depuis un fichier</translation>
    </message>
    <message>
        <source>Zip archives (*.zip *.ZIP)</source>
        <translation>Archives zip (*.zip *.ZIP)</translation>
    </message>
    <message>
        <source>Catalogue source</source>
        <translation>Source du catalogue</translation>
    </message>
    <message>
        <source>Address of the catalogue (JSON or XML); leave it empty for quaddicted.com:</source>
        <translation>Adresse du catalogue (JSON ou XML)&#xa0;; laissez-la vide pour quaddicted.com&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address (http or https).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse web (http ou https).</translation>
    </message>
    <message>
        <source>No screenshot</source>
        <translation>Pas de capture d’écran</translation>
    </message>
    <message>
        <source>Loading the screenshot…</source>
        <translation>Chargement de la capture d’écran…</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Title, author, file name or tag</source>
        <translation>Titre, auteur, nom de fichier ou mot-clé</translation>
    </message>
    <message>
        <source>Releases</source>
        <translation>Publications</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Désinstaller</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Refresh catalogue</source>
        <translation>Actualiser le &amp;catalogue</translation>
    </message>
    <message>
        <source>Refresh catalogue</source>
        <translation>Actualiser le catalogue</translation>
    </message>
    <message>
        <source>Install from &amp;file…</source>
        <translation>Installer depuis un &amp;fichier…</translation>
    </message>
    <message>
        <source>Catalogue s&amp;ource…</source>
        <translation>S&amp;ource du catalogue…</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The catalogue does not know %1. Install its %n file by its layout?</source>
        <translation>
            <numerusform>Le catalogue ne connaît pas %1. Installer son %n fichier selon sa disposition&#xa0;?</numerusform>
            <numerusform>Le catalogue ne connaît pas %1. Installer ses %n fichiers selon leur disposition&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The catalogue does not know %1. Install its %n files by their layout?</source>
        <translation>
            <numerusform>Le catalogue ne connaît pas %1. Installer son %n fichier selon sa disposition&#xa0;?</numerusform>
            <numerusform>Le catalogue ne connaît pas %1. Installer ses %n fichiers selon leur disposition&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is needed by: %2.</source>
        <translation>%1 est nécessaire à&#xa0;: %2.</translation>
    </message>
    <message>
        <source>They will not work without it. Uninstall it anyway?</source>
        <translation>Elles ne fonctionneront plus sans. Désinstaller quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jouer à %1</translation>
    </message>
    <message>
        <source>An uninstall is running. Cancel it and quit?</source>
        <translation>Une désinstallation est en cours. L’annuler et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>An install is running. Cancel it and quit?</source>
        <translation>Une installation est en cours. L’annuler et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>The Quake folder stays as it was before it began.</source>
        <translation>Le dossier Quake reste tel qu’il était avant qu’elle commence.</translation>
    </message>
    <message>
        <source>%1 brings its own. Replace keeps a backup of your file.</source>
        <translation>%1 apporte le sien. Remplacer garde une copie de votre fichier.</translation>
    </message>
    <message>
        <source>Screenshot of %1</source>
        <translation>Capture d’écran de %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>TFileDownload</name>
    <message>
        <source>The download of %1 was cancelled.</source>
        <translation>Le téléchargement de %1 a été annulé.</translation>
    </message>
    <message>
        <source>no address is known</source>
        <translation>aucune adresse n’est connue</translation>
    </message>
    <message>
        <source>Could not download %1: %2.</source>
        <translation>Impossible de télécharger %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>the checksum does not match</source>
        <translation>la somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Browse (F4)</source>
        <translation>Parcourir (F4)</translation>
    </message>
    <message>
        <source>%1 (Alt+Down)</source>
        <translation>%1 (Alt+Flèche bas)</translation>
    </message>
    <message>
        <source>EXE files (*.exe)</source>
        <translation>Fichiers EXE (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TJobDisplay</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>Another file named &quot;%1&quot; is in &quot;%2&quot; already. Rename the file to add it.</source>
        <translation>Un autre fichier nommé «&#xa0;%1&#xa0;» se trouve déjà dans «&#xa0;%2&#xa0;». Renommez le fichier pour l’ajouter.</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot; into &quot;%2&quot; of the Quake directory to play it?</source>
        <translation>Copier «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;» du dossier de Quake pour y jouer&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Browse for the Quake directory</source>
        <translation>Choisir le dossier de Quake</translation>
    </message>
    <message>
        <source>F4 browses for the folder</source>
        <translation>F4 ouvre le choix du dossier</translation>
    </message>
    <message>
        <source>&amp;Quake directory:</source>
        <translation>Dossier de &amp;Quake&#xa0;:</translation>
    </message>
    <message>
        <source>Browse for the engine executable</source>
        <translation>Choisir l’exécutable du moteur</translation>
    </message>
    <message>
        <source>F4 browses for the file</source>
        <translation>F4 ouvre le choix du fichier</translation>
    </message>
    <message>
        <source>&amp;Engine executable:</source>
        <translation>&amp;Exécutable du moteur&#xa0;:</translation>
    </message>
    <message>
        <source>Known engines</source>
        <translation>Moteurs connus</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Jeux&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Maps:</source>
        <translation>&amp;Cartes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Additional arguments:</source>
        <translation>&amp;Arguments supplémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Command line:</source>
        <translation>Ligne de commande&#xa0;:</translation>
    </message>
    <message>
        <source>Copy Command to Run</source>
        <translation>Copier la commande à exécuter</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Créer un raccourci</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies the command, Ctrl+Shift+S creates a shortcut that runs it</source>
        <translation>Ctrl+Maj+C copie la commande, Ctrl+Maj+S crée un raccourci qui la lance</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Actuali&amp;ser</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Qui&amp;tter</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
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
        <translation>&amp;Mode&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtré</translation>
    </message>
    <message>
        <source>32 bpp</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Cauchemar</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Quake &amp;Injector</source>
        <translation>Quake &amp;Injector</translation>
    </message>
    <message>
        <source>&amp;Catalogue…</source>
        <translation>Catalo&amp;gue…</translation>
    </message>
    <message>
        <source>Sa&amp;ves &amp;&amp; demos…</source>
        <translation>Sau&amp;vegardes et démos…</translation>
    </message>
    <message>
        <source>Choose a game and a map to create a shortcut for.</source>
        <translation>Choisissez le jeu et la carte pour lesquels créer un raccourci.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; was created: %2</source>
        <translation>Le raccourci «&#xa0;%1&#xa0;» a été créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The save &quot;%1&quot; lies in %2&apos;s own folder, where only that engine finds it. Choose %2 as the engine to load it.</source>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» se trouve dans le dossier propre à %2, où seul ce moteur la trouve. Choisissez %2 comme moteur pour la charger.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to launch Quake Injector</source>
        <translation>Impossible de lancer Quake Injector</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; starts this game and map in another way already. Replace it?</source>
        <translation>Le raccourci «&#xa0;%1&#xa0;» lance déjà ce jeu et cette carte autrement. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The lists now show the games and maps of &quot;%1&quot;. Check the choice and start again.</source>
        <translation>Les listes montrent maintenant les jeux et les cartes de «&#xa0;%1&#xa0;». Vérifiez le choix et relancez.</translation>
    </message>
</context>
<context>
    <name>TPlayerChoices</name>
    <message>
        <source>Select the directory where Quake is located</source>
        <translation>Choisissez le dossier où se trouve Quake</translation>
    </message>
    <message>
        <source>The directory &quot;%1&quot; does not exist. Please give the correct directory path</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas. Veuillez indiquer le bon chemin de dossier</translation>
    </message>
    <message>
        <source>Select an engine executable to use</source>
        <translation>Choisissez l’exécutable du moteur à utiliser</translation>
    </message>
    <message>
        <source>The engine executable was not found. Please select a valid engine executable</source>
        <translation>L’exécutable du moteur est introuvable. Veuillez choisir un exécutable de moteur valide</translation>
    </message>
</context>
<context>
    <name>TReleaseSession</name>
    <message>
        <source>No catalogue has been fetched yet.</source>
        <translation>Aucun catalogue n’a encore été récupéré.</translation>
    </message>
    <message>
        <source>Reading the catalogue…</source>
        <translation>Lecture du catalogue…</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Catalogue of %1.</source>
        <translation>Catalogue du %1.</translation>
    </message>
    <message>
        <source>The catalogue is from %1 and may not be fresh.</source>
        <translation>Le catalogue date du %1 et n’est peut-être plus à jour.</translation>
    </message>
    <message>
        <source>Fetching the catalogue…</source>
        <translation>Récupération du catalogue…</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Annulé. %1</translation>
    </message>
    <message>
        <source>%1 The catalogue of %2 is kept.</source>
        <translation>%1 Le catalogue du %2 est conservé.</translation>
    </message>
    <message>
        <source>Catalogue fetched now; it could not be kept: %1</source>
        <translation>Catalogue récupéré à l’instant&#xa0;; il n’a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading what is installed…</source>
        <translation>Lecture de ce qui est installé…</translation>
    </message>
    <message>
        <source>Looking for releases already in place…</source>
        <translation>Recherche des publications déjà en place…</translation>
    </message>
    <message>
        <source>Cancelled; the Quake folder is as it was.</source>
        <translation>Annulé&#xa0;; le dossier de Quake est resté tel quel.</translation>
    </message>
    <message>
        <source>%1 is installed.</source>
        <translation>%1 est installé.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <translation>Installation de %1…</translation>
    </message>
    <message>
        <source>%1 holds programs, which Ostryx never installs; they were left out.</source>
        <translation>%1 contient des programmes, qu’Ostryx n’installe jamais&#xa0;; ils ont été laissés de côté.</translation>
    </message>
    <message>
        <source>Name the Quake folder in the main window first.</source>
        <translation>Indiquez d’abord le dossier de Quake dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Rien n’a été installé.</translation>
    </message>
    <message>
        <source>%1 was not installed by Ostryx into this Quake folder.</source>
        <translation>%1 n’a pas été installé par Ostryx dans ce dossier Quake.</translation>
    </message>
    <message>
        <source>Uninstalling %1…</source>
        <translation>Désinstallation de %1…</translation>
    </message>
    <message>
        <source>Cancelled; nothing was removed.</source>
        <translation>Annulé&#xa0;; rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>%1 is uninstalled.</source>
        <translation>%1 est désinstallé.</translation>
    </message>
    <message>
        <source>%1: your own file is back</source>
        <translation>%1&#xa0;: votre propre fichier est de retour</translation>
    </message>
    <message>
        <source>%1: yours, it was there before the install</source>
        <translation>%1&#xa0;: le vôtre, il était là avant l’installation</translation>
    </message>
    <message>
        <source>%1: changed since it was installed</source>
        <translation>%1&#xa0;: modifié depuis l’installation</translation>
    </message>
    <message>
        <source>%1: another release needs it</source>
        <translation>%1&#xa0;: une autre publication en a besoin</translation>
    </message>
    <message>
        <source>%1: changed since it was installed; your own file is kept in %2</source>
        <translation>%1&#xa0;: modifié depuis l’installation&#xa0;; votre propre fichier est gardé dans %2</translation>
    </message>
    <message>
        <source>Your own files are back in place.</source>
        <translation>Vos propres fichiers sont de retour à leur place.</translation>
    </message>
    <message>
        <source>These files were kept or given back:</source>
        <translation>Ces fichiers ont été gardés ou rendus&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TReleaseTableModel</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>not in the catalogue</source>
        <translation>absente du catalogue</translation>
    </message>
</context>
<context>
    <name>TSessionsWindow</name>
    <message>
        <source>game folder</source>
        <translation>dossier de jeu</translation>
    </message>
    <message>
        <source>Ostryx saves and demos</source>
        <translation>Ostryx – sauvegardes et démos</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Ennemis tués</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sauvegardée le</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Conservée par</translation>
    </message>
    <message>
        <source>Demos</source>
        <translation>Démos</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>Stockée dans</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Play demo</source>
        <translation>&amp;Lire la démo</translation>
    </message>
    <message>
        <source>&amp;Record demo</source>
        <translation>&amp;Enregistrer une démo</translation>
    </message>
    <message>
        <source>&amp;Saves:</source>
        <translation>&amp;Sauvegardes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Demos:</source>
        <translation>&amp;Démos&#xa0;:</translation>
    </message>
    <message>
        <source>Ostryx saves and demos: %1</source>
        <translation>Ostryx – sauvegardes et démos&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading the saves and demos of %1…</source>
        <translation>Lecture des sauvegardes et démos de %1…</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n save</source>
        <translation>
            <numerusform>%n sauvegarde</numerusform>
            <numerusform>%n sauvegardes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saves</source>
        <translation>
            <numerusform>%n sauvegarde</numerusform>
            <numerusform>%n sauvegardes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n demo</source>
        <translation>
            <numerusform>%n démo</numerusform>
            <numerusform>%n démos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n demos</source>
        <translation>
            <numerusform>%n démo</numerusform>
            <numerusform>%n démos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
</context>
<context>
    <name>TWebTransfer</name>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>statut %1</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>pas une adresse http ou https</translation>
    </message>
    <message>
        <source>nothing came for %1 seconds</source>
        <translation>rien n’est arrivé pendant %1 secondes</translation>
    </message>
    <message>
        <source>the answer ended after %1 of %2 bytes</source>
        <translation>la réponse s’est arrêtée après %1 octets sur %2</translation>
    </message>
    <message>
        <source>the redirect to %1 is refused</source>
        <translation>la redirection vers %1 est refusée</translation>
    </message>
    <message>
        <source>it redirects more than %1 times</source>
        <translation>elle redirige plus de %1 fois</translation>
    </message>
    <message>
        <source>less than %1 came in %2 seconds</source>
        <translation>moins de %1 sont arrivés en %2 secondes</translation>
    </message>
</context>
</TS>
