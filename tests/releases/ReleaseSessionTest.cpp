// The release session without a window, against a site on the loopback interface: each release of a request
// installed once, a Cancel that reaches every step, a verified download kept for the next try, what another folder
// holds never shown as installed here, releases only the folder's record knows, and what the record tells.

#include "tests/QStringPrinter.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/FolderTree.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ZipWriter.h"

#include "releases/ReleaseSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 30000;   // a bound for the loopback server and the workers, never reached

QByteArray Sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class ReleaseSession : public TApplicationTest<> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Server.IsListening());
        QDir().mkpath(QuakeA);
        QDir().mkpath(QuakeA + "/id1");
        QDir().mkpath(QuakeB + "/id1");
    }

    // A release of the site: its zip served, its record in the catalogue.
    QByteArray AddRelease(const QString& name, const QList<TZipItem>& files, QStringList tags)
    {
        const QString path = FZips.filePath(name + ".zip");
        WriteZip(path, files);
        const QByteArray zip = ReadFileBytes(path);
        Server.Answer("/files/" + name + ".zip", {.Body = zip});
        tags << "title=" + name.toUpper() << "filename=" + name + ".zip";
        Records.append(QJsonObject{{"sha256", QString::fromLatin1(Sha256Of(zip))},
                                   {"bytes", zip.size()},
                                   {"urls", QJsonArray{Server.Url("/files/" + name + ".zip").toString()}},
                                   {"tags", QJsonArray::fromStringList(tags)}});
        return Sha256Of(zip);
    }

    TReleaseSession& Session()
    {
        if (!FSession) {
            Server.Answer("/catalogue.json", {.Body = QJsonDocument(Records).toJson()});
            FSession = std::make_unique<TReleaseSession>(
                TSessionPlaces{FState.path(), FCache.filePath("catalogue.document"), FCache.filePath("downloads")},
                [this] { return Quake; }, [this] { return Server.Url("/catalogue.json"); });
            FSession->SetQuestions({.Replace =
                                        [this](const QString&, const QStringList& conflicts) {
                                            Asked << conflicts;
                                            return Replace;
                                        },
                                    .InstallByLayout = [](const QString&, const QStringList&) { return true; }});
            QObject::connect(FSession.get(), &TReleaseSession::RequestEnded,
                             [this](const QString& status) { Statuses << status; });
            QObject::connect(FSession.get(), &TReleaseSession::Told,
                             [this](const QString& text, const QString& details) { Told << text + "\n" + details; });
            QObject::connect(FSession.get(), &TReleaseSession::JobStarted,
                             [this](TJob*, const QString& message) { Started << message; });
        }
        return *FSession;
    }

    // Runs the request and waits for its end; its status.
    QString Request(const std::function<void(TReleaseSession&)>& request)
    {
        TReleaseSession& session = Session();
        const qsizetype ended = Statuses.size();
        request(session);
        if (!QTest::qWaitFor([&] { return Statuses.size() > ended && !session.Busy(); }, kWaitMs))
            return "<no end>";
        return Statuses.last();
    }

    QString Open()
    {
        return Request([](TReleaseSession& session) { session.Open(true); });
    }
    QString Install(const QString& id)
    {
        return Request(
            [&](TReleaseSession& session) { session.Install(session.PlanInstall(*session.Find(id)).Chain); });
    }
    QString Uninstall(const QString& id)
    {
        return Request([&](TReleaseSession& session) { session.Uninstall(id); });
    }

    TLocalHttpServer Server;
    QTemporaryDir FRoot, FState, FCache, FZips;
    const QString QuakeA = FRoot.filePath("quake a"), QuakeB = FRoot.filePath("quake b");
    QString Quake = QuakeA;
    QJsonArray Records;
    std::optional<QStringList> Replace = QStringList();
    QStringList Asked, Statuses, Told, Started;
    std::unique_ptr<TReleaseSession> FSession;
};

TEST_F(ReleaseSession, ReleasesThatNeedEachOtherAreEachInstalledOnceInTheOrderStated)
{
    // Each needs the other by the other's checksum, which is known only once the other's zip is made; the records
    // are made first with the ids filled in after.
    const QByteArray a = AddRelease("ringa", {ZipFile("progs.dat", "a")}, {"zipbasedir=ringa/"});
    const QByteArray b = AddRelease("ringb", {ZipFile("progs.dat", "b")}, {"zipbasedir=ringb/"});
    QJsonObject first = Records[0].toObject(), second = Records[1].toObject();
    first["tags"] = QJsonArray(first["tags"].toArray()) << QString("depends=" + QString::fromLatin1(b));
    second["tags"] = QJsonArray(second["tags"].toArray()) << QString("depends=" + QString::fromLatin1(a));
    Records = QJsonArray{first, second};
    Open();
    const TInstallOrder order = Session().PlanInstall(*Session().Find(QString::fromLatin1(a)));
    ASSERT_EQ(order.Chain.size(), 2);
    EXPECT_EQ(order.Problems.size(), 1);
    EXPECT_EQ(Install(QString::fromLatin1(a)), "RINGA is installed.");
    EXPECT_EQ(Server.Requests("/files/ringa.zip"), 1);
    EXPECT_EQ(Server.Requests("/files/ringb.zip"), 1);
    EXPECT_TRUE(Session().IsRecorded(QString::fromLatin1(a)));
    EXPECT_TRUE(Session().IsRecorded(QString::fromLatin1(b)));
}

TEST_F(ReleaseSession, ACancelReachesEveryStepAndTheFolderStaysAsItWas)
{
    // Many files, so that no step is over before the cancel that follows its start reaches it.
    QList<TZipItem> files;
    for (int k = 0; k < 60; ++k)
        files << ZipFile(QStringLiteral("maps/slow%1.bsp").arg(k), QByteArray(100000, char('a' + k % 26)));
    const QByteArray id = AddRelease("slow", files, {"zipbasedir=slow/"});
    Open();
    const QMap<QString, QByteArray> before = TreeSnapshot(Quake);
    // Each step of an install, cancelled as soon as it has begun: the download, the preview, the install itself
    // (a large zip gives each time to be cancelled; a step that ends first still lets the cancel end the next).
    for (const QString step : {"Downloading", "Reading", "Installing"}) {
        SCOPED_TRACE(step.toStdString());
        QFile::remove(FCache.filePath("downloads/" + QString::fromLatin1(id) + ".zip"));
        Started.clear();
        QMetaObject::Connection cancel =
            QObject::connect(&Session(), &TReleaseSession::JobStarted, [&](TJob*, const QString& message) {
                if (message.startsWith(step))
                    Session().Cancel();
            });
        const QString status = Install(QString::fromLatin1(id));
        QObject::disconnect(cancel);
        EXPECT_EQ(status, "Cancelled; the Quake folder is as it was.");
        EXPECT_EQ(TreeSnapshot(Quake), before);
        EXPECT_FALSE(Session().IsInstalled(QString::fromLatin1(id)));
    }
    // Uninstall, cancelled at its start, removes nothing.
    ASSERT_EQ(Install(QString::fromLatin1(id)), "SLOW is installed.");
    const QMap<QString, QByteArray> installed = TreeSnapshot(Quake);
    QMetaObject::Connection cancel =
        QObject::connect(&Session(), &TReleaseSession::JobStarted, [&](TJob*, const QString&) { Session().Cancel(); });
    EXPECT_EQ(Uninstall(QString::fromLatin1(id)), "Cancelled; nothing was removed.");
    QObject::disconnect(cancel);
    EXPECT_EQ(TreeSnapshot(Quake), installed);
    EXPECT_TRUE(Session().IsRecorded(QString::fromLatin1(id)));
}

TEST_F(ReleaseSession, AZipOfThePlayersIsReadWithCancelAndInstalledWhenItIsNot)
{
    const QString zip = FZips.filePath("own.zip");
    WriteZip(zip, {ZipFile("ownmod/maps/own.bsp", QByteArray(3 << 20, 'p'))});
    Open();
    QMetaObject::Connection cancel =
        QObject::connect(&Session(), &TReleaseSession::JobStarted, [&](TJob*, const QString&) { Session().Cancel(); });
    EXPECT_EQ(Request([&](TReleaseSession& session) { session.InstallFromFile(zip); }),
              "Cancelled; the Quake folder is as it was.");
    QObject::disconnect(cancel);
    EXPECT_FALSE(QFileInfo::exists(Quake + "/ownmod"));

    EXPECT_EQ(Request([&](TReleaseSession& session) { session.InstallFromFile(zip); }), "own is installed.");
    EXPECT_TRUE(QFileInfo::exists(Quake + "/ownmod/maps/own.bsp"));
    // Known to the folder's record alone: a row of its own, marked by not being in the catalogue, and uninstalled.
    const QString id = QString::fromLatin1(Sha256Of(ReadFileBytes(zip)));
    ASSERT_NE(Session().Find(id), nullptr);
    EXPECT_FALSE(Session().InCatalogue(id));
    EXPECT_EQ(Session().Rows()->last().Title, "own");
    EXPECT_TRUE(Session().LedgerSearch()->Matches(0, "OWN"));
    EXPECT_EQ(Uninstall(id), "own is uninstalled.");
    EXPECT_FALSE(QFileInfo::exists(Quake + "/ownmod"));
    EXPECT_EQ(Session().Find(id), nullptr);
}

TEST_F(ReleaseSession, AVerifiedDownloadIsKeptUntilItsInstallSucceeds)
{
    const QByteArray id = AddRelease("kept", {ZipFile("progs.dat", "k")}, {"zipbasedir=keptmod/"});
    WriteFileBytes(Quake + "/keptmod/progs.dat", "the player's own");
    Open();
    Replace = std::nullopt;   // the player cancels at the question
    EXPECT_EQ(Install(QString::fromLatin1(id)), "Cancelled; the Quake folder is as it was.");
    EXPECT_EQ(Asked, QStringList{"keptmod/progs.dat"});
    const QString downloaded = FCache.filePath("downloads/" + QString::fromLatin1(id) + ".zip");
    EXPECT_TRUE(QFileInfo::exists(downloaded));
    Replace = QStringList{"keptmod/progs.dat"};
    EXPECT_EQ(Install(QString::fromLatin1(id)), "KEPT is installed.");
    EXPECT_EQ(Server.Requests("/files/kept.zip"), 1) << "the second try takes the zip that came whole";
    EXPECT_FALSE(QFileInfo::exists(downloaded));
    EXPECT_EQ(ReadFileBytes(Quake + "/keptmod/progs.dat"), "k");
    // The player's file is given back when the release goes, and the session says so.
    Told.clear();
    EXPECT_EQ(Uninstall(QString::fromLatin1(id)), "KEPT is uninstalled.");
    EXPECT_EQ(ReadFileBytes(Quake + "/keptmod/progs.dat"), "the player's own");
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].contains(QDir::toNativeSeparators("keptmod/progs.dat") + ": your own file is back"))
        << Told[0].toStdString();
}

TEST_F(ReleaseSession, WhatAnotherFolderHoldsIsNotInstalledHereAndWhatNeedsAReleaseIsNamed)
{
    const QByteArray base = AddRelease("base", {ZipFile("progs.dat", "b")}, {"zipbasedir=base/"});
    const QByteArray map =
        AddRelease("onbase", {ZipFile("maps/m.bsp", "m")}, {"zipbasedir=onbase/", "depends=" + base});
    Open();
    EXPECT_EQ(Install(QString::fromLatin1(map)), "ONBASE is installed.");
    EXPECT_EQ(Session().NeededBy(QString::fromLatin1(base)), QStringList{"ONBASE"});
    EXPECT_EQ(Session().NeededBy(QString::fromLatin1(map)), QStringList());

    // The same files by hand in folder B, whose record holds nothing.
    WriteFileBytes(QuakeB + "/base/progs.dat", "other");
    Quake = QuakeB;
    Request([](TReleaseSession& session) { session.FollowQuakeFolder(); });
    EXPECT_FALSE(Session().IsRecorded(QString::fromLatin1(base)));
    EXPECT_FALSE(Session().IsInstalled(QString::fromLatin1(map)));
    EXPECT_NE(Uninstall(QString::fromLatin1(base)), "BASE is uninstalled.");
    EXPECT_EQ(ReadFileBytes(QuakeB + "/base/progs.dat"), "other");
    // Back in A, it is all there.
    Quake = QuakeA;
    Request([](TReleaseSession& session) { session.FollowQuakeFolder(); });
    EXPECT_TRUE(Session().IsRecorded(QString::fromLatin1(base)));
}

TEST_F(ReleaseSession, AReleaseWithoutASizeIsRefusedBeforeAnyRequestAndARecordThatCannotBeReadIsTold)
{
    AddRelease("nosize", {ZipFile("progs.dat", "n")}, {"zipbasedir=nosize/"});
    QJsonObject record = Records[0].toObject();
    record.remove("bytes");
    Records = QJsonArray{record};
    WriteFileBytes(FState.filePath("installed.json"), "{ not a record");
    Open();
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].contains("installed.json")) << Told[0].toStdString();
    const QString id = record["sha256"].toString();
    EXPECT_EQ(Install(id), "The catalogue does not say how large NOSIZE is, so it is not downloaded.");
    EXPECT_EQ(Server.Requests("/files/nosize.zip"), 0);
}

}   // namespace
