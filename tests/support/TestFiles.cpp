/*
 * Wraps Qt's file calls so that a refused write, permission change or folder becomes an exception,
 * while reading and resolving a path report absence through their result.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    MakeFolders(QFileInfo(path).path());
    QFile file(path);
    // Opening with WriteOnly truncates, so nothing of a longer old file remains; a short write
    // counts as failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture file " + path.toStdString());
}

void WriteFileBytes(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    // The bytes go first, since read-only permissions could refuse the write.
    WriteFileBytes(path, bytes);
    if (!QFile::setPermissions(path, permissions))
        throw std::runtime_error("cannot set the permissions of fixture file " + path.toStdString());
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

QString CanonicalPath(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

void MakeFolders(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make fixture folder " + path.toStdString());
}
