/*
 * Converts one release's entry to JSON and back, with the checks on the way in. ReleaseFromJson
 * takes each file through FileFrom, and paths and hashes go through PathValue and Sha256Value. One
 * refused value refuses the whole release, so that it is not loaded with a file missing from its
 * list, which an uninstall would then leave behind. Writing checks nothing.
 */
#include "install/LedgerJson.h"

#include "install/EntryPath.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

std::optional<QByteArray> Sha256Value(const QJsonValue& value)
{
    const QByteArray hex = value.toString().toLatin1();
    // A SHA-256 is 32 bytes at two hex digits each, hence 64 characters. Uppercase digits are
    // refused, not converted, so that hashes can be compared byte for byte.
    const bool isHex = hex.size() == 64 && std::all_of(hex.begin(), hex.end(), [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                       });
    return value.isString() && isHex ? std::optional<QByteArray>(hex) : std::nullopt;
}

std::optional<QString> PathValue(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    std::optional<QString> path = SafeRelativePath(value.toString());
    // A path that SafeRelativePath would spell differently is refused, not corrected, so the path
    // kept is exactly the text that was read. An empty one is refused too, as it names no file or
    // folder below.
    if (!path || path->isEmpty() || *path != value.toString())
        return std::nullopt;
    return path;
}

namespace {

// A list of texts, or nothing when the value is something else; a missing value is an empty list.
std::optional<QStringList> TextsValue(const QJsonValue& value)
{
    if (value.isUndefined())
        return QStringList();
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue text : value.toArray()) {
        if (!text.isString())
            return std::nullopt;
        texts.append(text.toString());
    }
    return texts;
}

std::optional<TInstalledFile> FileFrom(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const std::optional<QString> path = PathValue(object.value(QLatin1String("path")));
    const std::optional<QByteArray> sha256 = Sha256Value(object.value(QLatin1String("sha256")));
    const QJsonValue found = object.value(QLatin1String("found"));
    const QJsonValue backup = object.value(QLatin1String("backup"));
    // A missing found is read as false below, but a value of another type, such as 1 or "true",
    // refuses the file.
    if (!path || !sha256 || !(found.isUndefined() || found.isBool()))
        return std::nullopt;
    TInstalledFile file{*path, *sha256, found.toBool(), {}};
    // A missing backup leaves Backup empty, which means none was kept. One that is there must be a
    // valid path, so "" is refused.
    if (!backup.isUndefined()) {
        const std::optional<QString> backupPath = PathValue(backup);
        if (!backupPath)
            return std::nullopt;
        file.Backup = *backupPath;
    }
    return file;
}

QJsonObject ToJson(const TInstalledFile& file)
{
    QJsonObject object{{"path", file.Path}, {"sha256", QString::fromLatin1(file.Sha256)}};
    // Left out when false, which FileFrom reads back as the same.
    if (file.Found)
        object.insert(QLatin1String("found"), true);
    if (!file.Backup.isEmpty())
        object.insert(QLatin1String("backup"), file.Backup);
    return object;
}

}   // namespace

std::optional<TInstalledRelease> ReleaseFromJson(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue gameFolder = object.value(QLatin1String("gameFolder"));
    const QJsonValue files = object.value(QLatin1String("files"));
    const QJsonValue folders = object.value(QLatin1String("createdFolders"));
    const std::optional<QStringList> required = TextsValue(object.value(QLatin1String("requires")));
    const std::optional<QStringList> neededFolders = TextsValue(object.value(QLatin1String("neededFolders")));
    // The id may not be empty because entries are found and replaced by it; the title may. The
    // lists requires and neededFolders may be missing, while files and createdFolders must be
    // arrays, even if empty.
    if (!value.isObject() || !id.isString() || id.toString().isEmpty() || !title.isString() || !gameFolder.isString() ||
        !files.isArray() || !folders.isArray() || !required || !neededFolders)
        return std::nullopt;

    // An empty game folder is allowed, but PathValue refuses empty text, so it is let through
    // before the check.
    if (!gameFolder.toString().isEmpty() && !PathValue(gameFolder))
        return std::nullopt;
    // The values follow the order of the struct's fields; the two empty braces are Files and
    // CreatedFolders, filled by the loops below.
    TInstalledRelease release{id.toString(), title.toString(), gameFolder.toString(), {}, {},
                              *required,     *neededFolders};
    for (const QJsonValue file : files.toArray()) {
        const std::optional<TInstalledFile> installed = FileFrom(file);
        if (!installed)
            return std::nullopt;
        release.Files.append(*installed);
    }
    // The array's order is kept, since each folder has to come after the one it is in.
    for (const QJsonValue folder : folders.toArray()) {
        const std::optional<QString> path = PathValue(folder);
        if (!path)
            return std::nullopt;
        release.CreatedFolders.append(*path);
    }
    return release;
}

QJsonObject ReleaseToJson(const TInstalledRelease& release)
{
    QJsonArray files;
    for (const TInstalledFile& file : release.Files)
        files.append(ToJson(file));
    // Empty lists are written as empty arrays, because ReleaseFromJson refuses an entry without
    // files or createdFolders.
    return QJsonObject{{"id", release.Id},
                       {"title", release.Title},
                       {"gameFolder", release.GameFolder},
                       {"files", files},
                       {"createdFolders", QJsonArray::fromStringList(release.CreatedFolders)},
                       {"requires", QJsonArray::fromStringList(release.Requires)},
                       {"neededFolders", QJsonArray::fromStringList(release.NeededFolders)}};
}
