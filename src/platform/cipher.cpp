/*
 * Wraps libsodium for the program's secrets: a key file, enciphered texts, password hashes and
 * chained checksums. Each path into the library runs StartSodium first. Enciphering and
 * deciphering share one layout, nonce then box in Base64, so both must change together.
 */
#include "platform/cipher.h"

#include <sodium.h>

#include <QFileInfo>

#include "platform/failure.h"
#include "platform/files.h"

namespace quorvane {
namespace {

constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kMacSize = crypto_secretbox_MACBYTES;

void StartSodium() {
  // Calling sodium_init again is harmless and returns 1; only a negative result is a failure.
  if (sodium_init() < 0) throw Failure("加密库无法启动。");
}

void RequireKey(const QByteArray& key) {
  StartSodium();
  // The library gets a bare pointer and reads kKeySize bytes from it, so a shorter key would be
  // read past its end.
  if (key.size() != kKeySize) throw Failure("密钥长度不正确。");
}

unsigned char* Raw(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Raw(const QByteArray& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

QByteArray RandomBytes(qsizetype size) {
  StartSodium();
  QByteArray bytes(size, '\0');
  randombytes_buf(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

// The file holds 64 hex digits and a line break, which fromHex skips. An existing file is not
// replaced even when its length is wrong, as a new key could not open texts enciphered with the
// old one.
QByteArray LoadOrCreateKey(const QString& path) {
  if (!QFileInfo::exists(path)) ReplaceFile(path, RandomBytes(kKeySize).toHex() + '\n');
  QByteArray key = QByteArray::fromHex(ReadFile(path));
  if (key.size() != kKeySize) {
    throw Failure(QString("密钥文件 %1 已损坏。删除该文件后可重新填写数据库连接设置。").arg(path), {});
  }
  return key;
}

QString RandomPassword() {
  // 192 bits. Hex, so that it stays one word in a settings file and in a shell's quotes.
  return QString::fromLatin1(RandomBytes(24).toHex());
}

QString EncipherText(const QString& plain, const QByteArray& key) {
  if (plain.isEmpty()) return {};
  RequireKey(key);
  const QByteArray message = plain.toUtf8();
  // A nonce must not repeat under the same key, so each text gets a fresh one, stored in front for
  // DecipherText. Three bytes of text make 24 + 16 + 3 = 43 bytes, or 60 characters of Base64.
  const QByteArray nonce = RandomBytes(kNonceSize);
  QByteArray box(message.size() + kMacSize, '\0');
  crypto_secretbox_easy(Raw(box), Raw(message), message.size(), Raw(nonce), Raw(key));
  return QString::fromLatin1((nonce + box).toBase64());
}

QString DecipherText(const QString& enciphered, const QByteArray& key) {
  RequireKey(key);
  const QByteArray stored = QByteArray::fromBase64(enciphered.toLatin1());
  // Up to 40 bytes leave no room for a message.
  if (stored.size() <= kNonceSize + kMacSize) return {};
  const QByteArray box = stored.mid(kNonceSize);
  QByteArray message(box.size() - kMacSize, '\0');
  // The nonce is read from the start of `stored`. A wrong key or altered bytes fail the check and
  // give an empty text, not an exception.
  if (crypto_secretbox_open_easy(Raw(message), Raw(box), box.size(), Raw(stored), Raw(key)) != 0) return {};
  return QString::fromUtf8(message);
}

// The result carries its own salt and cost settings, so hashing one password twice gives different
// texts and VerifyPassword needs nothing else.
QString HashPassword(const QString& password) {
  StartSodium();
  const QByteArray bytes = password.toUtf8();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw Failure("内存不足，无法处理密码。");
  }
  return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString& password, const QString& hash) {
  StartSodium();
  const QByteArray bytes = password.toUtf8();
  // Padded with zeros to the full size of the library's hash buffer. A malformed hash simply does
  // not match.
  const QByteArray stored = hash.toLatin1().leftJustified(crypto_pwhash_STRBYTES, '\0');
  return crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}

// `previous` serves as the hash key, so equal bytes after a different predecessor get a different
// sum.
QByteArray Checksum(const QByteArray& bytes, const QByteArray& previous) {
  StartSodium();
  QByteArray sum(kChecksumSize, '\0');
  crypto_generichash(Raw(sum), sum.size(), Raw(bytes), bytes.size(), Raw(previous), previous.size());
  return sum;
}

}  // namespace quorvane
