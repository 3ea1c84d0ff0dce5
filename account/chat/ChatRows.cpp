/*
 * Clears a row container by rising index, which works because Destroy defers removal to the
 * frame's end.
 */
#include "account/chat/ChatRows.h"

#include "platform/engine/Engine.h"

namespace QV::Chat {

void DestroyRows(engine::GameObject* container) {
  if (container == nullptr) return;
  for (int i = 1; i < container->childCount(); ++i) engine::Destroy(container->GetChild(i));
}

}  // namespace QV::Chat
