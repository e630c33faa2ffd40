// The catalogue window as the launcher's window opens and answers it: the lists scanned again when releases come
// or go, a release started through the same launch as Run, the catalogue's source kept in the settings, and zips
// dropped on either window handed to the installer.

#include "app/MainUnit.h"
#include "app/catalogue/CatalogueWindow.h"
#include "app/widgets/FileNameEdit.h"
#include "catalogue/CatalogueCache.h"
#include "catalogue/CatalogueSource.h"
#include "settings/CatalogueSettings.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>

void TMain::btCatalogueClick()
{
    OpenCatalogue();
}

void TMain::SetCatalogueCache(const QString& cacheFile)
{
    FCatalogueCacheFile = cacheFile;
}

void TMain::OpenCatalogue()
{
    if (!FCatalogueWindow) {
        const QString cacheFile = FCatalogueCacheFile.isEmpty() ? CatalogueCachePath() : FCatalogueCacheFile;
        TCatalogueContext context{
            .StateFolder = QFileInfo(FSettingsFile).absolutePath(),
            .CacheFile = cacheFile,
            .DownloadFolder = QFileInfo(cacheFile).dir().filePath(QStringLiteral("downloads")),
            .QuakeFolder = [this] { return FChoices.QuakeDirectory(); },
            .CatalogueUrl = [this] { return QUrl(ReadCatalogueUrl(FChoices.Settings())); },
        };
        FCatalogueWindow = new TCatalogueWindow(std::move(context), this);
        connect(FCatalogueWindow, &TCatalogueWindow::ReleasesChanged, this,
                [this] { FBinder->Act([this] { ReleasesChanged(); }); });
        connect(
            FCatalogueWindow, &TCatalogueWindow::PlayRequested, this,
            [this](const TReleaseStart& start, const QString& map) { FBinder->Act([&] { PlayRelease(start, map); }); });
        connect(FCatalogueWindow, &TCatalogueWindow::CatalogueUrlChosen, this, [this](const QString& url) {
            FBinder->Act([&] {
                StoreCatalogueUrl(FChoices.Settings(), url, DefaultCatalogueUrl().toString());
                FChoices.RequestWrite();
            });
        });
    }
    FCatalogueWindow->ShowCatalogue();
}

void TMain::dragEnterEvent(QDragEnterEvent* event)
{
    // Without acceptance here Qt would not deliver the drop to dropEvent.
    if (!DroppedZip(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent* event)
{
    const QString zip = DroppedZip(event->mimeData());
    if (zip.isEmpty())
        return;
    event->acceptProposedAction();
    // Has to precede the install: FCatalogueWindow is null until the first OpenCatalogue.
    OpenCatalogue();
    FCatalogueWindow->InstallFromFile(zip);
}
