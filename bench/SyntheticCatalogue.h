#pragma once
// Catalogue documents shaped like the real one, for the benchmarks of the catalogue window and of finding the
// releases already in place: about 9 KB a record (a description, a dozen tags, twenty files with their hashes), two
// maps for each mod.

#include <QByteArray>
#include <QString>

#include <vector>

// A file of a synthetic record: where the record puts it in the Quake folder, and what it holds.
struct TSyntheticFile {
    QString Target;   // relative to the Quake folder
    QByteArray Bytes;
};

// The files of record n, as the document lists them.
std::vector<TSyntheticFile> SyntheticFiles(int n);

// The Id of record n: its zip's SHA-256.
QString SyntheticId(int n);

// A release's description, as the synthetic records carry it.
QString SyntheticDescription();

// The letter that about half the records' searchable texts hold, scattered over the table in any order: the title
// of every other record or so, and nothing else of any record.
inline constexpr char16_t kSyntheticSearchLetter = u'j';
// The records of the first records that hold it.
int SyntheticSearchMatches(int records);

// The document of records records, in the API's JSON.
QByteArray SyntheticCatalogue(int records);
