#pragma once
// ActionGuard: runs one action (a lifecycle callback, a sequence step, a tween callback, a named call or
// an event) so that an error inside it stops only that action. A missing designer reference is logged
// with the component, its object and the field that was empty; any other error with its message.

#include <exception>
#include <string_view>

#include "engine/core/MissingReferenceError.h"

namespace Engine {

class Object;

class ActionGuard {
public:
    template <typename F>
    static bool Run(const Object* context, std::string_view action, F&& f) {
        try {
            f();
            return true;
        } catch (const MissingReferenceError& e) {
            ReportMissing(context, action, e);
        } catch (const std::exception& e) {
            ReportError(context, action, e.what());
        }
        return false;
    }

    static void ReportMissing(const Object* context, std::string_view action, const MissingReferenceError& e);
    static void ReportError(const Object* context, std::string_view action, std::string_view what);
    static void Report(const Object* context, std::string_view action, std::exception_ptr error);
    // Errors reported since the start (tests read it).
    static int ErrorCount() { return errorCount_; }

private:
    static inline int errorCount_ = 0;
};

}  // namespace Engine
