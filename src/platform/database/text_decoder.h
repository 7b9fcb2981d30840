// Turns the texts of one field, as the engine sends them, into values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/database/dialect.h"

namespace quorvane {

// Most columns of a long list hold the same few texts again and again. Sharing one value among them saves
// most of the time and the memory that reading takes. A column of names or numbers, where nearly every
// text is new, soon stops looking for one to share.
class TextDecoder {
 public:
  TextDecoder(const Dialect& dialect, FieldType type) : dialect_(&dialect), type_(type) {}

  void Decode(std::string_view utf8, Value& into);

 private:
  struct Seen {
    std::string utf8;
    Value value;
  };

  Value DecodeAfresh(std::string_view utf8) const;

  const Dialect* dialect_;
  FieldType type_;
  int decoded_ = 0;
  bool sharing_ = true;
  int looked_up_ = 0;
  int missed_ = 0;
  // By the hash of the text. A newcomer takes the place of the one that was there.
  std::vector<Seen> seen_;
};

}  // namespace quorvane
