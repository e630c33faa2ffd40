/*
 * The constructor points both streams at files in the given folder, and Out() and Err() read those
 * files by path, even while the capture still runs. Restore() ends it, called early by the test or
 * else by the destructor. Windows swaps the process's standard handles, other platforms the file
 * descriptors; in both, index 0 is output and 1 is error.
 */
#pragma once
// The launcher's own standard output and error redirected into files while an object lives, so that a test reads
// what reached them (and the test's log is not flooded).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

class TCapturedStreams {
public:
    explicit TCapturedStreams(const QString& folder)
        : FOutPath(QDir(folder).filePath(QStringLiteral("launcher-stdout"))),
          FErrPath(QDir(folder).filePath(QStringLiteral("launcher-stderr")))
    {
        // Text still in the C buffers was written before the capture; unflushed, it could land in
        // the files.
        std::fflush(stdout);
        std::fflush(stderr);
        Redirect(0, FOutPath);
        Redirect(1, FErrPath);
    }
    ~TCapturedStreams() { Restore(); }
    // A copy would put back and close the same saved streams a second time.
    TCapturedStreams(const TCapturedStreams&) = delete;
    TCapturedStreams& operator=(const TCapturedStreams&) = delete;

    // What reached each stream until now.
    QByteArray Out() const { return ReadAll(FOutPath); }
    QByteArray Err() const { return ReadAll(FErrPath); }

    // Puts the streams back, so that what the test reports from here on is seen.
#ifdef _WIN32
    void Restore()
    {
        for (int index = 0; index < 2; ++index) {
            if (FFiles[index] == nullptr)
                continue;
            // The old handle goes back before the file is closed, so the standard handle does not
            // name a closed one. The null set below makes a second call do nothing.
            SetStdHandle(kStreams[index], FSaved[index]);
            CloseHandle(FFiles[index]);
            FFiles[index] = nullptr;
        }
    }
#else
    void Restore()
    {
        for (int index = 0; index < 2; ++index) {
            if (FSaved[index] < 0)
                continue;
            ::dup2(FSaved[index], index == 0 ? STDOUT_FILENO : STDERR_FILENO);
            ::close(FSaved[index]);
            FSaved[index] = -1;
        }
    }
#endif

private:
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not captured>");
    }

#ifdef _WIN32
    static constexpr DWORD kStreams[2] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    void Redirect(int index, const QString& path)
    {
        FSaved[index] = GetStdHandle(kStreams[index]);
        // Sharing lets ReadAll open the file while this handle is still writing to it.
        FFiles[index] = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, 0, nullptr);
        SetStdHandle(kStreams[index], FFiles[index]);
    }
    HANDLE FSaved[2] = {}, FFiles[2] = {};
#else
    void Redirect(int index, const QString& path)
    {
        const int stream = index == 0 ? STDOUT_FILENO : STDERR_FILENO;
        // dup2 below closes what the stream's number stood for, so this duplicate is what
        // Restore() can bring back.
        FSaved[index] = ::dup(stream);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, stream);
        ::close(file);
    }
    int FSaved[2] = {-1, -1};
#endif

    QString FOutPath, FErrPath;
};
