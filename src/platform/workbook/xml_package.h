// The container of .xlsx files: XML documents in a zip archive. Damage throws a Failure.
#pragma once

#include <QXmlStreamReader>

#include <memory>

struct zip;
struct zip_file;

namespace quorvane {

class XmlPackage {
 public:
  explicit XmlPackage(QByteArray file);

  bool Has(const QString& name) const { return IndexOf(name) >= 0; }

 private:
  friend class XmlDocument;

  qint64 IndexOf(const QString& name) const;

  QByteArray file_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
};

// One document of a package, unpacked as it is read.
class XmlDocument {
 public:
  XmlDocument(const XmlPackage& package, const QString& name);

  // Moves to the next element at any depth. False at the end, when the checksum has proved right.
  bool NextElement();
  // Moves to the next element, unless the element called `parent` ends first.
  bool NextElementIn(QStringView parent);

  bool Is(QStringView name) const { return xml_.name() == name; }
  QXmlStreamAttributes Attributes() const { return xml_.attributes(); }
  // Both move to the end of the element.
  QString TakeText();
  void SkipElement();

  int PercentRead() const { return static_cast<int>(unpacked_ * 100 / std::max<qint64>(size_, 1)); }

 private:
  QXmlStreamReader::TokenType NextToken();
  bool Unpack();

  std::unique_ptr<zip_file, int (*)(zip_file*)> entry_;
  qint64 size_ = 0;
  qint64 unpacked_ = 0;
  QXmlStreamReader xml_;
};

}  // namespace quorvane
