/*
 * Hashes through a CNG provider and a hash object made from it, both held until destruction. The
 * constructor sets them up, Add feeds the data in pieces and HexResult finishes the hash. The
 * first failure sticks: later hashing calls are skipped and the result is empty.
 */
#include "checksum/StreamHash.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>

struct TStreamHash::TState {
    BCRYPT_ALG_HANDLE Algorithm = nullptr;
    BCRYPT_HASH_HANDLE Hash = nullptr;
    ULONG Length = 0;
    bool Failed = false;
    ~TState()
    {
        // The hash goes before the provider it was created from; a handle is still null when setup
        // stopped before it.
        if (Hash)
            BCryptDestroyHash(Hash);
        if (Algorithm)
            BCryptCloseAlgorithmProvider(Algorithm, 0);
    }
};

TStreamHash::TStreamHash(TChecksumKind kind) : FState(std::make_unique<TState>())
{
    const wchar_t* name = kind == TChecksumKind::Md5 ? BCRYPT_MD5_ALGORITHM : BCRYPT_SHA256_ALGORITHM;
    ULONG got = 0;
    // The chain stops at the first failure, since the later calls need the provider that the first
    // one opens.
    FState->Failed =
        !BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&FState->Algorithm, name, nullptr, 0)) ||
        !BCRYPT_SUCCESS(BCryptGetProperty(FState->Algorithm, BCRYPT_HASH_LENGTH,
                                          reinterpret_cast<PUCHAR>(&FState->Length), sizeof FState->Length, &got, 0)) ||
        !BCRYPT_SUCCESS(BCryptCreateHash(FState->Algorithm, &FState->Hash, nullptr, 0, nullptr, 0, 0));
}

TStreamHash::~TStreamHash() = default;

void TStreamHash::Add(const char* data, qint64 size)
{
    // The length is a ULONG: 4 GiB at most per call.
    while (size > 0 && !FState->Failed) {
        // At most 1 GiB per pass: 2.5 GiB goes in as 1, 1 and 0.5 GiB.
        const ULONG piece = ULONG(std::min<qint64>(size, qint64(1) << 30));
        FState->Failed = !BCRYPT_SUCCESS(BCryptHashData(FState->Hash, PUCHAR(data), piece, 0));
        data += piece;
        size -= piece;
    }
}

QByteArray TStreamHash::HexResult()
{
    QByteArray digest(qsizetype(FState->Length), Qt::Uninitialized);
    if (FState->Failed || !BCRYPT_SUCCESS(BCryptFinishHash(FState->Hash, PUCHAR(digest.data()), FState->Length, 0)))
        return QByteArray();
    FState->Failed = true;   // finished: nothing more to add
    return digest.toHex();
}
