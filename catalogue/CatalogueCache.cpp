/*
 * Finds, judges and replaces one cached file on disk. The three functions share no state: the
 * caller carries the path from one to the next.
 */
#include "catalogue/CatalogueCache.h"

#include "filesystem/AtomicSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>

#include <stdexcept>

QString CatalogueCachePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("catalogue.document"));
}

bool CatalogueCacheIsFresh(const QString& path, const QDateTime& now)
{
    constexpr qint64 Day = qint64(24) * 60 * 60 * 1000, Tolerance = qint64(5) * 60 * 1000;
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    // Positive when the file is older than `now`, negative when its time lies ahead: three minutes
    // ahead gives -180000, above -300000, so still fresh, while exactly 24 hours is stale.
    const qint64 age = file.lastModified().msecsTo(now);
    return age > -Tolerance && age < Day;
}

void SaveCatalogueCache(const QString& path, const QByteArray& document)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QCoreApplication::translate("Catalogue", "Unable to create folder \"%1\"").arg(folder).toStdString());
    SaveFileAtomically(path, [&](QIODevice& file) { file.write(document); });
}
