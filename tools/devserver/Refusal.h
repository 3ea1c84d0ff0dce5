#pragma once
// Refusal: the dev server declining a request with the protocol's error record
// {"code", "message"} and an HTTP status. Endpoints and server functions throw it; the
// transport turns it into the answer (or, on the socket, into an "error" with the cid).
#include <stdexcept>
#include <string>

namespace devserver {

class Refusal : public std::runtime_error {
 public:
  Refusal(int status, int code, const std::string& message)
      : std::runtime_error(message), status_(status), code_(code) {}
  int status() const { return status_; }
  int code() const { return code_; }

  static Refusal InvalidArgument(const std::string& message) { return {400, 3, message}; }
  static Refusal NotFound(const std::string& message) { return {404, 5, message}; }
  static Refusal AlreadyExists(const std::string& message) { return {409, 6, message}; }
  static Refusal PermissionDenied(const std::string& message) { return {403, 7, message}; }
  static Refusal Internal(const std::string& message) { return {500, 13, message}; }
  static Refusal Unauthenticated(const std::string& message) { return {401, 16, message}; }

 private:
  int status_;
  int code_;
};

}  // namespace devserver
