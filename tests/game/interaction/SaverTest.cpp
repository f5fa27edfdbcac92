/*
 * Exercises the saved-value table and the savers that write to it, all through one SaveData store
 * named "Level". MakeSaver builds each saver on an inactive holder, fills in its fields and only
 * then activates it, because the key is built from those fields. The tests then save, disturb the
 * object, load and look at what came back. TearDown empties the store, which is looked up by name
 * and does not belong to the fixture.
 */
#include "game/interaction/Saver.h"

#include "game/interaction/DataResetter.h"
#include "game/interaction/SaveData.h"
#include "tests/game/components/SceneFixture.h"

using namespace fixture;

namespace {

TEST(KeyValuePairListsTest, SettingAKnownKeyReplacesItsValueAndANewKeyIsAppended) {
    KeyValuePairLists<int> table;
    table.TrySetValue("a", 1);
    table.TrySetValue("b", 2);
    // "a" keeps index 0, so keys stay {a, b} while values go from {1, 2} to {3, 2}; the two lists
    // must stay parallel.
    table.TrySetValue("a", 3);
    EXPECT_EQ(table.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table.values, (std::vector<int>{3, 2}));
    // The 9 is a marker: a failed lookup must leave the caller's variable as it was.
    int value = 9;
    EXPECT_FALSE(table.TryGetValue("c", value));
    EXPECT_EQ(value, 9);
}

struct SaverTest : SceneFixture {
    void TearDown() override {
        SaveData::Named("Level").Reset();
        SceneFixture::TearDown();
    }
    template <class S> S* MakeSaver(const std::string& identifier, engine::GameObject* target) {
        engine::GameObject* holder = engine::GameObject::Create("Saver");
        holder->SetActive(false);
        S* saver = holder->AddComponent<S>();
        saver->uniqueIdentifier = identifier;
        saver->saveData = "Level";
        // Chosen at compile time: a saver type with an objectToSave field takes the object, while
        // the others take its transform.
        if constexpr (requires { saver->objectToSave; })
            saver->objectToSave = target;
        else
            saver->transformToSave = target->transform();
        holder->SetActive(true); // the key is made when the saver is created
        return saver;
    }
};

TEST_F(SaverTest, SaversOfOneObjectWithOneIdentifierShareAKeyAndLoadingAnUnknownKeyChangesNothing) {
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    auto* first = MakeSaver<ObjectActivitySaver>("x", lamp);
    auto* second = MakeSaver<ObjectActivitySaver>("x", lamp);
    auto* other = MakeSaver<ObjectActivitySaver>("y", lamp);
    // The key joins the object's name, "GameObject" and the identifier: "Lamp" + "GameObject" +
    // "x".
    EXPECT_EQ(first->key, "LampGameObjectx");
    EXPECT_EQ(first->key, second->key);

    other->Load(); // never saved
    EXPECT_TRUE(lamp->activeSelf());
    first->Save();
    lamp->SetActive(false);
    second->Save(); // overwrites the first
    lamp->SetActive(true);
    first->Load();
    EXPECT_FALSE(lamp->activeSelf());
    // Two saves under one key leave one entry, and the failed load of "y" has added none.
    EXPECT_EQ(SaveData::Named("Level").boolKeyValuePairLists.keys.size(), 1u);
}

TEST_F(SaverTest, PositionsAndRotationsRoundTripAndAResetterClearsTheStore) {
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->transform()->SetPosition({1, 2, 3});
    box->transform()->SetEulerAngles({0, 90, 0});
    auto* position = MakeSaver<PositionSaver>("p", box);
    auto* rotation = MakeSaver<RotationSaver>("r", box);
    position->Save();
    rotation->Save();
    box->transform()->SetPosition({0, 0, 0});
    box->transform()->SetEulerAngles({0, 0, 0});
    position->Load();
    rotation->Load();
    EXPECT_EQ(box->transform()->position(), engine::Vec3(1, 2, 3));
    EXPECT_NEAR(box->transform()->eulerAngles().y, 90.0f, 1e-3f);

    engine::GameObject* resetter = engine::GameObject::Create("Resetter");
    resetter->SetActive(false);
    resetter->AddComponent<DataResetter>()->resettableAssets = {"SaveData/Level"};
    resetter->SetActive(true); // its scene starts
    // The box is moved off the saved spot first. Had the entry survived, this Load would bring
    // back (1, 2, 3).
    box->transform()->SetPosition({0, 0, 0});
    position->Load();
    EXPECT_EQ(box->transform()->position(), engine::Vec3(0, 0, 0));
}

} // namespace
