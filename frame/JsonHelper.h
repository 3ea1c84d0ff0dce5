#pragma once
// JsonHelper: reads and writes a JSON array through the engine's JSON utility, which only
// handles records, by wrapping the array in a record with one field "Items".
#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonUtility.h"

class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
  };

  // The "Items" of a JSON object; empty for an object without it and for no record ("",
  // "null"). Text that is no JSON object throws json::ReadError.
  template <class T>
  static std::vector<T> FromJson(std::string_view text) {
    std::optional<Wrapper<T>> wrapper = json::JsonUtility::FromJson<Wrapper<T>>(text);
    return wrapper ? std::move(wrapper->Items) : std::vector<T>{};
  }

  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Wrapper<T> wrapper;
    wrapper.Items = array;
    return json::JsonUtility::ToJson(wrapper, prettyPrint);
  }
};
