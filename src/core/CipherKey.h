#pragma once

#include <QByteArray>
#include <QString>

// The key of an encrypted database file, derived from its passphrase the way the database
// library does it (PBKDF2-HMAC-SHA1, 64,000 rounds, 32 bytes, salted with the file's first 16
// bytes), only faster: the library's own derivation is the largest single cost of opening a
// file. Opening with the derived key reads the same file format with the same passphrase.
namespace CipherKey {

constexpr int kRounds = 64000;
constexpr int kKeyLength = 32;
constexpr int kSaltLength = 16;

// How the rounds are worked out: Automatic uses the processor's SHA instructions where it has
// them (both halves of the database key in step on one thread) and the crypto library's block
// function otherwise; Portable always uses the library's.
enum class Engine { Automatic, Portable };
bool hasShaInstructions();

QByteArray pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int rounds, int length,
                      Engine engine = Engine::Automatic);

// The salt at the start of an existing database file; empty when the file cannot be read or is
// too short to hold one.
QByteArray fileSalt(const QString& path);

// The key for the existing file in the library's raw-key form ("x'…'"), or empty when the file
// has no salt.
QByteArray rawKeyFor(const QString& path, const QString& passphrase);

} // namespace CipherKey
