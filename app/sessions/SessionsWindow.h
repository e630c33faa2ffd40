#pragma once
// The saves and demos of the game the launcher's window has chosen: a list of its saves, newest first, to load one,
// and a list of its demos, loose and in its paks, to play one or to record a new one on the chosen map. Listing
// is a job on a worker thread, which the player may cancel; the launcher starts the engine for whatever the player
// asks here.

#include "jobs/Job.h"
#include "sessions/DemoList.h"
#include "sessions/SaveList.h"
#include "sessions/UserFolders.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class QPushButton;
class QTreeWidget;
class TJobDisplay;

// The game the lists are of, and the map a new demo records.
struct TSessionsGame {
    QString QuakeFolder;
    QString Game;   // its folder below the Quake folder ("id1" for the base game)
    QString Map;   // the map the launcher would start; empty for none
    bool operator==(const TSessionsGame&) const = default;
};

class TSessionsWindow : public QDialog {
    Q_OBJECT
public:
    TSessionsWindow(TUserFolders userFolders, QWidget* parent);

    // Shows the window on the game, reading its lists anew.
    void Open(const TSessionsGame& game);
    // Reads the lists of the game again when it is not the one shown, or always (after a run that may have saved).
    void Show(const TSessionsGame& game, bool readAgain);
    const TSessionsGame& Game() const { return FGame; }
    // True while the lists are being read.
    bool Reading() const { return FListing && FListing->Running(); }

    QTreeWidget* SavesList;
    QTreeWidget* DemosList;
    QPushButton* btLoad;
    QPushButton* btPlayDemo;
    QPushButton* btRecord;
    TJobDisplay* Status;

signals:
    void LoadRequested(const TSaveFile& save);
    void PlayDemoRequested(const QString& demo);
    void RecordRequested(const QString& demo);

private:
    void ReadLists();
    void FillLists(std::vector<TSaveFile> saves, std::vector<TDemo> demos);
    void UpdateButtons();

    const TUserFolders FUserFolders;
    TSessionsGame FGame;
    std::vector<TSaveFile> FSaves;
    std::vector<TDemo> FDemos;
    QPointer<TJob> FListing;
    bool FReadAgain = false;   // the game changed while its lists were read
};
