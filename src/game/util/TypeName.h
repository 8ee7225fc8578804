#pragma once
#include <string>
#include <typeinfo>

namespace game {

/// The unqualified class name of T ("GameManager" for game::GameManager), for object names.
std::string TypeNameOf(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeNameOf(typeid(T));
}

} // namespace game
