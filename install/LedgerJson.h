#pragma once
// The JSON form of a ledger's entries, which the ledger file and the journal share. Every value read is outside
// input: a path that could lead out of its folder, or a hash that is not one, makes the entry not understood.

#include "install/InstalledLedger.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// The value as a relative path that stays below the folder it is joined to and is spelled as SafeRelativePath
// spells it, or nothing.
std::optional<QString> PathValue(const QJsonValue& value);
// The value as a SHA-256 in lowercase hex, or nothing.
std::optional<QByteArray> Sha256Value(const QJsonValue& value);

std::optional<TInstalledRelease> ReleaseFromJson(const QJsonValue& value);
QJsonObject ReleaseToJson(const TInstalledRelease& release);
