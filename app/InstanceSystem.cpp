#include "app/InstanceSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

TInstancePlace InstancePlaceOf(const QString& settingsFile)
{
    const QString path = ComparablePath(QDir::cleanPath(QFileInfo(settingsFile).absoluteFilePath()));
    const QByteArray key = (CurrentUserName() + u'\n' + path).toUtf8();
    // Half of SHA-256 keeps a socket's path well within the length the system allows.
    const QString baseName =
        QStringLiteral("ostryx-") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).first(16).toHex());
    const QString folder = UserRuntimeFolder();
    if (folder.isEmpty())
        return {};
    return {folder + u'/' + baseName + QStringLiteral(".lock"), LocalServerName(folder, baseName)};
}
