#pragma once
// A zip file opened for reading through libzip: its entries, and each entry's bytes read in chunks. The zip is
// read from the disk as its entries are read, never held in memory whole.

#include <QString>
#include <QVector>

#include <memory>

struct zip;
struct zip_file;

struct TZipEntry {
    QString Name;   // as stored, in UTF-8 (libzip converts names stored in the old DOS code page)
    qint64 Size = 0;   // uncompressed, as the zip's directory claims
    bool IsFolder = false;
    bool IsLink = false;   // a symbolic link, told by the Unix mode of zips made on a Unix system
};

// One entry opened for reading; closed when the object goes.
class TZipEntryReader {
public:
    // Reads up to size bytes: fewer only at the end of the entry, 0 at its end, -1 when reading fails (damaged
    // data, a wrong checksum, more data than the directory claims).
    qint64 Read(char* data, qint64 size);
    bool IsOpen() const { return FFile != nullptr; }

private:
    friend class TZipArchive;
    struct TCloser {
        void operator()(zip_file* file) const;
    };
    TZipEntryReader(zip_file* file, qint64 size) : FFile(file), FLeft(size) {}

    std::unique_ptr<zip_file, TCloser> FFile;
    qint64 FLeft = 0;
};

class TZipArchive {
public:
    TZipArchive() = default;
    // Opens the zip at path; Error() tells when it cannot be opened or read.
    explicit TZipArchive(const QString& path);

    bool IsOpen() const { return FZip != nullptr; }
    // A plain sentence naming the file; empty when the zip is open.
    const QString& Error() const { return FError; }
    const QVector<TZipEntry>& Entries() const { return FEntries; }
    // The entry at index of Entries(), opened for reading; a reader that is not open when libzip refuses.
    TZipEntryReader OpenEntry(int index) const;

private:
    struct TCloser {
        void operator()(zip* archive) const;
    };

    std::unique_ptr<zip, TCloser> FZip;
    QVector<TZipEntry> FEntries;
    QString FError;
};
