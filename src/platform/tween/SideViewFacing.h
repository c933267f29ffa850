#pragma once

#include <cmath>
#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {

// Faces a node along its direction of travel in the x/y plane seen from the side (z is ignored).
// Heading right (+x) the node turns about z only, so its rotation's y component is exactly 0.0.
// Heading left it is first turned half round about y and then tilted about z, so it is mirrored
// rather than upside down, and its rotation's y component is non-zero (the airplane's visual
// relies on this to know which way it flies). A vertical heading keeps the side it had.
class SideViewFacing {
public:
    // Returns false, leaving `rotation` alone, when the direction has no x/y extent.
    // `facingLeft` carries the side from one call to the next. Inline: every flying path calls
    // it every frame.
    static bool Rotation(const glm::vec3& direction, bool& facingLeft, glm::quat& rotation) {
        const float dx = direction.x;
        const float dy = direction.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 1e-12f)) return false;
        // The climb angle a seen from the way we face: cos a = |dx| / length, sin a = dy / length.
        // The half angle points along (1 + cos a, sin a), that is along (length + |dx|, dy), whose
        // length is sqrt(2 · length · (length + |dx|)); |dx| >= 0 keeps it away from zero.
        const float w = length + std::fabs(dx);
        const float inverse = 1.0f / std::sqrt(2.0f * length * w);
        Orient(dx, w * inverse, dy * inverse, facingLeft, rotation);
        return true;
    }

    // The same for `count` directions at once, four at a time where the machine has vector square
    // roots: the same operations in the same order, so the same bits as Rotation. `rotations[i]`
    // holds a rotation only where `turned[i]` is set.
    // The directions come as their x and y parts apart, so that four are read at once.
    static void Rotations(const float* directionX, const float* directionY, size_t count, bool* facingLeft,
                          glm::quat* rotations, bool* turned) {
        size_t i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= count; i += 4) {
            const __m128 dx = _mm_loadu_ps(directionX + i);
            const __m128 dy = _mm_loadu_ps(directionY + i);
            const __m128 length = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
            const __m128 w = _mm_add_ps(length, _mm_andnot_ps(_mm_set1_ps(-0.0f), dx));
            const __m128 inverse =
                _mm_div_ps(_mm_set1_ps(1.0f), _mm_sqrt_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(2.0f), length), w)));
            const __m128 halfCos = _mm_mul_ps(w, inverse);
            const __m128 halfSin = _mm_mul_ps(dy, inverse);
            // The side, without a branch per direction (directions side by side go either way):
            // left when heading left, right when heading right, as before when neither; and only
            // where the direction turns the node at all.
            const __m128 turns = _mm_cmpgt_ps(length, _mm_set1_ps(1e-12f));
            const __m128 wasLeft = _mm_castsi128_ps(
                _mm_cmpgt_epi32(_mm_setr_epi32(facingLeft[i], facingLeft[i + 1], facingLeft[i + 2], facingLeft[i + 3]),
                                _mm_setzero_si128()));
            const __m128 zero = _mm_setzero_ps();
            const __m128 turnedLeft = _mm_or_ps(_mm_cmplt_ps(dx, zero), _mm_andnot_ps(_mm_cmpgt_ps(dx, zero), wasLeft));
            const __m128 left = _mm_or_ps(_mm_and_ps(turns, turnedLeft), _mm_andnot_ps(turns, wasLeft));
            // Right: (cos, 0, 0, sin) about z; left: (0, sin, cos, 0). Masking leaves +0.0 as the
            // written-out zeros do.
            alignas(16) float qw[4], qx[4], qy[4], qz[4];
            _mm_store_ps(qw, _mm_andnot_ps(left, halfCos));
            _mm_store_ps(qx, _mm_and_ps(left, halfSin));
            _mm_store_ps(qy, _mm_and_ps(left, halfCos));
            _mm_store_ps(qz, _mm_andnot_ps(left, halfSin));
            const int turnBits = _mm_movemask_ps(turns);
            const int leftBits = _mm_movemask_ps(left);
            for (size_t k = 0; k < 4; ++k) {
                turned[i + k] = ((turnBits >> k) & 1) != 0;
                facingLeft[i + k] = ((leftBits >> k) & 1) != 0;
                rotations[i + k] = glm::quat(qw[k], qx[k], qy[k], qz[k]);
            }
        }
#endif
        for (; i < count; ++i)
            turned[i] = Rotation(glm::vec3(directionX[i], directionY[i], 0.0f), facingLeft[i], rotations[i]);
    }

private:
    static void Orient(float dx, float halfCos, float halfSin, bool& facingLeft, glm::quat& rotation) {
        if (dx > 0.0f) facingLeft = false;
        if (dx < 0.0f) facingLeft = true;
        if (!facingLeft) {
            rotation = glm::quat(halfCos, 0.0f, 0.0f, halfSin);  // about z by a
        } else {
            // Half a turn about y, then about z by a: (0, 0, 1, 0) * (cos, 0, 0, sin).
            rotation = glm::quat(0.0f, halfSin, halfCos, 0.0f);
        }
    }
};

}  // namespace Platform
