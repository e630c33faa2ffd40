#pragma once
// Reads the titles of the maps a newly filled Maps list shows, on a thread of its own, in the order of the rows,
// and hands each title to the GUI thread as it arrives. A new list drops the work for the old one: its titles that
// have not arrived yet never will, and the GUI thread never waits for the reading.

#include "discovery/MapLocation.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TMapTitleFeed : public QObject {
    Q_OBJECT
public:
    explicit TMapTitleFeed(QObject* parent = nullptr);
    // Waits for the map being read, if any, to be done.
    ~TMapTitleFeed() override;

    // Reads the titles of a new list, given where the map of each row lies, in row order.
    void Start(std::vector<std::optional<TMapLocation>> rowLocations);

signals:
    // A map of the current list has a title; maps without one give no signal.
    void TitleRead(int row, const QString& title);

private:
    struct TJob {
        std::uint64_t Generation = 0;
        std::vector<std::optional<TMapLocation>> RowLocations;
    };

    void Work();
    void ReadTitles(const TJob& job);
    bool IsCurrent(std::uint64_t generation) const { return generation == FGeneration.load(); }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::optional<TJob> FPending;
    bool FQuitting = false;
    std::atomic<std::uint64_t> FGeneration{0};   // the current list; raised by every new list and at the end
    std::thread FThread;   // last: it starts once everything it uses exists
};
