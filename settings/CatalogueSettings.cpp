#include "settings/CatalogueSettings.h"

#include "settings/CodePage.h"

namespace {

const QString CatalogueSection = QStringLiteral("Catalogue");
const QString CatalogueUrlKey = CatalogueSection + QStringLiteral("/Url");

}   // namespace

QString ReadCatalogueUrl(const TXmlConfig& cfg)
{
    return StoredToControlText(cfg.ReadText(CatalogueUrlKey, QString()));
}

void StoreCatalogueUrl(TXmlConfig& cfg, const QString& url, const QString& builtInUrl)
{
    if (url.isEmpty())
        return cfg.RemoveSection(CatalogueSection);
    // A file that already names a source keeps its element, even when it names the built-in one again.
    if (url == builtInUrl && ReadCatalogueUrl(cfg).isEmpty())
        return;
    cfg.WriteText(CatalogueUrlKey, ControlTextToStored(url));
}
