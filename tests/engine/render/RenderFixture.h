#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"

namespace engine::render_test {

/// A folder of test sprites under the system's temporary folder, set as the sprite root while alive.
class SpriteFolder {
public:
    SpriteFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "finblade-render-XXXXXX").string();
        m_Root = mkdtemp(pattern.data());
        std::filesystem::create_directories(m_Root / "sprites");
        Sprites::SetRoot(m_Root);
    }
    ~SpriteFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_Root, error);
        Sprites::SetRoot("assets");
    }
    SpriteFolder(const SpriteFolder&) = delete;
    SpriteFolder& operator=(const SpriteFolder&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }

    void Write(const std::string& name, const std::string& svg) const {
        std::ofstream(m_Root / "sprites" / (name + ".svg")) << svg;
    }
    /// A sprite filled with one colour, `w` × `h` view units.
    void Solid(const std::string& name, const std::string& colour, int w = 100, int h = 100) const {
        Write(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " +
                        std::to_string(h) + "\"><rect width=\"100%\" height=\"100%\" fill=\"" + colour + "\"/></svg>");
    }
    /// A 2:1 sprite, left half `left`, right half `right`.
    void Halves(const std::string& name, const std::string& left, const std::string& right) const {
        Write(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\">"
                    "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"" +
                        left +
                        "\"/>"
                        "<rect x=\"100\" y=\"0\" width=\"100\" height=\"100\" fill=\"" +
                        right + "\"/></svg>");
    }

    /// A 1:2 sprite, top half `top`, bottom half `bottom`.
    void Stacked(const std::string& name, const std::string& top, const std::string& bottom) const {
        Write(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 200\">"
                    "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"" +
                        top +
                        "\"/>"
                        "<rect x=\"0\" y=\"100\" width=\"100\" height=\"100\" fill=\"" +
                        bottom + "\"/></svg>");
    }

private:
    std::filesystem::path m_Root;
};

/// A world with a main camera at the origin and a 200 × 100 off-screen renderer: the camera shows
/// 10 units from bottom to top, so one unit is 10 pixels and the picture spans x in [-10, 10], y in [-5, 5].
class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        GameObject& cam = world.CreateGameObject("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = {0, 0, 0, 1};
    }

    SDL_Color Pixel(int x, int y) const {
        Uint32 argb = 0;
        const SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(renderer->handle(), &at, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
    }
    /// The pixel at world point (x, y).
    SDL_Color At(float x, float y) const {
        const glm::vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    SpriteFolder sprites;
    SceneManager world;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(200, 100);
    Camera* camera = nullptr;
};

inline std::string Rgb(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

} // namespace engine::render_test
