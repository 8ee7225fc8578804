// Every JSON text the game reads goes through JsonDocument: faults carry the file, line and column, and
// texts no data of ours looks like (huge numbers, deep nesting) are refused with a clear message.

#include "engine/platform/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DataError.h"

namespace engine {
namespace {

// One faulty text with the place and reason expected for it. Lines and columns count from 1, and
// message need only be part of the error's message.
struct BadText {
    const char* name;
    std::string text;
    int line;
    int column;
    const char* message;
};

TEST(JsonDocumentTest, FaultsCarryLineColumnAndReason) {
    // Columns differ by fault. A syntax error points to where parsing stopped: column 5 is the
    // closing quote of "b", and column 12 is one past the 11 characters of the unterminated list.
    // Repeated members and oversized numbers point at the value. Excess nesting points at the 65th
    // bracket. In "deep objects" the second brace is already a syntax error, yet the depth fault
    // must win, so depth has to be judged first.
    const BadText cases[] = {
        {"missing comma", "{\n  \"a\": 1\n  \"b\": 2\n}", 3, 5, "syntax error"}, // where the parser stopped
        {"unterminated list", "{\"a\": [1, 2", 1, 12, "syntax error"},
        {"empty file", "", 1, 1, "syntax error"},
        {"repeated member", "{\"a\": 1,\n \"a\": 2}", 2, 7, "repeated member \"a\""},
        {"number beyond a double", "{\"speed\":\n  1e999}", 2, 3, "number too big"},
        {"negative number beyond a double", "[1, -1e400]", 1, 5, "number too big"},
        {"huge whole number", "[" + std::string(400, '9') + "]", 1, 2, "number too big"},
        {"nesting thousands deep", std::string(5000, '[') + std::string(5000, ']'), 1, JsonDocument::kMaxDepth + 1,
         "nested deeper than 64 levels"},
        {"deep objects", std::string(3000, '{') + "\"a\":1", 1, JsonDocument::kMaxDepth + 1, "nested deeper"},
    };
    for (const BadText& c : cases) {
        try {
            JsonDocument::Parse(c.text, "t.json");
            ADD_FAILURE() << c.name;
        } catch (const DataError& error) {
            EXPECT_EQ(error.File(), "t.json") << c.name;
            EXPECT_EQ(error.Line(), c.line) << c.name << ": " << error.what();
            EXPECT_EQ(error.Column(), c.column) << c.name << ": " << error.what();
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(JsonDocumentTest, NestingUpToTheCapAndBracketsInTextsAreFine) {
    const int depth = JsonDocument::kMaxDepth;
    EXPECT_NO_THROW(JsonDocument::Parse(std::string(depth, '[') + std::string(depth, ']'), "t.json"));
    // Brackets inside a string must not count as nesting, and the escaped quote must not end the
    // string. 1e308 still fits a double, whose limit is about 1.8e308.
    EXPECT_NO_THROW(JsonDocument::Parse("{\"a\": \"" + std::string(500, '[') + "\\\"\", \"n\": 1e308}", "t.json"));
}

TEST(JsonDocumentTest, ValueErrorsPointAtTheValue) {
    const JsonDocument document = JsonDocument::Parse("{\n  \"name\": \"Cá\", \"list\": [1,\n    2.5]\n}", "t.json");
    try {
        document.Root().Get("list").Items()[1].AsInt();
        ADD_FAILURE() << "2.5 read as a whole number";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), "t.json:3:5: list/1: expected a whole number");
    }
    try {
        document.Root().Get("size");
        ADD_FAILURE() << "a missing member was found";
    } catch (const DataError& error) {
        // A missing member has no place of its own, so the position is that of the object that
        // lacks it.
        EXPECT_EQ(std::string(error.what()), "t.json:1:1: missing member \"size\"");
    }
    // A member name with an escaped character outside the basic plane still finds its place.
    const JsonDocument emoji = JsonDocument::Parse("{\"\\ud83d\\udc1f\":\n  \"x\"}", "t.json");
    EXPECT_EQ(emoji.Position("/\xF0\x9F\x90\x9F"), std::make_pair(2, 3));
}

TEST(JsonDocumentTest, NumbersBeyondTheirKindAreOutOfRange) {
    const JsonDocument document =
        JsonDocument::Parse(R"({"big": 1e300, "whole": 3000000000, "top": 18446744073709551615})", "t.json");
    EXPECT_THROW(document.Root().Get("big").AsFloat(), DataError);
    EXPECT_DOUBLE_EQ(document.Root().Get("big").AsDouble(), 1e300);
    EXPECT_THROW(document.Root().Get("whole").AsInt(), DataError);
    EXPECT_THROW(document.Root().Get("top").AsInt(), DataError);
}

} // namespace
} // namespace engine
