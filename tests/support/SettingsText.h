#pragma once
// Settings files and values as the tests write and compare them.

#include "settings/LauncherSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QStringList>

#include <initializer_list>
#include <optional>

// The bytes of a settings file in the layout the launcher writes: the declaration, the root element, then one line
// per section with its keys in the order they were first set, every line ended by CR LF.
class TSettingsText {
public:
    // A file without sections.
    explicit TSettingsText(QByteArray root = "Configuration");
    // The file that the first save of a window nobody has changed writes: the nine keys at their initial values.
    static TSettingsText FirstSave(QByteArray root = "Configuration");

    // Sets the key ("Section/Name") to the value as it stands in the file, entities and all: in place when the
    // key is there, else after the other keys of its section, a new section after the others.
    TSettingsText& Set(QByteArrayView key, const QByteArray& storedValue);
    QByteArray Bytes() const;

private:
    struct TSection {
        QByteArray Name;
        QList<QPair<QByteArray, QByteArray>> Keys;
    };
    QByteArray FRoot;
    QList<TSection> FSections;
};

// What a save point and the end of its action do together: the values into the store, then the file written when
// anything changed (which may throw).
inline void WriteLauncherSettings(TXmlConfig& cfg, const TLauncherSettings& values,
                                  const std::optional<TLastRun>& lastRun = std::nullopt)
{
    StoreLauncherSettings(cfg, values, lastRun);
    cfg.WriteIfChanged();
}

// The lines, each ended by CR LF, as the settings file is written.
QByteArray CrlfLines(std::initializer_list<const char*> lines);

// The nine values as "Key=value" texts, to compare two sets of values and show where they differ.
QStringList SettingsFields(const TLauncherSettings& values);
