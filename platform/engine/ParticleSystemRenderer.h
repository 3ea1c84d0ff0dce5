#pragma once
// ParticleSystemRenderer: the renderer beside a ParticleSystem. Being a Renderer, effect code
// that sorts "every renderer under this object" sorts particles along with sprites and skeletons.
#include "platform/engine/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer() = default;
};

}  // namespace engine
