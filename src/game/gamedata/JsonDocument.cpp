/*
 * Parses JSON text and remembers where each value starts, because the parsed tree keeps no
 * positions. Parse lets nlohmann check the text first and then walks the same text with
 * PositionScanner, which fills a map from pointer, such as "/gameTexts/3/id", to line and column.
 * Root hands out nodes that carry such pointers, and they come back through Position when a fault
 * has to be located. Nodes point into the document, so it must outlive them and stay in place
 * while they are used.
 */
#include "game/gamedata/JsonDocument.h"

#include "game/gamedata/DataError.h"
#include "game/gamedata/DataFile.h"

namespace game {

namespace {

// Line and column (from 1, counting characters, not bytes) of the byte at `offset`.
std::pair<int, int> LineColumnAt(const std::string& text, std::size_t offset) {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// Walks a text already known to be valid JSON and notes where every value begins, keyed by its pointer.
class PositionScanner {
public:
    // Text, source and map are held by reference and must outlive the scanner.
    PositionScanner(const std::string& text, const std::string& source,
                    std::unordered_map<std::string, std::pair<int, int>>& positions)
        : m_Text(text), m_Source(source), m_Positions(positions) {}

    void Scan() {
        SkipSpace();
        // The root has the empty pointer; members and elements append "/" and their key or index.
        Value("");
    }

private:
    // The '\0' at the end of the text matches no JSON delimiter, so the callers' tests need no
    // separate bounds check.
    char Peek() const { return m_Index < m_Text.size() ? m_Text[m_Index] : '\0'; }

    // Has no bounds check of its own: it relies on the text having been parsed successfully
    // before.
    void Advance() {
        const char c = m_Text[m_Index++];
        if (c == '\n') {
            ++m_Line;
            m_Column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++m_Column;
        }
    }

    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') Advance();
    }

    void Value(const std::string& pointer) {
        // The position is noted before anything is consumed, so it marks the value's first
        // character. A failed insertion means the pointer was already seen; the parser itself
        // would silently keep just one of two equal keys.
        if (!m_Positions.emplace(pointer, std::make_pair(m_Line, m_Column)).second) {
            throw DataError(m_Source, m_Line, m_Column,
                            "repeated member \"" + pointer.substr(pointer.rfind('/') + 1) + "\"");
        }
        switch (Peek()) {
        case '{':
            Object(pointer);
            break;
        case '[':
            Array(pointer);
            break;
        case '"':
            ReadString();
            break;
        default:
            // Numbers, true, false and null have no closing mark, so they end before a separator,
            // a closing bracket or white space, which is left for the caller.
            while (m_Index < m_Text.size() && std::string_view(",]} \t\r\n").find(Peek()) == std::string_view::npos)
                Advance();
        }
    }

    void Object(const std::string& pointer) {
        Advance();
        SkipSpace();
        // An empty object must be left here, since the loop below expects a key at once.
        if (Peek() == '}') return Advance();
        while (true) {
            SkipSpace();
            const std::string key = ReadString();
            SkipSpace();
            Advance(); // ':'
            SkipSpace();
            Value(pointer + "/" + key);
            SkipSpace();
            const bool more = Peek() == ',';
            Advance(); // ',' or '}'
            if (!more) return;
        }
    }

    void Array(const std::string& pointer) {
        Advance();
        SkipSpace();
        if (Peek() == ']') return Advance();
        // Indexes count from 0, matching the pointers that JsonNode::Items builds.
        for (int index = 0;; ++index) {
            SkipSpace();
            Value(pointer + "/" + std::to_string(index));
            SkipSpace();
            const bool more = Peek() == ',';
            Advance(); // ',' or ']'
            if (!more) return;
        }
    }

    // Member names are decoded like the parser does, so that pointers match.
    std::string ReadString() {
        std::string text;
        Advance();
        while (Peek() != '"') {
            if (Peek() != '\\') {
                text += Peek();
                Advance();
                continue;
            }
            Advance();
            const char escape = Peek();
            Advance();
            switch (escape) {
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'u': {
                const unsigned code = std::stoul(m_Text.substr(m_Index, 4), nullptr, 16);
                for (int i = 0; i < 4; ++i) Advance();
                if (code < 0x80) {
                    text += static_cast<char>(code);
                } else if (code < 0x800) {
                    text += static_cast<char>(0xC0 | (code >> 6));
                    text += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    text += static_cast<char>(0xE0 | (code >> 12));
                    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            default:
                text += escape;
            }
        }
        Advance();
        return text;
    }

    const std::string& m_Text;
    const std::string& m_Source;
    std::unordered_map<std::string, std::pair<int, int>>& m_Positions;
    std::size_t m_Index = 0;
    int m_Line = 1;
    int m_Column = 1;
};

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " prefix.
std::string ParseProblem(const nlohmann::json::parse_error& error) {
    const std::string text = error.what();
    const std::size_t column = text.find("column ");
    // Searching from "column " skips any earlier colon. If no ": " is found, the whole message is
    // kept.
    const std::size_t colon = text.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

} // namespace

JsonDocument JsonDocument::Load(const std::filesystem::path& file) { return Parse(ReadDataFile(file), file.string()); }

JsonDocument JsonDocument::Parse(const std::string& text, std::string source) {
    JsonDocument document;
    document.m_Source = std::move(source);
    try {
        // Must come before the scan: on an unterminated string, for example, ReadString would
        // never meet its closing quote.
        document.m_Json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` counts the bytes read, the faulty one included.
        const std::size_t offset = error.byte == 0 ? 0 : error.byte - 1;
        const auto [line, column] = LineColumnAt(text, offset);
        throw DataError(document.m_Source, line, column, ParseProblem(error));
    }
    PositionScanner(text, document.m_Source, document.m_Positions).Scan();
    return document;
}

JsonNode JsonDocument::Root() const { return JsonNode(*this, m_Json, ""); }

std::pair<int, int> JsonDocument::Position(const std::string& pointer) const {
    const auto found = m_Positions.find(pointer);
    // The fallback still gives an error message a usable place, the start of the file.
    return found == m_Positions.end() ? std::make_pair(1, 1) : found->second;
}

} // namespace game
