#include "platform/net/DetachedSocket.h"

#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/error.hpp>
#include <cerrno>

namespace net {
namespace {

using error_code = boost::system::error_code;

// Answers the bytes moved, or sets the error (would_block when the kernel cannot take or give
// anything at once).
template <class Call>
std::size_t Moved(Call call, error_code& error) {
  for (;;) {
    const ssize_t moved = call();
    if (moved >= 0) {
      error = {};
      return static_cast<std::size_t>(moved);
    }
    if (errno == EINTR) continue;
    error = (errno == EAGAIN || errno == EWOULDBLOCK) ? error_code(boost::asio::error::would_block)
                                                       : error_code(errno, boost::asio::error::get_system_category());
    return 0;
  }
}

}  // namespace

DetachedSocket::~DetachedSocket() { Close(); }

void DetachedSocket::Detach(boost::asio::ip::tcp::socket& socket, error_code& error) {
  fd_ = socket.release(error);
  if (error) fd_ = -1;
}

void DetachedSocket::Reattach(boost::asio::ip::tcp::socket& socket, const boost::asio::ip::tcp& protocol,
                              error_code& error) {
  if (fd_ < 0) return;
  socket.assign(protocol, fd_, error);
  if (error) {
    Close();
    return;
  }
  fd_ = -1;
}

void DetachedSocket::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

std::size_t DetachedSocket::MovePieces(std::span<const Piece> pieces, bool send, error_code& error) {
  if (pieces.empty()) {
    error = {};
    return 0;
  }
  iovec vectors[kMaxPieces];
  const std::size_t count = std::min(pieces.size(), kMaxPieces);
  for (std::size_t i = 0; i < count; ++i) vectors[i] = iovec{pieces[i].data, pieces[i].size};
  msghdr message{};
  message.msg_iov = vectors;
  message.msg_iovlen = count;
  if (send) return Moved([&] { return ::sendmsg(fd_, &message, MSG_DONTWAIT | MSG_NOSIGNAL); }, error);
  const std::size_t moved = Moved([&] { return ::recvmsg(fd_, &message, MSG_DONTWAIT); }, error);
  if (!error && moved == 0) error = boost::asio::error::eof;  // the server closed the connection
  return moved;
}

}  // namespace net
