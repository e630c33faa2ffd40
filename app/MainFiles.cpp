// Files handed to the launcher at its start: a demo played, a map started, a release zip installed. A file that
// lies in a game folder of the Quake folder is taken from there; any other is copied into the chosen game's folder,
// only when the player agrees, and never over another file.

#include "app/ErrorGuard.h"
#include "app/MainUnit.h"
#include "app/catalogue/CatalogueWindow.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/PlainText.h"
#include "filesystem/FileSystem.h"
#include "sessions/DemoList.h"
#include "sessions/GameFolder.h"
#include "sessions/RecordName.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The game folder below quakeDir that holds path, and the path below that folder; empty when none does. The
// longest of the Games list's folders wins, so "mods/foo" before "mods".
std::pair<QString, QString> GameHolding(const QString& quakeDir, const QString& path, const QStringList& folders)
{
    const QString relative =
        QDir(QFileInfo(quakeDir).canonicalFilePath()).relativeFilePath(QFileInfo(path).canonicalFilePath());
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return {};
    std::pair<QString, QString> best;
    for (const QString& folder : folders) {
        const QString prefix = QDir::fromNativeSeparators(folder) + u'/';
        if (relative.startsWith(prefix, Qt::CaseInsensitive) && prefix.size() > best.first.size() + 1)
            best = {folder, relative.mid(prefix.size())};
    }
    return best;
}

bool SameBytes(const QString& a, const QString& b)
{
    QFile first(a), second(b);
    return first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly) && first.size() == second.size() &&
           first.readAll() == second.readAll();
}

// Every game folder of the Games list, the built-in games by their folders.
QStringList GameFolders(const TGameRows& rows)
{
    QStringList folders{QStringLiteral("id1"), QStringLiteral("hipnotic"), QStringLiteral("rogue")};
    for (const TGameChoice& game : rows.Items) {
        if (game.Kind == TGameChoice::TKind::Folder)
            folders << game.Folder;
    }
    return folders;
}

}   // namespace

void TMain::OpenGivenFile(const QString& path)
{
    FGivenFiles.append(path);
    OpenWaitingFiles();
}

void TMain::OpenWaitingFiles()
{
    // A file handed over while the engine runs or a question is open waits until the window is free: it would start
    // a second engine, or put a question over the one the player is answering.
    if (FEngineRunning || FBinder->Acting() || QApplication::activeModalWidget()) {
        FGivenFilesWait.start();
        return;
    }
    FGivenFilesWait.stop();
    while (!FGivenFiles.isEmpty())
        OpenFileNow(FGivenFiles.takeFirst());
}

void TMain::OpenFileNow(const QString& path)
{
    // An action of its own, as if the player had asked for it in the window.
    FBinder->Act([&] {
        if (!FileExists(path)) {
            ShowProblem(tr("The file \"%1\" does not exist.").arg(path));
            return;
        }
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("zip")) {
            OpenCatalogue();
            FCatalogueWindow->InstallFromFile(path);
            return;
        }
        if (!CheckQuakeDirectory())
            return;
        if (FChoices.QuakeDirectory() != FChoices.ScannedFolder())
            ShowScan(FChoices.Scan());
        if (suffix == QLatin1String("dem"))
            PlayGivenDemo(path);
        else if (suffix == QLatin1String("bsp"))
            PlayGivenMap(path);
    });
}

void TMain::PlayGivenDemo(const QString& path)
{
    const QString quakeDir = FChoices.QuakeDirectory();
    auto [game, below] = GameHolding(quakeDir, path, GameFolders(FChoices.Games()));
    QString demo = below.left(below.size() - 4);   // without ".dem"
    const bool outside = game.isEmpty();
    if (outside) {
        game = GameFolderOf(FChoices.RowChoices());
        demo = FreeRecordName(ListDemos(quakeDir, game), QFileInfo(path).completeBaseName());
    }
    // The window's choices as they stand when asked: starting cleans the path fields first.
    const auto command = [this, folder = game, demo] {
        TCommandChoices choices = FChoices.ChoicesInGameFolder(folder);
        choices.PlayDemo = demo;
        return ComposeCommand(choices);
    };
    // Nothing is copied for a start that would be refused.
    if (Refused(command()))
        return;
    if (outside && CopyIntoGame(path, demo + QStringLiteral(".dem"), game, QString()).isEmpty())
        return;
    if (!CheckStart(false))
        return;
    RunEngine(command(), this);
}

void TMain::PlayGivenMap(const QString& path)
{
    const QString quakeDir = FChoices.QuakeDirectory();
    auto [game, below] = GameHolding(quakeDir, path, GameFolders(FChoices.Games()));
    const QString map = QFileInfo(path).completeBaseName();
    const bool inMaps = below.compare(QStringLiteral("maps/") + map + QStringLiteral(".bsp"), Qt::CaseInsensitive) == 0;
    const bool copied = game.isEmpty() || !inMaps;
    if (copied)
        game = GameFolderOf(FChoices.RowChoices());
    // The window's choices as they stand when asked: starting cleans the path fields first.
    const auto command = [this, folder = game, map] {
        TCommandChoices choices = FChoices.ChoicesInGameFolder(folder);
        choices.Map = map;
        return ComposeCommand(choices);
    };
    // Nothing is copied for a start that would be refused.
    if (Refused(command()))
        return;
    if (copied) {
        // The engine looks for the map by its name with ".bsp", which a file system that tells letter case apart
        // finds only so.
        if (CopyIntoGame(path, map + QStringLiteral(".bsp"), game, QStringLiteral("maps")).isEmpty())
            return;
        // The lists show the map that came, chosen, as the player would have chosen it.
        ShowScan(FChoices.Scan());
        const std::vector<TGameChoice>& games = FChoices.Games().Items;
        const auto row = std::find_if(games.begin(), games.end(), [wanted = game](const TGameChoice& listed) {
            return GameFolderName(listed) == wanted;
        });
        if (row != games.end())
            FChoices.ChooseGame(int(row - games.begin()));
        FChoices.ChooseMap(LookupText(FChoices.Maps().Texts, map));
    }
    if (!CheckStart(false))
        return;
    RunEngine(command(), this);
}

QString TMain::CopyIntoGame(const QString& path, const QString& what, const QString& game, const QString& subfolder)
{
    const QString quakeDir = FChoices.QuakeDirectory();
    const std::optional<TGameFolder> folder = FindGameFolder(quakeDir, game);
    QString target = folder ? folder->Path : JoinPath(quakeDir, game);
    if (!subfolder.isEmpty()) {
        const std::optional<TGameFolder> inner = FindGameFolder(target, subfolder);
        target = inner ? inner->Path : JoinPath(target, subfolder);
    }
    const QString copy = JoinPath(target, what);
    const QString shownPlace = QDir::toNativeSeparators(subfolder.isEmpty() ? game : game + u'/' + subfolder);
    if (FileExists(copy) && !SameBytes(path, copy)) {
        ShowPlainMessage(
            tr("Another file named \"%1\" is in \"%2\" already. Rename the file to add it.").arg(what, shownPlace));
        return QString();
    }
    if (!FileExists(copy)) {
        TPlainMessageBox ask(QMessageBox::Question, QStringLiteral("Ostryx"),
                             tr("Copy \"%1\" into \"%2\" of the Quake directory to play it?")
                                 .arg(QFileInfo(path).fileName(), shownPlace),
                             QMessageBox::Yes | QMessageBox::No, this);
        ask.setObjectName(QStringLiteral("CopyIntoGameBox"));
        if (ask.exec() != QMessageBox::Yes)
            return QString();
        // The copy is made beside its place and takes the name only where nothing has it: a file that came there
        // meanwhile, or one the existence test does not see (a link leading nowhere), is never replaced or removed.
        if (!QDir().mkpath(target) || !QFile::copy(path, copy)) {
            ShowProblem(tr("Unable to create file \"%1\"").arg(copy));
            return QString();
        }
    }
    return what;
}
