#include "core/CipherKey.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <future>
#include <utility>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TALLVEX_SHA_INSTRUCTIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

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

// The first round of one block: U1 = HMAC(password, salt || index).
void firstRound(const HmacPads& pads, const QByteArray& salt, quint32 index, unsigned char* u) {
    const unsigned char counter[4] = {static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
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

// One 20-byte block of the output: T = U1 ^ U2 ^ ... ^ Un.
void deriveBlock(const HmacPads& pads, const QByteArray& salt, int rounds, quint32 index, unsigned char* out) {
    unsigned char u[kDigest];
    firstRound(pads, salt, index, u);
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

// Blocks worked out with the library's block function, each on a thread of its own but the first.
void derivePortably(const HmacPads& pads, const QByteArray& salt, int rounds, int blocks, unsigned char* output) {
    std::vector<std::future<void>> others;
    for (int b = 1; b < blocks; ++b)
        others.push_back(std::async(std::launch::async, [&, b] {
            deriveBlock(pads, salt, rounds, static_cast<quint32>(b + 1), output + b * kDigest);
        }));
    deriveBlock(pads, salt, rounds, 1, output);
    for (auto& other : others)
        other.get();
}

#ifdef TALLVEX_SHA_INSTRUCTIONS
#define SHA_TARGET __attribute__((target("sha,sse4.1")))

bool processorHasShaInstructions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1))
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}

// A SHA-1 state the way the SHA instructions hold it: A, B, C and D from the top lane down in
// one register, E in the top lane of another (its other lanes zero).
struct ShaState {
    __m128i abcd;
    __m128i e;
};

// Two block computations in step: their states, the state before the last four rounds, and
// their message rings.
struct ShaLanes {
    ShaState start;
    __m128i abcd[2];
    __m128i before[2];
    __m128i m[2][4];
};

SHA_TARGET ShaState stateOf(const SHA_CTX& ctx) {
    return {_mm_set_epi32(int(ctx.h0), int(ctx.h1), int(ctx.h2), int(ctx.h3)), _mm_set_epi32(int(ctx.h4), 0, 0, 0)};
}

SHA_TARGET ShaState stateOf(const unsigned char* digest) {
    const auto word = [digest](int i) { return int(qFromBigEndian<quint32>(digest + 4 * i)); };
    return {_mm_set_epi32(word(0), word(1), word(2), word(3)), _mm_set_epi32(word(4), 0, 0, 0)};
}

SHA_TARGET void putState(const ShaState& state, unsigned char* digest) {
    alignas(16) quint32 abcd[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(abcd), state.abcd);
    const quint32 words[5] = {abcd[3], abcd[2], abcd[1], abcd[0], quint32(_mm_extract_epi32(state.e, 3))};
    for (int i = 0; i < 5; ++i)
        qToBigEndian(words[i], digest + 4 * i);
}

// Four of the eighty rounds, in step on two messages; the message words of rounds 16 on are made
// from the earlier ones in each message's ring.
template <int G> SHA_TARGET inline void fourRounds(ShaLanes& x) {
    for (int l = 0; l < 2; ++l) {
        __m128i(&m)[4] = x.m[l];
        if constexpr (G >= 4)
            m[G % 4] = _mm_sha1msg2_epu32(_mm_xor_si128(_mm_sha1msg1_epu32(m[G % 4], m[(G + 1) % 4]), m[(G + 2) % 4]),
                                          m[(G + 3) % 4]);
        const __m128i e = G == 0 ? _mm_add_epi32(x.start.e, m[0]) : _mm_sha1nexte_epu32(x.before[l], m[G % 4]);
        x.before[l] = x.abcd[l];
        x.abcd[l] = _mm_sha1rnds4_epu32(x.abcd[l], e, G / 5);
    }
}

template <int... G> SHA_TARGET inline void allRounds(ShaLanes& x, std::integer_sequence<int, G...>) {
    (fourRounds<G>(x), ...);
}

// The block function on the one message shape every round after the first hashes: a 20-byte
// digest after one pad block, padded to 84 bytes. Two digests go through in step: their rounds
// are independent, so the processor overlaps them.
SHA_TARGET inline void hashDigests(const ShaState& start, ShaState& a, ShaState& b) {
    const __m128i padding = _mm_set_epi32(0, int(0x80000000u), 0, 0);
    const __m128i length = _mm_set_epi32(0, 0, 0, (kBlock + kDigest) * 8);
    ShaLanes x{start,
               {start.abcd, start.abcd},
               {start.abcd, start.abcd},
               {{a.abcd, _mm_or_si128(a.e, padding), _mm_setzero_si128(), length},
                {b.abcd, _mm_or_si128(b.e, padding), _mm_setzero_si128(), length}}};
    allRounds(x, std::make_integer_sequence<int, 20>{});
    a = {_mm_add_epi32(x.abcd[0], start.abcd), _mm_sha1nexte_epu32(x.before[0], start.e)};
    b = {_mm_add_epi32(x.abcd[1], start.abcd), _mm_sha1nexte_epu32(x.before[1], start.e)};
}

SHA_TARGET void deriveTwoBlocks(const HmacPads& pads, const unsigned char* firstA, const unsigned char* firstB,
                                int rounds, unsigned char* outA, unsigned char* outB) {
    const ShaState inner = stateOf(pads.inner);
    const ShaState outer = stateOf(pads.outer);
    ShaState ua = stateOf(firstA), ub = stateOf(firstB);
    ShaState ta = ua, tb = ub;
    for (int round = 1; round < rounds; ++round) {
        hashDigests(inner, ua, ub);
        hashDigests(outer, ua, ub);
        ta = {_mm_xor_si128(ta.abcd, ua.abcd), _mm_xor_si128(ta.e, ua.e)};
        tb = {_mm_xor_si128(tb.abcd, ub.abcd), _mm_xor_si128(tb.e, ub.e)};
    }
    putState(ta, outA);
    putState(tb, outB);
}

void deriveWithShaInstructions(const HmacPads& pads, const QByteArray& salt, int rounds, int blocks,
                               unsigned char* output) {
    for (int b = 0; b < blocks; b += 2) {
        // An odd last block is worked out twice and the copy dropped.
        const int other = b + 1 < blocks ? b + 1 : b;
        unsigned char firstA[kDigest], firstB[kDigest], spare[kDigest];
        firstRound(pads, salt, static_cast<quint32>(b + 1), firstA);
        firstRound(pads, salt, static_cast<quint32>(other + 1), firstB);
        deriveTwoBlocks(pads, firstA, firstB, rounds, output + b * kDigest,
                        other != b ? output + other * kDigest : spare);
    }
}
#else
bool processorHasShaInstructions() {
    return false;
}
#endif

} // namespace

namespace CipherKey {

bool hasShaInstructions() {
    static const bool has = processorHasShaInstructions();
    return has;
}

QByteArray pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int rounds, int length, Engine engine) {
    if (rounds < 1 || length < 1)
        return {};
    const HmacPads pads = padsFor(password);
    const int blocks = (length + kDigest - 1) / kDigest;
    std::vector<unsigned char> output(static_cast<size_t>(blocks) * kDigest);
#ifdef TALLVEX_SHA_INSTRUCTIONS
    if (engine == Engine::Automatic && hasShaInstructions())
        deriveWithShaInstructions(pads, salt, rounds, blocks, output.data());
    else
#endif
        derivePortably(pads, salt, rounds, blocks, output.data());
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
