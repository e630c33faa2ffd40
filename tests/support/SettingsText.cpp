/*
 * Builds the text of a settings file by plain string joining. Set gathers sections and keys into
 * ordered lists, and Bytes turns them into XML without changing them, so a test can go on setting
 * keys and ask again. FirstSave takes the same path with preset values. The two free functions
 * give other forms to compare: raw CR LF text, and settings values flattened to strings.
 */
#include "tests/support/SettingsText.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

TSettingsText::TSettingsText(QByteArray root) : FRoot(std::move(root)) {}

TSettingsText TSettingsText::FirstSave(QByteArray root)
{
    TSettingsText text(std::move(root));
    // The order of these calls is the order in the file, so RogueChecked comes before
    // HipnoticChecked there.
    text.Set("Game/QuakeDirectory", "")
        .Set("Game/EngineExecutable", "")
        .Set("Expansions/RogueChecked", "False")
        .Set("Expansions/HipnoticChecked", "False")
        .Set("Options/Mode", "(desktop)")
        .Set("Options/Skill", "2")
        .Set("Options/Bpp32Checked", "True")
        .Set("Options/WindowChecked", "False")
        .Set("Misc/Arguments", "");
    return text;
}

TSettingsText& TSettingsText::Set(QByteArrayView key, const QByteArray& storedValue)
{
    const qsizetype slash = key.indexOf('/');
    // Refuses a leading slash as well as a missing one (-1), so a section always has a name. Only
    // the first slash splits: "A/B/C" is the key "B/C" in section "A".
    if (slash <= 0)
        throw std::invalid_argument("a settings key is Section/Name: " + key.toByteArray().toStdString());
    const QByteArray section = key.first(slash).toByteArray();
    const QByteArray name = key.sliced(slash + 1).toByteArray();
    auto sectionAt = std::find_if(FSections.begin(), FSections.end(),
                                  [&](const TSection& candidate) { return candidate.Name == section; });
    if (sectionAt == FSections.end())
        sectionAt = FSections.insert(FSections.end(), TSection{section, {}});
    for (auto& [keyName, value] : sectionAt->Keys) {
        if (keyName == name) {
            value = storedValue;
            return *this;
        }
    }
    sectionAt->Keys.push_back({name, storedValue});
    return *this;
}

QByteArray TSettingsText::Bytes() const
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    if (FSections.isEmpty())
        return bytes + "<" + FRoot + "/>\r\n";
    bytes += "<" + FRoot + ">\r\n";
    for (const TSection& section : FSections) {
        bytes += "  <" + section.Name;
        // Values go in unescaped: a quote or ampersand must already be an entity when it reaches
        // Set.
        for (const auto& [name, value] : section.Keys)
            bytes += " " + name + "=\"" + value + "\"";
        bytes += "/>\r\n";
    }
    return bytes + "</" + FRoot + ">\r\n";
}

QByteArray CrlfLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

QStringList SettingsFields(const TLauncherSettings& values)
{
    const auto flag = [](bool ticked) { return ticked ? QStringLiteral("True") : QStringLiteral("False"); };
    return {"QuakeDirectory=" + values.QuakeDirectory,
            "EngineExecutable=" + values.EngineExecutable,
            "HipnoticChecked=" + flag(values.HipnoticChecked),
            "RogueChecked=" + flag(values.RogueChecked),
            "Bpp32Checked=" + flag(values.Bpp32Checked),
            "WindowChecked=" + flag(values.WindowChecked),
            "Mode=" + values.Mode,
            "Skill=" + QString::number(values.Skill),
            "Arguments=" + values.Arguments};
}
