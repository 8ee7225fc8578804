#include "engine/core/RequiredNames.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace engine {
namespace {

// A name constant made from another (`const SpriteName kA{kA};` after a careless rename) used to compile
// into an empty, unregistered name: the HUD's pause button drew as a plain white square.
static_assert(!std::is_copy_constructible_v<SpriteName>);
static_assert(!std::is_copy_assignable_v<SpriteName>);

TEST(RequiredNamesTest, AConstantRegistersItsNameAndWhereItWasWritten) {
    static const SpriteName kName{"Required_Names_Test_Sprite"};
    const auto& all = RequiredNames::All();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [](const RequiredName& n) { return n.name == "Required_Names_Test_Sprite"; });
    ASSERT_NE(it, all.end());
    EXPECT_EQ(it->kind, NameKind::Sprite);
    EXPECT_NE(it->where.find("RequiredNamesTest.cpp"), std::string::npos);
    EXPECT_EQ(kName.str(), "Required_Names_Test_Sprite");
}

} // namespace
} // namespace engine
