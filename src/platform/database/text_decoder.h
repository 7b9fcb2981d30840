// Turns the texts of one field, as the engine sends them, into values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/database/dialect.h"

namespace quorvane {

// Most columns of a long list hold the same few texts again and again. Sharing one value among them saves
// most of the time and the memory that reading takes.
class TextDecoder {
 public:
  TextDecoder(const Dialect& dialect, FieldType type) : dialect_(&dialect), type_(type) {}

  // Good until the next call.
  const Value& Decode(std::string_view utf8);

 private:
  struct Seen {
    std::string utf8;
    Value value;
  };

  Value DecodeAfresh(std::string_view utf8) const;

  const Dialect* dialect_;
  FieldType type_;
  int decoded_ = 0;
  Value unshared_;
  // By the hash of the text. A newcomer takes the place of the one that was there.
  std::vector<Seen> seen_;
};

}  // namespace quorvane
