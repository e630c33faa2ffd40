#include "bench/CatalogueBench.h"

#include "app/catalogue/CatalogueWindow.h"
#include "bench/SyntheticCatalogue.h"
#include "catalogue/HtmlSanitiser.h"
#include "releases/ReleaseSession.h"
#include "tests/support/TestFiles.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Counts the paints of a widget.
class TPaintCount : public QObject {
public:
    explicit TPaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A catalogue window on its own cached document and without a Quake folder, as the player opens it: made, shown,
// the document read by the session's worker, the rows given to the table, which sorts them by date, sizes its
// columns and is laid out and painted.
class TShownCatalogue {
public:
    explicit TShownCatalogue(const QString& folder)
        : FWindow(TCatalogueContext{QDir(folder).filePath("state"), QDir(folder).filePath("catalogue.json"),
                                    QDir(folder).filePath("downloads"), [] { return QString(); },
                                    [] { return QUrl(); }})
    {
        TPaintCount paints(FWindow.tvReleases->viewport());
        bool ended = false;
        QObject::connect(&FWindow.Session(), &TReleaseSession::RequestEnded, &FWindow, [&] { ended = true; });
        FWindow.ShowCatalogue();
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The layout and the paint the rows asked for.
        QCoreApplication::processEvents();
        if (paints.Paints == 0)
            throw std::runtime_error("the catalogue's table was not painted");
    }

    int Rows() const { return FWindow.tvReleases->model()->rowCount(); }

    // Wall-clock milliseconds from the typed text until the table knows its rows.
    double Type(const QString& text)
    {
        QElapsedTimer clock;
        clock.start();
        FWindow.edSearch->setText(text);
        (void)Rows();
        return double(clock.nsecsElapsed()) / 1e6;
    }

private:
    TCatalogueWindow FWindow;
};

QString WriteCatalogue(const QTemporaryDir& folder, int records)
{
    QString path = folder.filePath("catalogue.json");
    WriteFileBytes(path, SyntheticCatalogue(records));
    return path;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median time of one letter typed into the search, the field emptied between; the rows it left in rows.
double OneLetterMs(TShownCatalogue& shown, int runs, int& rows)
{
    const QString letter{QChar(kSyntheticSearchLetter)};
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        const double ms = shown.Type(letter);
        rows = shown.Rows();
        if (run > 0)
            times.push_back(ms);
        shown.Type(QString());
    }
    return Median(times);
}

}   // namespace

TCatalogueFigures RunCatalogueBench(int records, int largeRecords, int runs)
{
    TCatalogueFigures figures;
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString path = WriteCatalogue(folder, records);
    const QByteArray document = ReadFileBytes(path);
    figures.DocumentMiB = double(document.size()) / (1 << 20);

    std::unique_ptr<TShownCatalogue> shown;
    figures.Time = CompareMedianFigures(
        runs,
        [&] {
            shown.reset();
            const double ms = ProcessMillisecondsOf([&] { shown = std::make_unique<TShownCatalogue>(folder.path()); });
            if (shown->Rows() != records)
                throw std::runtime_error("the catalogue window shows " + std::to_string(shown->Rows()) + " rows");
            return ms;
        },
        [&] { return ProcessMillisecondsOf([&] { (void)QJsonDocument::fromJson(document); }); });

    figures.FilterMs = OneLetterMs(*shown, runs, figures.FilterRows);
    if (figures.FilterRows != SyntheticSearchMatches(records))
        throw std::runtime_error("one letter left " + std::to_string(figures.FilterRows) + " rows");
    shown.reset();

    QTemporaryDir largeFolder;
    if (!largeFolder.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    WriteCatalogue(largeFolder, largeRecords);
    {
        TShownCatalogue large(largeFolder.path());
        int rows = 0;
        figures.LargeFilterMs = OneLetterMs(large, runs, rows);
        if (rows != SyntheticSearchMatches(largeRecords))
            throw std::runtime_error("one letter left " + std::to_string(rows) + " rows of the large catalogue");
    }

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
        runs, [&] { show(hostile); }, [&] { show(SyntheticDescription()); });
    return figures;
}
