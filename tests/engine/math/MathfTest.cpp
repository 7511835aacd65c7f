// The rotation comparison a handle turned by the finger uses: the same rotation reads 1, any turn reads
// less, whichever way the angles are written.

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

TEST(Mathf, ZRotationDotIsOneOnlyForTheSameRotation) {
    struct Case {
        float a, b;
        bool same;
    };
    for (const Case c : {Case{30, 30, true}, Case{-45, 315, true}, Case{720, 0, true}, Case{30, 30.5f, false},
                         Case{0, 359.9f, false}, Case{10, -10, false}, Case{0, 180, false}}) {
        const float dot = Mathf::ZRotationDot(c.a, c.b);
        EXPECT_EQ(dot > 0.999999f, c.same) << c.a << " vs " << c.b << ": " << dot;
        EXPECT_NEAR(dot, Mathf::ZRotationDot(c.b, c.a), 1e-6f) << c.a << " vs " << c.b;
    }
    EXPECT_NEAR(Mathf::ZRotationDot(0, 180), 0, 1e-6f) << "half a turn";
}

}  // namespace
}  // namespace Engine
