#include "app/widgets/PlainText.h"

#include <QLabel>

namespace {

// Every label of a box, the icon's among them, which has no text.
void MakeLabelsPlain(QWidget& box)
{
    for (QLabel* label : box.findChildren<QLabel*>())
        PlainLabel(label);
}

}   // namespace

QLabel* PlainLabel(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    return label;
}

QString PlainToolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

TPlainMessageBox::TPlainMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                                   QWidget* parent)
    : QMessageBox(icon, title, QString(), buttons, parent)
{
    // The text comes once the label is plain: a label lays out its text, images and all, as soon as it gets one.
    MakeLabelsPlain(*this);
    setTextFormat(Qt::PlainText);
    setText(text);
}

void TPlainMessageBox::setInformativeText(const QString& text)
{
    // Qt makes the informative text's label with its first text, in the format that guesses: a blank, which shows
    // nothing and is no markup, makes it, and the text comes once it is plain.
    if (!text.isEmpty() && informativeText().isEmpty()) {
        QMessageBox::setInformativeText(QStringLiteral(" "));
        MakeLabelsPlain(*this);
    }
    QMessageBox::setInformativeText(text);
}

void ShowPlainBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    TPlainMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}
