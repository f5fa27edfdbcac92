/*
 * Loads the list of promoted games and their pictures, then tells the interface that they can be
 * shown. Init tries a configuration from the server and falls back to the one among the game's
 * resources when the address is missing or refused, the download fails or no game is listed.
 * Server pictures are fetched, then decoded and stored by a worker; the toLoad and loaded counters
 * decide when the set is complete. Both routes end in DataReady with picturesReady set. Pending
 * callbacks hold references into the games list, so they must be cancelled before that list
 * changes.
 */
#include "game/promo/Promo.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFile.h"
#include "engine/web/PictureStore.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/promo/MoreGamesWindow.h"
#include "game/promo/PromoConfig.h"
#include "game/promo/PromoPopup.h"
#include "game/promo/PromoSafety.h"
#include "game/promo/PromoSettings.h"
#include "game/ui/OutNow.h"
#include "game/ui/WindowManager.h"

#include <filesystem>

// Static, so an address set before Init, or kept from an earlier Promo, takes precedence over the
// one in the settings.
std::string Promo::BASE_URL;
int Promo::toLoad = 0;
int Promo::loaded = 0;
bool Promo::picturesReady = false;
PromoGame Promo::fullscreenGame{.id = -1};

void Promo::Reflect(engine::FieldVisitor& v) {
    v.Field("defaultImage", defaultImage);
    v.Field("storeHosts", storeHosts);
}

void Promo::Init() {
    instance = this;
    // Must come before games.clear(): picture callbacks hold references to elements of that list,
    // which clearing would leave dangling.
    CancelRequests();
    games.clear();
    fullscreenGame = PromoGame{.id = -1};
    toLoad = 0;
    loaded = 0;
    picturesReady = false;
    const PromoSettings settings = PromoSettings::Load();
    if (BASE_URL.empty())
        BASE_URL = settings.promoBaseUrl;
    // Hosts already set on the component win over those in the settings.
    if (storeHosts.empty())
        storeHosts = settings.storeHosts;
    if (BASE_URL.empty()) {
        LoadLocal();
        return;
    }
    if (!engine::WebRequests::IsAllowedAddress(BASE_URL, allowLoopbackHttp)) {
        engine::Log::Warning("Promo: the promotion server must be an https address: " + BASE_URL);
        LoadLocal();
        return;
    }
    auto& web = engine::Engine::current().Service<engine::WebRequests>();
    // The file name is appended as it is, so BASE_URL has to end with a slash; a base ending in
    // "promo" would ask for "promoconfig.yaml".
    requests_.push_back(web.Get(BASE_URL + "config.yaml", Options(configTimeoutMs, MAX_CONFIG_BYTES),
                                [this](const engine::WebResponse& response) { ConfigReceived(response); }));
}

engine::WebRequestOptions Promo::Options(long timeoutMs, std::size_t maxBytes) const {
    return {.timeoutMs = timeoutMs,
            .maxBytes = maxBytes,
            .allowLoopbackHttp = allowLoopbackHttp,
            .caFile = caFile};
}

void Promo::ConfigReceived(const engine::WebResponse& response) {
    if (!response.ok) {
        engine::Log::Warning("Promo: configuration download failed (" + response.error + "), local one used");
        LoadLocal();
        return;
    }
    const PromoConfig config = PromoConfig::Parse(response.body);
    if (config.games.empty()) {
        // A captive portal or error page answers with success too; it is no configuration.
        engine::Log::Warning("Promo: the downloaded configuration lists no game, local one used");
        LoadLocal();
        return;
    }
    UseConfig(config);
    DownloadPictures();
}

// Assigning the list may move its elements, so this has to run before any picture request captures
// a reference to one.
void Promo::UseConfig(const PromoConfig& config) {
    games = config.games;
    fullscreenGame = config.fullscreenGame;
}

// Finishes within the call, without touching the counters. A missing resource is logged and parsed
// as empty text, so the listeners are still told that loading is over.
void Promo::LoadLocal() {
    const auto text = engine::Resources::LoadText("Promo/config");
    if (!text)
        engine::Log::Error("Promo: the local configuration Promo/config is missing");
    UseConfig(PromoConfig::Parse(text.value_or("")));
    for (PromoGame& game : games)
        game.sprite = LocalPicture(game.spriteUrl);
    fullscreenGame.sprite = LocalPicture(fullscreenGame.spriteUrl);
    picturesReady = true;
    DataReady();
}

// The name is checked before it becomes part of a path; a refused name and a file that is not
// found both give the default image.
std::string Promo::LocalPicture(const std::string& spriteUrl) const {
    if (!IsSafePictureName(spriteUrl))
        return defaultImage;
    const auto file = engine::Resources::Resolve("Promo/" + spriteUrl, {"", ".png"});
    return file ? *file : defaultImage;
}

void Promo::DownloadPictures() {
    for (PromoGame& game : games)
        DownloadPicture(game);
    DownloadPicture(fullscreenGame);
    // When every name was refused, no callback will come to finish the job, so it is finished
    // here.
    if (toLoad == 0) {
        picturesReady = true;
        DataReady();
    }
}

// Each accepted picture counts separately, the full-screen one included: three games plus the
// full-screen game make toLoad 4, even if two of them share a picture.
void Promo::DownloadPicture(PromoGame& game) {
    if (!IsSafePictureName(game.spriteUrl)) {
        if (!game.spriteUrl.empty())
            engine::Log::Warning("Promo: picture name refused: " + game.spriteUrl);
        game.sprite = defaultImage;
        return;
    }
    ++toLoad;
    // Games stay in place until the next Init, which cancels these requests first.
    auto& web = engine::Engine::current().Service<engine::WebRequests>();
    // The answers must arrive after DownloadPictures has started all requests. An answer handled
    // inside Get would find loaded and toLoad both at 1 and announce completion after the first
    // picture.
    requests_.push_back(
        web.Get(BASE_URL + game.spriteUrl, Options(pictureTimeoutMs, MAX_PICTURE_BYTES),
                [this, &game](const engine::WebResponse& response) { PictureReceived(game, response); }));
}

void Promo::PictureReceived(PromoGame& game, const engine::WebResponse& response) {
    if (!response.ok) {
        // A failed download skips the store but still has to be counted, or loaded would never
        // reach toLoad.
        PictureStored(game, {.problem = response.error});
        return;
    }
    // Decoding and writing take a worker thread, never a frame.
    auto& store = engine::Engine::current().Service<engine::PictureStore>();
    jobs_.push_back(store.Store(
        response.body, {.maxSide = MAX_PICTURE_SIDE, .storedSide = MAX_STORED_PICTURE_SIDE},
        PictureCachePath(game.spriteUrl),
        [this, &game](const engine::PictureStore::Result& result) { PictureStored(game, result); }));
}

// The common end for every counted picture, good or bad, to be reached exactly once for each. With
// toLoad at 4, the fourth call announces the data, even if some pictures fell back to the default
// image.
void Promo::PictureStored(PromoGame& game, const engine::PictureStore::Result& result) {
    ++loaded;
    if (!result.path)
        engine::WarnOnce("Promo picture " + game.spriteUrl,
                         "Promo: picture " + game.spriteUrl + " unusable (" + result.problem + ")");
    game.sprite = result.path.value_or(defaultImage);
    if (loaded == toLoad) {
        // All the work behind these ids is done, so a later CancelRequests has nothing old to
        // cancel.
        requests_.clear();
        jobs_.clear();
        picturesReady = true;
        DataReady();
    }
}

// The extension is added to the full name, so "cat.png" is stored as "cat.png.png" and stays apart
// from a picture named just "cat". The temporary folder stands in when the platform gives no
// persistent one.
std::string Promo::PictureCachePath(const std::string& spriteUrl) const {
    std::filesystem::path folder = engine::Application::persistentDataPath();
    if (folder.empty())
        folder = std::filesystem::temp_directory_path() / "thoughtmaze";
    return (folder / "PromoPictures" / (spriteUrl + ".png")).string();
}

std::string Promo::GamePicture(int index) const {
    if (index < 0 || index >= gameCount())
        return defaultImage;
    return games[static_cast<size_t>(index)].sprite;
}

bool Promo::IsStoreAddressAllowed(const std::string& url) const {
    return IsAllowedStoreAddress(url, storeHosts);
}

// Every receiver is optional. A more-games window created later builds its own list in Init,
// because picturesReady is set before this call.
void Promo::DataReady() {
    if (auto* flow = Services().flow.get())
        flow->PromoReady();
    if (WindowManager* windows = WindowManager::instance.get())
        if (auto* moreGames = dynamic_cast<MoreGamesWindow*>(windows->moreGames.get()))
            moreGames->BuildList(games);
    if (PromoPopup* popup = PromoPopup::instance.get())
        popup->UpdatePromo();
    // A running slide show is left alone, so a second announcement does not start another.
    if (OutNow* outNow = OutNow::instance.get())
        if (!outNow->slideShowRunning())
            outNow->StartSlideShow();
}

// Uses the lookups that may return null because the engine or a service can already be gone at
// shutdown. The ids are dropped in either case.
void Promo::CancelRequests() {
    if (auto* engine = engine::Engine::currentOrNull())
        if (auto* web = engine->FindService<engine::WebRequests>())
            for (auto id : requests_)
                web->Cancel(id);
    requests_.clear();
    if (auto* engine = engine::Engine::currentOrNull())
        if (auto* store = engine->FindService<engine::PictureStore>())
            for (auto id : jobs_)
                store->Cancel(id);
    jobs_.clear();
}

// The callbacks capture this object, so none may stay pending once it is destroyed.
void Promo::OnDestroy() {
    CancelRequests();
}
