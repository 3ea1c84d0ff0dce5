#include "tests/tools/devserver/DevServerTestClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/detail/base64.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <variant>

namespace devserver_test {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

std::shared_ptr<ssl::context> ClientTls(const std::string& caPem) {
  auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
  context->add_certificate_authority(net::buffer(caPem));
  context->set_verify_mode(ssl::verify_peer);
  context->set_verify_callback(ssl::host_name_verification("localhost"));
  return context;
}

// Runs the io_context until `done` or kPatience; answers whether it got done.
bool RunUntilDone(net::io_context& io, const bool& done) {
  // `done` is set by a handler that runs inside this loop, on the same thread, so it needs no
  // lock. The wait is cut into slices of 200 ms so that the deadline is looked at even when
  // nothing happens.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    // An io_context that ran out of work is stopped, and running it would return at once without
    // taking new handlers until it is restarted.
    if (io.stopped()) io.restart();
    io.run_one_for(std::chrono::milliseconds(200));
  }
  return done;
}

// Works on a plain or a TLS stream that is already connected. The read is started from the write's
// handler, so the two follow each other. The handlers hold references to the locals here, so `io`
// must not be run again after the return.
template <class Stream>
HttpResult Exchange(net::io_context& io, Stream& stream, const std::string& method, const std::string& target,
                    const std::string& body, const std::string& authorization) {
  HttpResult result;
  http::request<http::string_body> request{http::string_to_verb(method), target, 11};
  request.set(http::field::host, "localhost");
  request.set(http::field::content_type, "application/json");
  if (!authorization.empty()) request.set(http::field::authorization, authorization);
  request.body() = body;
  // Derives the Content-Length from the body, so it has to come after the body is assigned.
  request.prepare_payload();
  http::response<http::string_body> response;
  beast::flat_buffer buffer;
  bool done = false;
  http::async_write(stream, request, [&](beast::error_code ec, std::size_t) {
    if (ec) {
      done = true;
      return;
    }
    http::async_read(stream, buffer, response, [&](beast::error_code readError, std::size_t) {
      done = true;
      if (readError) return;
      // Set only once a whole response was read. An error while writing or reading leaves the
      // result at its defaults: unanswered, status 0, empty body.
      result.answered = true;
      result.status = response.result_int();
      result.body = response.body();
    });
  });
  RunUntilDone(io, done);
  return result;
}

}  // namespace

// The parse reports through `ec` instead of throwing, so an empty or garbled body gives null and a
// test can go on to its own check.
boost::json::value HttpResult::json() const {
  boost::system::error_code ec;
  boost::json::value value = boost::json::parse(body, ec);
  return ec ? boost::json::value() : value;
}

// Reads the body's "code", not the HTTP status. A body that is no object, lacks the member or
// holds it as another type, such as "14" in quotes, gives -1.
int HttpResult::code() const {
  const boost::json::value value = json();
  const auto* object = value.if_object();
  if (object == nullptr || !object->contains("code") || !object->at("code").is_int64()) return -1;
  return static_cast<int>(object->at("code").as_int64());
}

std::string HttpResult::message() const {
  const boost::json::value value = json();
  const auto* object = value.if_object();
  if (object == nullptr || !object->contains("message") || !object->at("message").is_string()) return "";
  return std::string(object->at("message").as_string());
}

HttpResult Request(const Endpoint& endpoint, const std::string& method, const std::string& target,
                   const std::string& body, const std::string& authorization) {
  net::io_context io;
  beast::tcp_stream tcp(io);
  // The limit is set once, so the TLS handshake, the write and the read share one span of
  // kPatience. It covers the stream's asynchronous operations and not the direct connect below.
  tcp.expires_after(kPatience);
  beast::error_code ec;
  tcp.socket().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), endpoint.port), ec);
  if (ec) return {};
  if (endpoint.caPem.empty()) return Exchange(io, tcp, method, target, body, authorization);
  auto context = ClientTls(endpoint.caPem);
  beast::ssl_stream<beast::tcp_stream> tls(std::move(tcp), *context);
  bool done = false;
  beast::error_code handshakeError;
  tls.async_handshake(ssl::stream_base::client, [&](beast::error_code e) {
    handshakeError = e;
    done = true;
  });
  // A failed handshake is reported just like a failed connection, with `answered` false. The TLS
  // tests rely on this to see that a certificate was not accepted.
  if (!RunUntilDone(io, done) || handshakeError) return {};
  return Exchange(io, tls, method, target, body, authorization);
}

// Basic authorization with the key as user name and an empty password, hence the colon at the end.
// For the key "abc" the text "abc:" becomes "YWJjOg==", 8 characters, and the resize cuts the
// buffer to the length really written.
std::string BasicServerKey(const std::string& serverKey) {
  const std::string plain = serverKey + ":";
  std::string encoded(beast::detail::base64::encoded_size(plain.size()), '\0');
  encoded.resize(beast::detail::base64::encode(encoded.data(), plain.data(), plain.size()));
  return "Basic " + encoded;
}

std::string Bearer(const std::string& token) { return "Bearer " + token; }

// Once Open has started the thread, `ws`, `buffer` and `outbox` belong to it and are reached from
// outside by posting to `io`. `frames` and `closed` are shared with the test's thread and need the
// mutex.
struct TestSocket::Impl {
  using Plain = websocket::stream<beast::tcp_stream>;
  using Tls = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

  net::io_context io;
  std::shared_ptr<ssl::context> tls;
  // Holds nothing until Open picks the plain or the TLS stream. It is declared after `io` and
  // `tls`, so the stream is destroyed before what it depends on.
  std::variant<std::monostate, std::unique_ptr<Plain>, std::unique_ptr<Tls>> ws;
  beast::flat_buffer buffer;
  std::thread thread;
  // The front entry is the one being written and stays here until its write has ended.
  std::deque<std::string> outbox;

  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<std::string> frames;
  bool closed = false;

  template <class F>
  void WithStream(F&& f) {
    if (auto* plain = std::get_if<std::unique_ptr<Plain>>(&ws)) f(**plain);
    if (auto* secure = std::get_if<std::unique_ptr<Tls>>(&ws)) f(**secure);
  }

  // Each completed read starts the next one, so exactly one is pending while the connection lives.
  // That pending read is also what keeps the thread's run() from returning.
  void Read() {
    WithStream([this](auto& stream) {
      stream.async_read(buffer, [this](beast::error_code ec, std::size_t) {
        std::lock_guard lock(mutex);
        if (ec) {
          closed = true;
          arrived.notify_all();
          return;
        }
        frames.push_back(beast::buffers_to_string(buffer.data()));
        // Without this the next message would be appended to the one just queued.
        buffer.consume(buffer.size());
        arrived.notify_all();
        // Called with the mutex held, which is fine because Asio does not run a handler from
        // within the call that starts the operation.
        Read();
      });
    });
  }

  // A WebSocket stream allows one write at a time, so the next is started from the handler of the
  // last. The entry is popped only then because the write reads directly from its memory.
  void WriteNext() {
    WithStream([this](auto& stream) {
      stream.async_write(net::buffer(outbox.front()), [this](beast::error_code ec, std::size_t) {
        if (ec) {
          outbox.clear();
          return;
        }
        outbox.pop_front();
        if (!outbox.empty()) WriteNext();
      });
    });
  }
};

// Connects, makes the TLS handshake if a CA is given, asks for the upgrade and only then starts
// the thread. Until that point all handlers run on the caller's thread, so they can refer to the
// locals here.
std::unique_ptr<TestSocket> TestSocket::Open(const Endpoint& endpoint, const std::string& authorization,
                                             const std::string& query, unsigned* refusedStatus) {
  // Cleared first, so a variable used for several calls does not keep an older status.
  if (refusedStatus != nullptr) *refusedStatus = 0;
  auto impl = std::make_unique<Impl>();
  beast::tcp_stream tcp(impl->io);
  beast::error_code ec;
  tcp.socket().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), endpoint.port), ec);
  if (ec) return nullptr;

  bool done = false;
  beast::error_code handshakeError;
  websocket::response_type response;
  const auto decorate = [authorization](websocket::request_type& request) {
    if (!authorization.empty()) request.set(http::field::authorization, authorization);
  };
  const auto upgrade = [&](auto& stream) {
    stream.set_option(websocket::stream_base::decorator(decorate));
    stream.async_handshake(response, "localhost", "/v1/socket" + query, [&](beast::error_code e) {
      handshakeError = e;
      done = true;
    });
  };
  if (endpoint.caPem.empty()) {
    impl->ws = std::make_unique<Impl::Plain>(std::move(tcp));
    upgrade(*std::get<std::unique_ptr<Impl::Plain>>(impl->ws));
  } else {
    impl->tls = ClientTls(endpoint.caPem);
    auto secure = std::make_unique<Impl::Tls>(std::move(tcp), *impl->tls);
    bool tlsDone = false;
    beast::error_code tlsError;
    // TLS has to stand before the upgrade request is sent, as that request already travels through
    // it. A failure here returns null with the status still 0.
    secure->next_layer().async_handshake(ssl::stream_base::client, [&](beast::error_code e) {
      tlsError = e;
      tlsDone = true;
    });
    if (!RunUntilDone(impl->io, tlsDone) || tlsError) return nullptr;
    impl->ws = std::move(secure);
    upgrade(*std::get<std::unique_ptr<Impl::Tls>>(impl->ws));
  }
  if (!RunUntilDone(impl->io, done) || handshakeError) {
    // Only a declined upgrade was answered; a connection that ended unanswered has no status.
    if (refusedStatus != nullptr && handshakeError == websocket::error::upgrade_declined)
      *refusedStatus = response.result_int();
    return nullptr;
  }
  // The handshake may have left the io_context stopped, and run() would then return at once. The
  // first read is started before the thread so that run() finds work to wait for.
  impl->io.restart();
  impl->Read();
  Impl* raw = impl.get();
  impl->thread = std::thread([raw] { raw->io.run(); });
  return std::unique_ptr<TestSocket>(new TestSocket(std::move(impl)));
}

TestSocket::TestSocket(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TestSocket::~TestSocket() {
  Impl* impl = impl_.get();
  // The stream is not safe to use from two threads, so the close is posted to the thread that owns
  // it. If the server closed first, that thread may have finished already; the posted close then
  // does not run and the join returns at once.
  net::post(impl->io, [impl] {
    impl->WithStream([](auto& stream) {
      beast::error_code ignored;
      beast::get_lowest_layer(stream).socket().close(ignored);
    });
  });
  // The read fails once the socket is closed, which leaves the io_context without work.
  impl->thread.join();
}

// Returns without waiting for the write. Frames go out in the order of the calls: a size of 1
// means that no write is under way, while a larger queue is carried on by WriteNext's handler.
void TestSocket::Send(const boost::json::object& frame) {
  Impl* impl = impl_.get();
  net::post(impl->io, [impl, text = boost::json::serialize(frame)]() mutable {
    impl->outbox.push_back(std::move(text));
    if (impl->outbox.size() == 1) impl->WriteNext();
  });
}

std::optional<boost::json::object> TestSocket::Next() {
  std::unique_lock lock(impl_->mutex);
  impl_->arrived.wait_for(lock, kPatience, [this] { return !impl_->frames.empty() || impl_->closed; });
  // The frames are looked at before `closed` matters, so what arrived before the connection ended
  // is still handed out. Only an empty queue, after a close or the time-out, gives nullopt.
  if (impl_->frames.empty()) return std::nullopt;
  const std::string text = std::move(impl_->frames.front());
  impl_->frames.pop_front();
  boost::system::error_code ec;
  boost::json::value value = boost::json::parse(text, ec);
  if (ec || !value.is_object()) return boost::json::object{{"not_json", text}};
  return std::move(value.as_object());
}

// Skipped frames are gone for later calls, so the order in which a test asks matters. The time-out
// applies to each frame anew and not to the whole search.
std::optional<boost::json::object> TestSocket::NextWith(const std::string& key, int limit) {
  for (int i = 0; i < limit; ++i) {
    std::optional<boost::json::object> frame = Next();
    if (!frame) return std::nullopt;
    if (frame->contains(key)) return frame;
  }
  return std::nullopt;
}

// True at once if the connection has ended already. Frames still queued stay there for Next.
bool TestSocket::WaitClosed() {
  std::unique_lock lock(impl_->mutex);
  return impl_->arrived.wait_for(lock, kPatience, [this] { return impl_->closed; });
}

}  // namespace devserver_test
