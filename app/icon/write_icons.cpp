// Build step: writes the program's icon as hicolor PNG files for the desktop entry, and as one Windows icon file
// holding several sizes for the executable, its shortcuts and its installer.
// Usage: write_icons OUTPUT_FOLDER  (writes OUTPUT_FOLDER/<n>x<n>/apps/ostryx.png and OUTPUT_FOLDER/ostryx.ico)

#include "app/AppIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

#include <cstdio>

namespace {

template <typename T>
void Append(QByteArray& bytes, T value)
{
    char field[sizeof(T)];
    qToLittleEndian(value, field);
    bytes.append(field, sizeof(T));
}

// An .ico file whose images are stored as PNG, which Windows reads since Vista: a 6-byte header, one 16-byte
// directory entry per image, then the images. A width or height of 256 is written as 0.
QByteArray IconFile(const QList<QImage>& images)
{
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs << png;
    }
    QByteArray file;
    Append<quint16>(file, 0);   // reserved
    Append<quint16>(file, 1);   // icon
    Append<quint16>(file, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        file.append(char(images[i].width() & 0xFF));
        file.append(char(images[i].height() & 0xFF));
        file.append(char(0));   // no palette
        file.append(char(0));   // reserved
        Append<quint16>(file, 1);   // colour planes
        Append<quint16>(file, 32);   // bits per pixel
        Append<quint32>(file, quint32(pngs[i].size()));
        Append<quint32>(file, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        file += png;
    return file;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icons OUTPUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    QList<QImage> windowsSizes;
    for (int size : kOstryxIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QImage icon = DrawOstryxIcon(size);
        if (!QDir().mkpath(folder) || !icon.save(folder + QStringLiteral("/ostryx.png"))) {
            std::fprintf(stderr, "cannot write the %d pixel icon\n", size);
            return 1;
        }
        if (size == 16 || size == 24 || size == 32 || size == 48 || size == 256)
            windowsSizes << icon;
    }
    if (!WriteFile(root + QStringLiteral("/ostryx.ico"), IconFile(windowsSizes))) {
        std::fprintf(stderr, "cannot write the Windows icon file\n");
        return 1;
    }
    return 0;
}
