/*
 * Covers the JSON helpers in their two styles: the TryParse functions answer bad input with an
 * empty result, while ParseJson and the file functions throw a DataError that names the source.
 * Pack serves as a sample record for typed parsing, and the file tests work in a temporary
 * directory.
 */
#include "engine/platform/Json.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

struct Pack {
    int id = 0;
    std::string name;
};
// Found by nlohmann's argument-dependent lookup, so it must stay in Pack's namespace. at() throws
// on a missing member and get_to() on a wrong type, which TryParseAs has to turn into an empty
// result.
void from_json(const nlohmann::json& json, Pack& pack) {
    json.at("id").get_to(pack.id);
    json.at("name").get_to(pack.name);
}

TEST(Json, TryParseGivesValueOrNothing) {
    EXPECT_EQ(TryParseJson(R"({"a":[1,2]})"), nlohmann::json({{"a", {1, 2}}}));
    // "{}{}" begins with a complete value, so it checks that anything after the first value is
    // refused too.
    for (const char* bad : {"", "{", R"({"a":})", "{}{}", "nul", "[1,]"}) {
        EXPECT_EQ(TryParseJson(bad), std::nullopt) << bad;
    }
}

TEST(Json, TextsNoRecordOfOursLooksLikeAreRefusedNotThrown) {
    EXPECT_EQ(TryParseJson(R"({"gold": 1e999})"), std::nullopt);
    // Nesting this deep could exhaust the stack of a recursive parser or destructor.
    EXPECT_EQ(TryParseJson(std::string(100000, '[') + std::string(100000, ']')), std::nullopt);
    EXPECT_THROW(ParseJson(R"({"gold": 1e999})", "key_gold"), DataError);
}

TEST(Json, TryParseAsChecksTheRecordShape) {
    const auto pack = TryParseAs<Pack>(R"({"id":4,"name":"Fish_4"})");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->id, 4);
    EXPECT_EQ(pack->name, "Fish_4");
    // In turn: a member missing, an id of the wrong type, an array instead of an object, and no
    // JSON at all.
    for (const char* bad : {R"({"id":4})", R"({"id":"4","name":"x"})", "[]", "not json"}) {
        EXPECT_EQ(TryParseAs<Pack>(bad).has_value(), false) << bad;
    }
}

TEST(Json, ParseErrorNamesWhatWasRead) {
    try {
        ParseJson(R"({"id":)", "key_bounty_quest");
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("key_bounty_quest"), std::string::npos) << error.what();
    }
}

TEST(Json, FileRoundTripAndErrorsNameTheFile) {
    test::TempDir dir;
    const auto file = dir.Path() / "table.json";
    const nlohmann::json value = {{"rows", {1, 2, 3}}, {"name", "Fish_12_lv_2"}};
    WriteJsonFile(file, value);
    EXPECT_EQ(ReadJsonFile(file), value);

    const auto missing = dir.Path() / "missing.json";
    EXPECT_THROW(ReadJsonFile(missing), DataError);
    // The temporary stream closes at the end of the statement, so the text is written out before
    // it's read below.
    std::ofstream(dir.Path() / "bad.json") << "{\"rows\": [1, 2";
    try {
        ReadJsonFile(dir.Path() / "bad.json");
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.json"), std::string::npos) << error.what();
    }
}

TEST(Json, FailedWriteKeepsTheOldFile) {
    test::TempDir dir;
    const auto file = dir.Path() / "table.json";
    WriteJsonFile(file, {{"kept", true}});
    // Invalid UTF-8 cannot be written as JSON text.
    EXPECT_THROW(WriteJsonFile(file, {{"bad", std::string("\xff\xfe")}}), DataError);
    // The failed write must leave the earlier content whole, neither emptied nor half replaced.
    EXPECT_EQ(ReadJsonFile(file), nlohmann::json({{"kept", true}}));
    // The parent directories don't exist, and the write must report that rather than create them.
    EXPECT_THROW(WriteJsonFile(dir.Path() / "no" / "such" / "dir.json", {{"a", 1}}), DataError);
}

} // namespace
} // namespace engine
