#include "installations/InstallFinder.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace {

// The root key a full key name starts with, and the rest of the name.
std::pair<HKEY, QString> SplitRootKey(const QString& key)
{
    const struct {
        const char* Name;
        HKEY Root;
    } roots[]{{"HKEY_CURRENT_USER\\", HKEY_CURRENT_USER}, {"HKEY_LOCAL_MACHINE\\", HKEY_LOCAL_MACHINE}};
    for (const auto& root : roots) {
        const QLatin1String name(root.Name);
        if (key.startsWith(name, Qt::CaseInsensitive))
            return {root.Root, key.mid(name.size())};
    }
    return {nullptr, QString()};
}

}   // namespace

QString ReadRegistryText(const QString& key, const QString& valueName)
{
    const auto [root, subKey] = SplitRootKey(key);
    if (!root || subKey.contains(QChar(u'\0')) || valueName.contains(QChar(u'\0')))
        return {};
    const auto subKeyName = reinterpret_cast<LPCWSTR>(subKey.utf16());
    const auto name = reinterpret_cast<LPCWSTR>(valueName.utf16());
    // Taken as stored: the system refuses to expand a value while the type is restricted to text.
    constexpr DWORD kTextOnly = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    DWORD bytes = 0;
    if (RegGetValueW(root, subKeyName, name, kTextOnly, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return {};
    // The value may grow between the two calls; the second then fails and nothing is read.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = DWORD(text.size() * sizeof(wchar_t));
    if (RegGetValueW(root, subKeyName, name, kTextOnly, nullptr, text.data(), &bytes) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(text.data());
}
