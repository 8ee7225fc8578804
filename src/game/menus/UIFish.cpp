/*
 * Builds one aquarium fish as a tree of layered images, then keeps it swimming, swaying and
 * answering presses. Build lays out the tree, and Init dresses it for a fish id, places it in its
 * zone and starts the first swim. From there each finished swim tween starts the next, while
 * Update reads the facing that the swim has set and turns the tail and fin. A press runs Think,
 * whose two fades share the bubble's alpha. Init and OnDisable stop all three tweens through
 * KillTweens.
 */
#include "game/menus/UIFish.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "game/characters/FishSway.h"
#include "game/gamedata/FishParts.h"
#include "game/gamedata/SkinManager.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UiStyle.h"

namespace game {

const engine::TemplateName UIFish::kTemplate{"UI/UIFish"};

namespace {
constexpr glm::vec2 kFishSize{300.0f, 150.0f};
// The order matters: ShowFish takes index 1 as the tail and 2 as the body, and Build gives part 2
// to the button.
constexpr const char* kLayers[] = {"_Back", "_Tail", "_Body", "_Fin"};
constexpr const char* kThoughts[] = {"Star", "Sushi_1", "Icon_Gold", "Heart", "Skull_1_1"};

// Turns a vector of reference pixels (y down) counter-clockwise on screen by `degrees`.
glm::vec2 Turn(glm::vec2 v, float degrees) {
    // With y pointing down the sine signs are swapped against the textbook form: (1, 0) turned by
    // 90 degrees gives (0, -1), which is up on screen.
    const float a = glm::radians(degrees);
    return {v.x * std::cos(a) + v.y * std::sin(a), -v.x * std::sin(a) + v.y * std::cos(a)};
}
} // namespace

void UIFish::Build(engine::GameObject& root) {
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchored({0.5f, 0.5f}, {0, 0}, kFishSize);
    auto& fish = root.AddComponent<UIFish>();
    fish.m_PartsTable = FishParts::LoadShipped();
    // The selection mark: a soft ring under the fish that will play.
    engine::RectTransform& mark = engine::CreateNode(rect, "Selected", {0.5f, 0.5f}, {0, 10}, {260, 90});
    // The ring takes no raycasts, so it cannot catch a press meant for the fish.
    mark.gameObject().AddComponent<engine::Image>("UI_Circle", glm::vec4(1.0f, 0.882f, 0.302f, 0.35f)).raycastTarget =
        false;
    fish.m_MarkSelectFish = &mark.gameObject();
    for (const char* layer : kLayers) {
        auto& image = engine::CreateStretched(rect, layer).gameObject().AddComponent<engine::Image>();
        // The pivot stays empty until ShowFish knows the skin; until then Update leaves the part
        // unturned.
        fish.m_Parts.push_back({&image, std::nullopt, std::string(layer) == "_Fin"});
    }
    fish.m_Button = &root.AddComponent<engine::Button>();
    fish.m_Button->pressedScale = 1.0f;
    fish.m_Button->targetGraphic = fish.m_Parts[2].image;
    // The thought bubble above its head, with one icon shown at a time.
    engine::RectTransform& bubble = engine::CreateNode(rect, "Bubble", {0.5f, 0}, {40, -110}, {140, 120});
    fish.m_SpeechBubble = &bubble.gameObject().AddComponent<engine::CanvasGroup>();
    // The bubble object stays active and is hidden by its alpha alone, so it must also let
    // raycasts through.
    fish.m_SpeechBubble->alpha = 0.0f;
    fish.m_SpeechBubble->blocksRaycasts = false;
    bubble.gameObject().AddComponent<engine::Image>("UI_Bubble").raycastTarget = false;
    for (const char* sprite : kThoughts) {
        engine::GameObject& icon =
            ui::AddIcon(engine::CreateStretched(bubble, sprite, {34, 22, 34, 38}), sprite).gameObject();
        icon.SetActive(false);
        fish.m_SpeechIcons.push_back(&icon);
    }
}

void UIFish::Awake() {
    m_Rect = gameObject().GetComponent<engine::RectTransform>();
    if (m_Button) m_Button->onClick = [this] { Think(); };
}

void UIFish::ShowFish(const std::string& sprite, const FishPartPivots* pivots) {
    // Layers are used only when the table has pivots for the fish and its body picture exists;
    // failing either, the fish is one still picture.
    const bool split = pivots && engine::Sprites::Exists(sprite + "_Body");
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
        Part& part = m_Parts[i];
        const std::string name = sprite + kLayers[i];
        // A fish without its layers shows whole in the body's place.
        part.image->sprite = split ? (engine::Sprites::Exists(name) ? name : "") : (i == 2 ? sprite : "");
        part.image->gameObject().SetActive(!part.image->sprite.empty());
        // Offset and angle are cleared because Update skips parts without a pivot, which would
        // otherwise keep the last sway of an earlier skin.
        part.image->rectTransform().anchoredPosition = {0, 0};
        part.image->rectTransform().rotation = 0.0f;
        // Only the tail and the fin get a pivot; the back and the body never turn by themselves.
        part.pivot = !split ? std::nullopt : (i == 1 ? pivots->tail : (part.isFin ? pivots->fin : std::nullopt));
    }
}

void UIFish::Init(int id, engine::RectTransform& parent) {
    const PlayerData& profile = PlayerData::Instance(); // the aquarium shows the profile's own fish
    // A fish that is not owned is shown at star 1.
    int star = 1;
    for (const FishPlayerData& owned : profile.GetOwnedFishes())
        if (owned.id == id) star = owned.st;
    ShowFish(SkinManager::Instance().GetFishSprite(id, star).value_or(""),
             m_PartsTable ? m_PartsTable->Find(id) : nullptr);
    m_MarkSelectFish->SetActive(profile.m_StartFish == id);
    // The parent and, below, the fish's size must be set before a point is drawn, since
    // GetRandomPointOnScreen reads both.
    m_Parent = &parent;
    transform().SetParent(&parent.transform(), false);
    m_Rect->SetAnchored({0.5f, 0.5f}, {0, 0}, kFishSize);
    m_Target = GetRandomPointOnScreen();
    // The fish appears at its first point at once; only later points are swum to.
    m_Rect->anchoredPosition = m_Target;
    // A random start within one full turn (2 pi) keeps several fish from swaying in step.
    m_Phase = engine::Random::Default().RangeFloat(0.0f, 6.2831853f);
    // Tweens of an earlier Init must stop before the thinking state is reset, or an old fade would
    // go on writing the alpha.
    KillTweens();
    m_IsThinking = false;
    m_SpeechBubble->alpha = 0.0f;
    for (engine::GameObject* icon : m_SpeechIcons) icon->SetActive(false);
    MoveRandom1();
}

glm::vec2 UIFish::GetRandomPointOnScreen() const {
    const glm::vec2 own = m_Rect->sizeDelta, room = m_Parent ? m_Parent->Size() : own;
    auto& random = engine::Random::Default();
    // Half the free room on each axis: a 1000 x 400 zone and a 300 x 150 fish give x within 350
    // and y within 125 of the centre. An axis without room, or a missing parent, gives 0.
    const float x = (room.x - own.x) / 2, y = (room.y - own.y) / 2;
    return {x > 0 ? random.RangeFloat(-x, x) : 0.0f, y > 0 ? random.RangeFloat(-y, y) : 0.0f};
}

void UIFish::MoveRandom1() {
    if (!engine::TweenManager::HasCurrent()) return;
    auto& tweens = engine::TweenManager::Current();
    tweens.Kill(m_MoveTween);
    m_Target = GetRandomPointOnScreen();
    m_CurrentDirection = m_Target - m_Rect->anchoredPosition;
    // A purely vertical move counts as facing left.
    m_Facing = m_CurrentDirection.x > 0 ? 1.0f : -1.0f;
    constexpr engine::Ease kEases[] = {engine::Ease::Linear, engine::Ease::InSine, engine::Ease::OutSine};
    const engine::Ease ease = kEases[engine::Random::Default().RangeInt(0, 3)];
    // At the default speed of 10 this is 100 pixels a second: 450 pixels take 4.5 s. Moves under
    // 50 pixels still take 0.5 s, so a near point causes no jerk.
    const float seconds = std::max(0.5f, glm::length(m_CurrentDirection) / (m_SpeedMovement * 10.0f));
    engine::Ref<UIFish> self(this);
    // Each callback tests the Ref first, since the tween is run by the manager and the fish may be
    // gone by then. The alive test also ends the swim once the object is inactive.
    m_MoveTween = tweens.Play(
        engine::Motion::Vector([self] { return self ? glm::vec3(self->m_Rect->anchoredPosition, 0) : glm::vec3(0); },
                               [self](glm::vec3 p) {
                                   if (UIFish* f = self.Get()) f->m_Rect->anchoredPosition = {p.x, p.y};
                               },
                               glm::vec3(m_Target, 0)),
        seconds,
        {.ease = ease,
         .target = m_Rect,
         .alive = [self] { return self && self->gameObject().activeInHierarchy(); },
         .onComplete =
             [self] {
                 // Arrival picks the next point; this call is what keeps the fish swimming.
                 if (UIFish* f = self.Get()) f->MoveRandom1();
             }});
}

void UIFish::Update() {
    // Face the way it swims, and sway as the arena's fish do (the same beat, mirrored with the fish).
    const double t = engine::Time::time;
    const glm::vec2 size = m_Rect->sizeDelta;
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
        Part& part = m_Parts[i];
        part.image->flipX = m_Facing < 0;
        if (!part.pivot) continue;
        // The angle comes from absolute time and phase, so no error builds up over frames; the
        // facing factor mirrors it along with the flipped picture.
        const float degrees =
            (part.isFin ? FishSway::FinAngle(t, m_Phase) : FishSway::TailAngle(t, m_Phase)) * m_Facing;
        const glm::vec2 pivot{(m_Facing > 0 ? part.pivot->x : 1 - part.pivot->x) * size.x, part.pivot->y * size.y};
        // The vector from root to centre. Facing right, pivot (0.25, 0.5) of 300 x 150 is (75,
        // 75), so this is (75, 0); at 90 degrees it becomes (0, -75) and the picture shifts by
        // (-75, -75).
        const glm::vec2 fromPivot = size / 2.0f - pivot;
        // Turned about the part's root: the picture turns about its centre, and its centre goes round the root.
        part.image->rectTransform().anchoredPosition = Turn(fromPivot, degrees) - fromPivot;
        part.image->rectTransform().rotation = degrees;
    }
}

void UIFish::Think() {
    if (m_IsThinking || m_SpeechIcons.empty() || !engine::TweenManager::HasCurrent()) return;
    m_IsThinking = true;
    m_IndexThinking = engine::Random::Default().RangeInt(0, static_cast<int>(m_SpeechIcons.size()));
    m_SpeechIcons[static_cast<std::size_t>(m_IndexThinking)]->SetActive(true);
    auto& tweens = engine::TweenManager::Current();
    engine::Ref<UIFish> self(this);
    auto get = [self] { return self ? self->m_SpeechBubble->alpha : 0.0f; };
    auto set = [self](float a) {
        if (UIFish* f = self.Get()) f->m_SpeechBubble->alpha = a;
    };
    auto alive = [self] { return static_cast<bool>(self); };
    // Both fades start from the press and write the same alpha. The 3 s delay of the second keeps
    // them apart, as the first is over after 0.2 s; the bubble is gone, and a new press accepted,
    // after about 3.2 s.
    m_ThinkingTween1 = tweens.Play(engine::Motion::Alpha(get, set, 1.0f), kBubbleFade, {.alive = alive});
    m_ThinkingTween2 = tweens.Play(engine::Motion::Alpha(get, set, 0.0f), kBubbleFade,
                                   {.delay = kThinkSeconds, .alive = alive, .onComplete = [self] {
                                        if (UIFish* f = self.Get()) {
                                            for (engine::GameObject* icon : f->m_SpeechIcons) icon->SetActive(false);
                                            f->m_IsThinking = false;
                                        }
                                    }});
}

void UIFish::KillTweens() {
    if (!engine::TweenManager::HasCurrent()) return;
    auto& tweens = engine::TweenManager::Current();
    tweens.Kill(m_MoveTween);
    tweens.Kill(m_ThinkingTween1);
    tweens.Kill(m_ThinkingTween2);
}

void UIFish::OnDisable() {
    KillTweens();
    // The killed fade-out can no longer clear this flag, and Think would refuse every later press
    // if it stayed set.
    m_IsThinking = false;
}

} // namespace game
