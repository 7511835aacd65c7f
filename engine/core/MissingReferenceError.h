#pragma once
// MissingReferenceError: thrown when code uses an empty designer reference. The engine catches it at
// the boundary of the callback, sequence step, tween callback or named call that used it: that one
// action stops, the log names the component and the field, and the frame goes on.

#include <exception>

namespace Engine {

class MissingReferenceError : public std::exception {
public:
    MissingReferenceError(const void* where, const char* typeName) : where_(where), typeName_(typeName) {}
    const char* what() const noexcept override { return "missing reference"; }
    // The address of the empty handle, used to find the field it belongs to.
    const void* Where() const { return where_; }
    // The type the handle refers to.
    const char* TypeName() const { return typeName_; }

private:
    const void* where_;
    const char* typeName_;
};

}  // namespace Engine
