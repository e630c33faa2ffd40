#pragma once
// The fixtures of the test suites that have cases in both a shared file and a platform file (*_posix.cpp,
// *_win.cpp): each suite needs one fixture class across all its files.

#include "discovery/FileSystem.h"
#include "discovery/InstallFinder.h"
#include "discovery/PakReader.h"
#include "discovery/QuakeScan.h"
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/PakArchive.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

// The catalogue as (map, game) pairs, in catalogue order.
inline std::vector<std::pair<QString, QString>> MapsOf(const TMapCatalogue& catalogue)
{
    std::vector<std::pair<QString, QString>> maps;
    for (const TMapInfo info : catalogue.Maps())
        maps.emplace_back(info.Map.toString(), info.Game.toString());
    return maps;
}

// A temporary folder to build files in.
class TTemporaryFolderTest : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return FDir.filePath(relative); }
    // The file's folders too.
    void File(const QString& relative, const QByteArray& bytes = QByteArray())
    {
        WriteFileBytes(Path(relative), bytes);
    }

    QTemporaryDir FDir;
};

class PakReader : public TTemporaryFolderTest {
protected:
    // Writes the bytes as an archive and lists its maps.
    QStringList MapsOfArchive(const QByteArray& bytes)
    {
        File("pak0.pak", bytes);
        return MapsOfFile(Path("pak0.pak"));
    }

    static QStringList MapsOfFile(const QString& path)
    {
        QStringList maps;
        ScanPakFile(path, [&maps](const TPakMap& map) { maps.push_back(map.Name.toString()); });
        return maps;
    }

    // The message of the error the archive raises, or "<no error>".
    QString ErrorOfArchive(const QByteArray& bytes)
    {
        File("pak0.pak", bytes);
        return ErrorOfFile(Path("pak0.pak"));
    }

    static QString ErrorOfFile(const QString& path)
    {
        return ErrorOf([&] { MapsOfFile(path); });
    }
};

// A Quake folder to walk.
class QuakeScan : public TTemporaryFolderTest {
protected:
    using TMaps = std::vector<std::pair<QString, QString>>;

    QString QuakeDir() const { return FDir.path(); }
    void Folder(const QString& relative) { MakeFolders(Path(relative)); }
    // A folder outside the Quake folder with the loose map maps/o.bsp, for links to lead out of the tree.
    QString Outside()
    {
        WriteFileBytes(FOutside.filePath("maps/o.bsp"));
        return FOutside.path();
    }
    void Pak(const QString& relative, const QList<QByteArray>& mapNames)
    {
        QList<QByteArray> names;
        for (const QByteArray& map : mapNames)
            names.push_back("maps/" + map + ".bsp");
        File(relative, PakArchive(names));
    }

    // (archive, message) pairs, in the order the walk met the archives.
    using TFailures = std::vector<std::pair<QString, QString>>;

    // A walk of a tree whose archives can all be read.
    static TMapCatalogue Walk(const QString& quakeDir)
    {
        TMapCatalogue catalogue;
        EXPECT_EQ(FailuresOfWalk(quakeDir, catalogue), TFailures());
        return catalogue;
    }

    // The archives the walk could not read; what it found goes to catalogue.
    static TFailures FailuresOfWalk(const QString& quakeDir, TMapCatalogue& catalogue)
    {
        TFailures failures;
        for (const TArchiveFailure& failure : WalkQuakeFolder(quakeDir, catalogue))
            failures.push_back({failure.Archive, failure.Message});
        return failures;
    }

    QTemporaryDir FOutside;
};

class FileServices : public TTemporaryFolderTest {
protected:
    struct TExistence {
        QString Path;
        bool Folder;
        bool File;
    };

    // What FolderExists and FileExists say of each path.
    static void ExpectExistence(std::initializer_list<TExistence> cases)
    {
        for (const TExistence& c : cases) {
            SCOPED_TRACE(c.Path.toStdString());
            EXPECT_EQ(FolderExists(c.Path), c.Folder);
            EXPECT_EQ(FileExists(c.Path), c.File);
        }
    }
};

// Game folders and Steam installations for the search for installations.
class InstallFinder : public TTemporaryFolderTest {
protected:
    // The path as the search gives it: with the platform's separators.
    QString Native(const QString& relative) const { return QDir::toNativeSeparators(Path(relative)); }
    QStringList Native(const QStringList& relative) const
    {
        QStringList paths;
        for (const QString& path : relative)
            paths << Native(path);
        return paths;
    }

    // The base game's data: id1/pak0.pak.
    void Game(const QString& relative) { File(relative + "/id1/pak0.pak", PakArchive({"maps/start.bsp"})); }
    // The re-release: its archive of the game's own, beside an id1 folder.
    void Rerelease(const QString& relative)
    {
        Game(relative);
        File(relative + "/QuakeEX.kpf", "PK");
    }

    // A Steam library whose manifest names installDir, with the game there and, when asked, its re-release folder.
    void SteamGame(const QString& library, const QString& installDir = QStringLiteral("Quake"), bool rerelease = true)
    {
        File(library + "/steamapps/appmanifest_2310.acf",
             "\"AppState\"\n{\n\t\"appid\"\t\t\"2310\"\n\t\"installdir\"\t\t\"" + installDir.toUtf8() + "\"\n}\n");
        Game(library + "/steamapps/common/" + installDir);
        if (rerelease)
            Rerelease(library + "/steamapps/common/" + installDir + "/rerelease");
    }

    // The library file as today's client writes it: a block per library numbered from "0", which the client gives
    // its own folder.
    QByteArray LibraryFolders(const QStringList& libraries) const
    {
        QByteArray text = "\"libraryfolders\"\n{\n";
        for (qsizetype i = 0; i < libraries.size(); ++i) {
            text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + Quoted(libraries[i]) +
                    "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2310\"\t\t\"1\"\n\t\t}\n\t}\n";
        }
        return text + "}\n";
    }

    // The older form: the further libraries only, numbered from 1, beside two entries that are no library.
    QByteArray OlderLibraryFolders(const QStringList& libraries) const
    {
        QByteArray text = "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
                          "\t\"ContentStatsID\"\t\t\"-123\"\n";
        for (qsizetype i = 0; i < libraries.size(); ++i)
            text += "\t\"" + QByteArray::number(i + 1) + "\"\t\t\"" + Quoted(libraries[i]) + "\"\n";
        return text + "}\n";
    }

private:
    // The folder's full path inside a quoted text of the client's files, which doubles backslashes.
    QByteArray Quoted(const QString& relative) const { return Native(relative).toUtf8().replace("\\", "\\\\"); }
};
