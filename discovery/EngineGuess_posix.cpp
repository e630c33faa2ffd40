#include "discovery/EngineGuess.h"

#include "discovery/FileSystem.h"
#include "discovery/FolderListing.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsExecutableFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status;
    return ::stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::access(native.constData(), X_OK) == 0;
}

} // namespace

QString GuessEngine(const QString& quakeDir)
{
    const TFolderListing folder(quakeDir);
    for (std::string_view engine : {"quakespasm", "ironwail", "vkquake", "glquake"}) {
        const std::optional<std::size_t> entry = folder.Find(engine);
        if (!entry)
            continue;
        const QString path = JoinPath(quakeDir, folder.Name(*entry));
        if (IsExecutableFile(path))
            return path;
    }
    return QString();
}
