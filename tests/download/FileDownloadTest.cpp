// A release's zip fetched to a file: each address in turn until one gives the verified bytes, and nothing but the
// verified file left behind, whatever the servers do.
#include "tests/QStringPrinter.h"

#include "download/FileDownload.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "tests/download/NetworkTest.h"

#include <gtest/gtest.h>

namespace {

// Bytes that differ from place to place, as a zip's do.
QByteArray Bytes(qsizetype size, int seed)
{
    QByteArray bytes(size, '\0');
    // The unsigned arithmetic wraps at 32 bits by design. The multiplier is odd, so different
    // seeds start from different states and give unlike contents of the same size.
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        // The top eight bits are taken because the low bits of such a generator repeat after short
        // periods: the lowest byte would come round again every 256 steps.
        byte = char(state >> 24);
    }
    return bytes;
}

QByteArray HexDigest(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(bytes, algorithm).toHex();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The marker text keeps a missing file apart from an empty one, which reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not readable>");
}

// The faults below cut this body at 7000 bytes and change its byte 500, so it must stay longer
// than that. ZipSha256 is computed from it at start-up and has to be defined after it.
const QByteArray Zip = Bytes(20000, 1);
const QByteArray ZipSha256 = HexDigest(Zip, QCryptographicHash::Sha256);

struct TOutcome {
    bool Ok = false;
    QString Error;
};

class FileDownload : public TNetworkTest {
protected:
    // Starts the download and waits for its end.
    TOutcome Download(const QStringList& urls, qint64 maxBytes = Zip.size(), const QByteArray& checksum = ZipSha256,
                      TChecksumKind kind = TChecksumKind::Sha256)
    {
        // The spy must exist before Start, or an early signal would go unrecorded. Its wait counts
        // only signals that arrive while it runs, so Finished has to come from the event loop,
        // even for an empty address list. Emitted inside Start, it would end here as "<no end>".
        QSignalSpy finished(&Loader, &TFileDownload::Finished);
        Loader.Start("foo.zip", urls, Destination, maxBytes, kind, checksum);
        if (!finished.wait(WaitMs))
            return {false, "<no end>"};
        return {finished[0][0].toBool(), finished[0][1].toString()};
    }

    // Every file in the destination's folder, hidden ones too.
    QStringList FilesLeft() const
    {
        // Hidden files are listed so that a partial file under a dotted name would show up too.
        // The tests compare the whole list, so one extra file fails them.
        return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString Address(const QString& target) const { return Server.Url(target).toString(); }

    TFileDownload Loader{Network};
    QTemporaryDir Dir;
    // Initialised from Dir, so it must be declared after it.
    const QString Destination = Dir.filePath("foo.zip");
};

// What the first address does wrong, and how the download names it.
struct TFault {
    const char* Name;
    THttpAnswer Answer;
    // Only the part between the address and the closing full stop, for example "404 Not Found".
    QString Reason;
    // These three limits have defaults so that only the slow cases need to set them. Entries fill
    // the members by position, so the order here matters to the table in Faults.
    int TimeoutMs = DefaultTransferTimeoutMs;
    qint64 MinimumBytes = DefaultMinimumBytes;
    int MinimumWindowMs = DefaultMinimumWindowMs;
};

std::vector<TFault> Faults()
{
    const QString size = QString::number(Zip.size());
    QByteArray wrong = Zip;
    // Flipping one bit keeps the length at 20000 bytes, so no size check can notice the change and
    // only the checksum tells it from the right file.
    wrong[500] = char(wrong[500] ^ 1);
    return {
        {"missing", {.Status = 404, .Body = "Not found"}, "404 Not Found"},
        {"server error", {.Status = 503, .Body = "Later"}, "503 Service Unavailable"},
        {"cut body", {.Body = Zip, .CutAfter = 7000}, "the answer ended after 7000 of " + size + " bytes"},
        {"length that promises more",
         {.Body = Zip.left(100), .ContentLength = Zip.size()},
         "the answer ended after 100 of " + size + " bytes"},
        {"cut body without a length",
         {.Body = Zip, .ContentLength = THttpAnswer::NoLength, .CutAfter = 7000},
         "the checksum does not match"},
        {"other bytes", {.Body = wrong}, "the checksum does not match"},
        {"larger by its length", {.Body = Zip + "x"}, "the answer is larger than " + size + " bytes"},
        {"larger as it comes",
         {.Body = Zip + "x", .ContentLength = THttpAnswer::NoLength},
         "the answer is larger than " + size + " bytes"},
        {"length that lies low", {.Body = Zip, .ContentLength = 100}, "the checksum does not match"},
        {"redirect off the web",
         {.Status = 302, .Headers = {{"Location", "file:///etc/hostname"}}},
         "the redirect to file:///etc/hostname is refused"},
        {"redirect to nowhere", {.Status = 302}, "302 Found"},
        {"endless redirects", {.Status = 302, .Headers = {{"Location", "foo.zip"}}}, "it redirects more than 10 times"},
        {"long error page", {.Status = 404, .Body = QByteArray(qsizetype{1024} * 1024, 'x')}, "404 Not Found"},
        {"silent server", {.Body = Zip, .ChunkDelayMs = 2 * WaitMs}, "nothing came for 2 seconds", 2000},
        // A byte now and then: never silent for long, and never done.
        {"trickling server",
         {.Body = Zip, .ChunkBytes = 1, .ChunkDelayMs = 100},
         "less than 1.0 kB came in 0.5 seconds",
         DefaultTransferTimeoutMs,
         1000,
         500},
    };
}

TEST_F(FileDownload, AFaultyAddressIsGivenUpForTheNext)
{
    Server.Answer("/mirror/foo.zip", {.Body = Zip});
    for (const TFault& fault : Faults()) {
        SCOPED_TRACE(fault.Name);
        // Both limits are set on every pass because Loader is kept across the loop. Otherwise the
        // 2000 ms of the silent server would still apply to the trickling one, which has to fail
        // by its rate instead.
        Loader.SetTransferTimeout(fault.TimeoutMs);
        Loader.SetMinimumRate(fault.MinimumBytes, fault.MinimumWindowMs);
        // The names hold spaces, so "cut body" becomes /cut%20body/foo.zip. The path still ends in
        // foo.zip, so the relative redirect to "foo.zip" leads back to the same address and never
        // ends.
        const QString target =
            QStringLiteral("/%1/foo.zip").arg(QString::fromLatin1(QUrl::toPercentEncoding(fault.Name)));
        Server.Answer(target, fault.Answer);
        // The mirror serves every pass, so its count is compared with the one before: exactly one
        // more request means that it was asked once for this fault.
        const int mirrorAsked = Server.Requests("/mirror/foo.zip");
        const TOutcome outcome = Download({Address(target), Address("/mirror/foo.zip")});
        EXPECT_TRUE(outcome.Ok) << outcome.Error.toStdString();
        EXPECT_EQ(Server.Requests("/mirror/foo.zip"), mirrorAsked + 1);
        EXPECT_EQ(ReadFile(Destination), Zip);
        EXPECT_EQ(FilesLeft(), QStringList{"foo.zip"});
        // Without this, the file of one pass could stand in for a download that wrote nothing in
        // the next.
        ASSERT_TRUE(QFile::remove(Destination));
    }
}

TEST_F(FileDownload, WhenEveryAddressFailsEachIsNamedWithItsReasonAndNoFileIsLeft)
{
    for (const TFault& fault : Faults()) {
        SCOPED_TRACE(fault.Name);
        Loader.SetTransferTimeout(fault.TimeoutMs);
        Loader.SetMinimumRate(fault.MinimumBytes, fault.MinimumWindowMs);
        Server.Answer("/foo.zip", fault.Answer);
        const TOutcome outcome = Download({Address("/foo.zip")});
        EXPECT_FALSE(outcome.Ok);
        // With a single address nothing can make up for the fault, so the whole text is compared,
        // the reason included.
        EXPECT_EQ(outcome.Error, "Could not download foo.zip: " + Address("/foo.zip") + ": " + fault.Reason + ".");
        EXPECT_EQ(FilesLeft(), QStringList());
    }
}

TEST_F(FileDownload, NamesEveryAddressTriedInItsOrder)
{
    Server.Answer("/a.zip", {.Status = 404});
    // Another seed but the same size: the body passes the size limit and fails only by its
    // checksum.
    Server.Answer("/b.zip", {.Body = Bytes(Zip.size(), 2)});
    // The address in the middle is turned down for its scheme, and the one after it must still be
    // tried. The reasons are joined by "; " in the order of the list.
    const TOutcome outcome = Download({Address("/a.zip"), "file:///etc/hostname", Address("/b.zip")});
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Error, "Could not download foo.zip: " + Address("/a.zip") +
                                 ": 404 Not Found; file:///etc/hostname: not an http or https address; " +
                                 Address("/b.zip") + ": the checksum does not match.");
    EXPECT_EQ(FilesLeft(), QStringList());
}

TEST_F(FileDownload, FollowsAChainOfRedirectsWithinTheWeb)
{
    // The hops use three forms of Location: an absolute path, a relative one and a full address.
    // "../again/foo.zip" is resolved against /hop/foo.zip and gives /again/foo.zip.
    Server.Answer("/filebase/foo.zip", {.Status = 301, .Headers = {{"Location", "/hop/foo.zip"}}});
    Server.Answer("/hop/foo.zip", {.Status = 302, .Headers = {{"Location", "../again/foo.zip"}}});
    Server.Answer("/again/foo.zip", {.Status = 307, .Headers = {{"Location", Address("/mirror/foo.zip").toLatin1()}}});
    Server.Answer("/mirror/foo.zip", {.Body = Zip});
    const TOutcome outcome = Download({Address("/filebase/foo.zip")});
    EXPECT_TRUE(outcome.Ok) << outcome.Error.toStdString();
    EXPECT_EQ(ReadFile(Destination), Zip);
    EXPECT_EQ(Server.Requests("/mirror/foo.zip"), 1);
}

TEST_F(FileDownload, ChecksAgainstTheChecksumOfTheKindGiven)
{
    Server.Answer("/foo.zip", {.Body = Zip});
    const QByteArray md5 = HexDigest(Zip, QCryptographicHash::Md5);
    const struct {
        TChecksumKind Kind;
        QByteArray Checksum;
        bool Ok;
    } cases[] = {
        {TChecksumKind::Sha256, ZipSha256, true},
        {TChecksumKind::Sha256, ZipSha256.toUpper(), true},
        {TChecksumKind::Md5, md5, true},
        {TChecksumKind::Md5, ZipSha256, false},
        {TChecksumKind::Sha256, md5, false},
        {TChecksumKind::Sha256, "", true},   // none known: the bytes are taken as they come
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checksum.toStdString());
        // A limit of -1 lets the 20000 bytes through, so the checksum alone decides each case.
        const TOutcome outcome = Download({Address("/foo.zip")}, -1, c.Checksum, c.Kind);
        EXPECT_EQ(outcome.Ok, c.Ok) << outcome.Error.toStdString();
        EXPECT_EQ(FilesLeft(), c.Ok ? QStringList{"foo.zip"} : QStringList());
        // The result is ignored because a refused download leaves nothing to remove.
        QFile::remove(Destination);
    }
}

TEST_F(FileDownload, AFileAlreadyThereIsReplacedOnlyByVerifiedBytes)
{
    // The temporary QFile creates an empty file and closes it at the end of the statement, so no
    // handle is open on it when the downloads start.
    ASSERT_TRUE(QFile(Destination).open(QIODevice::WriteOnly));
    Server.Answer("/bad.zip", {.Body = Bytes(Zip.size(), 3)});
    Server.Answer("/good.zip", {.Body = Zip});
    EXPECT_FALSE(Download({Address("/bad.zip")}).Ok);
    // An empty result means that the old file is still there and untouched; had it been removed,
    // ReadFile would give its marker text.
    EXPECT_EQ(ReadFile(Destination), QByteArray());
    EXPECT_TRUE(Download({Address("/good.zip")}).Ok);
    EXPECT_EQ(ReadFile(Destination), Zip);
    EXPECT_EQ(FilesLeft(), QStringList{"foo.zip"});
}

TEST_F(FileDownload, AFolderThatCannotBeWrittenAsksNoServer)
{
    Server.Answer("/foo.zip", {.Body = Zip});
    // The folder "missing" is never created, so the file cannot be opened. Download always writes
    // to Destination, which is why Start is called directly here.
    const QString destination = Dir.filePath("missing/foo.zip");
    QSignalSpy finished(&Loader, &TFileDownload::Finished);
    Loader.Start("foo.zip", {Address("/foo.zip"), Address("/foo.zip")}, destination, -1, TChecksumKind::Sha256,
                 ZipSha256);
    ASSERT_TRUE(finished.wait(WaitMs));
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_TRUE(
        finished[0][1].toString().startsWith("Could not download foo.zip: " + destination + " cannot be written"))
        << finished[0][1].toString().toStdString();
    // Both list entries are the same address, so this one count covers the second attempt as well.
    EXPECT_EQ(Server.Requests("/foo.zip"), 0);
}

TEST_F(FileDownload, NoAddressIsAFailureToo)
{
    const TOutcome outcome = Download({});
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Error, "Could not download foo.zip: no address is known.");
}

// A large body sent slowly, so that the server sees whether the client read it to its end.
THttpAnswer SlowAnswer(const QByteArray& body, qint64 contentLength = THttpAnswer::BodyLength)
{
    // At 16 KiB every 20 ms, a body of 4 MiB takes 256 chunks and about five seconds, long enough
    // to be interrupted midway.
    return {.Body = body, .ContentLength = contentLength, .ChunkBytes = qint64{16} * 1024, .ChunkDelayMs = 20};
}

TEST_F(FileDownload, ABodyLargerThanAllowedIsCutOffWithoutReadingOn)
{
    const QByteArray large = Bytes(qsizetype{4} * 1024 * 1024, 4);
    Server.Answer("/announced.zip", SlowAnswer(large));
    Server.Answer("/unannounced.zip", SlowAnswer(large, THttpAnswer::NoLength));
    for (const QString target : {"/announced.zip", "/unannounced.zip"}) {
        SCOPED_TRACE(target.toStdString());
        // The checksum is the right one for the large body, so only the limit of 100000 bytes can
        // make this fail. The first address exceeds it by its announced length, the second only by
        // the bytes that arrive.
        const TOutcome outcome = Download({Address(target)}, 100000, HexDigest(large, QCryptographicHash::Sha256));
        EXPECT_FALSE(outcome.Ok);
        EXPECT_TRUE(outcome.Error.endsWith(": the answer is larger than 100000 bytes.")) << outcome.Error.toStdString();
        // The server may notice the closed connection later than the client reports its end, so
        // this is polled rather than checked once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Server.Abandoned(target) == 1; }, WaitMs));
        EXPECT_EQ(FilesLeft(), QStringList());
    }
}

TEST_F(FileDownload, ReportsProgressUpToTheWholeBody)
{
    const QByteArray body = Bytes(qsizetype{256} * 1024, 5);
    Server.Answer("/foo.zip", SlowAnswer(body));
    QSignalSpy progress(&Loader, &TFileDownload::Progress);
    // The limit equals the body's size, which also shows that a body exactly at the limit is
    // accepted.
    ASSERT_TRUE(Download({Address("/foo.zip")}, body.size(), HexDigest(body, QCryptographicHash::Sha256)).Ok);
    ASSERT_FALSE(progress.isEmpty());
    qint64 before = 0;
    for (const QList<QVariant>& report : progress) {
        // Two reports may give the same count, but it must never go back.
        EXPECT_GE(report[0].toLongLong(), before);
        EXPECT_EQ(report[1].toLongLong(), body.size());
        before = report[0].toLongLong();
    }
    EXPECT_EQ(progress.last()[0].toLongLong(), body.size());
    EXPECT_GT(progress.last()[2].toDouble(), 0.0);
}

TEST_F(FileDownload, CancelEndsAtOnceAndLeavesNoFile)
{
    const QByteArray body = Bytes(qsizetype{4} * 1024 * 1024, 6);
    Server.Answer("/foo.zip", SlowAnswer(body));
    QSignalSpy progress(&Loader, &TFileDownload::Progress);
    QSignalSpy finished(&Loader, &TFileDownload::Finished);
    Loader.Start("foo.zip", {Address("/foo.zip"), Address("/foo.zip")}, Destination, -1, TChecksumKind::Sha256,
                 HexDigest(body, QCryptographicHash::Sha256));
    // Waiting for the first progress report makes sure that the transfer is under way when it is
    // cancelled. The next check confirms that it has not ended yet.
    ASSERT_TRUE(progress.wait(WaitMs));
    ASSERT_TRUE(finished.isEmpty());
    Loader.Cancel();
    // No event loop runs between Cancel and this check, so Finished must be emitted before Cancel
    // returns.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(finished[0][1].toString(), "The download of foo.zip was cancelled.");
    EXPECT_EQ(FilesLeft(), QStringList());
    // This wait also runs the event loop, giving a late second request or a second Finished the
    // chance to appear before the two checks below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Server.Abandoned("/foo.zip") == 1; }, WaitMs));
    EXPECT_EQ(Server.Requests("/foo.zip"), 1);   // the second address is not tried
    EXPECT_EQ(finished.size(), 1);
}

}   // namespace
