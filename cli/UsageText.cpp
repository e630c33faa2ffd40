#include "cli/UsageText.h"

QString HelpText()
{
    // Kept within 80 columns, for a terminal of any width.
    return QStringLiteral(R"(Usage: ostryx [FILE]
       ostryx --run [--game GAME] [--map MAP] [--skill N] [--engine ENGINE]
                    [-- ENGINE-ARGUMENT...]
       ostryx --list-games
       ostryx --list-maps [GAME]
       ostryx --help | --version

Without arguments Ostryx opens its window.

  FILE                a Quake demo (.dem), map (.bsp) or release zip (.zip) to
                      open; the letter case of the ending does not matter
  --run               start the engine with the stored choices, without the
                      window
  --game GAME         start this game folder instead of the stored one
  --map MAP           start this map
  --skill N           start at this skill, 0 to 3
  --engine ENGINE     start this engine program
  -- ENGINE-ARGUMENT  pass every argument after -- to the engine as it stands
  --list-games        print the games of the stored Quake folder, one a line
  --list-maps [GAME]  print the maps of GAME (by default the stored game), one a
                      line
  --help              print this help
  --version           print the version

One of FILE, --run, --list-games, --list-maps, --help and --version at a time.
--game, --map, --skill, --engine and -- go with --run only, and hold for that
run alone: nothing is stored. A value may also follow an equals sign
(--map=e1m1), the only way to give one that begins with '-'.

Qt reads its own options (-platform, -style, -reverse and others, with one dash
or two) before Ostryx does.

Exit status 2: the command line was not understood.
)");
}

QString VersionText()
{
    return QStringLiteral("ostryx " OSTRYX_VERSION "\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}
