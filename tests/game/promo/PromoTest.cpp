/*
 * Runs the promotion component from its configuration to the windows that show it, against a local
 * web server and a private asset folder. StartPromo sets the server address and calls Init; frames
 * are then stepped until the pictures are ready, and the tests look at the resulting games,
 * picture paths and server requests. The window tests feed those games, or games of their own, to
 * the list and the popup and record which store addresses get opened. Much of the promotion state
 * is static, so the fixture and the order of calls within a test matter.
 */
#include "game/promo/Promo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Model.h"
#include "game/promo/MoreGamesWindow.h"
#include "game/promo/PromoComponents.h"
#include "game/promo/PromoItem.h"
#include "game/promo/PromoPopup.h"
#include "game/ui/WindowComponents.h"
#include "tests/engine/platform/PlantedFiles.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/engine/web/TestPng.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stb_image.h>
#include <thread>
#include <time.h>

namespace {

// Processor time used by the calling thread, in milliseconds: 2 s and 500000 ns give 2000.5. Time
// spent asleep or waiting is not counted, and only the difference between two readings means
// anything.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

namespace fs = std::filesystem;
using web_test::Route;

// Its host is the one listed in the settings that SetUp writes, so this address is allowed to
// open.
const char* const STORE = "https://play.example.org/store/apps/details?id=org.example.game";

std::string Png(int width, int height) {
    return web_test::Png(width, height, 120);
}

// Creates the parent folders first, as a stream cannot. The temporary stream closes at the end of
// its statement, so the file is complete on return, and binary mode keeps picture bytes unchanged.
void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Interface objects need a RectTransform, which is passed in at creation. Without a parent the
// object becomes a root.
engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr,
                                      std::make_unique<engine::RectTransform>());
}

// A promotion object over a private asset folder holding the local configuration ("Local", with
// its own picture), its settings and a data folder for downloaded pictures; store addresses
// opened are recorded instead of leaving the test.
class PromoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test but the component registry is global, so a static
        // initialiser does the registration once per process.
        static const bool registered = [] {
            engine::RegisterEngineComponents();
            RegisterWindowComponents(engine::ComponentRegistry::Global());
            RegisterPromoComponents(engine::ComponentRegistry::Global());
            return true;
        }();
        (void)registered;
        folder = fs::temp_directory_path() / ("tm-promo-test-" + std::to_string(getpid()));
        // An interrupted run with the same process id may have left its files, cached pictures
        // included.
        fs::remove_all(folder);
        Write(folder / "Promo/config.txt", std::string("name_0: \"Local\"\nimage_0: \"Local.png\"\n") +
                                               "googlePlayUrl_0: \"" + STORE + "\"\n");
        Write(folder / "Promo/settings.json",
              R"({ "promoBaseUrl": "", "storeHosts": ["play.example.org"] })");
        Write(folder / "Promo/Local.png", Png(4, 4));
        previousRoots = engine::Resources::roots();
        // The private folder comes first, so its Promo files win over the shipped ones of the same
        // name. The real assets stay reachable behind it for the window prefabs.
        engine::Resources::SetRoots({folder.string(), std::string(TM_SOURCE_DIR) + "/assets"});
        // Lies inside the private folder, so downloaded pictures disappear with it in TearDown.
        engine::Application::SetPersistentDataPath((folder / "data").string());
        // Captures this fixture, so TearDown has to put the previous opener back.
        previousOpener =
            engine::Application::SetOpener([this](const std::string& url) { opened.push_back(url); });
        // A static flag: without the reset, a click in an earlier test could satisfy the popup
        // test.
        Model::adClicked = false;
    }
    void TearDown() override {
        Promo::BASE_URL.clear();
        engine::Resources::SetRoots(previousRoots);
        engine::Application::SetOpener(previousOpener);
        fs::remove_all(folder);
    }

    // Adds a new promotion object and starts it. The local server speaks plain http, so
    // allowLoopbackHttp is set before Init. Init has already run when this returns, so a setting
    // that has to be there from the start cannot be added by the caller afterwards.
    Promo* StartPromo(const std::string& base, bool allowHttp = true) {
        promo = engine::GameObject::Create("Promo")->AddComponent<Promo>();
        promo->allowLoopbackHttp = allowHttp;
        Promo::BASE_URL = base;
        promo->Init();
        return promo;
    }
    // Steps frames until the pictures are ready, sleeping briefly between them because the server
    // answers in real time. After 20 seconds it gives up and returns false, so a lost reply fails
    // the test instead of hanging it. If the flag is already set, no frame is stepped.
    bool RunUntilReady() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Promo::picturesReady && std::chrono::steady_clock::now() < giveUp) {
            engine.Step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return Promo::picturesReady;
    }
    // Checks for the one game that SetUp wrote. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void ExpectLocalConfiguration(const char* why) {
        ASSERT_EQ(promo->games.size(), 1u) << why;
        EXPECT_EQ(promo->games[0].name, "Local") << why;
        // The sprite is the full path of the picture in the private folder, not a name relative to
        // it.
        EXPECT_EQ(fs::path(promo->games[0].sprite), folder / "Promo/Local.png") << why;
        EXPECT_TRUE(promo->imagesLoaded()) << why;
    }

    engine::Engine engine;
    web_test::LocalHttpServer server;
    fs::path folder;
    std::vector<std::string> previousRoots;
    engine::Application::Opener previousOpener;
    std::vector<std::string> opened;
    // The object started last. It belongs to its game object, so nothing is freed here.
    Promo* promo = nullptr;
};

// Covers one game for each way a picture can turn out: stored, undecodable, refused by name and
// not named at all, plus a featured picture that the server does not have.
TEST_F(PromoTest, DownloadsTheConfigurationThenEveryPictureItNames) {
    server.Set("/config.yaml",
               Route{200, "name_0: \"Good\"\nimage_0: \"good.png\"\n"
                          "name_1: \"Broken\"\nimage_1: \"bad.png\"\n"
                          "name_2: \"Escaping\"\nimage_2: \"../secret\"\n"
                          "name_3: \"No picture\"\n"
                          "name_fullscreen: \"Featured\"\nimage_fullscreen: \"missing.png\"\n"});
    server.Set("/good.png", Route{200, Png(16, 8)});
    server.Set("/bad.png", Route{200, "GIF89a but not really"});
    StartPromo(server.base());
    // No frame has been stepped yet, so the download cannot be reported as complete.
    EXPECT_FALSE(promo->imagesLoaded());
    ASSERT_TRUE(RunUntilReady());

    ASSERT_EQ(promo->gameCount(), 4);
    EXPECT_EQ(Promo::toLoad, 3) << "good, bad and missing; the unsafe and the empty name are not requested";
    // Failed pictures count as loaded too. If they did not, a single missing file would keep the
    // promotion from ever becoming ready.
    EXPECT_EQ(Promo::loaded, 3);
    // One request for the configuration and three for pictures. This shows that the refused name
    // was never sent, not merely ignored on arrival.
    EXPECT_EQ(server.requestCount(), 4);
    EXPECT_TRUE(fs::exists(promo->GamePicture(0))) << promo->GamePicture(0);
    EXPECT_EQ(promo->GamePicture(1), promo->defaultImage) << "a picture that fails to decode";
    EXPECT_EQ(promo->GamePicture(2), promo->defaultImage);
    EXPECT_EQ(promo->GamePicture(3), promo->defaultImage);
    EXPECT_EQ(Promo::fullscreenGame.name, "Featured");
    EXPECT_EQ(Promo::fullscreenGame.sprite, promo->defaultImage) << "a failed download";
}

// Each bad reply must lead to the local configuration, and still to a ready state.
TEST_F(PromoTest, AnyFailureOfTheConfigurationFallsBackToTheLocalOne) {
    struct Case {
        const char* what;
        Route route;
    };
    // Valid on its own, so if the error reply, the oversized one or the late one were accepted, a
    // game called "Remote" would appear.
    const std::string config = "name_0: \"Remote\"\n";
    const Case cases[] = {
        {"error status", Route{500, config}},
        {"a reply that is no configuration", Route{200, "<html>Sign in to the network</html>"}},
        {"a reply over the size cap", Route{200, config + std::string(70 * 1024, '#')}},
        {"a server slower than the timeout", Route{200, config, "", 3000}},
    };
    for (const Case& c : cases) {
        server.Set("/config.yaml", c.route);
        // StartPromo has already called Init with the default timeout, so the shorter one takes a
        // second Init to have effect. The slow server waits 3000 ms, ten times the 300 ms allowed.
        StartPromo(server.base())->configTimeoutMs = 300;
        promo->Init(); // again, with the short timeout
        ASSERT_TRUE(RunUntilReady()) << c.what;
        ExpectLocalConfiguration(c.what);
    }
}

// The local configuration is checked right after StartPromo, without stepping a frame, so it has
// to be in place when Init returns.
TEST_F(PromoTest, AnEmptyOrPlainHttpServerAddressIsNeverAsked) {
    server.Set("/config.yaml", Route{200, "name_0: \"Remote\"\n"});
    StartPromo("");
    ExpectLocalConfiguration("no server set");
    // The same working server, but with plain http no longer permitted.
    StartPromo(server.base(), false);
    ExpectLocalConfiguration("plain http");
    // Proves that the server was not contacted, which the local result alone would not show.
    EXPECT_EQ(server.requestCount(), 0);
}

// Downloads over TLS, with a certificate authority file given to the component.
TEST_F(PromoTest, WorksOverHttpsWithTheServersCertificateTrusted) {
    web_test::LocalHttpsServer https;
    if (!https.ok())
        GTEST_SKIP() << "openssl could not start a local TLS server";
    https.Put("config.yaml", "name_0: \"Secure\"\nimage_0: \"secure.png\"\n");
    https.Put("secure.png", Png(8, 8));
    // Set up by hand instead of through StartPromo, because caFile has to be known before Init
    // starts the download.
    promo = engine::GameObject::Create("Promo")->AddComponent<Promo>();
    promo->caFile = https.caFile();
    Promo::BASE_URL = https.base();
    promo->Init();
    ASSERT_TRUE(RunUntilReady());
    ASSERT_EQ(promo->gameCount(), 1);
    EXPECT_EQ(promo->games[0].name, "Secure");
    EXPECT_TRUE(fs::exists(promo->GamePicture(0)));
}

// Builds the same list twice and then tries every way of opening an entry, for one allowed address
// and two refused ones.
TEST_F(PromoTest, TheListIsRebuiltFromScratchAndOnlyAllowedStoreAddressesOpen) {
    StartPromo("");
    auto* window = UiObject("MoreGames")->AddComponent<MoreGamesWindow>();
    window->grid = UiObject("grid", window->gameObject());
    std::vector<PromoGame> games(3);
    games[0] = {.id = 0, .name = "Store", .sprite = "Promo/default", .googlePlayUrl = STORE};
    games[1] = {.id = 1, .name = "Script", .googlePlayUrl = "javascript:alert(1)"};
    games[2] = {.id = 2, .name = "File", .googlePlayUrl = "file:///etc/passwd"};
    window->BuildList(games);
    window->BuildList(games);
    // Gives the entries dropped by the second build a frame to go away before the children are
    // counted.
    engine.Step(1 / 60.f);
    ASSERT_EQ(window->entryCount(), 3);
    EXPECT_EQ(window->grid->transform()->childCount(), 3) << "the first list's entries are gone";

    PromoItem* store = window->Entry(0);
    ASSERT_TRUE(store->header && store->image && store->playNow && store->imageButton && store->playNowText)
        << "every part of the entry prefab is found by name";
    EXPECT_EQ(store->header->text, "Store");
    EXPECT_EQ(store->image->texture, "Promo/default");
    EXPECT_TRUE(store->playNow->interactable);
    // The play button and the picture both lead to the store, which makes the two recorded
    // addresses below.
    store->playNow->Click();
    store->imageButton->Click();
    for (int i = 1; i < 3; ++i) {
        PromoItem* refused = window->Entry(i);
        EXPECT_FALSE(refused->playNow->interactable);
        EXPECT_FALSE(refused->imageButton->interactable);
        refused->playNow->Click();
        // Goes round the buttons: the refusal has to hold in OpenPromo itself and not rest on a
        // disabled button.
        MoreGamesWindow::OpenPromo(refused->data);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{STORE, STORE}));
}

// Builds the popup by hand with just a button and a picture. It has no header text, so Init has to
// cope with a missing part.
TEST_F(PromoTest, ThePopupShowsTheFeaturedGameAndItsClickMarksTheAdClicked) {
    StartPromo("");
    // Set after StartPromo, because the local configuration names no featured game and loading it
    // could replace this one.
    Promo::fullscreenGame = {.id = -1, .name = "Featured", .sprite = "Promo/default", .googlePlayUrl = STORE};
    engine::GameObject* root = UiObject("PromoPopup");
    // The popup finds its parts by these object names, so they have to exist before Init.
    auto* button = UiObject("imageButton", root)->AddComponent<engine::Button>();
    auto* picture = UiObject("promoImage", root)->AddComponent<engine::RawImage>();
    auto* popup = root->AddComponent<PromoPopup>();
    popup->Init();
    EXPECT_EQ(PromoPopup::instance.get(), popup);
    EXPECT_EQ(picture->texture, "Promo/default");
    button->Click();
    EXPECT_TRUE(Model::adClicked);
    EXPECT_EQ(opened, (std::vector<std::string>{STORE}));
}

// Uses the real prefabs, so renaming an object inside one of them fails here and not first in the
// game.
TEST_F(PromoTest, TheWindowPrefabsFindTheirPartsAndShowTheLocalPromotion) {
    StartPromo("");
    Promo::fullscreenGame.sprite = "Promo/default";
    engine::GameObject* canvas = UiObject("Canvas");
    auto* moreGames = engine::SceneLoader::Instantiate("ui/MoreGamesWindow", canvas->transform())
                          ->GetComponent<MoreGamesWindow>();
    auto* popup =
        engine::SceneLoader::Instantiate("ui/PromoPopup", canvas->transform())->GetComponent<PromoPopup>();
    // Checks that both components were found before Init is called on them.
    ASSERT_TRUE(moreGames && popup);
    moreGames->Init();
    popup->Init();
    ASSERT_TRUE(moreGames->grid && moreGames->moreGamesHeader && popup->imageButton && popup->promoImage &&
                popup->headerText);
    EXPECT_FALSE(moreGames->moreGamesHeader->text.empty());
    EXPECT_EQ(popup->promoImage->texture, "Promo/default");
    // The promotion finished loading before the window existed, so Init has to build the list at
    // once; waiting for a later notice would leave it empty.
    ASSERT_EQ(moreGames->entryCount(), 1) << "the promotion was ready before the window";
    PromoItem* entry = moreGames->Entry(0);
    ASSERT_TRUE(entry->header && entry->image && entry->playNow && entry->imageButton && entry->playNowText);
    EXPECT_EQ(entry->header->text, "Local");
    EXPECT_EQ(fs::path(entry->image->texture), folder / "Promo/Local.png");
    EXPECT_TRUE(entry->playNow->interactable);
}

// A header of the TGA kind claiming 2048 x 2048 pixels and carrying none: cheap to send, costly to
// decode and store.
std::string FakeTga() {
    // A TGA header is 18 bytes long and has no signature, so little is needed to pass for one.
    // Decoded, this one asks for 2048 x 2048 pixels of 4 bytes, which is 16 MiB.
    std::string header(18, '\0');
    // Image type 2, uncompressed true colour.
    header[2] = 2;
    // Sizes are stored low byte first, so 0x08 in the high byte means 8 x 256 = 2048.
    header[13] = 0x08; // width 2048
    header[15] = 0x08; // height 2048
    header[16] = 32;
    return header;
}

// Gives every game and the featured one the same picture, so one server route serves them all. The
// number of pictures is one more than the number of games.
std::string ConfigNaming(int games, const std::string& picture) {
    std::string config;
    for (int i = 0; i < games; ++i)
        config += "name_" + std::to_string(i) + ": \"Game " + std::to_string(i) + "\"\nimage_" +
                  std::to_string(i) + ": \"" + picture + "\"\n";
    return config + "name_fullscreen: \"Featured\"\nimage_fullscreen: \"" + picture + "\"\n";
}

// Decoding, scaling and storing have to happen away from the main thread. One case has many
// pictures that fail, the other has large ones that succeed.
TEST_F(PromoTest, PicturesAreCheckedAndStoredWithoutHoldingUpAFrame) {
    struct Case {
        const char* what;
        // Leaves out the featured game, which is why 7 games make 8 pictures.
        int games;
        std::string picture;
        // Whether the games should end up with a picture of their own or with the default image.
        bool stored;
    };
    const Case cases[] = {
        {"33 fake TGA headers", 32, FakeTga(), false},
        {"8 pictures larger than any screen needs", 7, web_test::Png(2048, 1024, 90), true},
    };
    for (const Case& c : cases) {
        server.Set("/config.yaml", Route{200, ConfigNaming(c.games, "p.png")});
        server.Set("/p.png", Route{200, c.picture});
        StartPromo(server.base());
        // The main thread's own processor time per frame: what the game does in a frame, not how
        // long a busy machine kept the thread waiting.
        double slowestMs = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Same waiting loop as RunUntilReady, repeated here so that each Step can be timed on its
        // own.
        while (!Promo::picturesReady && std::chrono::steady_clock::now() < giveUp) {
            const double start = ThreadCpuMs();
            engine.Step(1 / 60.f);
            // Keeps the worst frame and not an average, since a single long frame is what a player
            // would notice.
            slowestMs = std::max(slowestMs, ThreadCpuMs() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Promo::picturesReady) << c.what;
        EXPECT_LT(slowestMs, 50) << c.what;
        // All pictures are accounted for, the featured one included, whether they were stored or
        // refused.
        EXPECT_EQ(Promo::loaded, c.games + 1) << c.what;
        for (int i = 0; i < promo->gameCount(); ++i) {
            const std::string sprite = promo->GamePicture(i);
            EXPECT_EQ(sprite != promo->defaultImage, c.stored) << c.what << ", game " << i;
        }
        if (c.stored) {
            int width = 0, height = 0, channels = 0;
            // Reads only the size from the stored file's header, without decoding the picture.
            ASSERT_TRUE(stbi_info(promo->GamePicture(0).c_str(), &width, &height, &channels));
            // The source is 2048 wide and 1024 high, so its width is the side that has to come
            // down to the limit.
            EXPECT_EQ(width, Promo::MAX_STORED_PICTURE_SIDE) << "scaled down once, when stored";
        }
    }
}

// If the cache place is taken by a link, the download must not change the file behind it, and the
// game falls back to the default image.
TEST_F(PromoTest, ALinkAtACachedPictureIsNotWrittenThrough) {
    const planted::Outside outside(folder / "elsewhere");
    fs::create_directories(folder / "data" / "PromoPictures");
    // The cache adds ".png" to the picture's name, so "good.png" is stored as "good.png.png". The
    // link has to be there before the download starts.
    fs::create_symlink(outside.file, folder / "data" / "PromoPictures" / "good.png.png");
    server.Set("/config.yaml", Route{200, "name_0: \"Good\"\nimage_0: \"good.png\"\n"});
    server.Set("/good.png", Route{200, Png(16, 8)});
    StartPromo(server.base());
    ASSERT_TRUE(RunUntilReady());
    EXPECT_TRUE(outside.unchanged());
    // The link is not replaced by a real file either.
    EXPECT_TRUE(fs::is_symlink(folder / "data" / "PromoPictures" / "good.png.png"));
    EXPECT_EQ(promo->GamePicture(0), promo->defaultImage);
}

// A relative data folder is resolved against the working directory, but a picture path against the
// asset folder. The path handed out therefore has to work from both.
TEST_F(PromoTest, WithARelativeDataFolderTheCachedPictureIsStillFoundFromTheAssetFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    engine::Application::SetPersistentDataPath("relative-data");
    server.Set("/config.yaml", Route{200, "name_0: \"Good\"\nimage_0: \"good.png\"\n"});
    server.Set("/good.png", Route{200, Png(16, 8)});
    StartPromo(server.base());
    // Kept in a variable so that the working directory is restored before an ASSERT can end the
    // test. Otherwise later tests would run in a folder that TearDown deletes.
    const bool ready = RunUntilReady();
    fs::current_path(previous);
    ASSERT_TRUE(ready);
    // As the texture loader does: a picture's path is taken against the asset folder.
    const fs::path shown = fs::path(std::string(TM_SOURCE_DIR) + "/assets") / promo->GamePicture(0);
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info(shown.c_str(), &width, &height, &channels)) << shown;
    EXPECT_EQ(width, 16);
    // Both sides are made canonical, because the temporary folder may itself be reached through a
    // link and the spellings could then differ.
    EXPECT_EQ(fs::canonical(shown),
              fs::canonical(folder / "relative-data" / "PromoPictures" / "good.png.png"));
}

} // namespace
