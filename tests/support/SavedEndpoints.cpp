/*
 * Copies the endpoint settings of Constant on construction and writes them back on destruction,
 * matching each value to its setting by position in the lists from Texts and Ports.
 */
#include "tests/support/SavedEndpoints.h"

#include "frame/Constant.h"

namespace testing_support {
namespace {

// Pointers to the settings themselves, so one list serves both reading and writing back. A setting
// added to Constant is restored only if it is listed here or in Ports.
std::vector<std::string*> Texts() {
  return {&Constant::backend_scheme,
          &Constant::backend_host,
          &Constant::backend_serverKey,
          &Constant::accountPageURL,
          &Constant::shopPageURL,
          &Constant::heroPageURL,
          &Constant::backend_scheme_mainnet,
          &Constant::backend_host_mainnet,
          &Constant::backend_serverKey_mainnet,
          &Constant::accountPageURL_mainnet,
          &Constant::shopPageURL_mainnet,
          &Constant::heroPageURL_mainnet,
          &Constant::backend_scheme_dev,
          &Constant::backend_host_dev,
          &Constant::backend_serverKey_dev,
          &Constant::accountPageURL_dev,
          &Constant::shopPageURL_dev,
          &Constant::heroPageURL_dev,
          &Constant::backend_scheme_test,
          &Constant::backend_host_test,
          &Constant::backend_serverKey_test,
          &Constant::accountPageURL_test,
          &Constant::shopPageURL_test,
          &Constant::heroPageURL_test};
}

std::vector<int*> Ports() {
  return {&Constant::backend_port, &Constant::backend_port_mainnet, &Constant::backend_port_dev,
          &Constant::backend_port_test};
}

}  // namespace

SavedEndpoints::SavedEndpoints() {
  // Saved in list order: texts_[0] holds backend_scheme, texts_[1] backend_host.
  for (const std::string* text : Texts()) texts_.push_back(*text);
  for (const int* port : Ports()) ports_.push_back(*port);
}

SavedEndpoints::~SavedEndpoints() {
  const auto texts = Texts();
  // The same index finds the same setting because Texts returns a fixed order on each call.
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = texts_[i];
  const auto ports = Ports();
  for (std::size_t i = 0; i < ports.size(); ++i) *ports[i] = ports_[i];
}

}  // namespace testing_support
