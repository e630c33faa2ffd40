#pragma once
// The conversion between the window's texts and the texts in the settings file, which goes through the system's
// 8-bit code page rather than UTF-8. Off Windows the code page is Windows-1252 with its five unassigned bytes
// (0x81 0x8D 0x8F 0x90 0x9D) mapped to U+0081 U+008D U+008F U+0090 U+009D, so that every byte round-trips.

#include <QString>

// The control's text as UTF-8 bytes, each byte decoded as a character of the code page:
// "C:\Spiele\Quäke" becomes "C:\Spiele\QuÃ¤ke".
QString ControlTextToStored(const QString& controlText);
// The stored text encoded in the code page (a character it lacks becomes '?'), the bytes then read as UTF-8.
QString StoredToControlText(const QString& storedText);
