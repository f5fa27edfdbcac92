/*
 * Checks the easing curves by sampling Evaluate: exact ends, continuity, known midpoint values and
 * the overshoot of the back curves. The last test passes a recorder to ReflectEase to check that
 * the listed names line up with the enumeration's values. Both the end-point test and the name
 * test rely on kAll holding the full set of curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A curve added to the enumeration must be added here too, or it goes unsampled and the name count
// stops matching.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InCirc,    Ease::OutCirc,   Ease::InOutCirc, Ease::InExpo,    Ease::OutExpo,
                         Ease::InOutExpo, Ease::InBack,    Ease::OutBack,   Ease::InOutBack};

TEST(EaseTest, EveryCurveIsExactAtBothEndsAndContinuous) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact equality, so that a finished tween lands on its target without rounding error;
        // inputs outside 0 to 1 clamp to the ends.
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // No jumps anywhere, including at the halfway switch of the in-out curves and next to
        // the clamped ends (circle curves are steep there, hence the allowance).
        float previous = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float value = Evaluate(ease, i / 1000.0f);
            // The steepest step is the last one of InCirc, sqrt(1 - 0.999²), about 0.045, just
            // under the limit.
            EXPECT_LT(std::abs(value - previous), 0.05f) << "at " << i;
            previous = value;
        }
    }
}

TEST(EaseTest, ShapesOfTheFamilies) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutCirc, Ease::InOutExpo,
                      Ease::InOutBack})
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    // An out curve is the in curve turned around: 1 - (1 - 0.5)³ = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // sin(30°) = 0.5, since a third of the way is 30 of the 90 degrees.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutSine, 1 / 3.0f), 0.5f);
}

TEST(EaseTest, BackCurvesOvershootByTheStandardAmount) {
    float peak = 0, dip = 0;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.0f));
        dip = std::min(dip, Evaluate(Ease::InBack, i / 1000.0f));
    }
    // 1.70158 is the overshoot that peaks 10 % past the end.
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    // InBack mirrors OutBack, so it dips as far below 0 as the other rises above 1.
    EXPECT_NEAR(dip, -0.1f, 1e-3f);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
}

// Records the names an enumeration field is listed with.
struct NameRecorder {
    // Stands in for the visitor ReflectEase expects; the field's own name and value are ignored,
    // and a second call would replace the list.
    template <class E> void Field(const char*, E&, std::initializer_list<const char*> list) {
        names.assign(list.begin(), list.end());
    }
    std::vector<std::string> names;
};

TEST(EaseTest, SceneNamesFollowTheEnumeration) {
    NameRecorder recorder;
    Ease ease = Ease::Linear;
    ReflectEase(recorder, "easing", ease);
    ASSERT_EQ(recorder.names.size(), std::size(kAll));
    // Names are looked up by the enumerator's integer value, so one name out of order would label
    // curves wrongly.
    EXPECT_EQ(recorder.names[static_cast<int>(Ease::Linear)], "Linear");
    EXPECT_EQ(recorder.names[static_cast<int>(Ease::OutCubic)], "OutCubic");
    EXPECT_EQ(recorder.names[static_cast<int>(Ease::InOutCirc)], "InOutCirc");
    EXPECT_EQ(recorder.names[static_cast<int>(Ease::OutExpo)], "OutExpo");
    EXPECT_EQ(recorder.names.back(), "InOutBack");
}

} // namespace
