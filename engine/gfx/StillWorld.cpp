/*
 * Decides for each frame whether the kept picture can be reused by comparing content hashes of the
 * frame's items with two records: the last frame (previous_) and what the picture holds (kept_).
 * Update hashes the list, answers Full if the view differs from the last frame's, and otherwise
 * looks for a reason to rebuild before settling on Reuse. Each path through Update ends in
 * Remember, which replaces the last frame's record, so all comparisons with it have to come first.
 * The caller must draw what the returned mode asks for, since kept_ is updated on the assumption
 * that the picture was redrawn.
 */
#include "engine/gfx/StillWorld.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace engine::gfx {

namespace {

// A view matrix this close to another moves no pixel by more than about a quarter (a camera
// that eases into place creeps for seconds by amounts nobody sees).
constexpr float kCameraDrift = 2e-4f;

// FNV-1a over the bytes of each value.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
        }
    }
    // Hashes the raw bytes, so T must hold its whole value in them: padding would make equal
    // values differ, and a pointer counts by address, not by what it points to.
    template <class T> void Add(const T& value) { Bytes(&value, sizeof value); }
    void Add(const std::string& text) {
        // The length goes in first so that neighbouring fields cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    template <class T> void Add(const std::vector<T>& values) {
        Add(values.size());
        for (const T& v : values) {
            Add(v);
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

bool Near(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (std::abs(a[c][r] - b[c][r]) > kCameraDrift) {
                return false;
            }
        }
    }
    return true;
}

// The variant index comes first so that two kinds of item with the same field bytes still get
// different keys. The last branch serves the image and the remaining textured kind, which share
// their first three fields.
void AddUi(Hasher& h, const draw::UiItem& item) {
    h.Add(item.index());
    std::visit(
        [&h](const auto& ui) {
            using T = std::decay_t<decltype(ui)>;
            if constexpr (std::is_same_v<T, draw::UiText>) {
                h.Add(ui.text);
                h.Add(ui.font);
                h.Add(ui.sizePx);
                h.Add(ui.style);
                h.Add(ui.colour);
                h.Add(ui.rect);
                h.Add(ui.horizontal);
                h.Add(ui.vertical);
                h.Add(ui.wrap);
                h.Add(ui.lineSpacing);
            } else if constexpr (std::is_same_v<T, draw::ScreenTint>) {
                h.Add(ui.colour);
            } else {
                h.Add(ui.texture);
                h.Add(ui.colour);
                h.Add(ui.rect);
                if constexpr (std::is_same_v<T, draw::UiImage>) {
                    h.Add(ui.rotationDegrees);
                    h.Add(ui.pivot);
                    h.Add(ui.slice);
                    h.Add(ui.sliceScale);
                } else {
                    h.Add(ui.uvRect);
                }
            }
        },
        item);
}

// The camera and lights of a list, without its items.
draw::DrawList ViewOf(const draw::DrawList& list) {
    draw::DrawList view;
    view.camera = list.camera;
    view.fog = list.fog;
    view.ambient = list.ambient;
    view.sun = list.sun;
    view.pointLights = list.pointLights;
    return view;
}

} // namespace

// Fields are added one by one, which keeps struct padding out of the key. A new material field
// that affects drawing must be added here, or a change to it would leave the old picture standing.
std::uint64_t KeyOf(const draw::MeshItem& item) {
    Hasher h;
    const draw::Material& m = item.material;
    h.Add(item.mesh);
    h.Add(item.world);
    h.Add(m.colour);
    h.Add(m.texture);
    h.Add(m.textureScale);
    h.Add(m.textureOffset);
    h.Add(m.lit);
    h.Add(m.emissive);
    h.Add(m.blend);
    h.Add(m.castsShadows);
    h.Add(m.receivesShadows);
    return h.value();
}

std::uint64_t DecorationsKey(const draw::DrawList& list) {
    Hasher h;
    for (const draw::LineItem& line : list.lines) {
        h.Add(line.points);
        h.Add(line.widths);
        h.Add(line.startWidth);
        h.Add(line.endWidth);
        h.Add(line.startColour);
        h.Add(line.endColour);
        h.Add(line.gradient.size());
        // Added by field, unlike the plain vectors above, so any padding inside a key stays out of
        // the hash.
        for (const draw::ColourKey& key : line.gradient) {
            h.Add(key.time);
            h.Add(key.colour);
        }
        h.Add(line.texture);
        h.Add(line.textureOffset);
        h.Add(line.loop);
        h.Add(line.blend);
        h.Add(line.sortOrder);
    }
    h.Add(list.sprites.size());
    for (const draw::SpriteItem& sprite : list.sprites) {
        h.Add(sprite.texture);
        h.Add(sprite.world);
        h.Add(sprite.colour);
        h.Add(sprite.size);
        h.Add(sprite.uvRect);
        h.Add(sprite.blend);
        h.Add(sprite.sortOrder);
    }
    h.Add(list.particles.size());
    for (const draw::ParticleItem& system : list.particles) {
        h.Add(system.texture);
        h.Add(system.blend);
        h.Add(system.particles.size());
        for (const draw::Particle& p : system.particles) {
            h.Add(p.position);
            h.Add(p.size);
            h.Add(p.colour);
        }
    }
    h.Add(list.canvases.size());
    for (const draw::WorldCanvasItem& canvas : list.canvases) {
        h.Add(canvas.world);
        h.Add(canvas.sortOrder);
        h.Add(canvas.items.size());
        for (const draw::UiItem& item : canvas.items) {
            AddUi(h, item);
        }
    }
    return h.value();
}

// Says nothing about a Full frame, where moving is empty and the result is false although
// everything is to be drawn; check mode first.
bool StillWorld::Frame::anythingMoving() const {
    if (decorationsMoving) {
        return true;
    }
    for (bool m : moving) {
        if (m) {
            return true;
        }
    }
    return false;
}

// Only the view matrix has a tolerance; the rest must match exactly, so a slowly fading light
// makes each frame differ from the last.
bool StillWorld::SameView(const draw::DrawList& list, glm::ivec2 size, const draw::DrawList& other,
                          glm::ivec2 otherSize) const {
    const draw::Camera& a = list.camera;
    const draw::Camera& b = other.camera;
    return size == otherSize && Near(a.view, b.view) && a.projection == b.projection &&
           a.clearColour == b.clearColour && a.viewport == b.viewport && a.keepPicture == b.keepPicture &&
           list.fog == other.fog && list.ambient == other.ambient && list.sun == other.sun &&
           list.pointLights == other.pointLights;
}

// frame_ runs on, and clearing havePrevious_ is enough to make the next Update answer Full and
// restart the decorations' age.
void StillWorld::Forget() {
    havePrevious_ = false;
    keeping_ = false;
    previous_.clear();
    kept_.clear();
}

void StillWorld::Remember(const draw::DrawList& list, glm::ivec2 size, const std::vector<std::uint64_t>& keys,
                          std::uint64_t decorations) {
    std::unordered_map<std::uint64_t, Seen> seen;
    seen.reserve(keys.size());
    for (std::uint64_t key : keys) {
        Seen& s = seen[key];
        // Equal items share one entry, so the age is looked up only at the first of them. A key
        // also seen last frame keeps its age, even across Full frames, so camera motion does not
        // restart the settling of items.
        if (++s.count == 1) {
            const auto before = previous_.find(key);
            s.since = before != previous_.end() ? before->second.since : frame_;
        }
    }
    previous_ = std::move(seen);
    if (!havePrevious_ || decorations != previousDecorations_) {
        decorationsSince_ = frame_;
    }
    previousDecorations_ = decorations;
    previousView_ = ViewOf(list);
    previousSize_ = size;
    havePrevious_ = true;
}

StillWorld::Frame StillWorld::Update(const draw::DrawList& list, glm::ivec2 size) {
    ++frame_;
    std::vector<std::uint64_t> keys;
    keys.reserve(list.meshes.size());
    for (const draw::MeshItem& item : list.meshes) {
        keys.push_back(KeyOf(item));
    }
    const std::uint64_t decorations = DecorationsKey(list);
    const bool anyDecorations =
        !list.lines.empty() || !list.sprites.empty() || !list.particles.empty() || !list.canvases.empty();
    Frame out;
    const bool sameAsLast = havePrevious_ && SameView(list, size, previousView_, previousSize_);
    // A picture is not worth making while the view changes. Dropping keeping_ makes the first
    // frame that holds still a Rebuild.
    if (!sameAsLast) {
        keeping_ = false;
        Remember(list, size, keys, decorations);
        return out;
    }

    // Which items the kept picture holds, counted off as they are found again.
    auto Split = [&](Counts available) {
        out.moving.assign(keys.size(), true);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (auto found = available.find(keys[i]); found != available.end() && found->second > 0) {
                --found->second;
                out.moving[i] = false;
            }
        }
        return available;
    };
    // The view is also checked against the picture's own, because drift adds up: at 1e-4 a frame
    // each step passes as the same view, yet by the third the picture is 3e-4 off and must be
    // redrawn.
    bool rebuild = !keeping_ || !SameView(list, size, keptView_, keptSize_) ||
                   (decorationsKept_ && decorations != keptDecorations_);
    if (!rebuild) {
        const Counts left = Split(kept_);
        for (const auto& [key, count] : left) {
            rebuild = rebuild || count > 0; // a kept item moved, changed or went away
        }
        // Items that moved and have since stayed put long enough are worth folding in.
        for (std::size_t i = 0; i < keys.size() && !rebuild; ++i) {
            // An item that came to rest at frame 100 is drawn over the picture until frame 120,
            // when 120 - 100 reaches kSettleFrames and it is folded in, unless another cause
            // rebuilds sooner.
            const auto before = previous_.find(keys[i]);
            rebuild =
                out.moving[i] && before != previous_.end() && frame_ - before->second.since >= kSettleFrames;
        }
        rebuild = rebuild || (anyDecorations && !decorationsKept_ && decorations == previousDecorations_ &&
                              frame_ - decorationsSince_ >= kSettleFrames);
    }
    if (rebuild) {
        // The new picture holds what has not changed since the last frame.
        Counts still;
        for (std::uint64_t key : keys) {
            // No more copies are kept than the last frame had: of three equal items where there
            // were two, two go into the picture and the third counts as moving.
            if (auto before = previous_.find(key);
                before != previous_.end() && still[key] < before->second.count) {
                ++still[key];
            }
        }
        // Marks the items afresh against the new picture, overwriting the marks made against the
        // old one.
        Split(still);
        kept_ = std::move(still);
        keeping_ = true;
        keptView_ = ViewOf(list);
        keptSize_ = size;
        // Once a rebuild happens anyway, one unchanged frame is enough for the decorations to join
        // it; the settling time only limits rebuilds made for their sake.
        decorationsKept_ = anyDecorations && decorations == previousDecorations_;
        keptDecorations_ = decorations;
        out.mode = Mode::Rebuild;
    } else {
        out.mode = Mode::Reuse;
    }
    out.decorationsMoving = anyDecorations && (!decorationsKept_ || decorations != keptDecorations_);
    Remember(list, size, keys, decorations);
    return out;
}

} // namespace engine::gfx
