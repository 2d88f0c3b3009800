#include "core/CipherKey.h"

#include <QFile>
#include <cstring>
#include <future>
#include <vector>

// The block function of SHA-1 is called directly: each PBKDF2 round hashes exactly one block
// after the precomputed pad blocks, so the padding can be laid out once.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

namespace {

constexpr int kBlock = 64;
constexpr int kDigest = 20;

void putDigest(const SHA_CTX& state, unsigned char* out) {
    const unsigned int words[5] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<unsigned char>(words[i] >> 24);
        out[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
        out[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
        out[4 * i + 3] = static_cast<unsigned char>(words[i]);
    }
}

// A 20-byte message after one pad block, padded as SHA-1 pads it: 84 bytes in all.
void layOutShortMessageBlock(unsigned char* block) {
    std::memset(block, 0, kBlock);
    block[kDigest] = 0x80;
    const unsigned bits = (kBlock + kDigest) * 8;
    block[kBlock - 2] = static_cast<unsigned char>(bits >> 8);
    block[kBlock - 1] = static_cast<unsigned char>(bits);
}

struct HmacPads {
    SHA_CTX inner;
    SHA_CTX outer;
};

HmacPads padsFor(const QByteArray& password) {
    unsigned char key[kBlock] = {};
    if (password.size() > kBlock)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), password.size(), key);
    else
        std::memcpy(key, password.constData(), password.size());
    unsigned char pad[kBlock];
    HmacPads pads;
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA1_Init(&pads.inner);
    SHA1_Update(&pads.inner, pad, kBlock);
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&pads.outer);
    SHA1_Update(&pads.outer, pad, kBlock);
    return pads;
}

// One 20-byte block of the output: T = U1 ^ U2 ^ ... ^ Un.
void deriveBlock(const HmacPads& pads, const QByteArray& salt, int rounds, quint32 index, unsigned char* out) {
    unsigned char u[kDigest];
    {
        const unsigned char counter[4] = {static_cast<unsigned char>(index >> 24),
                                          static_cast<unsigned char>(index >> 16),
                                          static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        SHA_CTX ctx = pads.inner;
        SHA1_Update(&ctx, salt.constData(), salt.size());
        SHA1_Update(&ctx, counter, 4);
        unsigned char inner[kDigest];
        SHA1_Final(inner, &ctx);
        ctx = pads.outer;
        SHA1_Update(&ctx, inner, kDigest);
        SHA1_Final(u, &ctx);
    }
    unsigned char t[kDigest];
    std::memcpy(t, u, kDigest);

    unsigned char innerBlock[kBlock], outerBlock[kBlock];
    layOutShortMessageBlock(innerBlock);
    layOutShortMessageBlock(outerBlock);
    std::memcpy(innerBlock, u, kDigest);
    for (int round = 1; round < rounds; ++round) {
        SHA_CTX ctx = pads.inner;
        SHA1_Transform(&ctx, innerBlock);
        putDigest(ctx, outerBlock);
        ctx = pads.outer;
        SHA1_Transform(&ctx, outerBlock);
        putDigest(ctx, innerBlock);
        for (int i = 0; i < kDigest; ++i)
            t[i] ^= innerBlock[i];
    }
    std::memcpy(out, t, kDigest);
}

} // namespace

namespace CipherKey {

QByteArray pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int rounds, int length) {
    if (rounds < 1 || length < 1)
        return {};
    const HmacPads pads = padsFor(password);
    const int blocks = (length + kDigest - 1) / kDigest;
    std::vector<unsigned char> output(static_cast<size_t>(blocks) * kDigest);
    // The blocks are independent: all but the first are worked out on threads of their own.
    std::vector<std::future<void>> others;
    for (int b = 1; b < blocks; ++b)
        others.push_back(std::async(std::launch::async, [&, b] {
            deriveBlock(pads, salt, rounds, static_cast<quint32>(b + 1), output.data() + b * kDigest);
        }));
    deriveBlock(pads, salt, rounds, 1, output.data());
    for (auto& other : others)
        other.get();
    return QByteArray(reinterpret_cast<const char*>(output.data()), length);
}

QByteArray fileSalt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(kSaltLength);
    return salt.size() == kSaltLength ? salt : QByteArray();
}

QByteArray rawKeyFor(const QString& path, const QString& passphrase) {
    const QByteArray salt = fileSalt(path);
    if (salt.isEmpty())
        return {};
    const QByteArray key = pbkdf2Sha1(passphrase.toUtf8(), salt, kRounds, kKeyLength);
    return "x'" + key.toHex().toUpper() + "'";
}

} // namespace CipherKey
