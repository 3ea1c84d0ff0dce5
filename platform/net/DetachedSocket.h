#pragma once
// DetachedSocket: a plain connection's socket taken out of the I/O thread's reactor while the
// main thread writes requests on it and reads the answers itself. Left registered, each
// answer's arrival would wake the I/O thread as well (the reactor watches every registered
// socket, edge-triggered), though nothing of its own is pending there. Taking the socket out
// is one epoll_ctl call, and it stays out while parked between such calls; only the I/O
// thread taking it on puts it back (another).
//
// While detached the descriptor is used directly, never blocking (a step the kernel cannot
// take at once answers would_block), through Beast's synchronous stream interface; the socket
// object stays closed until Reattach gives the descriptor back to it.
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/system_error.hpp>
#include <boost/throw_exception.hpp>
#include <cstddef>
#include <span>

namespace net {

class DetachedSocket {
 public:
  using error_code = boost::system::error_code;

  DetachedSocket() = default;
  ~DetachedSocket();  // closes a descriptor still detached
  DetachedSocket(const DetachedSocket&) = delete;
  DetachedSocket& operator=(const DetachedSocket&) = delete;

  // Takes the open socket out of its reactor; the socket object is left closed meanwhile.
  void Detach(boost::asio::ip::tcp::socket& socket, error_code& error);
  // Gives the descriptor back to the socket object, registered with its reactor again.
  void Reattach(boost::asio::ip::tcp::socket& socket, const boost::asio::ip::tcp& protocol, error_code& error);
  // Closes the descriptor instead of giving it back.
  void Close();

  bool detached() const { return fd_ >= 0; }
  int fd() const { return fd_; }

  // Beast's SyncReadStream and SyncWriteStream.
  template <class Buffers>
  std::size_t read_some(const Buffers& buffers, error_code& error) {
    return Transfer(buffers, error, false);
  }
  template <class Buffers>
  std::size_t write_some(const Buffers& buffers, error_code& error) {
    return Transfer(buffers, error, true);
  }
  template <class Buffers>
  std::size_t read_some(const Buffers& buffers) {
    return OrThrow([&](error_code& error) { return read_some(buffers, error); });
  }
  template <class Buffers>
  std::size_t write_some(const Buffers& buffers) {
    return OrThrow([&](error_code& error) { return write_some(buffers, error); });
  }

 private:
  struct Piece {
    void* data;
    std::size_t size;
  };
  static constexpr std::size_t kMaxPieces = 16;

  template <class Buffers>
  std::size_t Transfer(const Buffers& buffers, error_code& error, bool send) {
    Piece pieces[kMaxPieces];
    std::size_t count = 0;
    for (auto it = boost::asio::buffer_sequence_begin(buffers);
         it != boost::asio::buffer_sequence_end(buffers) && count < kMaxPieces; ++it) {
      const auto piece = *it;
      if (piece.size() == 0) continue;
      pieces[count++] = Piece{const_cast<void*>(static_cast<const void*>(piece.data())), piece.size()};
    }
    return MovePieces(std::span(pieces, count), send, error);
  }
  // One sendmsg or recvmsg of at most kMaxPieces pieces, without blocking.
  std::size_t MovePieces(std::span<const Piece> pieces, bool send, error_code& error);

  template <class F>
  static std::size_t OrThrow(F&& step) {
    error_code error;
    const std::size_t done = step(error);
    if (error) boost::throw_exception(boost::system::system_error(error));
    return done;
  }

  int fd_ = -1;
};

}  // namespace net
