#pragma once
// JsonReader: reads designer data into reflected fields. It knows every value kind; references and
// assets are handed to the context, which resolves them for the file being read.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldPath.h"
#include "engine/reflection/ValueType.h"

namespace Engine {

class Asset;
class TypeInfo;
struct FieldInfo;

class JsonReader {
public:
    struct Context {
        // Where we are, for messages: "Levels/Level1.json: object 'A/B', component 'C'".
        std::string where;
        // Resolves a reference value at the field path; throws DataError when it cannot.
        std::function<void(const nlohmann::json& value, const ValueType& type, void* address,
                           const FieldPath& path)>
            reference;
        // Resolves an event list's persistent calls.
        std::function<void(const nlohmann::json& value, void* address, const FieldPath& path)> event;
        // Loads an asset by path; null when missing, a DataError with the cause when it exists but cannot
        // be loaded (a broken catalog, controller or template).
        std::function<const Asset*(AssetKind kind, const std::string& path)> asset;
    };

    // Reads every member of `object` into the fields of `type` at `owner`; members named in `skip` are
    // left alone, any other unknown member is an error.
    static void ReadFields(const nlohmann::json& object, const TypeInfo& type, void* owner, Context& context,
                           FieldPath& path, const std::vector<std::string>& skip = {});
    static void ReadValue(const nlohmann::json& value, const ValueType& type, void* address, Context& context,
                          FieldPath& path);
    [[noreturn]] static void Fail(const Context& context, const FieldPath& path, const std::string& problem);
    static std::string Describe(const nlohmann::json& value);
};

}  // namespace Engine
