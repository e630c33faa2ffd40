#pragma once
// One launcher per user and settings file: two would each save their own values over the other's.

#include "app/InstanceSystem.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalSocket;

// The first launcher on a settings file holds a lock file (see InstancePlaceOf) and answers on a local server; a
// later one finds the lock held, asks the holder to come to the front (handing over the file it was given) and ends.
// A lock left by a launcher that no
// longer runs is taken over. Where no lock can be made (no folder of the user's own, a read-only or full one), every
// launcher runs unguarded, as before there was a guard.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(const QString& settingsFile, QObject* parent = nullptr);

    // True when no other launcher runs on this settings file: this one now answers later starts. False when one
    // does: it has been asked to come to the front and to open givenFile (an absolute path; none when empty). Blocks
    // for a few seconds at most, while the other one has taken the lock but does not answer yet. Called once.
    bool Claim(const QString& givenFile = QString());

signals:
    // A later start on the same settings file wants this window in front, and givenFile opened unless it is empty.
    void AnotherStartAsked(const QString& givenFile);

private:
    void Listen();
    void AnswerLaterStarts();
    void ReadRequest(QLocalSocket* socket);
    void AskToComeToFront(const QString& givenFile);

    const TInstancePlace FPlace;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer FServer;
};
