/*
 * Keeps templates by path in a registry owned by the current engine, and deep-copies object trees.
 * Load prefers a built template that is still live, and otherwise runs the builder and remembers
 * its result. Both Instantiate overloads turn away null or destroyed originals, then use
 * Instantiator::Copy, which clones the nodes, re-points recorded Refs through an old-to-new map,
 * places the root, and only then refreshes activation and ends the batch.
 */
#include "platform/engine/Resources.h"

#include <map>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineAccess.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, std::function<GameObject*()>, std::less<>> builders;
  // Refs do not keep a template alive; once it is destroyed the entry reads empty and Load falls
  // back to the builder, if there is one.
  std::map<std::string, Ref<GameObject>, std::less<>> built;
};

}  // namespace

// Copies a tree node by node; friend of GameObject.
class Instantiator {
 public:
  static GameObject* Copy(const GameObject* original, GameObject* parent, const Vector3* position,
                          const Vector3* euler) {
    Engine& engine = Engine::Current();
    engine.BeginActivationBatch();
    GameObject* root = nullptr;
    std::unordered_map<const Object*, Object*> remap;
    try {
      CloneContext context;
      // Made apart and attached once complete: the parent may lie inside the original.
      root = CopyNode(*original, nullptr, remap);
      // Recording ends before the walk below, so no Ref made or destroyed meanwhile can change the
      // set being iterated. On an exception the destructor does this before the catch block runs.
      context.Stop();
      for (RefBase* ref : context.tracked()) {
        // Only live targets: a dead Ref's old address may have been reused inside the copy.
        if (ref->GetObject() == nullptr) continue;
        auto it = remap.find(ref->Identity());
        if (it != remap.end()) ref->Reset(it->second);
      }
    } catch (...) {
      // A component that cannot be copied: nothing half-made stays, and the batch still ends.
      if (auto it = remap.find(original); it != remap.end()) engine.DestroyImmediate(it->second);
      engine.EndActivationBatch();
      throw;
    }
    // Parenting comes before placement, so the requested position and angles are the last changes
    // made to the root's transform.
    if (parent != nullptr) root->SetParent(parent);
    if (position != nullptr) root->transform().SetPosition(*position);
    if (euler != nullptr) root->transform().SetEulerAngles(*euler);
    EngineAccess::RefreshActivation(root);
    engine.EndActivationBatch();
    return root;
  }

 private:
  static GameObject* CopyNode(const GameObject& source, GameObject* parent,
                              std::unordered_map<const Object*, Object*>& remap) {
    GameObject* copy = GameObject::Create(source.name(), parent);
    // Recorded before anything that can fail in the cloners, so the catch block in Copy can find a
    // half-made root and destroy it.
    remap[&source] = copy;
    copy->activeSelf_ = source.activeSelf_;
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->transform_.localPosition_ = source.transform_.localPosition_;
    copy->transform_.localEuler_ = source.transform_.localEuler_;
    copy->transform_.localScale_ = source.transform_.localScale_;
    // cloners_ runs parallel to components_, so the same index must name a component and the
    // function that copies it.
    for (std::size_t i = 0; i < source.components_.size(); ++i) {
      const auto& component = source.components_[i];
      if (component->IsDestroyed()) continue;
      auto cloner = source.cloners_[i];
      std::shared_ptr<Component> clone = cloner(*component);
      // The map entry has to be made before the next line, which moves clone away and leaves it
      // null.
      remap[component.get()] = clone.get();
      copy->AttachComponent(std::move(clone), cloner, component->frameHooks_);
    }
    for (const auto& child : source.children_) {
      if (!child->IsDestroyed()) CopyNode(*child, copy, remap);
    }
    return copy;
  }
};

namespace {
Registry& RegistryOf(Engine& engine) { return engine.Service<Registry>(); }
}  // namespace

void Resources::Register(std::string path, std::function<GameObject*()> builder) {
  auto& registry = RegistryOf(Engine::Current());
  // Forgetting the earlier template makes the next Load run the new builder.
  registry.built.erase(path);
  registry.builders[std::move(path)] = std::move(builder);
}

void Resources::Register(std::string path, GameObject* templateRoot) {
  auto& registry = RegistryOf(Engine::Current());
  // With the old builder gone, Load warns and returns nullptr once this template is destroyed,
  // instead of bringing the earlier one back.
  registry.builders.erase(path);
  registry.built[std::move(path)] = Ref<GameObject>(templateRoot);
}

GameObject* Resources::Load(std::string_view path) {
  auto& registry = RegistryOf(Engine::Current());
  if (auto it = registry.built.find(path); it != registry.built.end() && it->second) return it->second.Get();
  auto builder = registry.builders.find(path);
  if (builder == registry.builders.end()) {
    Log::Warning("Resources: nothing at \"" + std::string(path) + "\"");
    return nullptr;
  }
  GameObject* made = builder->second();
  // A builder that answers nullptr leaves an empty Ref here, so the next Load runs it again.
  registry.built[std::string(path)] = Ref<GameObject>(made);
  return made;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  if (original == nullptr || original->IsDestroyed()) return nullptr;
  return Instantiator::Copy(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Vector3 eulerAngles, GameObject* parent) {
  if (original == nullptr || original->IsDestroyed()) return nullptr;
  return Instantiator::Copy(original, parent, &position, &eulerAngles);
}

}  // namespace engine
