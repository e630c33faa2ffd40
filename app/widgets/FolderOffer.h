#pragma once
// Offers folders in a text field: a list that drops down when the player moves into the field or clicks it while
// it is empty, and that completes what the player starts to type.

#include <QStringList>

class QLineEdit;

// Once per field, which keeps the offer for its lifetime.
void OfferFolders(QLineEdit* field, const QStringList& folders);
