#include "launch/EngineLog.h"

#include "launch/LegacyText.h"
#include "vocabulary/Utf8Text.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// A shown line is cut after this many characters; only the first bytes of a longer line are decoded at all.
constexpr qsizetype kShownLineLength = 300;
constexpr qsizetype kDecodedLineBytes = 4 * kShownLineLength;

// Drops the oldest lines whole until at most capacity bytes are left. Every line ends in '\n' and fits the
// capacity, so the cut always finds a line end.
void DropOldestLines(QByteArray& lines, qsizetype capacity)
{
    if (lines.size() <= capacity)
        return;
    const qsizetype lastDroppedByte = lines.size() - capacity - 1;
    lines.remove(0, lines.indexOf('\n', lastDroppedByte) + 1);
}

// The first bytes of a line up to kDecodedLineBytes, cut before a character rather than inside one.
QByteArrayView DecodedPart(QByteArrayView line)
{
    qsizetype cut = qMin(line.size(), kDecodedLineBytes);
    // At most three bytes of a UTF-8 character follow its first.
    for (int step = 0; step < 3 && cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80; ++step)
        --cut;
    return line.first(cut);
}

// A line that is UTF-8 where it is shown is read so; any other is an engine's own text (see LegacyText).
QString ShownLine(QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const QByteArrayView decoded = DecodedPart(line);
    std::optional<QString> utf8 = Utf8Text(decoded);
    QString text = utf8 ? std::move(*utf8) : LegacyText(decoded);
    // Control characters (colour escapes, bells, backspaces) mean nothing in a message box.
    text.removeIf([](QChar c) { return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F; });
    if (text.size() > kShownLineLength || line.size() > kDecodedLineBytes) {
        qsizetype kept = qMin(text.size(), kShownLineLength);
        if (kept > 0 && text.at(kept - 1).isHighSurrogate())
            --kept;
        text = text.left(kept) + u'\u2026';
    }
    return text;
}

}   // namespace

TEngineLog::TEngineLog(qsizetype capacity) : FCapacity(capacity) {}

void TEngineLog::Append(TOutputStream stream, QByteArrayView bytes)
{
    QByteArray& unfinished = FUnfinished[int(stream)];
    while (!bytes.isEmpty()) {
        const qsizetype lineEnd = bytes.indexOf('\n');
        if (lineEnd < 0) {
            unfinished.append(bytes);
            // A line without end keeps only its end, as a kept line does; trimmed now and then, not at every piece.
            if (unfinished.size() > 2 * FCapacity)
                unfinished.remove(0, unfinished.size() - FCapacity);
            return;
        }
        unfinished.append(bytes.first(lineEnd + 1));
        KeepLine(std::exchange(unfinished, QByteArray()));
        bytes = bytes.sliced(lineEnd + 1);
    }
}

void TEngineLog::Finish()
{
    for (QByteArray& unfinished : FUnfinished) {
        if (!unfinished.isEmpty())
            KeepLine(std::exchange(unfinished, QByteArray()) + '\n');
    }
}

void TEngineLog::KeepLine(QByteArray line)
{
    if (line.size() > FCapacity)
        line = line.last(FCapacity);
    FLines.append(line);
    if (FLines.size() > 2 * FCapacity)
        DropOldestLines(FLines, FCapacity);
}

QByteArray TEngineLog::Text() const
{
    QByteArray text = FLines;
    DropOldestLines(text, FCapacity);
    return text;
}

QStringList TEngineLog::LastLines(int count) const
{
    const QByteArray text = Text();
    QStringList lines;
    qsizetype end = text.size();   // just after a line's '\n'
    while (end > 0 && lines.size() < count) {
        qsizetype start = end - 1;
        while (start > 0 && text.at(start - 1) != '\n')
            --start;
        lines.prepend(ShownLine(QByteArrayView(text).sliced(start, end - 1 - start)));
        end = start;
    }
    return lines;
}

void TEngineLog::WriteToFile(const QString& path) const
{
    const QByteArray text = Text();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw std::runtime_error(
            QCoreApplication::translate("Launch", "Unable to create file \"%1\"").arg(path).toStdString());
}
