#pragma once
// FillRows: the rows of a list window under a container whose first child is fixed. The rows
// already there are reused (and shown again), missing ones are copied from the template, and
// rows beyond the number of items are hidden; fill(row, item) draws each one.
#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace QV::Chat {

template <class Row, class Item, class Fill>
void FillRows(engine::GameObject* container, const engine::GameObject* rowTemplate,
              const std::vector<Item>& items, Fill fill) {
  if (container == nullptr || rowTemplate == nullptr) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    engine::GameObject* row = container->GetChild(index);
    if (row == nullptr) {
      row = engine::Instantiate(rowTemplate, container);
      row->SetName("Row");
    }
    row->SetActive(true);
    if (auto* part = row->GetComponent<Row>()) fill(*part, items[i]);
  }
  for (int i = static_cast<int>(items.size()) + 1; i < container->childCount(); ++i)
    container->GetChild(i)->SetActive(false);
}

// Every child but the fixed first one, destroyed at the end of the frame.
void DestroyRows(engine::GameObject* container);

}  // namespace QV::Chat
