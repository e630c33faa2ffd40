#pragma once
// What the details pane shows of a release: its title and facts, its sanitised description and notes, its links, what
// it needs and whether that is there, and the switches of its command line that are not passed.

#include "catalogue/Release.h"

#include <QString>

#include <functional>

struct TDependencyState {
    QString Name;
    enum TState { Installed, Missing, Unknown } State;
};

// dependency: the state of a release the record requires, by its Id; folderPresent: whether a game folder it
// needs is in the Quake folder; inCatalogue: false for a release only the Quake folder's record knows. The links the
// record names are links of the pane, to the web only, opened when the player clicks one.
QString ReleaseDetailsHtml(const TRelease& release, const std::function<TDependencyState(const QString&)>& dependency,
                           const std::function<bool(const QString&)>& folderPresent, bool inCatalogue = true);
