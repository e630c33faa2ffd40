#include "app/widgets/JobDisplay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

// Per mille, so that amounts beyond an int's range still fit the bar.
constexpr int BarSteps = 1000;

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // What it shows may come from outside (a release's name, a server's answer): never markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

}   // namespace

TJobDisplay::TJobDisplay(QWidget* parent) : QWidget(parent)
{
    lbMessage = MakeLabel(this, "lbMessage");
    lbMessage->setWordWrap(true);
    lbMessage->setAccessibleDescription(tr("Status"));
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setAccessibleName(tr("Progress"));
    // The amount stands beside the bar, where the style cannot cut it to the bar's height or width.
    pbProgress->setTextVisible(false);
    lbAmount = MakeLabel(this, "lbAmount");
    btCancel = new QPushButton(tr("&Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setAutoDefault(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbMessage, 1);
    layout->addWidget(pbProgress);
    layout->addWidget(lbAmount);
    layout->addWidget(btCancel);
    Release();

    connect(btCancel, &QPushButton::clicked, this, [this] {
        if (FJob)
            FJob->Cancel();
    });
}

void TJobDisplay::Show(TJob* job, const QString& message)
{
    if (FJob)
        FJob->disconnect(this);
    FJob = job;
    ShowMessage(message);
    pbProgress->setRange(0, 0);
    pbProgress->setAccessibleDescription(QString());
    lbAmount->clear();
    ShowProgress(job->Progress());
    pbProgress->setVisible(true);
    btCancel->setVisible(true);
    connect(job, &TJob::Progressed, this, &TJobDisplay::ShowProgress);
    connect(job, &TJob::Ended, this, &TJobDisplay::Release);
    connect(job, &QObject::destroyed, this, &TJobDisplay::Release);
}

void TJobDisplay::ShowMessage(const QString& message)
{
    // The name first: the label's own text would otherwise be its name, and a screen reader is told of the change.
    lbMessage->setAccessibleName(message);
    lbMessage->setText(message);
}

void TJobDisplay::ShowProgress(const TJobProgress& progress)
{
    if (!progress.Message.isEmpty())
        ShowMessage(progress.Message);
    if (progress.Total > 0) {
        pbProgress->setRange(0, BarSteps);
        pbProgress->setValue(int(std::clamp<qint64>(progress.Done * BarSteps / progress.Total, 0, BarSteps)));
    } else {
        pbProgress->setRange(0, 0);
    }
    pbProgress->setAccessibleDescription(progress.Amount);
    lbAmount->setText(progress.Amount);
    lbAmount->setVisible(!progress.Amount.isEmpty());
}

void TJobDisplay::Release()
{
    if (FJob)
        FJob->disconnect(this);
    FJob = nullptr;
    pbProgress->setVisible(false);
    lbAmount->setVisible(false);
    btCancel->setVisible(false);
}
