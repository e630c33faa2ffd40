#pragma once
// A Quake folder and the user's own folders, in one temporary folder, for the tests of listing saves and demos.

#include "sessions/DemoList.h"
#include "sessions/SaveList.h"
#include "tests/QStringPrinter.h"
#include "tests/support/SessionFiles.h"
#include "tests/support/TemporaryFolderTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <stdexcept>

class Sessions : public TTemporaryFolderTest {
protected:
    QString QuakeDir() const { return Path("quake"); }
    // Every root, so that each family is tested on every platform.
    TUserFolders User() const
    {
        TUserFolders user;
        user.Home = Path("home");
        user.DataHome = Path("home/.local/share");
        user.AppData = Path("appdata");
        user.SavedGames = Path("profile/Saved Games");
        return user;
    }

    // A file last changed at the given second of a fixed day.
    void FileAt(const QString& relative, const QByteArray& bytes, int second)
    {
        File(relative, bytes);
        QFile file(Path(relative));
        const QDateTime time = QDateTime::fromSecsSinceEpoch(1700000000 + second, Qt::UTC);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
            throw std::runtime_error("cannot set the time of fixture file " + relative.toStdString());
    }

    // Each save as "<name> <folder> <path below the temporary folder, with '/'>", in list order.
    QStringList Listed(const QString& game) const
    {
        QStringList listed;
        for (const TSaveFile& save : ListSaves(QuakeDir(), game, User()))
            listed << save.Name + u' ' + FolderName(save.Folder) + u' ' + Relative(save.Path);
        return listed;
    }

    QString Relative(const QString& path) const { return QDir(FDir.path()).relativeFilePath(path); }

    static QString FolderName(TSaveFolder folder)
    {
        switch (folder) {
        case TSaveFolder::GameFolder:
            return QStringLiteral("game");
        case TSaveFolder::Ironwail:
            return QStringLiteral("ironwail");
        case TSaveFolder::VkQuake:
            return QStringLiteral("vkquake");
        case TSaveFolder::QuakeSpasm:
            return QStringLiteral("quakespasm");
        case TSaveFolder::FteQW:
            return QStringLiteral("fteqw");
        case TSaveFolder::ReRelease:
            return QStringLiteral("rerelease");
        }
        return QString();
    }
};
