#pragma once
// What a started engine wrote to its standard output and error: the newest whole lines, kept within a fixed size
// whatever the engine writes, any bytes included, and written to the log file after the run.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

enum class TOutputStream { Out, Err };

class TEngineLog {
public:
    static constexpr qsizetype kDefaultCapacity = qsizetype{1024} * 1024;

    explicit TEngineLog(qsizetype capacity = kDefaultCapacity);

    // Takes a piece of one stream as it arrived; a line ends at its '\n'. Each stream gathers its own unfinished
    // line, so pieces of the two streams never mix within one line.
    void Append(TOutputStream stream, QByteArrayView bytes);
    // The program has ended: its unfinished lines count as whole ones.
    void Finish();

    // The newest whole lines, each ending in '\n', at most capacity bytes in all: the oldest lines are dropped
    // whole. A single line longer than the capacity keeps only its end.
    QByteArray Text() const;
    // The last count lines of Text() for showing: a line that is UTF-8 decoded so, any other as LegacyText decodes
    // it; without their line end and control characters, a very long one cut short.
    QStringList LastLines(int count) const;
    // Replaces the file at path with Text(). Throws std::runtime_error "Unable to create file \"<path>\"".
    void WriteToFile(const QString& path) const;

private:
    void KeepLine(QByteArray line);

    const qsizetype FCapacity;
    QByteArray FLines;   // whole lines; trimmed to the capacity now and then, not at every line
    QByteArray FUnfinished[2];   // per stream, the line still being written
};
