/*
 * Registers a sprite component with LiveComponents when it is constructed and unregisters it when
 * it is destroyed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/LiveComponents.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string s, float sz) : sprite(std::move(s)), size(sz) {
    LiveComponents<SpriteRenderer>::Add(this);
}

SpriteRenderer::~SpriteRenderer() { LiveComponents<SpriteRenderer>::Remove(this); }

} // namespace engine
