/*
 * Forwards each call to the Settings object of the current runtime and keeps no state of its own.
 */
#include "engine/runtime/StoredSettings.h"

#include "engine/runtime/Runtime.h"
#include "engine/settings/Settings.h"

namespace Engine {
namespace {
// Looked up anew on each call, so a runtime must exist whenever a setting is read or written.
Settings& Store() {
    return Runtime::Current().GetSettings();
}
}  // namespace

int StoredSettings::GetInt(std::string_view key, int def) {
    return Store().GetInt(key, def);
}
float StoredSettings::GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}
std::string StoredSettings::GetString(std::string_view key, std::string def) {
    return Store().GetString(key, std::move(def));
}
void StoredSettings::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void StoredSettings::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void StoredSettings::SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}
bool StoredSettings::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void StoredSettings::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
// False tells of an earlier write that failed; the one just handed over is still unresolved.
bool StoredSettings::Save() {
    return Store().Save();
}

}  // namespace Engine
