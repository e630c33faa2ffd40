#pragma once
// Game folders, Steam libraries and other programs' files for the tests of the search for installations.

#include "installations/InstallFinder.h"
#include "tests/QStringPrinter.h"
#include "tests/support/PakArchive.h"
#include "tests/support/TemporaryFolderTest.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>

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
