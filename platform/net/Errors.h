#pragma once
// The failures of the game-backend client, told apart by kind:
//   ApiError     the backend answered and refused (an error status with its message)
//   SocketError  the realtime socket failed (not connected, closed, an error frame)
//   NetworkError every other failure: no session, no connection, a time-out, a bad reply
#include <stdexcept>
#include <string>

namespace net {

class ApiError : public std::runtime_error {
 public:
  ApiError(int statusCode, int code, const std::string& message)
      : std::runtime_error(message), statusCode_(statusCode), code_(code) {}
  int statusCode() const { return statusCode_; }  // the HTTP status
  int code() const { return code_; }              // the backend's own error code
 private:
  int statusCode_;
  int code_;
};

class SocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NetworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace net
