/*
 * Turns JSON text into an nlohmann tree plus a table of where each value begins. Parse first
 * measures the nesting on the raw text, then lets nlohmann parse it, and last walks the text once
 * more with PositionScanner, which fills the table and refuses repeated member names. The order
 * matters: the scanner recurses and checks no grammar, so it may only see text that passed the
 * first two steps. Faults leave as a DataError, with byte offsets turned into a line and column.
 */
#include "engine/platform/JsonDocument.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/platform/DataError.h"
#include "engine/platform/DataFile.h"

namespace engine {

namespace {

// Continuation bytes have the form 10xxxxxx. "é" is C3 A9: C3 masks to C0 and counts, A9 masks to
// 80 and does not, so the letter is one column wide.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Line and column (from 1, counting characters, not bytes) of the byte at `offset`.
std::pair<int, int> LineColumnAt(std::string_view text, std::size_t offset) {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if (!IsUtf8Continuation(text[i])) {
            ++column;
        }
    }
    return {line, column};
}

// The offset just past the string that opens at `at` (or the end of an unterminated one).
std::size_t SkipString(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The offset of the first bracket nested deeper than the cap, before anything walks the text.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            continue;
        }
        // Brackets inside strings were skipped above. A 64th open level passes, a 65th is
        // returned. A stray closing bracket may take the depth below zero; the parser then rejects
        // the text as malformed.
        if (c == '[' || c == '{') {
            if (++depth > JsonDocument::kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        ++i;
    }
    return std::nullopt;
}

// The offset of the first number a double cannot hold, outside strings.
std::optional<std::size_t> HugeNumberAt(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && std::string_view("0123456789+-.eE").find(text[end]) != std::string_view::npos)
            ++end;
        const std::string number(text.substr(i, end - i));
        errno = 0;
        const double value = std::strtod(number.c_str(), nullptr);
        // 1e400 becomes infinity and is reported; 1e-400 may set ERANGE too, but its result is
        // close to zero, so it passes.
        if (!std::isfinite(value) || (errno == ERANGE && std::abs(value) > 1.0)) return i;
        i = end;
    }
    return std::nullopt;
}

// Walks a text already known to be valid JSON, at most kMaxDepth deep, and notes where every value
// begins, keyed by its pointer.
class PositionScanner {
public:
    PositionScanner(std::string_view text, const std::string& source,
                    std::unordered_map<std::string, std::pair<int, int>>& positions)
        : m_Text(text), m_Source(source), m_Positions(positions) {}

    void Scan() {
        SkipSpace();
        Value("");
    }

private:
    char Peek() const { return m_Index < m_Text.size() ? m_Text[m_Index] : '\0'; }

    // The only place that moves the index, so line and column stay in step with it. They must
    // count as LineColumnAt does, or parse errors and value errors would disagree about places.
    void Advance() {
        if (m_Index >= m_Text.size()) return;
        const char c = m_Text[m_Index++];
        if (c == '\n') {
            ++m_Line;
            m_Column = 1;
        } else if (!IsUtf8Continuation(c)) {
            ++m_Column;
        }
    }

    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') Advance();
    }

    void Value(const std::string& pointer) {
        // Recorded before the value is read, so the place is its first character. emplace refuses
        // a pointer already present, which catches a name given twice in one object; nlohmann by
        // itself would accept that. The place reported is that of the second value, not of its
        // name.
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
            while (m_Index < m_Text.size() && std::string_view(",]} \t\r\n").find(Peek()) == std::string_view::npos)
                Advance();
        }
    }

    void Object(const std::string& pointer) {
        Advance();
        SkipSpace();
        if (Peek() == '}') return Advance();
        while (m_Index < m_Text.size()) {
            SkipSpace();
            const std::string key = ReadString();
            SkipSpace();
            Advance(); // ':'
            SkipSpace();
            // Names are joined with a plain slash, just as JsonNode::Get builds its path; a change
            // on one side alone would make Position miss.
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
        for (int index = 0; m_Index < m_Text.size(); ++index) {
            SkipSpace();
            // Elements go by their index from 0, the spelling JsonNode::Items uses: the second
            // entry of list is "/list/1".
            Value(pointer + "/" + std::to_string(index));
            SkipSpace();
            const bool more = Peek() == ',';
            Advance(); // ',' or ']'
            if (!more) return;
        }
    }

    unsigned ReadHex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            // Setting bit 0x20 lowers a letter, so F and f both give 15. The digits 00e9 add up to
            // 14 * 16 + 9 = 233.
            code = code * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            Advance();
        }
        return code;
    }

    // Lead byte first, then six bits in each following byte: code 0xE9 falls in the two-byte case
    // and becomes C3 A9.
    static void AppendUtf8(std::string& text, unsigned code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Member names are decoded like the parser does, so that pointers match.
    std::string ReadString() {
        std::string text;
        // Starts on the opening quote and, after the loop, steps over the closing one. String
        // values come through here too, only to be skipped.
        Advance();
        while (m_Index < m_Text.size() && Peek() != '"') {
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
                unsigned code = ReadHex4();
                if (code >= 0xD800 && code < 0xDC00 && Peek() == '\\') { // a surrogate pair (valid JSON has both)
                    // Steps over the backslash and the u of the second half. D83D DE00 then gives
                    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    Advance();
                    Advance();
                    code = 0x10000 + ((code - 0xD800) << 10) + (ReadHex4() - 0xDC00);
                }
                AppendUtf8(text, code);
                break;
            }
            default:
                text += escape;
            }
        }
        Advance();
        return text;
    }

    std::string_view m_Text;
    const std::string& m_Source;
    std::unordered_map<std::string, std::pair<int, int>>& m_Positions;
    std::size_t m_Index = 0;
    int m_Line = 1;
    int m_Column = 1;
};

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " prefix.
std::string ParseProblem(const nlohmann::json::parse_error& error) {
    const std::string text = error.what();
    // The search for the colon starts at "column " so that it finds the one closing the prefix; a
    // message without a colon is kept whole.
    const std::size_t column = text.find("column ");
    const std::size_t colon = text.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

} // namespace

JsonDocument JsonDocument::Load(const std::filesystem::path& file) { return Parse(ReadDataFile(file), file.string()); }

JsonDocument JsonDocument::Parse(std::string_view text, std::string source) {
    JsonDocument document;
    document.m_Source = std::move(source);
    // Always throws, so the catch blocks below never fall through to the scan.
    const auto fail = [&](std::size_t offset, const std::string& message) {
        const auto [line, column] = LineColumnAt(text, offset);
        throw DataError(document.m_Source, line, column, message);
    };
    if (const auto deep = TooDeepAt(text)) fail(*deep, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        document.m_Json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` counts the bytes read, the faulty one included.
        fail(error.byte == 0 ? 0 : error.byte - 1, ParseProblem(error));
    } catch (const nlohmann::json::exception& error) {
        // The text is well formed, but a value is not one a double can hold.
        if (const auto huge = HugeNumberAt(text)) fail(*huge, "number too big");
        fail(0, error.what());
    }
    PositionScanner(text, document.m_Source, document.m_Positions).Scan();
    return document;
}

// The empty pointer is the key under which Scan records the outermost value.
JsonNode JsonDocument::Root() const { return JsonNode(*this, m_Json, ""); }

std::pair<int, int> JsonDocument::Position(const std::string& pointer) const {
    const auto found = m_Positions.find(pointer);
    return found == m_Positions.end() ? std::make_pair(1, 1) : found->second;
}

} // namespace engine
