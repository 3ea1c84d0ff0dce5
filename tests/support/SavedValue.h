#pragma once
// SavedValue: one process-wide setting, put back when the guard goes out of scope, so a
// failed assertion cannot leak a test's value into later tests.
//
//   testing_support::SavedValue chatId(Constant::GlobalChatId);           // the code changes it
//   testing_support::SavedValue host(Constant::backend_host, "elsewhere");  // the test sets it
#include <type_traits>
#include <utility>

namespace testing_support {

template <class T>
class SavedValue {
 public:
  explicit SavedValue(T& setting) : setting_(setting), saved_(setting) {}
  SavedValue(T& setting, std::type_identity_t<T> value) : SavedValue(setting) { setting_ = std::move(value); }
  ~SavedValue() { setting_ = std::move(saved_); }
  SavedValue(const SavedValue&) = delete;
  SavedValue& operator=(const SavedValue&) = delete;

 private:
  T& setting_;
  T saved_;
};

}  // namespace testing_support
