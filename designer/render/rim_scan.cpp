/*
 * Builds the rim plan from the light: each neighbour in the square gets a direction weight, and
 * those near enough become mask steps with their darkening amounts. The reach is shorter towards
 * the light.
 */
#include "rim_scan.h"

#include <cmath>
#include <numbers>

namespace render {

float lightWeight(int dx, int dy, float lightAngle) {
    constexpr double kPi = std::numbers::pi;
    // 1E-22 keeps dy = 0 from dividing by zero.
    float theta = float(std::atan(double(dx) / (double(dy) + 1E-22)));
    // atan gives a half turn; adding π when dy < 0, or 2π when dx ≤ 0, spreads theta over a full
    // turn.
    if (dy < 0) theta = float(double(theta) + kPi);
    else if (dx <= 0) theta = float(double(theta) + 2.0 * kPi);
    return float(std::cos(double(lightAngle - theta)));
}

RimPlan rimPlan(const NeighbourMask& mask, int reach, double scale, float lightAngle, double depth) {
    RimPlan plan;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const float w = lightWeight(dx, dy, lightAngle);
            const double ax = 10.0 * std::abs(dx);
            const double ay = 10.0 * std::abs(dy);
            float d = float(std::sqrt(ax * ax + ay * ay) / scale);
            if (w > 0) d = 2.0f * d;
            // The negated test also drops a NaN distance, and d = 0 is the pixel itself. Example:
            // with scale 50, (3, 0) gives 30 / 50 = 0.6, which doubles to 1.2 and is dropped when
            // the weight is positive.
            if (!(d > 0 && d <= 1)) continue;
            d = 1.0f - d;
            const double weight = double(std::abs(w) * d) * depth;
            // Taking 0 away leaves the factor as it is.
            if (weight == 0) continue;
            plan.steps.push_back(mask.step(dx, dy));
            plan.weights.push_back(weight);
        }
    }
    return plan;
}

}  // namespace render
