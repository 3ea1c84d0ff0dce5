#pragma once
// SilentPort: a loopback port that takes connections into its backlog and never answers.
// Requests sent there wait until they time out or are aborted; counting the connections
// afterwards tells how many attempts were made.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace net_test {

class SilentPort {
 public:
  SilentPort() : acceptor_(context_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
    acceptor_.non_blocking(true);
  }
  int port() const { return acceptor_.local_endpoint().port(); }
  int ConnectionsMade() {
    int count = 0;
    for (;;) {
      boost::system::error_code error;
      boost::asio::ip::tcp::socket socket(context_);
      acceptor_.accept(socket, error);
      if (error) return count;
      ++count;
    }
  }

 private:
  boost::asio::io_context context_;
  boost::asio::ip::tcp::acceptor acceptor_;
};

}  // namespace net_test
