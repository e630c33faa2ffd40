#pragma once
// The order of the Games and Maps lists: the user's locale collation with letter case ignored. Under it "(" sorts
// before letters and digits, so the built-in entries stand at the top.

#include <QCollator>
#include <QStringList>

#include <cstdint>
#include <vector>

// The positions of texts in list order: the first is the position of the text that comes first. Texts that
// collate equal keep their order. Fast for 100,000 texts.
std::vector<std::uint32_t> ListOrder(const QStringList& texts);
// The collator that defines list order.
QCollator ListCollator();
