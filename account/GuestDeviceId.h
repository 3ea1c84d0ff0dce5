#pragma once
// A new guest device id: sixteen decimal digits, each drawn uniformly from the operating
// system's secure random source, since the id alone signs the guest account in.
// Throws std::runtime_error when the source cannot be read.
#include <string>

namespace account {

std::string MakeGuestDeviceId();

}  // namespace account
