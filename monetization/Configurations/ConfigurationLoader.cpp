/*
 * Turns a failed asset load into one error line naming the path, after which Load returns a record
 * holding its field defaults.
 */
#include "monetization/Configurations/ConfigurationLoader.h"

#include <string>

namespace Monetization::Runtime::Configurations {

void ConfigurationLoader::ReportMissing(std::string_view path) {
    Logger::Message::LogError(Logger::Tag::SDK, "Configuration asset '" + std::string(path) +
                                                    "' is missing or broken; its field defaults apply");
}

}  // namespace Monetization::Runtime::Configurations
