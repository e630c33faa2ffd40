#include "app/catalogue/CatalogueWindow.h"

#include "app/catalogue/ReleaseDetails.h"
#include "app/catalogue/ReleaseFilterModel.h"
#include "app/catalogue/ReleaseTableModel.h"
#include "app/widgets/FieldKeys.h"
#include "app/widgets/JobDisplay.h"
#include "app/widgets/PlainText.h"
#include "download/BytesFetch.h"
#include "releases/ReleaseSession.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// Returns the widget with its own type, so a control can be created, named and assigned in one
// expression.
template <class TWidget>
TWidget* Named(TWidget* widget, const char* name, const QString& accessibleName)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// Room for this many letters of a text in the font: the mean of the alphabet's, which unlike the font's own average
// character width stays true to text in the fonts Wine has.
int CharactersWide(const QFontMetrics& metrics, int characters)
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    return metrics.horizontalAdvance(alphabet) * characters / int(alphabet.size());
}

}   // namespace

// Only the ending is tested, in any letter case: "MAP.ZIP" on disk counts, a web address ending in
// .zip is passed over. Callers read an empty result as "nothing to install".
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
    : QDialog(parent), FContext(std::move(context)),
      FSession(new TReleaseSession({FContext.StateFolder, FContext.CacheFile, FContext.DownloadFolder},
                                   FContext.QuakeFolder, FContext.CatalogueUrl, this)),
      FModel(new TReleaseTableModel(this)), FFilter(new TReleaseFilterModel(this))
{
    setWindowTitle(tr("Ostryx catalogue"));
    setObjectName(QStringLiteral("CatalogueWindow"));
    setAcceptDrops(true);
    FFilter->setSourceModel(FModel);
    CreateControls();
    ArrangeControls();
    ConnectSession();
    UpdateButtons();
}

TCatalogueWindow::~TCatalogueWindow()
{
    // Before the session goes with the other children: the install undoes what it did, and nothing of the window
    // is called from the session's signals meanwhile.
    FSession->disconnect(this);
    FSession->CancelAndWait();
}

void TCatalogueWindow::CreateControls()
{
    edSearch = Named(new QLineEdit(this), "edSearch", tr("Search"));
    edSearch->setClearButtonEnabled(true);
    edSearch->setPlaceholderText(tr("Title, author, file name or tag"));
    TypeNothingWithAlt(edSearch);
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
    // One line a row, whatever a record holds: a long title or a jam's two dozen authors are cut, and read whole in the
    // cell's tool tip.
    tvReleases->setWordWrap(false);
    tvReleases->setTextElideMode(Qt::ElideRight);
    tvReleases->verticalHeader()->hide();
    tvReleases->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tvReleases->verticalHeader()->setDefaultSectionSize(tvReleases->fontMetrics().height() + 8);
    SizeColumns();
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
    lbScreenshot->setMinimumSize(200, 120);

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
    connect(btRefreshCatalogue, &QPushButton::clicked, FSession, &TReleaseSession::Fetch);
    connect(btInstallFromFile, &QPushButton::clicked, this, &TCatalogueWindow::ChooseZip);
    connect(btSource, &QPushButton::clicked, this, &TCatalogueWindow::ChooseSource);

    Status = new TJobDisplay(this);
    Status->setObjectName(QStringLiteral("Status"));
}

void TCatalogueWindow::SizeColumns()
{
    // From the font and the texts a column can hold, not from its rows: the same for 20 releases and for 20,000.
    QHeaderView* header = tvReleases->horizontalHeader();
    const QFontMetrics metrics = tvReleases->fontMetrics();
    const int padding = tvReleases->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tvReleases) * 2 + 12;
    const int headerExtra = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize) + padding;
    const auto texts = [&](int column) -> QStringList {
        switch (column) {
        case TReleaseTableModel::TypeColumn:
            return {QStringLiteral("speedmap"), QStringLiteral("episode"), QStringLiteral("mapjam")};
        case TReleaseTableModel::DateColumn:
            return {QStringLiteral("0000-00-00")};
        case TReleaseTableModel::SizeColumn:
            return {QLocale().formattedDataSize(999'900'000)};
        case TReleaseTableModel::InstalledColumn:
            return {tr("Yes")};
        }
        return {};
    };
    FNaturalWidths.fill(0, TReleaseTableModel::ColumnCount);
    FLeastWidths.fill(0, TReleaseTableModel::ColumnCount);
    FNaturalWidths[TReleaseTableModel::AuthorColumn] = CharactersWide(metrics, 18) + padding;
    FLeastWidths[TReleaseTableModel::AuthorColumn] = CharactersWide(metrics, 8) + padding;
    for (int column = TReleaseTableModel::TypeColumn; column < TReleaseTableModel::ColumnCount; ++column) {
        int content = 0;
        for (const QString& text : texts(column))
            content = std::max(content, metrics.horizontalAdvance(text) + padding);
        const QString title = FModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        FNaturalWidths[column] = std::max(content, header->fontMetrics().horizontalAdvance(title) + headerExtra);
        FLeastWidths[column] = content;
    }
    header->setMinimumSectionSize(CharactersWide(metrics, 4));
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(TReleaseTableModel::TitleColumn, QHeaderView::Stretch);
    // Once the player sets a column's width, it is the player's.
    connect(header, &QHeaderView::sectionResized, this, [this](int column) {
        if (!FFittingColumns && column != TReleaseTableModel::TitleColumn)
            FColumnsSetByPlayer = true;
    });
    tvReleases->viewport()->installEventFilter(this);
    FitColumns();
}

void TCatalogueWindow::FitColumns()
{
    // Each column as wide as its texts, and the title what they leave, at least twenty letters: where the table is
    // too narrow for that, the authors give up room first, then the others down to their texts' widths.
    if (FColumnsSetByPlayer)
        return;
    QVector<int> widths = FNaturalWidths;
    const int title = CharactersWide(tvReleases->fontMetrics(), 20);
    int over = std::accumulate(widths.cbegin(), widths.cend(), 0) + title - tvReleases->viewport()->width();
    for (const int column : {int(TReleaseTableModel::AuthorColumn), int(TReleaseTableModel::SizeColumn),
                             int(TReleaseTableModel::InstalledColumn), int(TReleaseTableModel::DateColumn),
                             int(TReleaseTableModel::TypeColumn)}) {
        const int give = std::clamp(over, 0, widths[column] - FLeastWidths[column]);
        widths[column] -= give;
        over -= give;
    }
    const QScopedValueRollback fitting(FFittingColumns, true);
    for (int column = TReleaseTableModel::AuthorColumn; column < TReleaseTableModel::ColumnCount; ++column)
        tvReleases->horizontalHeader()->resizeSection(column, widths[column]);
}

void TCatalogueWindow::ArrangeControls()
{
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(edSearch);
    // What acts on the whole catalogue stands by the search, what acts on the release chosen below the table: two
    // short rows, so that the window fits a small screen at a large scale, Wine's wide fonts too.
    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(edSearch, 1);
    search->addWidget(btRefreshCatalogue);
    search->addWidget(btSource);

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
    FSplitter = splitter;

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btInstall, btUninstall, btPlay})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btInstallFromFile);

    auto* root = new QVBoxLayout(this);
    root->addLayout(search);
    root->addWidget(splitter, 1);
    root->addLayout(buttons);
    root->addWidget(Status);

    // Tab goes as the controls stand, left to right and top to bottom.
    QWidget* order[] = {edSearch,  btRefreshCatalogue, btSource, tvReleases,        tbDetails,
                        btInstall, btUninstall,        btPlay,   btInstallFromFile, Status->btCancel};
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);
    FitScreen();
}

void TCatalogueWindow::FitScreen()
{
    // The table wants room for every column and a title of about forty characters, the details beside it room for
    // a screenshot; the window takes that within the screen's free area, and the table gives up title room first.
    int table = CharactersWide(tvReleases->fontMetrics(), 40) + tvReleases->verticalScrollBar()->sizeHint().width() +
                2 * tvReleases->frameWidth();
    table += std::accumulate(FNaturalWidths.cbegin(), FNaturalWidths.cend(), 0);
    const int details = 400;
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize wanted(table + details + 40, 680);
    const QRect free = screen ? screen->availableGeometry() : QRect(QPoint(), wanted);
    // The frame the window manager adds is not the window's: keep room for it.
    const QSize room = free.size() - QSize(16, 48);
    resize(wanted.boundedTo(room));
    const int inside = FSplitter->width() > 0 ? width() - 40 : wanted.width() - 40;
    FSplitter->setSizes({std::min(table, inside - details / 2), std::max(details / 2, inside - table)});
}

void TCatalogueWindow::ConnectSession()
{
    FSession->SetQuestions({
        .Replace = [this](const QString& name, const QStringList& conflicts) { return AskReplace(name, conflicts); },
        .InstallByLayout = [this](const QString& zip,
                                  const QStringList& targets) { return AskInstallByLayout(zip, targets); },
    });
    connect(FSession, &TReleaseSession::RowsChanged, this, &TCatalogueWindow::ShowRows);
    connect(FSession, &TReleaseSession::InstalledChanged, this, [this] {
        QSet<QString> installed;
        for (const TRelease& release : *FSession->Rows())
            if (FSession->IsInstalled(release.Id))
                installed.insert(release.Id);
        FModel->SetInstalled(std::move(installed));
        ShowSelected();
    });
    connect(FSession, &TReleaseSession::FilesChanged, this, &TCatalogueWindow::ReleasesChanged);
    connect(FSession, &TReleaseSession::JobStarted, this, [this](TJob* job, const QString& message) {
        Status->Show(job, message);
        UpdateButtons();
    });
    connect(FSession, &TReleaseSession::RequestEnded, this, [this](const QString& status) {
        Status->ShowMessage(status);
        UpdateButtons();
    });
    connect(FSession, &TReleaseSession::Told, this, &TCatalogueWindow::Tell);
}

void TCatalogueWindow::ShowRows()
{
    const auto rows = FSession->Rows();
    FFilter->SetSearch(FSession->CatalogueSearch(), FSession->LedgerSearch());
    FModel->SetReleases(rows, FSession->CatalogueSearch()->Size());
}

void TCatalogueWindow::ShowCatalogue()
{
    if (!isVisible() && !FPlaced) {
        // The first time, centred on the screen of the window it opens from, and within that screen's free area.
        FPlaced = true;
        const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
        const QRect free = shown->availableGeometry();
        const QPoint centred = free.center() - QPoint(width() / 2, height() / 2);
        move(std::max(free.left(), std::min(centred.x(), free.right() - width())),
             std::max(free.top(), std::min(centred.y(), free.bottom() - height())));
    }
    show();
    raise();
    activateWindow();
    edSearch->setFocus(Qt::OtherFocusReason);
    FSession->Open(true);
}

void TCatalogueWindow::InstallFromFile(const QString& zipPath)
{
    FSession->InstallFromFile(zipPath);
}

bool TCatalogueWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (tvReleases && watched == tvReleases->viewport() && event->type() == QEvent::Resize)
        FitColumns();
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

void TCatalogueWindow::changeEvent(QEvent* event)
{
    // The launcher may name another Quake folder meanwhile: what is installed is that folder's.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FSession->FollowQuakeFolder();
    QDialog::changeEvent(event);
}

void TCatalogueWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedZip(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TCatalogueWindow::dropEvent(QDropEvent* event)
{
    const QString zip = DroppedZip(event->mimeData());
    if (zip.isEmpty())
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
    const auto rows = FSession->Rows();
    return row >= 0 && row < rows->size() ? &(*rows)[row] : nullptr;
}

void TCatalogueWindow::ShowSelected()
{
    const TRelease* release = SelectedRelease();
    UpdateButtons();
    if (!release) {
        tbDetails->clear();
        SetScreenshot(QPixmap(), QString());
        return;
    }
    tbDetails->setHtml(ReleaseDetailsHtml(
        *release,
        [this](const QString& id) -> TDependencyState {
            const TRelease* dependency = FSession->Find(id);
            if (!dependency)
                return {id, TDependencyState::Unknown};
            return {ReleaseName(*dependency),
                    FSession->IsInstalled(id) ? TDependencyState::Installed : TDependencyState::Missing};
        },
        [this](const QString& folder) { return FSession->FolderPresent(folder); }, FSession->InCatalogue(release->Id)));
    ShowScreenshot(*release);
}

void TCatalogueWindow::UpdateButtons()
{
    const TRelease* release = SelectedRelease();
    const bool busy = FSession->Busy();
    const bool installed = release && FSession->IsInstalled(release->Id);
    btInstall->setEnabled(!busy && release && !installed && FSession->InCatalogue(release->Id));
    btUninstall->setEnabled(!busy && release && FSession->IsRecorded(release->Id));
    btPlay->setEnabled(!busy && installed);
    btRefreshCatalogue->setEnabled(!busy);
    btInstallFromFile->setEnabled(!busy);
    btSource->setEnabled(!busy);
}
