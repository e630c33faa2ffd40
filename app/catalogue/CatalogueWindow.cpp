#include "app/catalogue/CatalogueWindow.h"

#include "app/catalogue/ReleaseDetails.h"
#include "app/catalogue/ReleaseFilterModel.h"
#include "app/catalogue/ReleaseTableModel.h"
#include "app/widgets/Background.h"
#include "app/widgets/PlainText.h"
#include "catalogue/ReleaseSearch.h"
#include "download/CatalogueFetch.h"
#include "download/FileDownload.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

template <class TWidget>
TWidget* Named(TWidget* widget, const char* name, const QString& accessibleName)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

}   // namespace

QString DroppedZip(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

TCatalogueWindow::TCatalogueWindow(TCatalogueContext context, QWidget* parent)
    : QDialog(parent), FContext(std::move(context)), FNetwork(new QNetworkAccessManager(this)),
      FModel(new TReleaseTableModel(this)), FFilter(new TReleaseFilterModel(this)),
      FReleases(std::make_shared<const QVector<TRelease>>())
{
    setWindowTitle(tr("Ostryx catalogue"));
    setObjectName(QStringLiteral("CatalogueWindow"));
    setAcceptDrops(true);
    FFilter->setSourceModel(FModel);
    // What is installed changes what the details say of a release's needs, and which buttons apply.
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this] { ShowSelected(); });
    CreateControls();
    ArrangeControls();
    UpdateButtons();
}

TCatalogueWindow::~TCatalogueWindow()
{
    // An install still running undoes what it did and stops; the window waits for that, so the launcher never
    // ends with a Quake folder half changed.
    if (FCancelled)
        *FCancelled = true;
    WaitForBackgroundWork(this);
}

void TCatalogueWindow::CreateControls()
{
    edSearch = Named(new QLineEdit(this), "edSearch", tr("Search"));
    edSearch->setClearButtonEnabled(true);
    edSearch->setPlaceholderText(tr("Title, author, file name or tag"));
    edSearch->installEventFilter(this);
    connect(edSearch, &QLineEdit::textChanged, FFilter, &TReleaseFilterModel::SetTyped);

    tvReleases = Named(new QTableView(this), "tvReleases", tr("Releases"));
    tvReleases->setModel(FFilter);
    tvReleases->setSortingEnabled(true);
    tvReleases->sortByColumn(TReleaseTableModel::DateColumn, Qt::DescendingOrder);
    tvReleases->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvReleases->setSelectionMode(QAbstractItemView::SingleSelection);
    tvReleases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvReleases->setTabKeyNavigation(false);
    tvReleases->verticalHeader()->hide();
    tvReleases->horizontalHeader()->setSectionResizeMode(TReleaseTableModel::TitleColumn, QHeaderView::Stretch);
    tvReleases->setMinimumWidth(520);
    // The selection, not the current row, is what the buttons act on; it changes after the current row does.
    connect(tvReleases->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ShowSelected(); });
    connect(tvReleases, &QTableView::doubleClicked, this, [this] {
        if (btPlay->isEnabled())
            PlaySelected();
        else if (btInstall->isEnabled())
            InstallSelected();
    });

    tbDetails = Named(new QTextBrowser(this), "tbDetails", tr("Details"));
    // Links open in the browser, and only when the player clicks one; nothing is loaded by the pane itself.
    tbDetails->setOpenLinks(false);
    tbDetails->setOpenExternalLinks(false);
    connect(tbDetails, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(url);
    });
    lbScreenshot = PlainLabel(Named(new QLabel(this), "lbScreenshot", tr("Screenshot")));
    lbScreenshot->setAlignment(Qt::AlignCenter);
    lbScreenshot->setMinimumSize(320, 200);

    btInstall = Named(new QPushButton(tr("&Install"), this), "btInstall", tr("Install"));
    btUninstall = Named(new QPushButton(tr("&Uninstall"), this), "btUninstall", tr("Uninstall"));
    btPlay = Named(new QPushButton(tr("&Play"), this), "btPlay", tr("Play"));
    btRefreshCatalogue =
        Named(new QPushButton(tr("&Refresh catalogue"), this), "btRefreshCatalogue", tr("Refresh catalogue"));
    btInstallFromFile =
        Named(new QPushButton(tr("Install from &file…"), this), "btInstallFromFile", tr("Install from file"));
    btSource = Named(new QPushButton(tr("Catalogue s&ource…"), this), "btSource", tr("Catalogue source"));
    for (QPushButton* button : {btInstall, btUninstall, btPlay, btRefreshCatalogue, btInstallFromFile, btSource})
        button->setAutoDefault(false);
    connect(btInstall, &QPushButton::clicked, this, &TCatalogueWindow::InstallSelected);
    connect(btUninstall, &QPushButton::clicked, this, &TCatalogueWindow::UninstallSelected);
    connect(btPlay, &QPushButton::clicked, this, &TCatalogueWindow::PlaySelected);
    connect(btRefreshCatalogue, &QPushButton::clicked, this, &TCatalogueWindow::FetchCatalogue);
    connect(btInstallFromFile, &QPushButton::clicked, this, &TCatalogueWindow::ChooseZip);
    connect(btSource, &QPushButton::clicked, this, &TCatalogueWindow::ChooseSource);

    // Says what servers and files answered, in their own words.
    lbStatus = PlainLabel(Named(new QLabel(this), "lbStatus", tr("Status")));
    lbStatus->setWordWrap(true);
    lbStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pbProgress = Named(new QProgressBar(this), "pbProgress", tr("Progress"));
    pbProgress->setVisible(false);
    btCancel = Named(new QPushButton(tr("&Cancel"), this), "btCancel", tr("Cancel"));
    btCancel->setAutoDefault(false);
    btCancel->setVisible(false);
    connect(btCancel, &QPushButton::clicked, this, &TCatalogueWindow::Cancel);
}

void TCatalogueWindow::ArrangeControls()
{
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(edSearch);
    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(edSearch, 1);

    auto* detailsSide = new QWidget(this);
    auto* details = new QVBoxLayout(detailsSide);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(lbScreenshot);
    details->addWidget(tbDetails, 1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(tvReleases);
    splitter->addWidget(detailsSide);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btInstall, btUninstall, btPlay})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {btInstallFromFile, btRefreshCatalogue, btSource})
        buttons->addWidget(button);

    auto* progress = new QHBoxLayout;
    progress->addWidget(lbStatus, 1);
    progress->addWidget(pbProgress);
    progress->addWidget(btCancel);

    auto* root = new QVBoxLayout(this);
    root->addLayout(search);
    root->addWidget(splitter, 1);
    root->addLayout(buttons);
    root->addLayout(progress);
    resize(1000, 620);

    setTabOrder(edSearch, tvReleases);
    setTabOrder(tvReleases, tbDetails);
    setTabOrder(tbDetails, btInstall);
}

bool TCatalogueWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Down leaves the search for the table, on its first row, as a list that drops down from a field would.
    if (watched == edSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && FFilter->rowCount() > 0) {
        tvReleases->setFocus(Qt::OtherFocusReason);
        tvReleases->selectRow(0);
        tvReleases->setCurrentIndex(FFilter->index(0, 0));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TCatalogueWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedZip(event->mimeData()).isEmpty() && !FBusy)
        event->acceptProposedAction();
}

void TCatalogueWindow::dropEvent(QDropEvent* event)
{
    const QString zip = DroppedZip(event->mimeData());
    if (zip.isEmpty() || FBusy)
        return;
    event->acceptProposedAction();
    InstallFromFile(zip);
}

const TRelease* TCatalogueWindow::SelectedRelease() const
{
    const QModelIndex current = tvReleases->currentIndex();
    if (!current.isValid() || !tvReleases->selectionModel()->isRowSelected(current.row(), current.parent()))
        return nullptr;
    const int row = FFilter->mapToSource(current).row();
    return row >= 0 && row < FReleases->size() ? &(*FReleases)[row] : nullptr;
}

void TCatalogueWindow::ShowSelected()
{
    const TRelease* release = SelectedRelease();
    UpdateButtons();
    lbScreenshot->clear();
    if (!release) {
        tbDetails->clear();
        return;
    }
    tbDetails->setHtml(ReleaseDetailsHtml(
        *release,
        [this](const QString& id) -> TDependencyState {
            const auto found = FIndexOfId.constFind(id);
            if (found == FIndexOfId.constEnd())
                return {id, TDependencyState::Unknown};
            const TRelease& dependency = (*FReleases)[*found];
            return {dependency.Title.isEmpty() ? dependency.FileName : dependency.Title,
                    FModel->IsInstalled(id) ? TDependencyState::Installed : TDependencyState::Missing};
        },
        [this](const QString& folder) { return GameFolderPresent(FContext.QuakeFolder(), folder); }));
    FetchScreenshot(*release);
}

void TCatalogueWindow::UpdateButtons()
{
    const TRelease* release = SelectedRelease();
    const bool installed = release && FModel->IsInstalled(release->Id);
    btInstall->setEnabled(!FBusy && release && !installed);
    btUninstall->setEnabled(!FBusy && release && FLedger.Find(release->Id));
    btPlay->setEnabled(!FBusy && installed);
    btRefreshCatalogue->setEnabled(!FBusy);
    btInstallFromFile->setEnabled(!FBusy);
    btSource->setEnabled(!FBusy);
}
