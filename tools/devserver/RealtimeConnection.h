#pragma once
// The server's end of one realtime socket, as the hub sees it: something to queue frames on.
#include <string>

namespace devserver {

class RealtimeConnection {
 public:
  virtual ~RealtimeConnection() = default;
  // Queues one text frame; safe from any thread and never blocks or runs inline.
  virtual void Send(std::string frame) = 0;
};

}  // namespace devserver
