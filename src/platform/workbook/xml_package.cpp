/*
 * Feeds the XML documents of an in-memory zip archive to a stream parser, a chunk at a time.
 * XmlPackage owns the bytes and the archive; an XmlDocument finds its entry there, checks the
 * declared size and opens it, so it must not outlive its package. Every move through a document
 * goes by NextToken(), which calls Unpack() whenever the parser runs out of data.
 */
#include "platform/workbook/xml_package.h"

#include <zip.h>

#include "platform/workbook/workbook_source.h"

namespace quorvane {
namespace {

// Real sheets shrink to a twentieth or so. Small documents may shrink as they like.
constexpr quint64 kMaxPackingRatio = 200;
constexpr quint64 kSmallDocument = 8 << 20;
constexpr int kChunkSize = 64 << 10;

}  // namespace

XmlPackage::XmlPackage(QByteArray file) : file_(std::move(file)), archive_(nullptr, zip_discard) {
  // The 0 leaves the bytes with file_, which is declared before archive_ and so is destroyed after
  // it.
  zip_source_t* source = zip_source_buffer_create(file_.constData(), file_.size(), 0, nullptr);
  if (source) archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  // An opened archive owns its source; only after a failure must it be freed here.
  if (!archive_) zip_source_free(source);
  RequireSound(archive_ != nullptr, "压缩包无效。");
}

qint64 XmlPackage::IndexOf(const QString& name) const {
  return zip_name_locate(archive_.get(), name.toUtf8().constData(), ZIP_FL_NOCASE);
}

XmlDocument::XmlDocument(const XmlPackage& package, const QString& name) : entry_(nullptr, zip_fclose) {
  const qint64 index = package.IndexOf(name);
  zip_stat_t stat;
  if (index < 0 || zip_stat_index(package.archive_.get(), index, 0, &stat) != 0) {
    throw Failure(kWorkbookDamaged, "缺少 " + name);
  }
  if (stat.encryption_method != ZIP_EM_NONE) throw Failure(kWorkbookEncrypted, {});
  // Capped by the file's real size, so that an overstated packed size cannot raise the limit.
  // 100,000 packed bytes allow 20,000,000; 10,000 fall under the 8 MiB for small documents.
  const quint64 packed = std::min<quint64>(stat.comp_size, package.file_.size());
  RequireSensibleSize(stat.size <= kMaxWorkbookBytes &&
                      stat.size <= std::max(kSmallDocument, packed * kMaxPackingRatio));
  size_ = static_cast<qint64>(stat.size);
  entry_.reset(zip_fopen_index(package.archive_.get(), index, 0));
  RequireSound(entry_ != nullptr, "无法解压。");
}

bool XmlDocument::NextElement() {
  for (auto token = NextToken(); token != QXmlStreamReader::EndDocument; token = NextToken()) {
    if (token == QXmlStreamReader::StartElement) return true;
  }
  // The parser may finish before the entry does, and libzip compares the checksum only on reaching
  // the entry's end.
  while (Unpack()) {
  }
  return false;
}

bool XmlDocument::NextElementIn(QStringView parent) {
  for (auto token = NextToken(); token != QXmlStreamReader::StartElement; token = NextToken()) {
    if (token == QXmlStreamReader::EndElement && Is(parent)) return false;
  }
  return true;
}

QString XmlDocument::TakeText() {
  QString text;
  for (auto token = NextToken(); token != QXmlStreamReader::EndElement; token = NextToken()) {
    RequireSound(token != QXmlStreamReader::StartElement, "XML 的结构无效。");
    if (token == QXmlStreamReader::Characters) text += xml_.text();
  }
  return text;
}

void XmlDocument::SkipElement() {
  // The element itself is already open, hence 1.
  for (int depth = 1; depth > 0;) {
    const auto token = NextToken();
    depth += (token == QXmlStreamReader::StartElement) - (token == QXmlStreamReader::EndElement);
  }
}

QXmlStreamReader::TokenType XmlDocument::NextToken() {
  // Running dry is an error the parser recovers from: once more data is added, it resumes where it
  // stopped.
  auto token = xml_.readNext();
  while (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && Unpack()) token = xml_.readNext();
  // No workbook has a document type, and its entities could swell without bounds.
  RequireSound(token != QXmlStreamReader::DTD, "XML 含有文档类型声明。");
  if (token == QXmlStreamReader::Invalid) throw Failure(kWorkbookDamaged, xml_.errorString());
  return token;
}

bool XmlDocument::Unpack() {
  QByteArray chunk(kChunkSize, Qt::Uninitialized);
  const qint64 count = zip_fread(entry_.get(), chunk.data(), kChunkSize);
  unpacked_ += count;
  // Holds the data to the declared size that the constructor checked.
  RequireSound(count >= 0 && unpacked_ <= size_, "解压的数据有误。");
  chunk.truncate(count);
  xml_.addData(chunk);
  return count > 0;
}

}  // namespace quorvane
