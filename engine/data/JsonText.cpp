/*
 * Checks and parses JSON text, turning each kind of failure into a DataError with a line and
 * column. Parse first lets Depth scan the raw text, then builds the document without exceptions,
 * and only if that fails parses a second time to learn where. LineColumn converts the byte offsets
 * from either step into a position for people.
 */
#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"

namespace Engine {

std::string JsonText::LineColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

int JsonText::Depth(std::string_view text, int limit, size_t& tooDeepAt) {
    // Brackets inside strings do not count; a backslash escapes the next character of a string.
    int depth = 0, deepest = 0;
    bool inString = false;
    tooDeepAt = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            // Skipping the escaped character keeps \" from ending the string.
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
            continue;
        }
        switch (ch) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                // Only the first crossing is kept. For [{"a":[]}] with limit 2 the inner bracket
                // at offset 6 is reported, and the result is 3.
                if (depth > limit && tooDeepAt == std::string_view::npos) tooDeepAt = i;
                break;
            case ']':
            case '}':
                // A surplus closing bracket is ignored here and left for the parser to report.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

namespace {

// Accepts every token and keeps the first error with its position: a DOM parse reports a number out of
// range without one.
struct JsonFirstError final : nlohmann::json_sax<nlohmann::json> {
    size_t position = 0;
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
        position = at;
        message = e.what();
        return false;
    }
};

}  // namespace

nlohmann::json JsonText::Parse(std::string_view text, const std::string& file) {
    size_t tooDeepAt = 0;
    // This must come before parsing, so that no deeply nested document is ever built.
    if (Depth(text, kMaxDepth, tooDeepAt) > kMaxDepth)
        throw DataError(file + ": nested more than " + std::to_string(kMaxDepth) +
                        " arrays and objects deep at " + LineColumn(text, tooDeepAt));
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_discarded()) return parsed;
    JsonFirstError error;
    nlohmann::json::sax_parse(text, &error);
    const bool number = error.message.find("out_of_range") != std::string::npos;
    // The parser's position counts the bytes read, so the last one read is at position - 1; the
    // test keeps 0 from wrapping round.
    throw DataError(file + ": not valid JSON at " +
                    LineColumn(text, error.position > 0 ? error.position - 1 : 0) +
                    (number ? " (a number too large)" : ""));
}

}  // namespace Engine
