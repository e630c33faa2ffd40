#include "bench/CatalogueBench.h"

#include "app/catalogue/ReleaseFilterModel.h"
#include "app/catalogue/ReleaseTableModel.h"
#include "catalogue/CatalogueDocument.h"
#include "catalogue/HtmlSanitiser.h"
#include "catalogue/ReleaseSearch.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBrowser>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

QString Hex(int n, const char* salt)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::number(n) + salt, QCryptographicHash::Sha256).toHex());
}

// A release's description, as the synthetic records carry it.
QString OrdinaryDescription()
{
    return QStringLiteral("<p>A map with <b>many</b> rooms. ").repeated(20) + "</p>";
}

// Records shaped like the real catalogue's, about 9 KB each: a description, a dozen tags, twenty files.
QByteArray SyntheticCatalogue(int records)
{
    QJsonArray document;
    for (int n = 0; n < records; ++n) {
        const QString name = QStringLiteral("release%1").arg(n);
        QJsonObject files;
        for (int f = 0; f < 20; ++f)
            files.insert(QStringLiteral("%1/maps/%1_%2.bsp").arg(name).arg(f),
                         QJsonObject{{"bytes", 100000 + f},
                                     {"sha256", Hex(n * 100 + f, "file")},
                                     {"timestamp", "2020-01-01T00:00:00"}});
        QJsonArray tags{"title=Release number " + QString::number(n),
                        "author=Author " + QString::number(n % 300),
                        "author=Helper " + QString::number(n % 17),
                        "filename=" + name + ".zip",
                        n % 3 ? QStringLiteral("type=map") : QStringLiteral("type=mod"),
                        "game=quake",
                        "game_mode=singleplayer",
                        "release_date=20" + QString::number(10 + n % 15) + "-05-17",
                        "zipbasedir=" + name + "/",
                        "commandline=-game " + name + " -heapsize 256000",
                        "startmap=" + name + "_start",
                        "link:review=https://example.org/" + name};
        QJsonObject record{
            {"sha256", Hex(n, "zip")},
            {"bytes", 2000000 + n},
            {"description", OrdinaryDescription()},
            {"notes", QJsonArray{"<p>Needs a modern engine.</p>"}},
            {"files", files},
            {"install", QJsonObject{{"extractmapping", QJsonObject{{"/" + name + "/", "/" + name + "/"}}}}},
            {"urls", QJsonArray{"https://www.quaddicted.com/filebase/" + name + ".zip",
                                "https://mirror.example.org/" + Hex(n, "zip")}},
            {"tags", tags}};
        document.append(record);
    }
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

}   // namespace

TCatalogueFigures RunCatalogueBench(int records, int runs)
{
    const QByteArray document = SyntheticCatalogue(records);
    TReleaseTableModel model;
    TReleaseFilterModel filter;
    filter.setSourceModel(&model);
    TCatalogueFigures figures;
    figures.Time = CompareMedians(
        runs,
        [&] {
            TCatalogueReading reading = ReadCatalogue(document);
            if (!reading.Error.isEmpty() || reading.Releases.size() != records)
                throw std::runtime_error("the synthetic catalogue did not read");
            auto releases = std::make_shared<const QVector<TRelease>>(std::move(reading.Releases));
            filter.SetSearch(std::make_shared<const TReleaseSearch>(*releases));
            model.SetReleases(std::move(releases));
        },
        [&] { QJsonDocument::fromJson(document); });

    std::vector<double> filterTimes;
    for (int run = 0; run < runs; ++run) {
        filter.SetTyped(QString());
        QElapsedTimer clock;
        clock.start();
        filter.SetTyped(QStringLiteral("a"));
        filter.rowCount();   // the proxy filters when asked for its rows
        filterTimes.push_back(double(clock.nsecsElapsed()) / 1e3);
    }
    std::sort(filterTimes.begin(), filterTimes.end());
    figures.FilterMicroseconds = filterTimes[filterTimes.size() / 2];

    // Lists in list items 20,000 deep, the text of each item beside the next list: laid out whole, as the pane's
    // scroll bar needs.
    const QString hostile = QStringLiteral("<ul><li>item").repeated(20000);
    QTextBrowser pane;
    pane.resize(400, 600);
    const auto show = [&pane](const QString& description) {
        pane.setHtml(SanitisedDescription(description, {}));
        pane.document()->size();
    };
    figures.Description = CompareMedians(
        runs, [&] { show(hostile); }, [&] { show(OrdinaryDescription()); });
    return figures;
}
