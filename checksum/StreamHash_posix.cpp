/*
 * Hashes through one OpenSSL digest context, where a failure at any step sticks and shows only as
 * an empty HexResult.
 */
#include "checksum/StreamHash.h"

#include <openssl/evp.h>

struct TStreamHash::TState {
    EVP_MD_CTX* Context = EVP_MD_CTX_new();
    bool Failed = false;
    ~TState() { EVP_MD_CTX_free(Context); }
};

TStreamHash::TStreamHash(TChecksumKind kind) : FState(std::make_unique<TState>())
{
    const EVP_MD* algorithm = kind == TChecksumKind::Md5 ? EVP_md5() : EVP_sha256();
    // The null test comes first, so a failed allocation never reaches the init call.
    FState->Failed = !FState->Context || EVP_DigestInit_ex(FState->Context, algorithm, nullptr) != 1;
}

TStreamHash::~TStreamHash() = default;

void TStreamHash::Add(const char* data, qint64 size)
{
    FState->Failed = FState->Failed || EVP_DigestUpdate(FState->Context, data, std::size_t(size)) != 1;
}

QByteArray TStreamHash::HexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (FState->Failed || EVP_DigestFinal_ex(FState->Context, digest, &length) != 1)
        return QByteArray();
    // Makes a second HexResult return empty instead of finalising the context again.
    FState->Failed = true;   // finished: nothing more to add
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}
