#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace game::SDK {

/// One remote configuration value with the service's conversions. A value may come as a boolean, a number
/// or a text ("true", "1", "45.5"); what cannot be read as the asked kind reads as false or 0.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(nlohmann::json value) : m_Value(std::move(value)) {}

    bool BooleanValue() const;
    double DoubleValue() const;
    std::string StringValue() const;

private:
    nlohmann::json m_Value;
};

} // namespace game::SDK
