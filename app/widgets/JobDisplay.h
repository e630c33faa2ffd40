#pragma once
// The line at the foot of a window that shows its job: what the job does (and afterwards how it ended), a bar of its
// progress with the amount beside the bar, never cut, and Cancel. Screen readers hear the message and the amount as
// they change: each is the accessible name of its label, and the bar's value and description follow the progress.

#include "jobs/Job.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class TJobDisplay : public QWidget {
    Q_OBJECT
public:
    explicit TJobDisplay(QWidget* parent = nullptr);

    // Shows the job with the message until it ends; a message its progress brings takes the message's place. Cancel
    // cancels the job. When the job ends (or goes), the bar and Cancel go, and the message stays until the window
    // shows how it ended.
    void Show(TJob* job, const QString& message);
    // A message of the window's own, as plain text: how the last job ended, or what it shows.
    void ShowMessage(const QString& message);

    QLabel* lbMessage;
    QProgressBar* pbProgress;
    QLabel* lbAmount;
    QPushButton* btCancel;

private:
    void ShowProgress(const TJobProgress& progress);
    void Release();

    QPointer<TJob> FJob;
};
