#pragma once
// Seam<Interface, Default>: the one installed implementation of a narrow interface through
// which a lower layer calls a higher one (the lobby screens, the chat inbox, the purchase
// screens, ...). The higher layer installs its implementation once; until then, and after
// installing none, a Default (the interface's do-nothing stand-in) answers.
//
//   using ChatInboxSeam = Seam<ChatInbox, NoChatInbox>;
//   ChatInboxSeam::Install(std::make_shared<ChatInboxInScene>());   // from above
//   ChatInboxSeam::Get().OnDirectChatReceived(message);               // from below
#include <memory>
#include <utility>

template <class Interface, class Default>
class Seam {
 public:
  static Interface& Get() { return *Slot(); }
  // For a caller that must keep the implementation it called alive across a re-installation.
  static std::shared_ptr<Interface> Shared() { return Slot(); }
  static void Install(std::shared_ptr<Interface> implementation) {
    Slot() = implementation ? std::move(implementation) : std::make_shared<Default>();
  }

 private:
  static std::shared_ptr<Interface>& Slot() {
    static std::shared_ptr<Interface> installed = std::make_shared<Default>();
    return installed;
  }
};
