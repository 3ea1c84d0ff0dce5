#pragma once
// Ref<T>: the weak handle every cross reference between engine objects uses.
// It reads as empty once its target is destroyed, and Instantiate re-points the Refs
// of a copied tree that pointed inside the original at the matching copies.
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "platform/engine/Object.h"

namespace engine {

class RefBase;

// Active while Instantiate copies components: every Ref given a value meanwhile (copied,
// moved or assigned) is recorded so it can be re-pointed once the whole copy exists, and one
// destroyed meanwhile (a temporary, a vector's old storage) is forgotten again.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* Current();
  void Track(RefBase* ref) { refs_.insert(ref); }
  void Forget(RefBase* ref) { refs_.erase(ref); }
  const std::unordered_set<RefBase*>& tracked() const { return refs_; }
  void Stop();

 private:
  std::unordered_set<RefBase*> refs_;
  CloneContext* previous_;
  bool active_ = true;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* target) { Reset(target); }
  RefBase(const RefBase& other) : weak_(other.weak_), raw_(other.raw_) { TrackIfCloning(); }
  RefBase& operator=(const RefBase& other) {
    weak_ = other.weak_;
    raw_ = other.raw_;
    TrackIfCloning();
    return *this;
  }
  RefBase(RefBase&& other) noexcept : weak_(std::move(other.weak_)), raw_(other.raw_) { TrackIfCloning(); }
  RefBase& operator=(RefBase&& other) noexcept {
    weak_ = std::move(other.weak_);
    raw_ = other.raw_;
    TrackIfCloning();
    return *this;
  }
  ~RefBase() {
    if (auto* ctx = CloneContext::Current()) ctx->Forget(this);
  }

  // The live target, or nullptr when it never was set or has been destroyed.
  Object* GetObject() const {
    if (raw_ == nullptr || weak_.expired() || raw_->IsDestroyed()) return nullptr;
    return raw_;
  }
  // The address it was set to, alive or not (identity only; never dereference).
  const Object* Identity() const { return raw_; }
  void Reset(Object* target = nullptr) {
    raw_ = target;
    weak_ = target ? target->weak_from_this() : std::weak_ptr<Object>{};
  }

 private:
  void TrackIfCloning() noexcept {
    if (auto* ctx = CloneContext::Current()) {
      try {
        ctx->Track(this);
      } catch (...) {  // out of memory while copying: this Ref keeps pointing at the original
      }
    }
  }

 protected:
  std::weak_ptr<Object> weak_;
  Object* raw_ = nullptr;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
  Ref(T* target) : RefBase(target) {}  // NOLINT: a live pointer becomes a handle implicitly
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT

  // T may be incomplete where the Ref is declared (a class holding a Ref to its own kind).
  T* Get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref targets engine objects");
    return static_cast<T*>(GetObject());
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return GetObject() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Identity() == b.Identity(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine
