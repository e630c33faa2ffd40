#pragma once
// The conversion between the window's texts and the texts in the settings file, which goes through the system's
// 8-bit code page rather than UTF-8. Off Windows the code page is Windows-1252 with its five unassigned bytes
// (0x81 0x8D 0x8F 0x90 0x9D) mapped to U+0081 U+008D U+008F U+0090 U+009D, so that every byte round-trips.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The control's text as UTF-8 bytes, each byte decoded as a character of the code page:
// "C:\Spiele\Quäke" becomes "C:\Spiele\QuÃ¤ke".
QString ControlTextToStored(const QString& controlText);

// The way back for a text in that form: encoded in the code page, the bytes then read as UTF-8. Any other text,
// such as one written into the file by hand in plain UTF-8, is taken as it stands: one holding a character the
// code page lacks, or whose bytes are no valid UTF-8. A text of that form by accident ("Ã¤" typed as such)
// cannot be told from one the launcher wrote, and reads as the launcher's ("ä").
QString StoredToControlText(const QString& storedText);

// The text in the code page, one byte per character (more for a multi-byte system code page on Windows);
// nothing when the code page lacks one of its characters.
std::optional<QByteArray> CodePageBytes(const QString& text);

// The bytes decoded in the code page, such as a settings file saved by hand in it. Off Windows each byte gives one
// character, as ControlTextToStored shows; on Windows a multi-byte code page may put U+FFFD or the code page's
// default character for a sequence it does not know.
QString CodePageText(QByteArrayView bytes);
