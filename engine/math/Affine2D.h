#pragma once
// Affine2D: a 2D affine transform (rotation, scale, translation) plus a depth offset and depth scale,
// which is all a 2D scene with Z rotation needs. Columns: (a, b) is the image of the X axis,
// (c, d) the image of the Y axis, (tx, ty) the translation.

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;
    float tz = 0, sz = 1;

    static Affine2D TRS(Vector3 t, float rotationZDegrees, Vector3 s) {
        const float r = rotationZDegrees * Mathf::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        Affine2D m;
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
        m.tx = t.x;
        m.ty = t.y;
        m.tz = t.z;
        m.sz = s.z;
        return m;
    }

    // this * o: o applied first.
    Affine2D operator*(const Affine2D& o) const {
        Affine2D m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.tz = sz * o.tz + tz;
        m.sz = sz * o.sz;
        return m;
    }

    Vector3 TransformPoint(Vector3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }

    float Determinant() const { return a * d - b * c; }

    // The inverse; a degenerate (zero-scale) transform maps everything to the origin.
    Affine2D Inverse() const {
        Affine2D m;
        const float det = Determinant();
        const float inv = det != 0 ? 1.0f / det : 0.0f;
        m.a = d * inv;
        m.b = -b * inv;
        m.c = -c * inv;
        m.d = a * inv;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        m.sz = sz != 0 ? 1.0f / sz : 0.0f;
        m.tz = -tz * m.sz;
        return m;
    }

    // The rotation of the X axis in degrees, in [0, 360).
    float RotationZ() const { return Mathf::NormalizeAngle(std::atan2(b, a) * Mathf::Rad2Deg); }
    Vector3 LossyScale() const {
        const float sx = std::sqrt(a * a + b * b);
        const float sy = (Determinant() < 0 ? -1.0f : 1.0f) * std::sqrt(c * c + d * d);
        return {sx, sy, sz};
    }
};

}  // namespace Engine
