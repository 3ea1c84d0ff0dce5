/*
 * Turns an Rpc into text, printing "none" for an absent payload.
 */
#include "platform/net/Types.h"

namespace net {

std::string Rpc::ToString() const {
  return "id: " + Id + ", payload: " + (Payload ? *Payload : "none");
}

}  // namespace net
