#pragma once
// Names the code asks for by string (sprites, templates, text keys, sounds), each registered where the code
// writes it, so that the data check can resolve every one and report those referred to but never defined.

#include <source_location>
#include <string>
#include <vector>

namespace engine {

enum class NameKind { Sprite, Template, Text, Sound };

struct RequiredName {
    NameKind kind;
    std::string name;
    std::string where; ///< the source file and line that names it
};

class RequiredNames {
public:
    static void Add(NameKind kind, std::string name, const std::source_location& where);
    /// Every name registered so far, in registration order.
    static const std::vector<RequiredName>& All();
};

/// A name constant that registers itself. Define it with static storage (namespace scope, or a static
/// member defined in a .cpp), so it is registered before main runs:
///     const engine::SpriteName kHeart{"Heart"};
///     renderer.DrawSprite(kHeart, rect);
template <NameKind K>
class RegisteredName {
public:
    explicit RegisteredName(const char* name, const std::source_location& where = std::source_location::current())
        : m_Name(name) {
        RequiredNames::Add(K, m_Name, where);
    }
    // A copy would not be registered, and `const SpriteName kA{kA};` would compile into an empty name.
    RegisteredName(const RegisteredName&) = delete;
    RegisteredName& operator=(const RegisteredName&) = delete;
    operator const std::string&() const { return m_Name; }
    const std::string& str() const { return m_Name; }

private:
    std::string m_Name;
};

using SpriteName = RegisteredName<NameKind::Sprite>;
using TemplateName = RegisteredName<NameKind::Template>;
/// A text key: the id of a text in data/Texts, written as its number ("301").
using TextKey = RegisteredName<NameKind::Text>;
/// A sound or music track of the sound table (data/sounds.json).
using SoundName = RegisteredName<NameKind::Sound>;

} // namespace engine
