// Secrets: a cipher for stored settings, one-way hashes for login passwords, and checksums.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

// The key in the file at `path`, which is made with a random key when it does not exist.
QByteArray LoadOrCreateKey(const QString& path);

// A password of letters and digits that nobody can guess, for a file that no person types it for.
QString RandomPassword();

// One line of ASCII; the empty text stays empty.
QString EncipherText(const QString& plain, const QByteArray& key);
// Empty for a text that was not enciphered under `key`.
QString DecipherText(const QString& enciphered, const QByteArray& key);

// A salted Argon2id hash.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& password, const QString& hash);

inline constexpr qsizetype kChecksumSize = 16;
// Shows any change to `bytes`, and to the earlier bytes of which `previous` is the checksum.
QByteArray Checksum(const QByteArray& bytes, const QByteArray& previous);

}  // namespace quorvane
