// One server-function round trip through the gateway to the dev server on loopback,
// against a bare Boost.Beast request to the same server (the floor).
#include <benchmark/benchmark.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <vector>

#include "app/BackendChoice.h"
#include "backend/BackendConnection.h"
#include "frame/Constant.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "tools/devserver/DevServer.h"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

// The dev server with an echo function, an engine, a gateway signed in as a device.
struct Rig {
  Rig() {
    engine::Log::SetEngineSink([](engine::LogLevel, std::string_view) {}, engine::LogLevel::Error);
    devserver::DevServer::Options options;
    options.serverKey = "bench-key";
    server = std::make_unique<devserver::DevServer>(options);
    server->RegisterFunction("bench_echo", [](const devserver::CallContext&) { return std::optional<std::string>("{}"); });
    server->Start();
    // Both benchmarks meet a server holding one idle connection older than the one measured:
    // the gateway's sign-in connection is that for the bare request, this one for the gateway.
    // Without it the gateway's connection alone holds the server's earliest idle deadline, so
    // every request and answer would re-arm the server's timer (two timerfd_settime calls the
    // bare request never causes).
    idle.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), server->port()));
    app::PointEndpointBlocksAt({"http", "127.0.0.1", server->port()}, std::string("bench-key"));
    Constant::ChooseEnvironment(true, false, false);
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    world.Step(0);
    auto signIn = gateway->Client->AuthenticateDeviceAsync("bench-device-0001", "Guest", true);
    signIn.Start();
    while (!signIn.IsDone()) world.StepNs(0);
    gateway->Session = signIn.Result();
  }
  ~Rig() { engine::Log::SetEngineSink({}); }

  // Runs frames (without time passing) until every task is done, blocking between them
  // until a post or an answer comes, as the fast clock and the tests' PumpUntil do.
  template <class T>
  void Finish(std::vector<engine::Task<T>>& tasks) {
    auto allDone = [&] {
      for (auto& t : tasks) {
        if (!t.IsDone()) return false;
      }
      return true;
    };
    for (auto& t : tasks) t.Start();
    while (!allDone()) {
      world.dispatchQueue()->WaitForPost(std::chrono::seconds(1));
      world.StepNs(0);
    }
  }

  engine::Engine world;
  std::unique_ptr<devserver::DevServer> server;
  boost::asio::io_context idleContext;
  tcp::socket idle{idleContext};
  BackendConnection* gateway = nullptr;
};

void BM_GatewayRoundTrip(benchmark::State& state) {
  Rig rig;
  const int inFlight = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<engine::Task<std::optional<std::string>>> calls;
    for (int i = 0; i < inFlight; ++i) calls.push_back(rig.gateway->FetchDataServer("bench_echo"));
    rig.Finish(calls);
    if (calls.front().Result() != "{}") state.SkipWithError("the echo did not come back");
  }
  state.SetItemsProcessed(state.iterations() * inFlight);
}
BENCHMARK(BM_GatewayRoundTrip)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same call as a bare request on one kept-alive connection.
void BM_BareBeastRoundTrip(benchmark::State& state) {
  Rig rig;
  boost::asio::io_context io;
  tcp::resolver resolver(io);
  beast::tcp_stream stream(io);
  stream.connect(resolver.resolve("127.0.0.1", std::to_string(rig.server->port())));
  http::request<http::string_body> request{http::verb::post, "/v1/rpc/bench_echo", 11};
  request.set(http::field::host, "127.0.0.1");
  request.set(http::field::authorization, "Bearer " + rig.gateway->Session->AuthToken);
  request.set(http::field::content_type, "application/json");
  request.keep_alive(true);
  request.body() = "{}";
  request.prepare_payload();
  beast::flat_buffer buffer;
  for (auto _ : state) {
    http::write(stream, request);
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    const auto reply = boost::json::parse(response.body());
    benchmark::DoNotOptimize(reply);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareBeastRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
