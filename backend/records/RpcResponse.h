#pragma once
// The reply envelope of the city functions and of the inventory action, generic over its
// payload; read with the general serializer (json::Deserialize).
#include <boost/describe.hpp>

#include <string>
#include <utility>

namespace QV::Building {

template <class T>
struct RpcResponse {
  bool status = false;  // the server carried out the action
  std::string message;  // the server's explanation, shown on a refusal
  T data{};

  // The envelope a caller gets when the call or its reading failed.
  static RpcResponse Failure(std::string reason) { return RpcResponse{false, std::move(reason), T{}}; }

  bool operator==(const RpcResponse&) const = default;

  BOOST_DESCRIBE_CLASS(RpcResponse, (), (status, message, data), (), ())
};

}  // namespace QV::Building
