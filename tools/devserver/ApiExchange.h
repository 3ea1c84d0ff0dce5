#pragma once
// One HTTP request as the endpoints see it, and their answer. The transport owns the
// sockets; endpoints only read this and fill that, so they never meet Beast.
#include <map>
#include <string>
#include <vector>

namespace devserver {

struct ApiRequest {
  std::string method;  // "GET", "POST", ...
  std::string path;    // without the query, still percent-encoded
  std::map<std::string, std::string> query;  // decoded
  std::string authorization;
  std::string body;
};

struct ApiReply {
  unsigned status = 200;
  std::string body = "{}";
  int delayMs = 0;    // answer this much later
  bool drop = false;  // close the connection instead of answering
};

}  // namespace devserver
