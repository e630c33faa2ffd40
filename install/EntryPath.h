#pragma once
// Paths from outside (a zip's entry names, a record's folders, the ledger's files) made safe to join to the Quake
// folder.

#include <QString>
#include <QStringView>

#include <optional>

// The path as parts joined by '/', backslashes taken as separators and empty or "." parts dropped; nothing when
// it could lead out of the folder it is joined to or name something else than it says: an absolute path, a drive
// letter, a ".." part, a control character, a character Windows refuses in names (<>:"|?*), a part ending in a dot
// or a blank (which Windows drops), or a device name of Windows with any extension (CON, CONIN$, NUL, COM0 to COM9,
// COM¹ to COM³, LPT alike, ...). An empty path stays empty.
std::optional<QString> SafeRelativePath(const QString& path);

// The path's letters folded, so that two paths one file system could take for the same compare equal.
QString FoldedPath(const QString& path);
