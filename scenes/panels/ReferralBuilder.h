#pragma once
// The referral panel (Referral) with its rows' template (ReferralItem). The panel binds its
// own buttons (claim all, close, apply, copy, help open and close) on its first frame, and
// each row hides its claim button on its own; this builder binds nothing.
//
//   scenes::BuildReferral(canvas);   // before the canvas's UIHandler
namespace engine {
class GameObject;
}

namespace scenes {

// The panel under canvas, its content hidden until the hub's referral button shows it.
engine::GameObject* BuildReferral(engine::GameObject* canvas);

}  // namespace scenes
