/*
 * Moves the launcher's values between a TXmlConfig and plain structs, under fixed keys. Texts pass
 * through StoredToControlText on the way in and ControlTextToStored on the way out, while Booleans
 * and numbers are stored as words and digits that need no such conversion. Reading leaves the
 * store as it is; storing changes only the document in memory, and the file follows with a later
 * WriteIfChanged.
 */
#include "settings/LauncherSettings.h"

#include "settings/CodePage.h"
#include "settings/ValueText.h"

namespace {

// The part before the slash is an element under the root, the part after it an attribute of that
// element. A renamed key would no longer find the value in existing files, which would then read
// as missing.
const QString QuakeDirectoryKey = QStringLiteral("Game/QuakeDirectory");
const QString EngineExecutableKey = QStringLiteral("Game/EngineExecutable");
const QString HipnoticCheckedKey = QStringLiteral("Expansions/HipnoticChecked");
const QString RogueCheckedKey = QStringLiteral("Expansions/RogueChecked");
const QString Bpp32CheckedKey = QStringLiteral("Options/Bpp32Checked");
const QString WindowCheckedKey = QStringLiteral("Options/WindowChecked");
const QString ModeKey = QStringLiteral("Options/Mode");
const QString SkillKey = QStringLiteral("Options/Skill");
const QString ArgumentsKey = QStringLiteral("Misc/Arguments");
const QString LastGameKey = QStringLiteral("LastRun/Game");
const QString LastMapKey = QStringLiteral("LastRun/Map");
const QString LastHipnoticCheckedKey = QStringLiteral("LastRun/HipnoticChecked");
const QString LastRogueCheckedKey = QStringLiteral("LastRun/RogueChecked");

// The default is converted too, since ReadText returns it in place of a missing value.
QString ReadControlText(const TXmlConfig& cfg, const QString& key, const QString& defaultValue)
{
    return StoredToControlText(cfg.ReadText(key, defaultValue));
}

}   // namespace

TLauncherSettings ReadLauncherSettings(const TXmlConfig& cfg)
{
    // Each member starts at its default.
    TLauncherSettings values;
    // Each member is passed as its own default, so a missing key, or a number or Boolean that does
    // not parse, falls back to the struct's initial value.
    values.QuakeDirectory = ReadControlText(cfg, QuakeDirectoryKey, values.QuakeDirectory);
    values.EngineExecutable = ReadControlText(cfg, EngineExecutableKey, values.EngineExecutable);
    values.HipnoticChecked = cfg.ReadBoolean(HipnoticCheckedKey, values.HipnoticChecked);
    values.RogueChecked = cfg.ReadBoolean(RogueCheckedKey, values.RogueChecked);
    values.Bpp32Checked = cfg.ReadBoolean(Bpp32CheckedKey, values.Bpp32Checked);
    values.WindowChecked = cfg.ReadBoolean(WindowCheckedKey, values.WindowChecked);
    values.Mode = ReadControlText(cfg, ModeKey, values.Mode);
    values.Skill = cfg.ReadInteger(SkillKey, values.Skill);
    values.Arguments = ReadControlText(cfg, ArgumentsKey, values.Arguments);
    return values;
}

TLastRun ReadLastRun(const TXmlConfig& cfg)
{
    // The boxes are read as text because ReadBoolean must return true or false and could not tell
    // a missing box from an unticked one.
    return {ReadControlText(cfg, LastGameKey, QString()), ReadControlText(cfg, LastMapKey, QString()),
            TextToBoolean(cfg.ReadText(LastHipnoticCheckedKey, QString())),
            TextToBoolean(cfg.ReadText(LastRogueCheckedKey, QString()))};
}

void StoreLauncherSettings(TXmlConfig& cfg, const TLauncherSettings& values, const std::optional<TLastRun>& lastRun)
{
    // WriteText appends missing sections and attributes as it meets them, so the order of these
    // calls becomes the order in a new file.
    cfg.WriteText(QuakeDirectoryKey, ControlTextToStored(values.QuakeDirectory));
    cfg.WriteText(EngineExecutableKey, ControlTextToStored(values.EngineExecutable));
    cfg.WriteBoolean(HipnoticCheckedKey, values.HipnoticChecked);
    cfg.WriteBoolean(RogueCheckedKey, values.RogueChecked);
    cfg.WriteBoolean(Bpp32CheckedKey, values.Bpp32Checked);
    cfg.WriteBoolean(WindowCheckedKey, values.WindowChecked);
    cfg.WriteText(ModeKey, ControlTextToStored(values.Mode));
    cfg.WriteInteger(SkillKey, values.Skill);
    cfg.WriteText(ArgumentsKey, ControlTextToStored(values.Arguments));
    if (lastRun) {
        cfg.WriteText(LastGameKey, ControlTextToStored(lastRun->Game));
        cfg.WriteText(LastMapKey, ControlTextToStored(lastRun->Map));
        if (lastRun->HipnoticChecked)
            cfg.WriteBoolean(LastHipnoticCheckedKey, *lastRun->HipnoticChecked);
        if (lastRun->RogueChecked)
            cfg.WriteBoolean(LastRogueCheckedKey, *lastRun->RogueChecked);
    }
}
