#pragma once
// Offers folders in a text field: a list that drops down when the player moves into the field or clicks it while
// it is empty, and that completes what the player starts to type. Each entry shows as much of its path as fits,
// cut in the middle so that folders alike at both ends stay apart, and its whole path as tool tip.

#include <QStringList>

#include <functional>

class QLineEdit;

// Once per field, which keeps the offer for its lifetime. chosen runs with the folder when the player picks an
// entry of the list, after the field took its text.
void OfferFolders(QLineEdit* field, const QStringList& folders, std::function<void(const QString&)> chosen);
