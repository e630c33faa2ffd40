#include "settings/XmlConfig.h"

#include "filesystem/AtomicSave.h"
#include "settings/ValueText.h"
#include "settings/XmlFileReader.h"
#include "settings/XmlFileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

using TElement = TXmlDocument::TElement;

// Follows a key's parts before its last "/" down from the root; onMissing(parent, name) supplies an element that
// is not there, or NoElement to give up.
template <typename TOnMissing>
TElement SectionOf(const TXmlDocument& document, const QString& key, TOnMissing onMissing)
{
    TElement element = document.Root();
    const qsizetype lastSlash = key.lastIndexOf(u'/');
    if (lastSlash < 0)
        return element;
    for (const auto& part : QStringView(key).left(lastSlash).split(u'/')) {
        TElement child = document.FindChild(element, part.toString());
        if (child == TXmlDocument::NoElement)
            child = onMissing(element, part.toString());
        if (child == TXmlDocument::NoElement)
            return child;
        element = child;
    }
    return element;
}

QString AttributeOf(const QString& key)
{
    return key.mid(key.lastIndexOf(u'/') + 1);
}

// The file holds exactly what the launcher writes for the document.
bool HoldsExactly(const QString& path, const TXmlDocument& document)
{
    QFile file(path);
    QBuffer written;
    if (!file.open(QIODevice::ReadOnly) || !written.open(QIODevice::WriteOnly))
        return false;
    WriteXmlDocument(document, written);
    return file.readAll() == written.data();
}

}   // namespace

TXmlConfig::TXmlConfig() : FDocument(QString()) {}

TXmlConfig::~TXmlConfig()
{
    try {
        WriteIfChanged();
    } catch (const std::runtime_error&) {
        // The window is gone; there is no one left to tell.
    }
}

void TXmlConfig::SetRootName(const QString& name)
{
    FRootName = name;
    FDocument.Rename(FDocument.Root(), name);
    FChanged = true;
}

void TXmlConfig::SetFilename(const QString& path)
{
    if (path == FFilename)
        return;
    WriteIfChanged();
    FDocument = TXmlDocument(FRootName);
    FFilename = path;
    FKeepFileAside = false;
    if (!QFileInfo::exists(path))
        return;

    // Stays set when the read throws: the store then holds only the root, and the first save keeps the
    // unreadable file aside instead of silently replacing the player's settings with defaults.
    FKeepFileAside = true;
    TXmlFile file = ReadXmlFile(path);
    FDocument = std::move(file.Document);
    // A file read from the code page is rewritten in UTF-8, which may not be what its author meant; nothing is read
    // from one of another root, so the first save would put the window's values over the player's own.
    const bool wrongRoot = FDocument.Name(FDocument.Root()) != FRootName;
    // A file of another root that the launcher itself wrote at an earlier start holds nothing of the player's that
    // its backup lacks: keeping it aside again would replace that backup.
    FKeepFileAside = file.InCodePage || (wrongRoot && !HoldsExactly(path, FDocument));
    if (wrongRoot)
        throw std::runtime_error(
            QCoreApplication::translate("Settings", "XML file has wrong root element name").toStdString());
}

QString TXmlConfig::ReadText(const QString& key, const QString& defaultValue) const
{
    const TElement section =
        SectionOf(FDocument, key, [](TElement, const QString&) { return TXmlDocument::NoElement; });
    if (section == TXmlDocument::NoElement)
        return defaultValue;
    const QString* value = FDocument.AttributeValue(section, AttributeOf(key));
    return value ? *value : defaultValue;
}

int TXmlConfig::ReadInteger(const QString& key, int defaultValue) const
{
    return TextToInteger(ReadText(key, QString())).value_or(defaultValue);
}

bool TXmlConfig::ReadBoolean(const QString& key, bool defaultValue) const
{
    return TextToBoolean(ReadText(key, QString())).value_or(defaultValue);
}

void TXmlConfig::WriteText(const QString& key, const QString& value)
{
    const TElement section = SectionOf(
        FDocument, key, [this](TElement parent, const QString& name) { return FDocument.AppendChild(parent, name); });
    const QString attribute = AttributeOf(key);
    const QString* current = FDocument.AttributeValue(section, attribute);
    if (current && *current == value)
        return;
    FDocument.SetAttribute(section, attribute, value);
    FChanged = true;
}

void TXmlConfig::WriteInteger(const QString& key, int value)
{
    WriteText(key, IntegerToText(value));
}

void TXmlConfig::WriteBoolean(const QString& key, bool value)
{
    WriteText(key, BooleanToText(value));
}

std::vector<TXmlItem> TXmlConfig::ReadItems(const QString& section, const QString& itemName) const
{
    // A section path followed by "/" reads as the key of an attribute with no name, inside that section.
    const TElement parent =
        SectionOf(FDocument, section + u'/', [](TElement, const QString&) { return TXmlDocument::NoElement; });
    std::vector<TXmlItem> items;
    if (parent == TXmlDocument::NoElement)
        return items;
    for (TElement element : FDocument.FindChildren(parent, itemName))
        items.push_back(FDocument.Attributes(element));
    return items;
}

void TXmlConfig::RemoveSection(const QString& section)
{
    const qsizetype lastSlash = section.lastIndexOf(u'/');
    const QString name = section.mid(lastSlash + 1);
    const TElement parent =
        lastSlash < 0 ? FDocument.Root()
                      : SectionOf(FDocument, section, [](TElement, const QString&) { return TXmlDocument::NoElement; });
    if (parent == TXmlDocument::NoElement)
        return;
    const TElement element = FDocument.FindChild(parent, name);
    if (element == TXmlDocument::NoElement)
        return;
    FDocument.DetachChild(parent, element);
    FChanged = true;
}

void TXmlConfig::WriteItems(const QString& section, const QString& itemName, const std::vector<TXmlItem>& items)
{
    if (items.empty() && ReadItems(section, itemName).empty())
        return;
    const TElement parent = SectionOf(FDocument, section + u'/', [this](TElement parent, const QString& name) {
        return FDocument.AppendChild(parent, name);
    });
    const std::vector<TElement> existing = FDocument.FindChildren(parent, itemName);
    for (size_t i = 0; i < std::max(existing.size(), items.size()); ++i) {
        if (i >= items.size()) {
            FDocument.DetachChild(parent, existing[i]);
            FChanged = true;
            continue;
        }
        const bool appended = i >= existing.size();
        const TElement element = appended ? FDocument.AppendChild(parent, itemName) : existing[i];
        const auto& now = FDocument.Attributes(element);
        const bool same = !appended && now.size() == items[i].size() &&
                          std::equal(now.begin(), now.end(), items[i].begin(), [](const auto& a, const auto& b) {
                              return a.Name == b.Name && a.Value == b.Value;
                          });
        if (!same) {
            FDocument.SetAttributes(element, items[i]);
            FChanged = true;
        }
    }
}

void TXmlConfig::WriteIfChanged()
{
    if (!FChanged || FFilename.isEmpty())
        return;
    SaveFileAtomically(
        FFilename, [this](QIODevice& device) { WriteXmlDocument(FDocument, device); },
        FKeepFileAside ? FFilename + QStringLiteral(".bak") : QString());
    FChanged = false;
    FKeepFileAside = false;
}
