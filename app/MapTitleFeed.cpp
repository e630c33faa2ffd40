/*
 * One worker thread sleeps on FWake until Start leaves a job in FPending, takes it out under
 * FMutex and reads the titles with the mutex released. Start and the destructor both raise
 * FGeneration. A job whose number no longer matches stops before its next row, and its titles
 * still queued for the GUI thread are dropped on arrival.
 */
#include "app/MapTitleFeed.h"

#include "discovery/MapTitleReader.h"

#include <QMetaObject>

TMapTitleFeed::TMapTitleFeed(QObject* parent) : QObject(parent), FThread([this] { Work(); }) {}

TMapTitleFeed::~TMapTitleFeed()
{
    {
        const std::lock_guard lock(FMutex);
        FQuitting = true;
        // Work looks at FQuitting only between jobs; the raised generation is what ends a running
        // ReadTitles, so the join waits for one map at most.
        ++FGeneration;
    }
    FWake.notify_one();
    FThread.join();
}

void TMapTitleFeed::Start(std::vector<std::optional<TMapLocation>> rowLocations)
{
    {
        const std::lock_guard lock(FMutex);
        // A list whose reading has not begun yet is simply replaced.
        FPending = TJob{++FGeneration, std::move(rowLocations)};
    }
    FWake.notify_one();
}

void TMapTitleFeed::Work()
{
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(FMutex);
            FWake.wait(lock, [this] { return FQuitting || FPending; });
            if (FQuitting)
                return;
            job = std::move(*FPending);
            // A moved-from optional still holds a value, so without the reset the next wait would
            // end at once with an emptied job.
            FPending.reset();
        }
        ReadTitles(job);
    }
}

void TMapTitleFeed::ReadTitles(const TJob& job)
{
    const std::vector<std::optional<TMapLocation>>& rowLocations = job.RowLocations;
    TMapTitleReader reader;
    for (std::size_t row = 0; row < rowLocations.size() && IsCurrent(job.Generation); ++row) {
        if (!rowLocations[row])
            continue;
        QString title = reader.Read(*rowLocations[row]);
        if (title.isEmpty())
            continue;
        // Queued to the GUI thread, where a newer list may have come meanwhile: its rows must not get this title.
        QMetaObject::invokeMethod(
            this,
            [this, generation = job.Generation, row = int(row), title = std::move(title)] {
                if (IsCurrent(generation))
                    emit TitleRead(row, title);
            },
            Qt::QueuedConnection);
    }
}
