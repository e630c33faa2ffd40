#pragma once
// A folder's tree as a value, to tell whether anything below it changed: what the player's Quake folder holds before
// and after an install, an uninstall or a crash.

#include "tests/support/TestFiles.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Every entry below root by its relative path: a file's SHA-256, "folder", or a link's target.
inline QMap<QString, QByteArray> TreeSnapshot(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = path.mid(root.size() + 1);
        if (info.isSymLink())
            tree.insert(relative, "link to " + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            tree.insert(relative, "folder");
        else
            tree.insert(relative, QCryptographicHash::hash(ReadFileBytes(path), QCryptographicHash::Sha256).toHex());
    }
    return tree;
}
