#pragma once
// What the code-page tests compare with: whether this system's settings texts go through Windows-1252, and the
// system's own decoder of it, an independent measure of the conversion.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>

// Why the settings texts go through another code page than Windows-1252 here; nothing when they go through it
// (always off Windows, on Windows when the ANSI code page is 1252).
std::optional<std::string> OtherCodePageReason();

using TDecoder = std::function<QString(const QByteArray&)>;
// ICU's Windows-1252 through Qt off Windows (nothing when this Qt has none), the Windows API's on Windows.
std::optional<TDecoder> SystemWindows1252Decoder();
