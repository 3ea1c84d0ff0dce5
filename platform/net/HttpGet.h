#pragma once
// HttpGet: one GET of a whole address ("http://host:port/path?query" or "https://..."), for
// code that reads a plain web resource rather than the game backend. The request runs on an
// I/O thread of its own for as long as it lasts, with the certificate verified for https.
//
// Answers the body of a 2xx reply. Anything else throws NetworkError with a text safe to log:
// "HTTP 404 Not Found", "time-out", "cannot connect: ...", "not an http or https address".
#include <chrono>
#include <string>

#include "platform/engine/Task.h"

namespace net {

engine::Task<std::string> HttpGet(std::string url,
                                  std::chrono::milliseconds timeout = std::chrono::milliseconds(15000));

}  // namespace net
