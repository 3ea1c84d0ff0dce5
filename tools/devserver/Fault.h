#pragma once
// Fault: how the next calls of one server function misbehave, for tests of the client's
// failure paths. A delayed call and a wrong-type call still run the function; every other
// mode answers in its place.
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

enum class FaultMode {
  Refuse,     // an error status with {"code", "message"}
  Delay,      // the usual answer, delayMs later
  Drop,       // the connection is closed without an answer
  Empty,      // payload ""
  Null,       // payload "null"
  Malformed,  // a payload that is not JSON
  None,       // a reply record without payload: {"id": "<id>"}
  WrongType,  // the usual answer with one field's value of another JSON type (WrongType.h)
};

struct Fault {
  FaultMode mode = FaultMode::Refuse;
  int status = 500;
  int code = 13;
  std::string message = "Internal error.";
  int delayMs = 0;
  // WrongType: the field whose value changes (the first member of that name); empty: the
  // answer's first member.
  std::string field;
  std::optional<int> count;  // the next N calls only; none: until cleared

  static Fault Refuse(int status, int code, std::string message);
  static Fault Delay(int delayMs);
  static Fault Of(FaultMode mode);
  static Fault WrongType(std::string field = {});
  Fault Times(int n) const;
};

std::optional<FaultMode> FaultModeFromName(std::string_view name);
std::string_view ToString(FaultMode mode);

// The payload text of the Malformed mode.
inline constexpr std::string_view kMalformedPayload = "{\"broken\": ";

}  // namespace devserver
