/*
 * Pins the signs of pitch and yaw and the round trip between angles and rotations.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace vantoria {

TEST(Rotations, APositivePitchLowersTheNoseAPositiveYawTurnsRightAndAnglesComeBack) {
    EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
    EXPECT_GT((Euler(0, 30, 0) * kForward).x, 0);
    for (const Vec3& angles : {Vec3{20, 200, 310}, Vec3{90, 40, 0}, Vec3{270, 40, 10}}) {
        // Rotations are compared, since at a pitch of 90 several angle triples mean the same one.
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1F);
    }
    EXPECT_LT(distance(LookRotation(kUp) * kForward, kUp), 1e-5F);
}

}  // namespace vantoria
