#pragma once
// The player's choices, below every window: the values the launcher's window shows and its settings file keeps,
// the games and maps of the scanned Quake folder, and the rules that tie them together, each rule in one place. The
// window binds its controls to it (app/ChoiceBinder.h); a start from a shell (cli/StoredRun.h) starts what it
// composes. QtCore only.
//
// Every change is told at once by Changed, with the parts it touched, so that a view shows the model's state at
// every moment, also behind a box it opens meanwhile. A change and the changes its rules make in turn are plain
// calls, nested as they are caused: ticking a box unticks the others, choosing a game fills its maps, which selects
// the default one, which composes the command.
//
// Save points: the actions that keep their values (leaving the Quake folder, the mode or the arguments field; ticking
// an expansion or Window; choosing a game that brings its own values back; Run; closing) put every value into the
// settings store at that moment and ask for the file to be written. Whoever runs the action writes it when the
// action has ended (WriteRequested, WriteSettings), so a file that cannot be written never cuts an action short.

#include "discovery/ListContents.h"
#include "discovery/MapCatalogue.h"
#include "discovery/QuakeScan.h"
#include "launch/CommandLine.h"
#include "settings/LauncherSettings.h"
#include "settings/PlaySettings.h"
#include "settings/XmlConfig.h"

#include <QFlags>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The four boxes of the games the engine plays on top of the base game: the two expansions, then the two base mods.
enum class TExpansion : std::uint8_t { Hipnotic, Rogue, Quoth, Nehahra };
inline constexpr std::array<TExpansion, 4> kExpansions{TExpansion::Hipnotic, TExpansion::Rogue, TExpansion::Quoth,
                                                       TExpansion::Nehahra};
// The switch without its dash: "hipnotic", "rogue", "quoth", "nehahra", as a game's remembered choices name it.
QString ExpansionName(TExpansion expansion);

// The games the engine knows by a switch of their own: the base game and the two expansions.
bool IsBuiltInGame(TGameChoice::TKind kind);
// What a game's own choices are kept under: the Games text of a game folder or the base game; empty for the others,
// which keep none.
QString GameMemoryKey(const TGameChoice& game);

// The game folder the choices start: "id1" for the base game, the expansion's folder for an expansion.
QString GameFolderOf(const TCommandChoices& choices);

// One box as the player meets it.
struct TExpansionBox {
    bool Checked = false;
    bool Enabled = true;   // the player may change it; a built-in game locks the two expansions
    bool Offered = true;   // shown at all: the base mods only for a game played on one
    bool operator==(const TExpansionBox&) const = default;
};

// What a change touched, for whoever shows it.
enum class TChoicePart : unsigned {
    QuakeDirectory = 1U << 0,
    Engine = 1U << 1,
    Boxes = 1U << 2,   // checked, enabled or offered
    Options = 1U << 3,   // mode, 32 bpp, Window, skill, arguments
    GameRows = 1U << 4,   // the Games list replaced (its selection is none then)
    GameRow = 1U << 5,   // the game chosen
    MapRows = 1U << 6,   // the Maps list replaced (its selection is none then)
    MapRow = 1U << 7,   // the map chosen
    Command = 1U << 8,   // the command composed anew
    KnownEngines = 1U << 9,
    Scan = 1U << 10,   // the Quake folder was scanned
};
Q_DECLARE_FLAGS(TChoiceParts, TChoicePart)
Q_DECLARE_OPERATORS_FOR_FLAGS(TChoiceParts)

// Why an engine cannot start with the choices, and the field where the player mends it.
struct TChoiceProblem {
    enum class TField { QuakeDirectory, Engine };
    TField Field = TField::QuakeDirectory;
    QString Message;   // one sentence, in the player's language
};

// What a scan of the Quake folder told: what it repaired first (an install or uninstall a crash cut short,
// finished or undone before the folder was read, one sentence each), and the archives that could not be read.
struct TScanReport {
    QStringList Repaired;
    std::vector<TArchiveFailure> Failures;
};

// What the check before a start found.
struct TStartCheck {
    std::optional<TChoiceProblem> Problem;   // nothing may start
    // The Quake folder was not the one the lists came from and was scanned first: what the scan told, and whether the command composed changed by it (the chosen game or map is not there, or
    // the boxes it offers differ), so that it is not what the player saw.
    TScanReport Scanned;
    bool ChoiceChanged = false;
};

class TPlayerChoices : public QObject {
    Q_OBJECT
public:
    // The size "(desktop)" stands for, asked at every composing: the monitor's that shows the choices.
    using TDesktopSize = std::function<QSize()>;

    explicit TPlayerChoices(TDesktopSize desktopSize, QObject* parent = nullptr);

    // ---- The settings file (ChoiceSettings.cpp).
    // Opens the settings file (its folder made when missing) as the store that save points write into; whether no
    // file was there is FirstStart. Throws what TXmlConfig::SetFilename throws, the store then still open.
    void OpenSettings(const QString& file);
    bool FirstStart() const { return FFirstStart; }
    // The store, for values that live beside the choices (the catalogue's source). RequestWrite after a change.
    TXmlConfig& Settings() { return FSettings; }
    void RequestWrite() { FWriteRequested = true; }
    // Takes the stored values without any save point, as the window's controls are given their stored values: the
    // nine keys (of two expansions stored as ticked, Rogue's wins, as ticking it unticks Hipnotic), the last run,
    // the engines run and each game's choices. A skill the box has no entry for leaves "Normal". The command is
    // composed only when a value it is made of came from the file other than the initial one: a file without values
    // leaves it empty until the player acts.
    void Load(const TXmlConfig& cfg);
    // A save point, where the action's own rule has none (leaving the mode or the arguments field, closing).
    void SavePoint();
    bool WriteRequested() const { return FWriteRequested; }
    // Writes the file when anything changed since, and asks no more. Throws std::runtime_error "Unable to create
    // file \"<path>\"", the request then dropped all the same (the next save point asks again).
    void WriteSettings();

    // ---- The values, as the controls show them.
    const QString& QuakeDirectory() const { return FQuakeDirectory; }
    const QString& Engine() const { return FEngine; }
    const TExpansionBox& Box(TExpansion expansion) const { return FBoxes[std::size_t(expansion)]; }
    const QString& Mode() const { return FMode; }
    bool Bpp32() const { return FBpp32; }
    bool Window() const { return FWindow; }
    int Skill() const { return FSkill; }   // the skill box's entry: 0 "Default" to 4 "Nightmare", -1 for none
    const QString& Arguments() const { return FArguments; }

    // ---- The player's changes of values (each composes the command; the save points are the rules').
    // The Quake folder as typed: no reaction until it is left.
    void SetQuakeDirectory(const QString& text);
    void SetEngine(const QString& text);
    // Ticking one box unticks the other ticked one (at most one of the four); a save point.
    void SetBox(TExpansion expansion, bool checked);
    void SetMode(const QString& text);
    void SetBpp32(bool checked);
    void SetWindow(bool checked);   // a save point
    void SetSkill(int entry);
    void SetArguments(const QString& text);

    // ---- The Quake folder (ChoiceLists.cpp).
    // Whether the Quake folder can be scanned: set, and an existing folder.
    std::optional<TChoiceProblem> QuakeDirectoryProblem() const;
    // The field was left: the blanks and quotes of a pasted path go; for an existing folder the engine is guessed
    // when none is set, and the folder is scanned when the lists are empty; a save point. The archives the scan could
    // not read.
    TScanReport LeaveQuakeDirectory();
    // Scans the Quake folder (which QuakeDirectoryProblem accepts) again: the lists are the folder's, and the game
    // and map chosen stay chosen when the folder still has them (the game alone, with its default map, when only the
    // map is gone); otherwise "(id1)" with its start map, and the values a game brought back go with it.
    TScanReport Scan();
    const QString& ScannedFolder() const { return FScannedFolder; }
    const TMapCatalogue& Catalogue() const { return FCatalogue; }

    // ---- The lists.
    const TGameRows& Games() const { return FGames; }
    const TMapRows& Maps() const { return FMaps; }
    int GameRow() const { return FGameRow; }   // -1 for none
    int MapRow() const { return FMapRow; }   // -1 for none
    // The player chose a game: its maps are listed with the default one chosen; a built-in game ticks and locks the
    // two expansions' boxes, any other game hands them back; the base mods the game is played on are offered, the
    // others unticked and hidden; and the values the game last ran with come back (a save point), or, for a game
    // without them, the values another game brought back go.
    void ChooseGame(int row);
    // The player chose a map: under "(all)" the boxes follow the map's own game as they follow a game.
    void ChooseMap(int row);
    // The game of the chosen rows: under "(all)" the chosen map's own game; "(all)" with no map chosen; none
    // without a game.
    std::optional<TGameChoice> ChosenGame() const;
    // The Games row's text and the Maps row's as that game's own list names it ("(start)" for its start map), for
    // a shortcut that starts them again; empty for none.
    QString ChosenGameText() const;
    QString ChosenMapText() const;
    // The start, once the stored values are loaded: a stored Quake folder is taken as one left after typing it
    // (LeaveQuakeDirectory), then the last run's game and map come back when the scan finds both, with the expansion
    // box it ran with where the game leaves the boxes to the player, and the base mod it ran on; the engines known
    // are gathered. The archives the scan could not read.
    TScanReport Start();
    // The player's choice of a game by name, as a shell gives it: the row whose text is the name ignoring A to Z
    // case, or the built-in game whose folder it names ("id1", "hipnotic", "rogue"); false when none is listed.
    bool ChooseGameNamed(const QString& name);
    // A map of the chosen game's list by its text ignoring A to Z case, "start" standing for "(start)".
    bool ChooseMapNamed(const QString& name);

    // ---- Starting the engine (ChoiceStarts.cpp).
    // What Run starts: the command composed at every change, with the game and map of the chosen rows.
    const TEngineCommand& Command() const { return FCommand; }
    // The choices the command is made of.
    TCommandChoices RowChoices() const;
    // Before any start: both path fields lose the blanks and quotes of a pasted path; the Quake folder must exist and
    // the engine be found; a Quake folder other than the lists' is scanned first (see TStartCheck).
    TStartCheck CheckStart();
    // Run starts the command: the game's values are remembered for it, its engine among those run, and a save point
    // keeps the last run (the chosen rows' texts and the expansion boxes).
    void RememberRun();
    // Any start from any window makes its engine one the player has run; a save point when that list changed.
    void RememberEngine();
    // The engines offered beside the engine field: those run, the last one first, then those found in the Quake
    // folder and on the search path, each once.
    const QStringList& KnownEngines() const { return FKnownEngines; }
    // The choices for a game folder of the Quake folder: the values of the choices, the built-in games by their
    // switch, no base mod (they are the chosen game's), the map and what the engine starts with left to the caller.
    TCommandChoices ChoicesInGameFolder(const QString& folder) const;
    // A release of the catalogue: its game folder, the switches of its record (-hipnotic and -rogue as the boxes,
    // the others before the player's own arguments) and its map, with the other values of the choices.
    TCommandChoices ReleaseChoices(const QString& gameFolder, const QStringList& recordArguments,
                                   const QString& map) const;

signals:
    void Changed(TChoiceParts parts);

private:
    // Values changed by rules: each tells its change and runs the reaction the control's own change runs.
    void PutQuakeDirectory(const QString& text);
    void PutEngine(const QString& text);
    void PutBox(TExpansion expansion, bool checked);
    void PutArguments(const QString& text);
    void BoxChanged(TExpansion changed);
    void Compose();
    void SavePoint(const std::optional<TLastRun>& lastRun);
    void Tell(TChoiceParts parts);

    // The lists (ChoiceLists.cpp).
    TScanReport ScanKeeping(const std::optional<TGameChoice>& game, const QString& map);
    void FillGameList(const std::optional<TGameChoice>& keep);
    void SelectGameRow(int row);
    void SelectMapRow(int row);
    void FillMapList(const TGameChoice& game);
    void MapChosen();
    void UpdateExpansionAvailability();
    void FollowExpansionsOf(TGameChoice::TKind game);
    void ReleaseExpansions();
    void OfferBaseMods(const TGameChoice& game);
    void SelectLastRun();
    int RowOfGame(const TGameChoice& game) const;

    // Each game's own values (ChoiceMemory.cpp).
    struct TRecalled {
        QString Game;   // whose values the fields hold
        TGameMemory Before;   // what they held before any game brought its own
        TGameMemory Recalled;   // what the game brought (or Run kept for it since)
    };
    TGameMemory CurrentValues(const QString& game) const;
    void RecallGameChoices();
    void ForgetRecall();
    void RememberGameChoices();
    bool AddUsedEngine();   // true when the list of engines run changed
    void UpdateKnownEngines();

    const TDesktopSize FDesktopSize;
    // The values.
    QString FQuakeDirectory, FEngine;
    std::array<TExpansionBox, 4> FBoxes{{{}, {}, {false, true, false}, {false, true, false}}};
    QString FMode;
    bool FBpp32 = true, FWindow = false;
    int FSkill = 2;
    QString FArguments;
    bool FExpansionsLocked = false;   // a built-in game ticked the expansion boxes and locked them
    // The lists: the Maps rows name maps of the catalogue by their place there.
    TMapCatalogue FCatalogue;
    QString FScannedFolder;   // the Quake folder text the lists came from
    TGameRows FGames;
    TMapRows FMaps;
    int FGameRow = -1, FMapRow = -1;
    TEngineCommand FCommand;
    // What play sessions keep.
    QStringList FUsedEngines;   // the engine run last first
    QStringList FKnownEngines;
    std::vector<TGameMemory> FGameMemories;
    std::optional<TRecalled> FRecalled;
    TLastRun FLastRun;   // as the settings had it at the start
    TLauncherSettings FStored;   // the same
    // The store.
    TXmlConfig FSettings;
    bool FSettingsOpen = false;
    bool FFirstStart = false;
    bool FLoading = false;
    bool FWriteRequested = false;
};
