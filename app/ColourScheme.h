#pragma once
// The windows follow the system's colour scheme. On Linux the platform theme hands Qt the desktop's palette, light
// or dark, and the windows take it as it is. Windows' native style paints light whatever the palette says, so when
// the apps are set to dark there, Ostryx uses the Fusion style with a dark palette of its own (DarkPalette.h).

#include <QString>
#include <QtGlobal>

enum class TColourScheme { Light, Dark };

// Windows' choice between light and dark apps, AppsUseLightTheme under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize, as read.
struct TLightThemeValue {
    enum class TStored { Absent, Dword, OtherType };
    TStored Stored = TStored::Absent;
    quint32 Dword = 0;
};

// Dark for a DWORD 0 only; an absent value, or one of another type, leaves the apps light.
TColourScheme SchemeOfLightThemeValue(const TLightThemeValue& value);

// Makes the application follow the system's scheme; before the first window is created.
void FollowSystemColourScheme();

#ifdef Q_OS_WIN
// AppsUseLightTheme under HKEY_CURRENT_USER\<key>; a key or value that cannot be read counts as absent.
TLightThemeValue ReadLightThemeValue(const QString& key);
#endif
