#pragma once
// What a tool tip shows of its text, as Qt shows it: the tool tip is a label of automatic format, which takes a text
// that might be markup for rich text.

#include <QString>
#include <QTextDocument>
#include <QVariant>

inline QString ShownToolTip(const QVariant& tip)
{
    QString text = tip.toString();
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}
