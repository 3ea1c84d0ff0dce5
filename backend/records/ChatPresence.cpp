/*
 * Copies a socket presence into the join log's record, passing its four texts through UTF-8
 * replacement and the persistence flag unchanged.
 */
#include "backend/records/ChatPresence.h"

#include "platform/text/Utf8.h"

ChatPresence ChatPresence::From(const net::UserPresence& presence) {
  return ChatPresence{text::ReplaceIllFormedUtf8(presence.UserId),
                      text::ReplaceIllFormedUtf8(presence.SessionId),
                      text::ReplaceIllFormedUtf8(presence.Username), presence.Persistence,
                      text::ReplaceIllFormedUtf8(presence.Status)};
}
