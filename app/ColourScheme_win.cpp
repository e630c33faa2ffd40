/*
 * Reads the user's light-or-dark choice from the registry and, only when it comes out dark,
 * switches the application to Fusion with DarkPalette; otherwise style and palette stay untouched.
 */
#include "app/ColourScheme.h"

#include "app/DarkPalette.h"

#include <QApplication>

#include <windows.h>

TLightThemeValue ReadLightThemeValue(const QString& key)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    // Restricted to a DWORD: the system checks the type and the size.
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(key.utf16()), L"AppsUseLightTheme",
                                        RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status == ERROR_SUCCESS)
        return {TLightThemeValue::TStored::Dword, quint32(value)};
    // A value of another type is kept distinct from a missing one, though SchemeOfLightThemeValue
    // answers Light for both.
    if (status == ERROR_UNSUPPORTED_TYPE)
        return {TLightThemeValue::TStored::OtherType};
    return {};
}

void FollowSystemColourScheme()
{
    const TLightThemeValue value =
        ReadLightThemeValue(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"));
    if (SchemeOfLightThemeValue(value) != TColourScheme::Dark)
        return;
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DarkPalette());
}
