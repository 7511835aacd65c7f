/*
 * Turns parsed JSON into the values of reflected C++ fields and reports bad data as a DataError
 * that names the place. ReadFields matches the members of an object to the fields of a type and
 * hands each value to ReadValue, which switches on the value kind, calling itself for list
 * elements and ReadFields for records. The FieldPath grows and shrinks with this descent, so an
 * error or a stored reference can tell where it sits. References, events and assets go to the
 * callbacks of the Context, so the reader itself needs no knowledge of the surrounding document.
 */
#include "engine/data/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

using nlohmann::json;

// An index follows its field without a dot, and a dot comes only between earlier text and a name:
// the steps {steps, 2} and {partsCount, -1} give "steps", "[2]" and ".partsCount". An index of -1
// writes nothing.
std::string FieldPath::ToString() const {
    std::string out;
    for (const FieldPathStep& s : steps) {
        if (s.field) {
            if (!out.empty()) out += '.';
            out += s.field->name;
        }
        if (s.index >= 0) out += "[" + std::to_string(s.index) + "]";
    }
    return out;
}

// Leaves only by throwing, and callers rely on that: they run on without a return or break after
// it. With an empty path the field part is dropped and the message goes from the place straight to
// the problem.
void JsonReader::Fail(const Context& context, const FieldPath& path, const std::string& problem) {
    std::string message = context.where;
    if (!path.steps.empty()) message += ", field '" + path.ToString() + "'";
    throw DataError(message + ": " + problem);
}

std::string JsonReader::Describe(const json& value) {
    std::string s = value.dump();
    // Longer text is cut to 57 bytes plus three dots, 60 in all, so a large list cannot flood the
    // message.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return std::string(value.type_name()) + " " + s;
}

namespace {

float Number(const json& v, const JsonReader::Context& c, const FieldPath& p, const char* want) {
    if (!v.is_number())
        JsonReader::Fail(c, p, std::string("expected ") + want + ", got " + JsonReader::Describe(v));
    // The range is tested on the double, before narrowing. The negated <= also refuses NaN, which
    // compares false with everything; 1e39 is a valid double but lies above the float maximum of
    // about 3.4e38, so it fails.
    const double d = v.get<double>();
    // A float cannot hold it (a double beyond the float range would not convert defined).
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        JsonReader::Fail(
            c, p, std::string("expected ") + want + " a float can hold, got " + JsonReader::Describe(v));
    return static_cast<float>(d);
}

// [x, y] or [x, y, z] or {"x":..,"y":..,"z":..}.
Vector3 ReadVector(const json& v, size_t dims, const JsonReader::Context& c, const FieldPath& p) {
    Vector3 out;
    float* parts[3] = {&out.x, &out.y, &out.z};
    const char* names[3] = {"x", "y", "z"};
    if (v.is_array()) {
        // dims is the upper limit and two numbers are the least: with dims 3, [4, 5] is accepted
        // and z stays as Vector3 initialises it, while with dims 2 a third number is an error.
        if (v.size() < 2 || v.size() > dims)
            JsonReader::Fail(c, p,
                             "expected " + std::to_string(dims) + " numbers, got " + JsonReader::Describe(v));
        for (size_t i = 0; i < v.size(); ++i)
            *parts[i] = Number(v[i], c, p, "a number");
        return out;
    }
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            // Only the first dims names are searched, so "z" is unknown to a two-dimensional
            // vector. The position found in names picks the same slot in parts: "y" is at 1 and
            // writes out.y. Absent members keep their initial value.
            const auto* name =
                std::find_if(names, names + dims, [&](const char* n) { return it.key() == n; });
            if (name == names + dims) JsonReader::Fail(c, p, "unknown vector member '" + it.key() + "'");
            *parts[name - names] = Number(it.value(), c, p, "a number");
        }
        return out;
    }
    JsonReader::Fail(c, p, "expected a vector, got " + JsonReader::Describe(v));
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// [r, g, b(, a)] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
Color ReadColor(const json& v, const JsonReader::Context& c, const FieldPath& p) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1 because the six-digit form fills only ch[0] to ch[2]: "#FF8000"
            // gives 255/255 = 1, 128/255 = about 0.502, 0, and alpha 1.
            float ch[4] = {1, 1, 1, 1};
            bool ok = true;
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) ok = false;
                // A bad digit makes this number meaningless, but ok is then false and ch is
                // dropped for the error below.
                ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {ch[0], ch[1], ch[2], ch[3]};
        }
        JsonReader::Fail(
            c, p, "expected a colour like \"#RRGGBB\" or [r, g, b, a], got " + JsonReader::Describe(v));
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        Color out;
        out.r = Number(v[0], c, p, "a number");
        out.g = Number(v[1], c, p, "a number");
        out.b = Number(v[2], c, p, "a number");
        if (v.size() == 4) out.a = Number(v[3], c, p, "a number");
        return out;
    }
    JsonReader::Fail(c, p,
                     "expected a colour like \"#RRGGBB\" or [r, g, b, a], got " + JsonReader::Describe(v));
}

}  // namespace

// address must point to an object of the C++ type that type.kind stands for, since the casts are
// unchecked. For a list the path must already hold a step, because the element index is written
// into the last one; plain numbers and vectors can be read with an empty path.
void JsonReader::ReadValue(const json& v, const ValueType& type, void* address, Context& c, FieldPath& p) {
    switch (type.kind) {
        case ValueKind::Bool:
            if (!v.is_boolean()) Fail(c, p, "expected true or false, got " + Describe(v));
            *static_cast<bool*>(address) = v.get<bool>();
            return;
        // The parser keeps non-negative integers as unsigned, so they are compared as uint64_t;
        // read as int64_t, a huge one could turn negative and pass. 1.0 is stored as a float and
        // is refused.
        case ValueKind::Int:
            // Whole numbers only, and never wrapped: 4294967297 is an error, not 1.
            if (!v.is_number_integer() ||
                (v.is_number_unsigned()
                     ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                     : v.get<int64_t>() < std::numeric_limits<int>::min() ||
                           v.get<int64_t>() > std::numeric_limits<int>::max()))
                Fail(c, p, "expected a whole number from -2147483648 to 2147483647, got " + Describe(v));
            *static_cast<int*>(address) = static_cast<int>(v.get<int64_t>());
            return;
        case ValueKind::Float:
            *static_cast<float*>(address) = Number(v, c, p, "a number");
            return;
        case ValueKind::String:
            if (!v.is_string()) Fail(c, p, "expected a string, got " + Describe(v));
            *static_cast<std::string*>(address) = v.get<std::string>();
            return;
        case ValueKind::Vector2: {
            // With dims 2 a third component has already been refused, so XY() drops nothing the
            // data gave.
            const Vector3 x = ReadVector(v, 2, c, p);
            *static_cast<Vector2*>(address) = x.XY();
            return;
        }
        case ValueKind::Vector3:
            *static_cast<Vector3*>(address) = ReadVector(v, 3, c, p);
            return;
        case ValueKind::Color:
            *static_cast<Color*>(address) = ReadColor(v, c, p);
            return;
        case ValueKind::Enum: {
            const EnumInfo& e = *type.enumInfo;
            // Stays -1 when the value is neither a string nor an integer, so that case ends in the
            // same error as an index outside the names.
            int value = -1;
            if (v.is_string())
                value = e.Find(v.get<std::string>());
            else if (v.is_number_integer())
                value = v.get<int>();
            if (value < 0 || static_cast<size_t>(value) >= e.names.size()) {
                std::string names;
                for (const std::string& n : e.names)
                    names += (names.empty() ? "" : ", ") + n;
                Fail(c, p, "expected one of " + e.typeName + " (" + names + "), got " + Describe(v));
            }
            type.setEnum(address, value);
            return;
        }
        case ValueKind::Ref:
            // null leaves the field as it was, whereas a null asset below is actively set to
            // nullptr.
            if (v.is_null()) return;
            if (!c.reference) Fail(c, p, "references are not allowed here");
            c.reference(v, type, address, p);
            return;
        case ValueKind::Asset: {
            if (v.is_null()) {
                type.setAsset(address, nullptr);
                return;
            }
            if (!v.is_string())
                Fail(c, p,
                     std::string("expected the path of a ") + AssetKindName(type.assetKind) + ", got " +
                         Describe(v));
            const std::string path = v.get<std::string>();
            const Asset* a = nullptr;
            try {
                // Without an asset callback the result is null too, and ends in the plain "no ..."
                // error below.
                a = c.asset ? c.asset(type.assetKind, path) : nullptr;
            } catch (const DataError& e) {
                // It exists but cannot be loaded: say why.
                Fail(c, p,
                     std::string("no ") + AssetKindName(type.assetKind) + " '" + path + "' (" + e.what() +
                         ")");
            }
            if (!a) Fail(c, p, std::string("no ") + AssetKindName(type.assetKind) + " '" + path + "'");
            type.setAsset(address, a);
            return;
        }
        case ValueKind::Event:
            if (!c.event) Fail(c, p, "events are not allowed here");
            c.event(v, address, p);
            return;
        case ValueKind::Array: {
            if (!v.is_array()) Fail(c, p, "expected a list, got " + Describe(v));
            type.resize(address, v.size());
            for (size_t i = 0; i < v.size(); ++i) {
                // The index goes into the step of the list's own field, so an error inside the
                // third element is reported under "[2]".
                p.steps.back().index = static_cast<int32_t>(i);
                ReadValue(v[i], *type.element, type.at(address, i), c, p);
            }
            p.steps.back().index = -1;
            return;
        }
        case ValueKind::Record: {
            if (!v.is_object())
                Fail(c, p, "expected an object with the fields of " + type.name + ", got " + Describe(v));
            ReadFields(v, *type.record(), address, c, p);
            return;
        }
    }
}

// Members come in the order of the JSON object, which nlohmann sorts by key by default, not in
// file order. A failure leaves the fields read before it changed, so the owner should not be used
// after a DataError.
void JsonReader::ReadFields(const json& object, const TypeInfo& type, void* owner, Context& c, FieldPath& p,
                            const std::vector<std::string>& skip) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            p.steps.push_back({nullptr, -1});
            std::string known;
            for (const FieldInfo* x : type.AllFields())
                known += (known.empty() ? "" : ", ") + x->name;
            p.steps.pop_back();
            Fail(c, p,
                 "'" + type.name + "' has no field '" + key + "'" +
                     (known.empty() ? std::string(" (it has no fields)") : " (fields: " + known + ")"));
        }
        // The step is pushed before the value is read, so that messages and callbacks see the
        // field, and popped afterwards, so that its siblings start from the same path.
        p.steps.push_back({f, -1});
        ReadValue(it.value(), *f->type, f->address(owner), c, p);
        p.steps.pop_back();
    }
}

}  // namespace Engine
