/*
 * Holds the shared dispatcher in a function-local static, built once even when several threads
 * call first.
 */
#include "monetization/Utilities/ThreadDispatcher.h"

namespace Monetization::Runtime::Utilities {

CustomDispatcher& ThreadDispatcher::Dispatcher() {
    static CustomDispatcher dispatcher;
    return dispatcher;
}

}  // namespace Monetization::Runtime::Utilities
