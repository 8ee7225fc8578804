/*
 * Registers each text component with LiveComponents under its own address from construction until
 * destruction.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/LiveComponents.h"

namespace engine {

TextRenderer::TextRenderer(std::string t, float fs) : text(std::move(t)), fontSize(fs) {
    LiveComponents<TextRenderer>::Add(this);
}

TextRenderer::~TextRenderer() { LiveComponents<TextRenderer>::Remove(this); }

} // namespace engine
