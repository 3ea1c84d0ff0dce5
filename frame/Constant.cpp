/*
 * Handles the current endpoint settings and the mainnet, dev and test sets alike by treating each
 * as a Block of pointers to Constant's static fields. LoadEndpointSettings overlays a JSON file on
 * the three environment sets, and ChooseEnvironment copies one of them over the current one. That
 * copy is by value, so a file has to be loaded before the environment is chosen for its values to
 * reach the current settings.
 */
#include "frame/Constant.h"

#include <boost/json.hpp>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/Log.h"

namespace {

// Where one environment block's seven fields live.
struct Block {
  // Values::Of and the four block functions fill their lists by position, and six of the seven
  // fields share one type, so swapping two text fields here would still compile and mix up their
  // values.
  std::string* scheme;
  std::string* host;
  int* port;
  std::string* serverKey;
  std::string* accountPageURL;
  std::string* shopPageURL;
  std::string* heroPageURL;
};

// A copy of one block's values.
struct Values {
  std::string scheme, host;
  int port = 0;
  std::string serverKey, accountPageURL, shopPageURL, heroPageURL;

  static Values Of(const Block& b) {
    return {*b.scheme, *b.host, *b.port, *b.serverKey, *b.accountPageURL, *b.shopPageURL, *b.heroPageURL};
  }
  void StoreInto(const Block& b) const {
    *b.scheme = scheme;
    *b.host = host;
    *b.port = port;
    *b.serverKey = serverKey;
    *b.accountPageURL = accountPageURL;
    *b.shopPageURL = shopPageURL;
    *b.heroPageURL = heroPageURL;
  }
};

Block CurrentBlock() {
  return {&Constant::backend_scheme, &Constant::backend_host, &Constant::backend_port, &Constant::backend_serverKey,
          &Constant::accountPageURL, &Constant::shopPageURL, &Constant::heroPageURL};
}
Block MainBlock() {
  return {&Constant::backend_scheme_mainnet, &Constant::backend_host_mainnet, &Constant::backend_port_mainnet,
          &Constant::backend_serverKey_mainnet, &Constant::accountPageURL_mainnet, &Constant::shopPageURL_mainnet,
          &Constant::heroPageURL_mainnet};
}
Block DevBlock() {
  return {&Constant::backend_scheme_dev, &Constant::backend_host_dev, &Constant::backend_port_dev,
          &Constant::backend_serverKey_dev, &Constant::accountPageURL_dev, &Constant::shopPageURL_dev,
          &Constant::heroPageURL_dev};
}
Block TestBlock() {
  return {&Constant::backend_scheme_test, &Constant::backend_host_test, &Constant::backend_port_test,
          &Constant::backend_serverKey_test, &Constant::accountPageURL_test, &Constant::shopPageURL_test,
          &Constant::heroPageURL_test};
}

// Overwrites the fields the JSON names; throws naming the field when one is unusable.
void Read(const boost::json::object& json, Values& into) {
  auto text = [&](const char* key, std::string& field) {
    // An absent key leaves the field as it was, so a block may name just the fields it changes; a
    // key that is present with null or a number is refused.
    if (const auto* v = json.if_contains(key)) {
      if (!v->is_string()) throw std::runtime_error(std::string(key) + " must be text");
      field = std::string(v->as_string());
    }
  };
  text("scheme", into.scheme);
  text("host", into.host);
  if (const auto* v = json.if_contains("port")) {
    // Only an integer in range passes: 443 is taken, while "443", 443.0, 0 and 65536 all throw.
    if (!v->is_int64() || v->as_int64() < 1 || v->as_int64() > 65535) throw std::runtime_error("port must be 1..65535");
    into.port = static_cast<int>(v->as_int64());
  }
  text("serverKey", into.serverKey);
  text("accountPageURL", into.accountPageURL);
  text("shopPageURL", into.shopPageURL);
  text("heroPageURL", into.heroPageURL);
}

}  // namespace

// The first set flag wins in the order main, test, dev; with none set the current settings stay as
// they are.
void Constant::ChooseEnvironment(bool mainFlag, bool testFlag, bool devFlag) {
  if (mainFlag) {
    Values::Of(MainBlock()).StoreInto(CurrentBlock());
  } else if (testFlag) {
    Values::Of(TestBlock()).StoreInto(CurrentBlock());
  } else if (devFlag) {
    Values::Of(DevBlock()).StoreInto(CurrentBlock());
  }
}

bool Constant::LoadEndpointSettings(const std::filesystem::path& file) {
  const std::string cannotRead = "Endpoint settings: cannot read " + file.string() + ": ";
  // A folder opens as an empty stream, which would read as a JSON fault.
  std::error_code ignored;
  // The error_code overload reports failure without throwing, so a path that does not exist falls
  // through to the open below, which logs the reason.
  if (std::filesystem::is_directory(file, ignored)) {
    engine::Log::Error(cannotRead + "it is a folder");
    return false;
  }
  std::ifstream in(file);
  if (!in) {
    engine::Log::Error(cannotRead + std::generic_category().message(errno));
    return false;
  }
  std::stringstream bytes;
  bytes << in.rdbuf();
  try {
    // The parser's own exception names its source file and line; the reader wants the fault.
    boost::system::error_code parseError;
    const boost::json::value root = boost::json::parse(bytes.str(), parseError);
    // An empty file ends here too, since no text at all is not a JSON document.
    if (parseError) throw std::runtime_error("not valid JSON (" + parseError.message() + ")");
    if (!root.is_object()) throw std::runtime_error("the file must hold one JSON object");
    // Read all three into copies first, so a bad file changes nothing.
    struct Named {
      const char* name;
      Block block;
      Values values;
    };
    // Each entry starts from the block's present values, so blocks and keys the file omits are
    // written back unchanged.
    Named blocks[] = {{"mainnet", MainBlock(), Values::Of(MainBlock())},
                      {"dev", DevBlock(), Values::Of(DevBlock())},
                      {"test", TestBlock(), Values::Of(TestBlock())}};
    for (Named& named : blocks) {
      const auto* json = root.as_object().if_contains(named.name);
      if (json == nullptr) continue;
      if (!json->is_object()) throw std::runtime_error(std::string(named.name) + " must be an object");
      try {
        Read(json->as_object(), named.values);
      } catch (const std::exception& e) {
        // Puts the block's name before Read's message, so a port of 0 under dev is logged with
        // "dev.port must be 1..65535".
        throw std::runtime_error(std::string(named.name) + "." + e.what());
      }
    }
    // Reached only once every block present has passed: a fault in test throws before this line,
    // so a good mainnet read earlier is not stored either.
    for (const Named& named : blocks) named.values.StoreInto(named.block);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("Endpoint settings: " + file.string() + " is not usable: " + e.what());
    return false;
  }
}
