#include "platform/database/text_decoder.h"

namespace quorvane {
namespace {

constexpr int kShortResult = 200;
constexpr size_t kLongestShared = 120;
constexpr size_t kPlaces = 1024;

}  // namespace

const Value& TextDecoder::Decode(std::string_view utf8) {
  if (seen_.empty() && ++decoded_ > kShortResult) seen_.resize(kPlaces);
  if (seen_.empty() || utf8.size() > kLongestShared) return unshared_ = DecodeAfresh(utf8);
  Seen& seen = seen_[std::hash<std::string_view>()(utf8) % kPlaces];
  if (seen.value.IsNull() || seen.utf8 != utf8) {
    seen.value = DecodeAfresh(utf8);
    seen.utf8 = utf8;
  }
  return seen.value;
}

Value TextDecoder::DecodeAfresh(std::string_view utf8) const {
  QString text = QString::fromUtf8(utf8.data(), std::ssize(utf8));
  return type_ == FieldType::kText ? Value(std::move(text)) : dialect_->Decode(text, type_);
}

}  // namespace quorvane
