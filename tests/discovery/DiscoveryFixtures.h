#pragma once
// The fixtures of the test suites that have cases in both a shared file and a platform file (*_posix.cpp,
// *_win.cpp): each suite needs one fixture class across all its files.

#include "discovery/PakReader.h"
#include "discovery/QuakeScan.h"
#include "tests/QStringPrinter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/PakArchive.h"
#include "tests/support/TemporaryFolderTest.h"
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
