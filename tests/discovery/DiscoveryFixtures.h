#pragma once
// The fixtures of the test suites that have cases in both a shared file and a platform file (*_posix.cpp,
// *_win.cpp): each suite needs one fixture class across all its files.

#include "TestFiles.h"

#include "discovery/PakReader.h"
#include "discovery/QuakeScan.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A temporary folder to build files in.
class TTemporaryFolderTest : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return FDir.filePath(relative); }
    // The file's folders too.
    void File(const QString& relative, const QByteArray& bytes = QByteArray())
    {
        MakeFolders(QFileInfo(Path(relative)).path());
        WriteBytes(Path(relative), bytes);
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

    // The message of the error the archive raises, or nothing when it raises none.
    std::optional<std::string> ErrorOfArchive(const QByteArray& bytes)
    {
        File("pak0.pak", bytes);
        return ErrorOfFile(Path("pak0.pak"));
    }

    static std::optional<std::string> ErrorOfFile(const QString& path)
    {
        try {
            MapsOfFile(path);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::nullopt;
    }
};

// A Quake folder to walk.
class QuakeScan : public TTemporaryFolderTest {
protected:
    using TMaps = std::vector<std::pair<QString, QString>>;

    QString QuakeDir() const { return FDir.path(); }
    void Folder(const QString& relative) { MakeFolders(Path(relative)); }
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
};

using FileServices = TTemporaryFolderTest;
