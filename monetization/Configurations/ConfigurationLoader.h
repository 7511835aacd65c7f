#pragma once
// ConfigurationLoader: loads a configuration asset by path afresh at each use. A missing or broken
// asset yields the record with its field defaults, and an error line [SDK] names the path.

#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "monetization/Logger/Message.h"

namespace Monetization::Runtime::Configurations {

class ConfigurationLoader {
public:
    template <typename T>
    static T Load(std::string_view path) {
        if (const T* asset = Engine::Resources::Load<T>(path)) return *asset;
        ReportMissing(path);
        return T{};
    }

private:
    static void ReportMissing(std::string_view path);
};

}  // namespace Monetization::Runtime::Configurations
