#include "installations/FoundInstallations.h"

#include "installations/SmallFileRead.h"
#include "installations/SteamLibraries.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

// A launcher's list of installed games is a few kilobytes; anything far larger is not such a list.
constexpr qint64 kMaxLauncherList = qint64{8} * 1024 * 1024;

bool HoldsGameData(const TFolderListing& folder)
{
    if (const std::optional<std::size_t> kpf = folder.Find("QuakeEX.kpf"); kpf && folder.IsFile(*kpf))
        return true;
    const std::optional<std::size_t> id1 = folder.Find("id1");
    if (!id1 || !folder.IsFolder(*id1))
        return false;
    const TFolderListing base(folder, *id1);
    const std::optional<std::size_t> pak0 = base.Find("pak0.pak");
    return pak0 && base.IsFile(*pak0);
}

// Without the separators at its end, which the registry's install locations carry, unless it is a root.
QString WithoutTrailingSeparators(QString folder)
{
    folder = QDir::toNativeSeparators(folder);
    while (folder.size() > 1 && folder.endsWith(QDir::separator()) && !folder.endsWith(QStringLiteral(":\\")))
        folder.chop(1);
    return folder;
}

}   // namespace

void TFoundInstallations::Consider(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QString path = WithoutTrailingSeparators(folder);
    const TFolderListing listing(path);
    if (listing.IsListed() && HoldsGameData(listing) && FTaken.insert(listing.Id()).second)
        FFolders.push_back(path);
}

void TFoundInstallations::ConsiderSteam(const QString& steamRoot)
{
    for (const QString& folder : SteamQuakeFolders(steamRoot))
        Consider(folder);
}

void TFoundInstallations::ConsiderJsonList(const QString& file, QStringView list, QStringView field)
{
    const std::optional<QByteArray> text = ReadSmallFile(file, kMaxLauncherList);
    if (!text)
        return;
    // A document that is not JSON, or not shaped as expected, yields empty values here, never an error.
    const QJsonDocument document = QJsonDocument::fromJson(*text);
    for (const QJsonValue entry : document.object().value(list).toArray())
        Consider(entry.toObject().value(field).toString());
}
