/*
 * Checks how the sprite cache picks texture heights, shares one texture between sizes, drops what
 * is no longer drawn and answers for sprites it cannot load. Get asks for a sprite at a height in
 * pixels, and EndFrame moves the cache's clock on by one frame, so the tests age textures by
 * calling it in a loop. RasterCount goes up with each picture made, while TextureCount tells how
 * many are held now.
 */
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "RenderFixture.h"
#include "engine/render/SpriteCache.h"

using namespace engine;
using engine::render_test::SpriteFolder;

namespace {

/// Collects what is logged while alive.
class LogCapture {
public:
    // The default logger is global to the process, so the one in place is kept here and put back
    // by the destructor. The buffer holds the last 64 messages.
    LogCapture() : m_Previous(spdlog::default_logger()) {
        m_Sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", m_Sink));
    }
    ~LogCapture() { spdlog::set_default_logger(m_Previous); }
    std::vector<std::string> Lines() const { return m_Sink->last_formatted(); }

private:
    std::shared_ptr<spdlog::logger> m_Previous;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_Sink;
};

TEST(SpriteCacheBucket, RoundsUpByAtMostAQuarter) {
    int previous = 0;
    // The step of 0.75 mixes whole and fractional heights and runs on past the largest bucket,
    // where the result may stay below the height asked for.
    for (float h = 0.0f; h <= 5000.0f; h += 0.75f) {
        const int b = SpriteCache::Bucket(h);
        EXPECT_GE(b, previous) << h;
        EXPECT_GE(b, std::min(h, float(SpriteCache::kMaxHeight))) << h;
        if (h >= SpriteCache::kMinHeight && h <= SpriteCache::kMaxHeight) {
            EXPECT_LE(b, h * 1.25f + 1.0f) << h;
        }
        previous = b;
    }
    EXPECT_EQ(SpriteCache::Bucket(-3.0f), SpriteCache::kMinHeight);
    // A NaN is neither below nor above a limit, so plain comparisons would not catch it by
    // themselves.
    EXPECT_EQ(SpriteCache::Bucket(std::nanf("")), SpriteCache::kMinHeight);
    EXPECT_EQ(SpriteCache::Bucket(1e9f), SpriteCache::kMaxHeight);
}

class SpriteCacheTest : public ::testing::Test {
protected:
    SpriteFolder folder;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(64, 64);
    // Refers into the renderer, so it has to be declared after it.
    SpriteCache& cache = renderer->spriteCache();
};

int HeightOf(SDL_Texture* texture) {
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &h);
    return h;
}

// One texture per sprite, at the largest size it is drawn; smaller drawings share it until, for a while,
// nothing has needed that size.
TEST_F(SpriteCacheTest, KeepsOneTexturePerSpriteAtTheLargestSizeDrawn) {
    folder.Solid("fish", "#ff8a5b", 200, 100);
    const auto a = cache.Get("fish", 100.0f);
    const auto b = cache.Get("fish", 105.0f);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_FALSE(a.placeholder);
    EXPECT_EQ(cache.RasterCount(), 1u);
    int w = 0, h = 0;
    SDL_QueryTexture(a.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(h, SpriteCache::Bucket(100.0f));
    EXPECT_EQ(w, 2 * h);

    const auto big = cache.Get("fish", 200.0f);
    EXPECT_EQ(HeightOf(big.texture), SpriteCache::Bucket(200.0f));
    EXPECT_EQ(cache.Get("fish", 100.0f).texture, big.texture);
    // The second picture was made for height 200. Going back to 100 reused it and added none.
    EXPECT_EQ(cache.RasterCount(), 2u);
    EXPECT_EQ(cache.TextureCount(), 1u);

    // Long enough for the large size to go unused past the limit. The sprite itself is still drawn
    // each frame, so it is made again smaller, the third picture, and not just dropped.
    for (std::uint64_t f = 0; f < 2 * SpriteCache::kEvictAfterFrames + 3; ++f) {
        cache.Get("fish", 100.0f);
        cache.EndFrame();
    }
    EXPECT_EQ(HeightOf(cache.Get("fish", 100.0f).texture), SpriteCache::Bucket(100.0f));
    EXPECT_EQ(cache.RasterCount(), 3u);
    EXPECT_EQ(cache.TextureCount(), 1u);
}

TEST_F(SpriteCacheTest, MissingOrBrokenSpritesGiveThePlaceholderAndLogOnce) {
    LogCapture log;
    folder.Write("broken", "not a picture");
    for (const char* name : {"nowhere", "broken", "../escape"})
        for (float h : {10.0f, 50.0f, 300.0f}) {
            const auto t = cache.Get(name, h);
            EXPECT_TRUE(t.placeholder) << name;
            EXPECT_NE(t.texture, nullptr);
        }
    EXPECT_EQ(cache.TextureCount(), 0u);
    // Nine requests but three names: a failure is logged at the first height and not again at the
    // others.
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(SpriteCacheTest, KeepsVeryWideSpritesWithinTheTextureLimit) {
    folder.Solid("ribbon", "#fff", 10000, 100);
    // At 100:1 a height of 1000 would need a width of 100000, so the height must shrink to fit
    // while staying at least 1.
    const auto t = cache.Get("ribbon", 1000.0f);
    ASSERT_FALSE(t.placeholder);
    int w = 0, h = 0;
    SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
    EXPECT_LE(w, SpriteCache::kMaxHeight);
    EXPECT_GE(h, 1);
}

TEST_F(SpriteCacheTest, FreesTexturesNotDrawnForAWhile) {
    folder.Solid("a", "#fff");
    folder.Solid("b", "#000");
    cache.Get("a", 32.0f);
    // Runs one frame more than the limit. "b" is asked for in each of them and stays, while "a"
    // ages out.
    for (std::uint64_t f = 0; f <= SpriteCache::kEvictAfterFrames; ++f) {
        cache.Get("b", 32.0f);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.TextureCount(), 1u);
    cache.Get("a", 32.0f);
    // One picture each for "a" and "b", and one more for "a" after it was dropped.
    EXPECT_EQ(cache.RasterCount(), 3u);
}

} // namespace
