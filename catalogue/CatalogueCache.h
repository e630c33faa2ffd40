#pragma once
// The last catalogue document that was read well, kept so that the catalogue opens at once and works offline.

#include <QByteArray>
#include <QDateTime>
#include <QString>

// "catalogue.document" in the platform's cache folder for the application (QStandardPaths::CacheLocation, which
// follows the application's name); empty when the system names no such folder. The file holds the document as it
// came, JSON or XML.
QString CatalogueCachePath();
// The file exists and was written within the day before `now`. A time up to a few minutes ahead of now counts as
// now, since file systems and clocks differ a little; one further ahead is suspect and asks for a refresh.
bool CatalogueCacheIsFresh(const QString& path, const QDateTime& now);
// Writes the document to `path`, creating its folder, so that a reader sees either the old file or the new one.
// Throws std::runtime_error with a sentence naming the file on failure; the old file is then intact.
void SaveCatalogueCache(const QString& path, const QByteArray& document);
