#pragma once
// RawJson: a JSON value of any kind held as it came (an object, a list, a number, a
// string...), for members whose shape the client does not fix. Both codecs read it without
// looking inside and write it back unchanged; an empty one is null.
#include <boost/json/value.hpp>

namespace json {

class RawJson {
 public:
  RawJson() = default;
  // Keeps its own copy, whatever storage the source value lives in.
  explicit RawJson(const boost::json::value& value) : value_(value, boost::json::storage_ptr()) {}
  explicit RawJson(boost::json::value&& value) : value_(std::move(value), boost::json::storage_ptr()) {}

  const boost::json::value& value() const noexcept { return value_; }
  bool IsNull() const noexcept { return value_.is_null(); }

  friend bool operator==(const RawJson& a, const RawJson& b) { return a.value_ == b.value_; }

 private:
  boost::json::value value_;
};

}  // namespace json
