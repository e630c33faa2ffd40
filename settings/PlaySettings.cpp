/*
 * Keeps two lists in the settings store: engines used, latest first, and one set of choices for
 * each game. Each entry is an element whose attributes hold its texts, converted on the way in and
 * out. The Read and Store functions touch the store, while the With functions take a list by value
 * and return the updated copy. To record a run, a caller reads a list, passes it through its With
 * function and stores the result.
 */
#include "settings/PlaySettings.h"

#include "settings/CodePage.h"

#include <algorithm>

namespace {

const QString EnginesSection = QStringLiteral("Engines");
const QString EngineItem = QStringLiteral("Engine");
const QString GamesSection = QStringLiteral("GameChoices");
const QString GameItem = QStringLiteral("Game");

// A missing attribute gives an empty text, the same as one stored empty, so an entry lacking some
// attributes still reads.
QString Attribute(const TXmlItem& item, QStringView name)
{
    for (const auto& attribute : item) {
        if (attribute.Name == name)
            return StoredToControlText(attribute.Value);
    }
    return QString();
}

TXmlDocument::TAttribute Stored(const QString& name, const QString& controlText)
{
    return {name, ControlTextToStored(controlText)};
}

// Engine paths name files: Windows does not tell letter case apart in them.
constexpr Qt::CaseSensitivity FileNameCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

}   // namespace

QStringList ReadUsedEngines(const TXmlConfig& cfg)
{
    QStringList engines;
    for (const TXmlItem& item : cfg.ReadItems(EnginesSection, EngineItem)) {
        const QString path = Attribute(item, u"Path");
        if (!path.isEmpty())
            engines.append(path);
    }
    return engines;
}

void StoreUsedEngines(TXmlConfig& cfg, const QStringList& engines)
{
    std::vector<TXmlItem> items;
    for (const QString& engine : engines)
        items.push_back({Stored(QStringLiteral("Path"), engine)});
    cfg.WriteItems(EnginesSection, EngineItem, items);
}

// With A, B, C known, using B gives B, A, C.
QStringList WithEngineUsed(QStringList engines, const QString& engine)
{
    if (engine.isEmpty())
        return engines;
    // Removing comes before prepending, or the new entry would be removed as well. The spelling
    // just used replaces the known one.
    engines.removeIf([&](const QString& known) { return known.compare(engine, FileNameCase) == 0; });
    engines.prepend(engine);
    return engines;
}

std::vector<TGameMemory> ReadGameMemories(const TXmlConfig& cfg)
{
    std::vector<TGameMemory> memories;
    for (const TXmlItem& item : cfg.ReadItems(GamesSection, GameItem)) {
        TGameMemory memory{Attribute(item, u"Name"), Attribute(item, u"Engine"), Attribute(item, u"Expansion"),
                           Attribute(item, u"Arguments")};
        if (!memory.Game.isEmpty())
            memories.push_back(std::move(memory));
    }
    return memories;
}

void StoreGameMemories(TXmlConfig& cfg, const std::vector<TGameMemory>& memories)
{
    std::vector<TXmlItem> items;
    items.reserve(memories.size());
    for (const TGameMemory& memory : memories) {
        // WriteItems compares attributes by position, so keeping this order lets an unchanged
        // entry leave the store unmarked.
        items.push_back({Stored(QStringLiteral("Name"), memory.Game), Stored(QStringLiteral("Engine"), memory.Engine),
                         Stored(QStringLiteral("Expansion"), memory.Expansion),
                         Stored(QStringLiteral("Arguments"), memory.Arguments)});
    }
    cfg.WriteItems(GamesSection, GameItem, items);
}

const TGameMemory* FindGameMemory(const std::vector<TGameMemory>& memories, const QString& game)
{
    const auto found =
        std::find_if(memories.begin(), memories.end(), [&](const TGameMemory& memory) { return memory.Game == game; });
    // The pointer leads into the caller's vector and holds only until that vector is changed or
    // destroyed.
    return found == memories.end() ? nullptr : &*found;
}

std::vector<TGameMemory> WithGameMemory(std::vector<TGameMemory> memories, const TGameMemory& memory)
{
    // Names are compared exactly, as in FindGameMemory; the two must agree, or an entry stored
    // here might not be found there.
    const auto found = std::find_if(memories.begin(), memories.end(),
                                    [&](const TGameMemory& known) { return known.Game == memory.Game; });
    if (found == memories.end())
        memories.push_back(memory);
    else
        *found = memory;
    return memories;
}
