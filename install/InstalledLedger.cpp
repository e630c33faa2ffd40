#include "install/InstalledLedger.h"

#include "filesystem/AtomicSave.h"
#include "install/EntryPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace {

constexpr int kVersion = 1;
// Far beyond the ledger of every release of the catalogue installed at once.
constexpr qint64 kMaxBytes = 64 << 20;

bool IsSha256Hex(const QByteArray& hex)
{
    return hex.size() == 64 &&
           std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The value as a path that stays below the Quake folder, or nothing.
std::optional<QString> PathValue(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    std::optional<QString> path = SafeRelativePath(value.toString());
    if (!path || path->isEmpty() || *path != value.toString())
        return std::nullopt;
    return path;
}

std::optional<TInstalledRelease> ReleaseFrom(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue gameFolder = object.value(QLatin1String("gameFolder"));
    const QJsonValue files = object.value(QLatin1String("files"));
    const QJsonValue folders = object.value(QLatin1String("createdFolders"));
    if (!value.isObject() || !id.isString() || id.toString().isEmpty() || !title.isString() || !gameFolder.isString() ||
        !files.isArray() || !folders.isArray())
        return std::nullopt;

    if (!gameFolder.toString().isEmpty() && !PathValue(gameFolder))
        return std::nullopt;
    TInstalledRelease release{id.toString(), title.toString(), gameFolder.toString(), {}, {}};
    for (const QJsonValue file : files.toArray()) {
        const std::optional<QString> path = PathValue(file.toObject().value(QLatin1String("path")));
        const QByteArray sha256 = file.toObject().value(QLatin1String("sha256")).toString().toLatin1();
        if (!path || !IsSha256Hex(sha256))
            return std::nullopt;
        release.Files.append(TInstalledFile{*path, sha256});
    }
    for (const QJsonValue folder : folders.toArray()) {
        const std::optional<QString> path = PathValue(folder);
        if (!path)
            return std::nullopt;
        release.CreatedFolders.append(*path);
    }
    return release;
}

QJsonObject ToJson(const TInstalledRelease& release)
{
    QJsonArray files;
    for (const TInstalledFile& file : release.Files)
        files.append(QJsonObject{{"path", file.Path}, {"sha256", QString::fromLatin1(file.Sha256)}});
    return QJsonObject{{"id", release.Id},
                       {"title", release.Title},
                       {"gameFolder", release.GameFolder},
                       {"files", files},
                       {"createdFolders", QJsonArray::fromStringList(release.CreatedFolders)}};
}

}   // namespace

TInstalledLedger TInstalledLedger::Load(const QString& path)
{
    TInstalledLedger ledger;
    QFile file(path);
    if (!file.exists())
        return ledger;
    const auto fail = [&](const QString& sentence) {
        ledger.FError = sentence.arg(path);
        ledger.FSetAsideOnSave = true;
        return ledger;
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("Install", "The list of installed releases \"%1\" cannot be read."));
    if (file.size() > kMaxBytes)
        return fail(
            QCoreApplication::translate("Install", "The list of installed releases \"%1\" is too large to be one."));
    const QByteArray bytes = file.readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = document.object();
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(QCoreApplication::translate(
            "Install", "The list of installed releases \"%1\" is not a list of installed releases."));
    if (root.value(QLatin1String("version")).toInt(-1) != kVersion || !root.value(QLatin1String("releases")).isArray())
        return fail(QCoreApplication::translate(
            "Install", "The list of installed releases \"%1\" has a version this Ostryx does not read."));

    bool skipped = false;
    for (const QJsonValue value : root.value(QLatin1String("releases")).toArray()) {
        if (const std::optional<TInstalledRelease> release = ReleaseFrom(value))
            ledger.Add(*release);
        else
            skipped = true;
    }
    if (skipped)
        fail(QCoreApplication::translate(
            "Install",
            "The list of installed releases \"%1\" has entries that are not understood; they are left out."));
    return ledger;
}

void TInstalledLedger::Save(const QString& path) const
{
    QJsonArray releases;
    for (const TInstalledRelease& release : FReleases)
        releases.append(ToJson(release));
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{"version", kVersion}, {"releases", releases}}).toJson(QJsonDocument::Indented);
    SaveFileAtomically(
        path, [&](QIODevice& device) { device.write(bytes); },
        FSetAsideOnSave ? path + QStringLiteral(".unreadable") : QString());
    FSetAsideOnSave = false;
}

const TInstalledRelease* TInstalledLedger::Find(const QString& id) const
{
    for (const TInstalledRelease& release : FReleases) {
        if (release.Id == id)
            return &release;
    }
    return nullptr;
}

void TInstalledLedger::Add(TInstalledRelease release)
{
    Remove(release.Id);
    FReleases.append(std::move(release));
}

void TInstalledLedger::Remove(const QString& id)
{
    FReleases.removeIf([&](const TInstalledRelease& release) { return release.Id == id; });
}
