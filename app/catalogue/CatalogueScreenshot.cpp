// The screenshot of the release shown, fetched once per release from the site of the catalogue's source, one at a
// time: the one of the release selected last.

#include "app/catalogue/CatalogueWindow.h"
#include "catalogue/CatalogueSource.h"
#include "download/BytesFetch.h"
#include "releases/InstallOrder.h"
#include "releases/ReleaseSession.h"

#include <QLabel>

namespace {

// Screenshots are small pictures; anything larger is not one.
constexpr qint64 ScreenshotMaxBytes = qint64{8} * 1024 * 1024;

}   // namespace

void TCatalogueWindow::SetScreenshot(const QPixmap& picture, const QString& name)
{
    // Screen readers hear what the label shows, not only that it is a screenshot.
    if (picture.isNull()) {
        lbScreenshot->setText(name.isEmpty() ? QString() : tr("No screenshot"));
        lbScreenshot->setAccessibleName(name.isEmpty() ? tr("Screenshot") : tr("No screenshot"));
        return;
    }
    lbScreenshot->setPixmap(picture.scaled(lbScreenshot->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lbScreenshot->setAccessibleName(tr("Screenshot of %1").arg(name));
}

void TCatalogueWindow::ShowScreenshot(const TRelease& release)
{
    const QString id = release.Id;
    const QString name = ReleaseName(release);
    if (const auto cached = FScreenshots.constFind(id); cached != FScreenshots.constEnd())
        return SetScreenshot(*cached, name);
    if (!FSession->InCatalogue(id))
        return SetScreenshot(QPixmap(), name);
    lbScreenshot->setText(tr("Loading the screenshot…"));
    lbScreenshot->setAccessibleName(tr("Loading the screenshot…"));
    if (FScreenshotFetch && FScreenshotFetchId == id)
        return;
    FScreenshotFetchId = id;
    delete FScreenshotFetch;
    FScreenshotFetch = new TBytesFetch(FSession->Network(), this);
    connect(FScreenshotFetch, &TBytesFetch::Finished, this,
            [this, id, name](bool ok, const QByteArray& bytes, const QString&) {
                FScreenshotFetch->deleteLater();
                FScreenshotFetch = nullptr;
                QPixmap picture;
                if (ok)
                    picture.loadFromData(bytes);
                FScreenshots.insert(id, picture);
                if (const TRelease* shown = SelectedRelease(); shown && shown->Id == id)
                    SetScreenshot(picture, name);
            });
    FScreenshotFetch->Start(release.ScreenshotUrl(ScreenshotFolder(FContext.CatalogueUrl())), ScreenshotMaxBytes);
}
