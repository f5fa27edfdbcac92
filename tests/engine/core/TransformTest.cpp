/*
 * Checks the maths of transforms and the search through the object tree. The first test fixes the
 * rotation convention that the pose tests then rely on: left-handed, in degrees, with +90 about Y
 * turning forward to the right. The others create an Engine before any GameObject, then set local
 * values and compare the world results, or the reverse.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The tolerance applies to each axis as an absolute difference, so angles are not compared modulo
// 360.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, EulerConventionAndRoundTrip) {
    // +90 about Y turns forward into right; +90 about X turns forward down.
    ExpectNear(QuatFromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(QuatFromEuler({90, 0, 0}) * kForward, {0, -1, 0});
    ExpectNear(QuatFromEuler({0, 0, 90}) * kRight, kUp);
    // 350 and 270 must come back as they are, not as -10 and -90, so the conversion has to answer
    // in 0 to 360. The wider tolerance is in degrees.
    for (const Vec3 e : {Vec3(10, 20, 30), Vec3(350, 45, 270), Vec3(80, 200, 5)})
        ExpectNear(EulerFromQuat(QuatFromEuler(e)), e, 1e-2f);
}

TEST(TransformTest, WorldAndLocalPoseThroughParents) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and moves by (1, 0, 0) to (3, 0, 0).
    ExpectNear(child->transform()->position(), {3, 0, 0});
    ExpectNear(child->transform()->forward(), kRight);

    // Re-parenting keeps the world pose when asked to, and keeps the local values otherwise.
    child->transform()->SetParent(nullptr, true);
    ExpectNear(child->transform()->position(), {3, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    child->transform()->SetParent(parent->transform(), false);
    // The child's local position was (3, 0, 0) after it was detached and is now read in the
    // parent's space: doubled, turned to (0, 0, -6) and moved to (1, 0, -6).
    ExpectNear(child->transform()->position(), parent->transform()->TransformPoint({3, 0, 0}));

    child->transform()->SetPosition({0, 5, 0});
    ExpectNear(child->transform()->position(), {0, 5, 0});
    // A world position set under a parent is stored through the inverse: (0, 5, 0) less (1, 0, 0),
    // turned back and halved, gives (0, 2.5, -0.5).
    ExpectNear(parent->transform()->InverseTransformPoint({0, 5, 0}), child->transform()->localPosition());
}

TEST(TransformTest, FindBySiblingOrderAndPathIncludingInactive) {
    Engine engine;
    GameObject* root = GameObject::Create("Level1");
    GameObject* views = GameObject::Create("Views", root->transform());
    GameObject* a = GameObject::Create("A", views->transform());
    GameObject* b = GameObject::Create("B", views->transform());
    b->SetActive(false);
    EXPECT_EQ(root->transform()->Find("Views/B"), b->transform());
    EXPECT_EQ(root->transform()->FindDeep("B"), b->transform());
    // A path given to the scene starts with the root object's own name, while one given to a
    // transform starts below it.
    EXPECT_EQ(engine.scenes().activeScene()->Find("Level1/Views/A"), a);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(views->transform()->GetChild(1), a->transform());
    // A was created first at index 0; moving it to the end shifts B down to 0.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
    Engine engine;
    GameObject* cam = GameObject::Create("cam");
    cam->transform()->SetPosition({0, 10, -10});
    cam->transform()->LookAt({0, 0, 0});
    ExpectNear(cam->transform()->forward(), glm::normalize(Vec3(0, -1, 1)));
    // A right vector with no height means the camera looks down without rolling sideways.
    EXPECT_NEAR(cam->transform()->right().y, 0, 1e-5f);
}

} // namespace
