// Feeds arbitrary bytes to the settings store as its file. Opening either succeeds or raises the store's error;
// what the store then holds is written as a file that opens again without a read error and writes the same bytes.

#include "settings/XmlConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the file as the window does; false when it was refused as unreadable or not well-formed.
bool OpenReadable(TXmlConfig& cfg, const QString& path)
{
    cfg.SetRootName("Configuration");
    try {
        cfg.SetFilename(path);
    } catch (const std::runtime_error& error) {
        return std::string_view(error.what()) == "XML file has wrong root element name";
    }
    return true;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where the system offers it: every save syncs the file to disk, which would slow the run down.
    static QTemporaryDir dir(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/fuzz-settings-XXXXXX"));
    const QString path = dir.filePath("ostryx.cfg");
    QFile::remove(path + ".bak");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            abort();
    }

    QByteArray written;
    {
        TXmlConfig cfg;
        OpenReadable(cfg, path);
        // The same bytes as UTF-16 code units make a value with any characters, lone surrogates included.
        QString value(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(value.data(), data, value.size() * sizeof(QChar));
        cfg.WriteText("Misc/Arguments", value);
        cfg.WriteIfChanged();
        written = ReadAll(path);
    }
    TXmlConfig again;
    if (written.isEmpty() || !OpenReadable(again, path))
        abort();
    again.WriteIfChanged();
    if (ReadAll(path) != written)
        abort();
    return 0;
}
