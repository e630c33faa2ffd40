// Outside text shown as it stands: a tool tip gives back its text, blanks and line breaks included, and a box shows
// each of its texts in plain format, however often they change.

#include "ShownToolTip.h"
#include "WidgetTest.h"
#include "tests/QStringPrinter.h"

#include "app/widgets/PlainText.h"

#include <QLabel>
#include <QTextEdit>

namespace {

using PlainText = TWidgetTest;

TEST_F(PlainText, AToolTipShowsItsTextWithItsBlanksAndLineBreaks)
{
    for (const QString& text : {QString("<b>bold</b> &amp; <i>"), QString("two  blanks"), QString("tab\tand\nline"),
                                QString(" edges "), QString("\"quoted\" 'single'"), QString("plain")}) {
        EXPECT_EQ(ShownToolTip(PlainToolTip(text)), text);
    }
    EXPECT_TRUE(PlainToolTip(QString()).isEmpty()) << "no text, no tool tip";
}

TEST_F(PlainText, EveryTextOfABoxIsPlainWhenSetAgainOrEmptied)
{
    const QString link = "<a href=\"file:///usr/bin/xterm\">x</a>";
    TPlainMessageBox box(QMessageBox::Warning, "Ostryx", link, QMessageBox::Ok);
    box.setInformativeText("<b>first</b>");
    box.setInformativeText(QString());
    box.setInformativeText(link);
    box.setDetailedText(link);
    box.setText("<img src=x>");
    EXPECT_EQ(box.text(), "<img src=x>");
    EXPECT_EQ(box.informativeText(), link);
    int shown = 0;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        ++shown;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        EXPECT_FALSE(label->openExternalLinks());
    }
    EXPECT_GE(shown, 2) << "the text and the informative text";
    const QTextEdit* details = box.findChild<QTextEdit*>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->toPlainText(), link);
}

}   // namespace
