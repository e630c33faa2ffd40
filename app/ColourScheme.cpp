/*
 * Decides the scheme from a value already read, without touching the registry itself.
 */
#include "app/ColourScheme.h"

TColourScheme SchemeOfLightThemeValue(const TLightThemeValue& value)
{
    const bool dark = value.Stored == TLightThemeValue::TStored::Dword && value.Dword == 0;
    return dark ? TColourScheme::Dark : TColourScheme::Light;
}
