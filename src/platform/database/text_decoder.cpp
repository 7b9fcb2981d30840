/*
 * Decodes texts one by one and, in a long result, looks each short one up in a hash table of
 * values already decoded. The table is made at the 201st text; while it is empty, sharing has not
 * begun or has been given up.
 */
#include "platform/database/text_decoder.h"

namespace quorvane {
namespace {

constexpr int kShortResult = 200;
constexpr size_t kLongestShared = 120;
constexpr size_t kPlaces = 1024;
// After this many texts, a column shares on only if at least one in this many was seen before.
constexpr int kTrial = 2000;
constexpr int kLeastShare = 4;

}  // namespace

void TextDecoder::Decode(std::string_view utf8, Value& into) {
  if (seen_.empty()) {
    if (!sharing_ || ++decoded_ <= kShortResult) {
      into = DecodeAfresh(utf8);
      return;
    }
    seen_.resize(kPlaces);
  }
  if (utf8.size() > kLongestShared) {
    into = DecodeAfresh(utf8);
    return;
  }
  Seen& seen = seen_[std::hash<std::string_view>()(utf8) % kPlaces];
  // A null value marks an unused place, so a text that decodes to NULL is decoded each time.
  if (seen.value.IsNull() || seen.utf8 != utf8) {
    ++missed_;
    seen.value = DecodeAfresh(utf8);
    seen.utf8 = utf8;
  }
  into = seen.value;
  // Judged once, at lookup 2000: more than 1500 misses end sharing for good.
  if (++looked_up_ == kTrial && missed_ > kTrial - kTrial / kLeastShare) {
    sharing_ = false;
    seen_ = {};
  }
}

Value TextDecoder::DecodeAfresh(std::string_view utf8) const {
  QString text = QString::fromUtf8(utf8.data(), std::ssize(utf8));
  return type_ == FieldType::kText ? Value(std::move(text)) : dialect_->Decode(text, type_);
}

}  // namespace quorvane
