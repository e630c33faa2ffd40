#pragma once
// How far a job is, as its work tells it: what it does, for the player, and how much of it is done.

#include <QString>
#include <QtGlobal>

// Every member has an initializer, so that a designated initializer names only what the work tells.
struct TJobProgress {
    QString Message{};   // what the work does now, for the player: "Downloading Dwell…"; empty keeps the last
    qint64 Done = 0;   // in the work's own units (bytes, files)
    qint64 Total = -1;   // in the same units; -1 while it is not known
    QString Amount{};   // how far, for the player: "3.4 MB of 25.2 MB, 664.6 kB/s"; empty for none
    bool operator==(const TJobProgress&) const = default;
};
