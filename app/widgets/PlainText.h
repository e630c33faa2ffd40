#pragma once
// Text from outside shown as the text it is, in every window: names of files and folders, map titles, catalogue
// records, a server's answers, and the sentences that quote them. Qt shows a text that might be markup
// (Qt::mightBeRichText) as rich text, whose images are read from any path, device files among them, and whose links
// open programs; what these helpers show never is. Only the catalogue's description pane shows HTML, sanitised.

#include <QMessageBox>
#include <QString>

class QLabel;
class QWidget;

// Makes the label show every text it is given as plain text, opening no link; returns it.
QLabel* PlainLabel(QLabel* label);

// A tool tip that shows text as it stands. A tool tip has no text format of its own, so the text is escaped into a
// paragraph that keeps its blanks and line breaks. Empty for an empty text, which shows no tool tip.
QString PlainToolTip(const QString& text);

// A message box whose text, informative text and detailed text are shown as plain text, with no link to open.
class TPlainMessageBox : public QMessageBox {
public:
    TPlainMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
                     QWidget* parent = nullptr);
    // Hides QMessageBox's own, whose label takes markup for rich text.
    void setInformativeText(const QString& text);
};

// Shows a plain box with OK and waits for it to close.
void ShowPlainBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
