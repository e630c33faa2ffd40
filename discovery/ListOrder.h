#pragma once
// The order of the Games and Maps lists: the user's locale collation with letter case ignored. Under it "(" sorts
// before letters and digits, so the built-in entries stand at the top.

#include <QCollator>
#include <QStringList>

// Sorts texts into list order; texts that collate equal keep their order. Fast for 100,000 texts.
void SortListTexts(QStringList& texts);
// The collator that defines list order.
QCollator ListCollator();
