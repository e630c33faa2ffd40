/*
 * Scans for the first '&' that marks a letter, stepping over "&&" pairs: "A&&&B" gives 'B'.
 */
#include "AccessKeys.h"

QChar AccessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
        if (caption[i] == u'&')
            ++i;
    }
    return {};
}
