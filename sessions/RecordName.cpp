/*
 * Gathers the demos' names in lower case, then tries the map's name and its numbered variants
 * against them.
 */
#include "sessions/RecordName.h"

#include "vocabulary/AsciiCase.h"

#include <QSet>

QString FreeRecordName(const std::vector<TDemo>& demos, const QString& map)
{
    QSet<QString> taken;
    for (const TDemo& demo : demos)
        taken.insert(LowerAsciiLetters(demo.Name));
    const qsizetype lastSeparator = std::max(map.lastIndexOf(u'/'), map.lastIndexOf(u'\\'));
    QString base = map.mid(lastSeparator + 1);
    if (base.isEmpty())
        base = QStringLiteral("demo");
    // With "e1m1" and "E1M1_2" taken, the result is "e1m1_3".
    QString name = base;
    for (int number = 2; taken.contains(LowerAsciiLetters(name)); ++number)
        name = base + u'_' + QString::number(number);
    return name;
}
