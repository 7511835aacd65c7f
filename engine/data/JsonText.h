#pragma once
// JsonText: the one way outside JSON is parsed (scenes, templates, catalogs, configuration assets,
// animator controllers, simulation profiles, remote values). Any fault is a DataError that names the
// file, the line and the column: bad syntax, a number too large for a double ("1e999"), and nesting
// deeper than kMaxDepth arrays and objects, which no designer file needs and which would otherwise let
// a hostile file exhaust the stack of the readers that walk the document.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class JsonText {
public:
    static constexpr int kMaxDepth = 256;

    // `file` names the text in messages.
    static nlohmann::json Parse(std::string_view text, const std::string& file);
    // "line L, column C" of a byte offset.
    static std::string LineColumn(std::string_view text, size_t byte);
    // The deepest nesting of arrays and objects, and where it first passes `limit` (npos if never).
    static int Depth(std::string_view text, int limit, size_t& tooDeepAt);
};

}  // namespace Engine
