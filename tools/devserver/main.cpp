// quorvane-devserver: the dev server as a program of its own, until SIGINT or SIGTERM.
//   quorvane-devserver [--host H] [--port P] [--server-key K] [--fixtures DIR] [--faults]
//                      [--sign-in-unknown-devices] [--new-players] [--tls-cert FILE --tls-key FILE]
//                      [--help]
// The server key may come from QUORVANE_SERVER_KEY instead, which keeps it off the command line.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "tools/devserver/DevServer.h"

namespace {

constexpr std::string_view kUsage =
    "usage: quorvane-devserver [--host H] [--port P] [--server-key K] [--fixtures DIR] [--faults]\n"
    "                          [--sign-in-unknown-devices] [--new-players] [--tls-cert FILE --tls-key FILE]\n"
    "                          [--help]\n"
    "       the server key may also come from QUORVANE_SERVER_KEY";

struct Arguments {
  devserver::DevServer::Options options;
  std::string tlsCertificate;
  std::string tlsKey;
  bool help = false;
  std::string error;  // empty when the arguments were understood
};

Arguments ParseArguments(int argc, char** argv) {
  Arguments parsed;
  if (const char* key = std::getenv("QUORVANE_SERVER_KEY"); key != nullptr && *key != '\0')
    parsed.options.serverKey = key;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      parsed.help = true;
      continue;
    }
    if (flag == "--faults") {
      parsed.options.faults = true;
      continue;
    }
    if (flag == "--sign-in-unknown-devices") {
      parsed.options.signInUnknownDevices = true;
      continue;
    }
    if (flag == "--new-players") {
      parsed.options.newPlayers = true;
      continue;
    }
    const bool takesValue = flag == "--host" || flag == "--port" || flag == "--server-key" ||
                            flag == "--fixtures" || flag == "--tls-cert" || flag == "--tls-key";
    if (!takesValue) {
      parsed.error = "unknown argument: " + std::string(flag);
      return parsed;
    }
    if (i + 1 >= argc) {
      parsed.error = std::string(flag) + " needs a value";
      return parsed;
    }
    const std::string value = argv[++i];
    if (flag == "--host") {
      parsed.options.host = value;
    } else if (flag == "--port") {
      int port = -1;
      try {
        port = std::stoi(value);
      } catch (const std::exception&) {
      }
      if (port < 0 || port > 65535) {
        parsed.error = "--port wants 0..65535, got " + value;
        return parsed;
      }
      parsed.options.port = static_cast<unsigned short>(port);
    } else if (flag == "--server-key") {
      parsed.options.serverKey = value;
    } else if (flag == "--fixtures") {
      parsed.options.fixtures = value;
    } else if (flag == "--tls-cert") {
      parsed.tlsCertificate = value;
    } else {
      parsed.tlsKey = value;
    }
  }
  if (parsed.tlsCertificate.empty() != parsed.tlsKey.empty()) {
    parsed.error = "--tls-cert and --tls-key go together";
  }
  return parsed;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments = ParseArguments(argc, argv);
  if (!arguments.error.empty()) {
    std::cerr << "quorvane-devserver: " << arguments.error << "\n" << kUsage << "\n";
    return 2;
  }
  if (arguments.help) {
    std::cout << kUsage << "\n";
    return 0;
  }
  // A shell starts background jobs with SIGINT ignored, and an ignored signal never reaches
  // sigwait: back to the default first. Then blocked before the I/O threads start, so only
  // sigwait below sees the stop signals.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    if (!arguments.tlsCertificate.empty())
      arguments.options.tls = devserver::TlsIdentity::FromFiles(arguments.tlsCertificate, arguments.tlsKey);
    const bool tls = arguments.options.tls.has_value();
    const std::string host = arguments.options.host;
    devserver::DevServer server(std::move(arguments.options));
    server.Start();
    engine::Log::Stdout(std::string("listening on ") + (tls ? "https://" : "http://") + host + ":" +
                        std::to_string(server.port()));
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  } catch (const std::exception& error) {
    std::cerr << "quorvane-devserver: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
