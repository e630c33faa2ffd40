#pragma once
// Offers whole paths in a text field: a list that completes what the player starts to type and that drops down
// whole on request. Each entry shows as much of its path as fits, cut in the middle so that paths alike at both
// ends stay apart, and its whole path as tool tip.

#include <QObject>
#include <QStringList>

#include <functional>

class QCompleter;
class QLineEdit;
class QStandardItemModel;

class TPathOffer : public QObject {
    Q_OBJECT
public:
    // Kept by the field; name names the completer and, with "List" added, its list.
    TPathOffer(QLineEdit* field, const QString& name);

    void SetPaths(const QStringList& paths);
    QStringList Paths() const;
    // Drops the whole list down under the field, which keeps the focus.
    void DropDown();

signals:
    // The player picked an entry; the field already holds its text.
    void Chosen(const QString& path);

private:
    QLineEdit* FField;
    QStandardItemModel* FEntries;
    QCompleter* FCompleter;
};

// The found installations in the Quake directory's field, dropped down when the player moves into the field or
// clicks it while it is empty. Once per field, which keeps the offer for its lifetime. chosen runs with the folder
// when the player picks an entry of the list, after the field took its text.
void OfferFolders(QLineEdit* field, const QStringList& folders, std::function<void(const QString&)> chosen);
