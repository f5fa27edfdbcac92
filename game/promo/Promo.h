#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/web/PictureStore.h"
#include "engine/web/WebRequests.h"
#include "game/core/GameServices.h"
#include "game/promo/PromoGame.h"
#include "game/ui/IPromoGames.h"
#include "game/world/IPromoLoader.h"

#include <string>
#include <vector>

struct PromoConfig;

// Loads the promotion configuration (from the promotion server, else the local "Promo/config")
// and then the pictures of the promoted games, and tells the more-games window, the popup and the
// out-now slideshow once everything has arrived.
class Promo : public engine::Behaviour, public IPromoLoader, public IPromoGames {
public:
    static constexpr std::size_t MAX_CONFIG_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;
    static constexpr int MAX_PICTURE_SIDE = 2048;
    // Enough for the full-screen popup; larger pictures are scaled down once when stored.
    static constexpr int MAX_STORED_PICTURE_SIDE = 1024;

    static inline ServiceView<Promo, &GameServices::promoLoader> instance;
    // The server's base address; Init takes it from Promo/settings when it is empty.
    static std::string BASE_URL;
    static int toLoad;
    static int loaded;
    // Every started picture download has finished (or the local pictures are in use).
    static bool picturesReady;
    static PromoGame fullscreenGame;

    std::vector<PromoGame> games;
    std::string defaultImage = "Promo/default";
    // The hosts store addresses may point at; Init takes them from Promo/settings when empty.
    std::vector<std::string> storeHosts;
    // For a test's own server: plain http on 127.0.0.1, and a certificate file to trust.
    bool allowLoopbackHttp = false;
    std::string caFile;
    long configTimeoutMs = 10000;
    long pictureTimeoutMs = 15000;

    void Init() override;
    bool IsStoreAddressAllowed(const std::string& url) const;

    bool imagesLoaded() const override { return picturesReady; }
    int gameCount() const override { return static_cast<int>(games.size()); }
    std::string GamePicture(int index) const override;

    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Promo"; }

private:
    engine::WebRequestOptions Options(long timeoutMs, std::size_t maxBytes) const;
    void ConfigReceived(const engine::WebResponse& response);
    void UseConfig(const PromoConfig& config);
    void LoadLocal();
    void DownloadPictures();
    void DownloadPicture(PromoGame& game);
    void PictureReceived(PromoGame& game, const engine::WebResponse& response);
    void PictureStored(PromoGame& game, const engine::PictureStore::Result& result);
    std::string LocalPicture(const std::string& spriteUrl) const;
    std::string PictureCachePath(const std::string& spriteUrl) const;
    void CancelRequests();
    void DataReady();

    std::vector<engine::WebRequests::RequestId> requests_;
    std::vector<engine::PictureStore::JobId> jobs_;
};
