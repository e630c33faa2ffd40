/*
 * Lists the saves and demos of one game and turns the player's choice into signals to load, play
 * or record. Show takes the game and ReadLists reads its files in a thread job, whose end hands
 * the results to FillLists. A request that comes during a reading cancels it, and the end of that
 * job starts the next one. FSaves and FDemos keep the order of the rows, since a row's number is
 * how the chosen entry is found.
 */
#include "app/sessions/SessionsWindow.h"

#include "app/widgets/JobDisplay.h"
#include "jobs/ThreadJob.h"
#include "sessions/RecordName.h"
#include "sessions/SaveEngine.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The lists are flat, so no space is kept for expanding. Uniform heights let Qt measure one row
// instead of all, which holds as long as the rows are single lines of text.
QTreeWidget* MakeList(QWidget* parent, const char* name, const QString& spokenName, const QStringList& columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(spokenName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels(columns);
    list->header()->setStretchLastSection(true);
    return list;
}

// The buddy receives the focus when the player presses the shortcut marked in the caption.
QLabel* MakeLabel(QWidget* parent, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

// Both lists travel as one job result, so the window never shows the saves of one reading beside
// the demos of another.
struct TSessionLists {
    std::vector<TSaveFile> Saves;
    std::vector<TDemo> Demos;
};

// The text of the last column: the engine the save's folder belongs to, or the game folder when
// SaveFolderEngine names none.
QString Where(const TSaveFile& save)
{
    const QString engine = SaveFolderEngine(save.Folder);
    return engine.isEmpty() ? TSessionsWindow::tr("game folder") : engine;
}

}   // namespace

TSessionsWindow::TSessionsWindow(TUserFolders userFolders, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FUserFolders(std::move(userFolders))
{
    setObjectName(QStringLiteral("SessionsWindow"));
    setWindowTitle(tr("Ostryx saves and demos"));
    SavesList = MakeList(this, "SavesList", tr("Saves"),
                         {tr("Level"), tr("Kills"), tr("Map"), tr("Saved"), tr("Name"), tr("Kept by")});
    DemosList = MakeList(this, "DemosList", tr("Demos"), {tr("Demo"), tr("Map"), tr("Stored in")});
    btLoad = new QPushButton(tr("&Load"), this);
    btLoad->setObjectName(QStringLiteral("btLoad"));
    btPlayDemo = new QPushButton(tr("&Play demo"), this);
    btPlayDemo->setObjectName(QStringLiteral("btPlayDemo"));
    btRecord = new QPushButton(tr("&Record demo"), this);
    btRecord->setObjectName(QStringLiteral("btRecord"));
    Status = new TJobDisplay(this);
    Status->setObjectName(QStringLiteral("Status"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, tr("&Saves:"), SavesList));
    // Spare height is shared 3 to 2 with the demos: of 100 pixels, the saves get about 60.
    layout->addWidget(SavesList, 3);
    auto* saveButtons = new QHBoxLayout;
    saveButtons->addWidget(btLoad);
    saveButtons->addStretch();
    layout->addLayout(saveButtons);
    layout->addWidget(MakeLabel(this, tr("&Demos:"), DemosList));
    layout->addWidget(DemosList, 2);
    auto* demoButtons = new QHBoxLayout;
    demoButtons->addWidget(btPlayDemo);
    demoButtons->addWidget(btRecord);
    demoButtons->addStretch();
    layout->addLayout(demoButtons);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Status, 1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(720, 520);

    // The Close button has the reject role, so its click arrives as rejected.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(SavesList, &QTreeWidget::currentItemChanged, this, &TSessionsWindow::UpdateButtons);
    connect(DemosList, &QTreeWidget::currentItemChanged, this, &TSessionsWindow::UpdateButtons);
    // Shared by the button and by activating a row, which doesn't pass through the button's
    // enabled state. Without a current item the index is -1 and nothing is emitted.
    const auto load = [this] {
        if (const int row = SavesList->indexOfTopLevelItem(SavesList->currentItem()); row >= 0)
            emit LoadRequested(FSaves[size_t(row)]);
    };
    const auto play = [this] {
        if (const int row = DemosList->indexOfTopLevelItem(DemosList->currentItem()); row >= 0)
            emit PlayDemoRequested(FDemos[size_t(row)].Name);
    };
    connect(btLoad, &QPushButton::clicked, this, load);
    connect(SavesList, &QTreeWidget::itemActivated, this, load);
    connect(btPlayDemo, &QPushButton::clicked, this, play);
    connect(DemosList, &QTreeWidget::itemActivated, this, play);
    // The name is worked out at the click, from the demos and the map held then, not from those at
    // construction.
    connect(btRecord, &QPushButton::clicked, this, [this] { emit RecordRequested(FreeRecordName(FDemos, FGame.Map)); });
    UpdateButtons();
}

void TSessionsWindow::Open(const TSessionsGame& game)
{
    // Reads again even for the same game, as its files may have changed since the last reading.
    Show(game, true);
    show();
    raise();
    activateWindow();
}

void TSessionsWindow::Show(const TSessionsGame& game, bool readAgain)
{
    if (game == FGame && !readAgain)
        return;
    FGame = game;
    setWindowTitle(tr("Ostryx saves and demos: %1").arg(game.Game));
    UpdateButtons();
    if (Reading()) {
        // The lists on their way are of another game, or from before a run that may have saved.
        FReadAgain = true;
        // FGame and FReadAgain are set before the cancel, so that the job's end, whenever it
        // comes, finds the flag and reads the new game.
        FListing->Cancel();
        return;
    }
    ReadLists();
}

void TSessionsWindow::ReadLists()
{
    // Cleared before the job starts; left set, the end of this job would start another reading,
    // and so on without end.
    FReadAgain = false;
    // The job works on copies of the game and the folders, so Show may change FGame while the
    // thread still reads.
    FListing = RunJob(this,
                      ThreadJob([game = FGame, user = FUserFolders](const TCancelToken& token,
                                                                    TWorkerLink&) -> TJobEnd<TSessionLists> {
                          std::vector<TSaveFile> saves = ListSaves(game.QuakeFolder, game.Game, user);
                          // The token is looked at between the two readings. A cancel that comes
                          // during ListDemos is not noticed here, and the lists are returned all
                          // the same.
                          if (token.Cancelled())
                              return JobCancelled();
                          return TSessionLists{std::move(saves), ListDemos(game.QuakeFolder, game.Game)};
                      }),
                      [this](TJobEnd<TSessionLists> end) {
                          // Tested before the outcome: a job cancelled late may still end with
                          // lists, and those are out of date.
                          if (FReadAgain) {
                              ReadLists();
                              return;
                          }
                          if (end.Done()) {
                              TSessionLists lists = end.TakeResult();
                              FillLists(std::move(lists.Saves), std::move(lists.Demos));
                              return;
                          }
                          // The lists shown are of the game before: none is better than those.
                          FillLists({}, {});
                          // Comes after FillLists, which writes its own message with the counts
                          // and would replace this one.
                          Status->ShowMessage(end.Cancelled() ? tr("Cancelled.") : end.Reason());
                      });
    Status->Show(FListing, tr("Reading the saves and demos of %1…").arg(FGame.Game));
    UpdateButtons();
}

void TSessionsWindow::FillLists(std::vector<TSaveFile> saves, std::vector<TDemo> demos)
{
    // Rows are made in the order of these vectors, and Load and Play look entries up by row
    // number. Sorting the widget alone would make them pick the wrong entry.
    FSaves = std::move(saves);
    FDemos = std::move(demos);
    SavesList->clear();
    const QLocale locale;
    QList<QTreeWidgetItem*> rows;
    for (const TSaveFile& save : FSaves) {
        rows << new QTreeWidgetItem(QStringList{save.Header.Title, save.Header.Kills, save.Header.Map,
                                                locale.toString(save.Modified.toLocalTime(), QLocale::ShortFormat),
                                                save.Name, Where(save)});
    }
    SavesList->addTopLevelItems(rows);
    // Forgets the pointers only: the items belong to SavesList by now, and the list is used again
    // for the demos.
    rows.clear();
    DemosList->clear();
    for (const TDemo& demo : FDemos) {
        // An archived demo is shown with the file name of its path, any other with the word for a
        // folder.
        rows << new QTreeWidgetItem(
            QStringList{demo.Name, demo.Map, demo.Archived ? QFileInfo(demo.Path).fileName() : tr("folder")});
    }
    DemosList->addTopLevelItems(rows);
    // Levels and times are read whole; the last column takes what is left.
    SavesList->header()->resizeSections(QHeaderView::ResizeToContents);
    DemosList->header()->resizeSections(QHeaderView::ResizeToContents);
    // The first row becomes current, so Load and Play demo have something to act on at once.
    if (!FSaves.empty())
        SavesList->setCurrentItem(SavesList->topLevelItem(0));
    if (!FDemos.empty())
        DemosList->setCurrentItem(DemosList->topLevelItem(0));
    // The English text takes its singular here, as no English translation is loaded; a translation picks each
    // count's form by its own language's rules from either text.
    const int saveCount = int(FSaves.size());
    const int demoCount = int(FDemos.size());
    // One save and three demos read "1 save, 3 demos" after the game's name. The three values go
    // in together, so a percent sign in the name can't be taken for a place.
    Status->ShowMessage(
        tr("%1: %2, %3")
            .arg(FGame.Game, saveCount == 1 ? tr("%n save", nullptr, saveCount) : tr("%n saves", nullptr, saveCount),
                 demoCount == 1 ? tr("%n demo", nullptr, demoCount) : tr("%n demos", nullptr, demoCount)));
    // Needed even with both lists empty: no current item changes then, so no signal would bring
    // Record demo up to date.
    UpdateButtons();
}

void TSessionsWindow::UpdateButtons()
{
    // Loading and playing need a current row, recording only a map. All three are off while the
    // lists are read, as the rows shown may belong to the game before.
    btLoad->setEnabled(!Reading() && SavesList->currentItem());
    btPlayDemo->setEnabled(!Reading() && DemosList->currentItem());
    btRecord->setEnabled(!Reading() && !FGame.Map.isEmpty());
}
