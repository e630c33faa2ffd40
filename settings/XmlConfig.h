#pragma once
// The settings store: an XML document held in memory, whose values are addressed by keys "Section/Name".

#include "settings/XmlDocument.h"

#include <QString>

#include <vector>

// One item of a list kept in the file: an element's attributes, in the order they are set.
using TXmlItem = std::vector<TXmlDocument::TAttribute>;

// A key names elements from the root down, one per part before the last "/", each the first child of that exact
// name; the last part names an attribute of the element reached. Reading never changes the document; writing
// creates missing elements (appended as last child) and marks the store Changed only when a value differs.
class TXmlConfig {
public:
    TXmlConfig();   // a document holding only a root element, unnamed until SetRootName
    ~TXmlConfig();   // writes pending changes; a failure here cannot be reported and is dropped
    TXmlConfig(const TXmlConfig&) = delete;
    TXmlConfig& operator=(const TXmlConfig&) = delete;

    // Names the root element and marks the store Changed, so that the first save of a run always writes.
    void SetRootName(const QString& name);

    QString Filename() const { return FFilename; }
    // Opens a file: nothing happens for the current name; otherwise pending changes go to the old file, the
    // document is dropped and, when the new file exists, it is read and must have the root name (else a document
    // with only the root). Never writes the new file. A file that had to be read in the system's code page is kept
    // as <path>.bak by the first save, which writes it anew in UTF-8. Throws std::runtime_error:
    // "Unable to open file \"<path>\"", "In '<file URI>' (line <n> pos <n>): <reason>" (the store then holds only
    // a root, and the unreadable file is kept as <path>.bak by the first save) or
    // "XML file has wrong root element name" (the document read stays, root included, and the file is kept as
    // <path>.bak by the first save).
    void SetFilename(const QString& path);

    bool Changed() const { return FChanged; }
    // Drops the pending changes, so that neither a later write nor the destructor touches the file: for readers
    // that only read it.
    void DiscardChanges() { FChanged = false; }

    QString ReadText(const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& key, int defaultValue) const;
    bool ReadBoolean(const QString& key, bool defaultValue) const;

    void WriteText(const QString& key, const QString& value);
    void WriteInteger(const QString& key, int value);
    void WriteBoolean(const QString& key, bool value);

    // A list: the elements named itemName inside the element the section ("Name" or "Name/Name") reaches, each
    // one item. Reading a missing section gives none. Writing replaces those elements, in place and in order,
    // keeping the section's other children; a missing section is created only for a list that is not empty.
    std::vector<TXmlItem> ReadItems(const QString& section, const QString& itemName) const;
    void WriteItems(const QString& section, const QString& itemName, const std::vector<TXmlItem>& items);

    // Takes the element that the section ("Name" or "Name/Name") reaches out of the document, with everything in it;
    // nothing when there is none.
    void RemoveSection(const QString& section);

    // Writes the document when Changed is set and a file name is given, replacing the file atomically.
    // Throws std::runtime_error "Unable to create file \"<path>\""; the document and Changed then stay as they were.
    void WriteIfChanged();

private:
    TXmlDocument FDocument;
    QString FRootName;
    QString FFilename;
    bool FChanged = false;
    // Set while the file at FFilename holds what the first save would lose (it could not be read, was read from the
    // code page or has another root): the save that replaces it first keeps it aside.
    bool FKeepFileAside = false;
};
