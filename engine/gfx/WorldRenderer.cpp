/*
 * Draws one camera's world, reusing as much of the last picture as the scene allows. Draw asks
 * StillWorld what changed and then either draws the frame in full, rebuilds a kept picture of the
 * still things first, or goes straight to laying the moving things over that picture inside a
 * pixel rectangle. These paths differ in what they put into selected_, decorationsSelected_,
 * shadowsThisFrame_ and shadowSource_, so those must be set before DrawSelected or DrawShadowMap
 * reads them. DrawSelected then clears, draws opaque meshes in instanced groups and blends the
 * rest over them in sorted order. The light matrix, the still casters' shadow map and keptFloor_
 * live on between frames, because frames laid over a kept picture use them without computing them
 * again.
 */
#include "engine/gfx/WorldRenderer.h"

#include "engine/gfx/Frustum.h"
#include "engine/gfx/UiRenderer.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace engine::gfx {

namespace {

// DrawInstances binds its texture without choosing a unit, so the base unit has to be the active
// one whenever it runs; PrepareMeshShader ends by making it so.
constexpr int kBaseTextureUnit = 0;
constexpr int kShadowTextureUnit = 1;
// A moving rectangle this big (percent of the frame) is drawn as the whole frame, without the copy.
constexpr long kCoverAllPercent = 85;

// Blended things test depth but leave it unwritten, so one does not hide another that is drawn
// behind it later. The opaque branch turns depth writes back on, which later opaque drawing needs.
void ApplyBlend(draw::Blend blend) {
    if (blend == draw::Blend::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (blend == draw::Blend::Additive) {
        // The colour is added while the target's alpha stays as it was (source times zero plus
        // target times one), so a glow does not change how opaque the picture is.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over
        // target alpha 1 gives 0.5 + 1 * 0.5 = 1. With the colour's factors it would be 0.25 + 0.5
        // = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

MeshInstance MakeInstance(const draw::MeshItem& item) {
    // The inverse transpose keeps normals at right angles to a surface under uneven scale. With
    // scale (2, 1, 1), the slope along (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0)
    // becomes (0.5, 1, 0); their dot product is still 0. The length is not kept, as the 0.5 shows.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.world)));
    const draw::Material& m = item.material;
    // The lit flag travels in the fourth component of emissive, so lit and unlit meshes can share
    // one instanced draw.
    return {
        item.world, {normal[0], normal[1], normal[2]}, m.colour, glm::vec4(m.emissive, m.lit ? 1.0f : 0.0f)};
}

// A negative scale turns the triangles' winding around, and with it which side is culled.
bool Mirrored(const draw::MeshItem& item) {
    // The determinant is negative for an odd number of negative axes: scale (-1, 1, 1) gives -1
    // and is mirrored, while (-1, -1, 1) gives 1 and is merely a half turn.
    return glm::determinant(glm::mat3(item.world)) < 0.0f;
}

void SetFrontFace(bool mirrored) {
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

// Opaque meshes that can share one instanced draw.
std::tuple<MeshId, bool, const std::string&, bool, float, float, float, float>
InstanceGroup(const draw::MeshItem& item) {
    // Whatever reaches the shader as a uniform or a bound texture has to be part of this key;
    // colour, emissive and lit are left out because MakeInstance carries them per instance. The
    // texture name is held by reference, so the item must outlive the tuple, while comparisons
    // still go by the text.
    const draw::Material& m = item.material;
    return {item.mesh,        Mirrored(item),   m.texture,         m.receivesShadows,
            m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y};
}

// The mean of the points, used as a single sorting position for a line or a particle system. No
// points gives the origin instead of a division by zero.
glm::vec3 Centre(const std::vector<glm::vec3>& points) {
    glm::vec3 sum{0.0f};
    for (const glm::vec3& p : points) {
        sum += p;
    }
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

} // namespace

// Both shadow maps get the same size, which lets shadowMap_ take a copy of stillShadowMap_ and
// lets PrepareMeshShader work out texel sizes from shadowMap_ whichever of the two is bound.
WorldRenderer::WorldRenderer(SharedResources shared, std::unique_ptr<ShaderProgram> meshShader,
                             std::unique_ptr<ShaderProgram> shadowShader, const MeshRegistry& registry,
                             int shadowMapSize)
    : shared_(shared), meshShader_(std::move(meshShader)), shadowShader_(std::move(shadowShader)),
      meshes_(registry), registry_(registry), shadowMap_(shadowMapSize), stillShadowMap_(shadowMapSize) {}

// Switching either way drops what was remembered about the still world, and clearing
// lastWasKeptAlone_ makes the next Draw really draw instead of reporting an unchanged frame.
void WorldRenderer::SetKeepStillWorld(bool keep) {
    keepStill_ = keep;
    still_.Forget();
    lastWasKeptAlone_ = false;
}

// Returns false when nothing was drawn because the last picture still holds, which can happen only
// if the caller passes unchangedAllowed. On true the framebuffer has been drawn to.
bool WorldRenderer::Draw(const FrameContext& frame, bool unchangedAllowed) {
    // Only a camera that covers the whole window keeps a picture: insets draw over other cameras'.
    const bool keepable = keepStill_ && !frame.list.camera.keepPicture &&
                          frame.viewport == glm::ivec4(0, 0, frame.drawableSize.x, frame.drawableSize.y);
    StillWorld::Frame still;
    if (keepable) {
        still = still_.Update(frame.list, frame.drawableSize);
    } else {
        still_.Forget();
        lastWasKeptAlone_ = false;
    }
    if (still.mode == StillWorld::Mode::Full) {
        lastWasKeptAlone_ = false;
        DrawFull(frame);
        return true;
    }
    // A rebuild does not end the frame: the picture goes into its own framebuffer here, and the
    // steps below bring it to the frame's. Clearing lastWasKeptAlone_ keeps the early return from
    // leaving the older picture on show.
    if (still.mode == StillWorld::Mode::Rebuild) {
        lastWasKeptAlone_ = false;
        DrawKeptPicture(frame, still);
    }
    PixelRect rect = still.anythingMoving() ? MovingRect(frame, still) : PixelRect{};
    // Nearly all of it moves: drawing it all costs less than copying the kept picture first.
    const PixelRect all = PixelRect::All(frame.drawableSize);
    // Compares areas in whole numbers. At 1280 x 720 the frame has 921600 pixels, so the limit is
    // 921600 * 85 = 78336000. A 1200 x 700 rectangle gives 84000000 and becomes the whole frame;
    // 1000 x 700 gives 70000000 and keeps the copy.
    const bool coversAll = static_cast<long>(rect.x1 - rect.x0) * (rect.y1 - rect.y0) * 100 >=
                           static_cast<long>(all.x1) * all.y1 * kCoverAllPercent;
    if (coversAll) {
        rect = all;
    }
    // What moves is out of sight (the player behind a close-up's camera): the frame is the last one.
    if (unchangedAllowed && rect.empty() && lastWasKeptAlone_) {
        // An empty rectangle alone is not enough: the frame before must also have been the bare
        // kept picture, or something that has just left the view would stay on screen.
        return false;
    }
    DrawOverKept(frame, still, rect, !coversAll);
    // Remembers whether this frame showed the kept picture with nothing over it, for the unchanged
    // test of the next call.
    lastWasKeptAlone_ = rect.empty();
    return true;
}

// Besides the switches, this refuses values that would make a shadow pass pointless or undefined:
// no strength, no distance, or a zero direction, which cannot be normalised.
bool WorldRenderer::ShadowsOn(const draw::DirectionalLight& sun) const {
    return sun.enabled && sun.shadows && sun.shadowStrength > 0.0f && sun.shadowDistance > 0.0f &&
           glm::length(sun.direction) > 0.0f;
}

void WorldRenderer::DrawFull(const FrameContext& frame) {
    // A frame drawn in full because the camera moves takes the one-tap shadow edge.
    softShadows_ = !keepStill_;
    // One flag per mesh, by index into the draw list. Everything is selected here; culling against
    // the view comes later.
    selected_.assign(frame.list.meshes.size(), 1);
    decorationsSelected_ = true;
    shadowsThisFrame_ = ShadowsOn(frame.list.sun);
    // Set even when shadows are off, because PrepareMeshShader binds the source's texture either
    // way.
    shadowSource_ = &shadowMap_;
    if (shadowsThisFrame_) {
        ScopedPass pass(shared_.profiler, Pass::Shadow);
        lightViewProjection_ = FitSunShadow(frame.list.camera, frame.list.sun, shadowMap_.size());
        DrawShadowMap(frame, shadowMap_, lightViewProjection_, true);
    }
    DrawSelected(frame, frame.framebuffer, nullptr);
}

void WorldRenderer::DrawKeptPicture(const FrameContext& frame, const StillWorld::Frame& still) {
    const draw::DrawList& list = frame.list;
    softShadows_ = true;
    selected_.assign(list.meshes.size(), 0);
    // The lowest point of the still meshes, which MovingRect passes on to tell how far a moving
    // shadow can fall. With no still mesh it stays infinite.
    keptFloor_ = INFINITY;
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        selected_[i] = still.moving[i] ? 0 : 1;
        if (selected_[i]) {
            keptFloor_ = std::min(keptFloor_, WorldBoundsOf(list.meshes[i]).min.y);
        }
    }
    decorationsSelected_ = !still.decorationsMoving;
    shadowsThisFrame_ = ShadowsOn(list.sun);
    // The still casters get a map of their own so that later frames can add moving casters to a
    // copy without drawing the still ones again.
    shadowSource_ = &stillShadowMap_;
    if (shadowsThisFrame_) {
        ScopedPass pass(shared_.profiler, Pass::Shadow);
        lightViewProjection_ = FitSunShadow(list.camera, list.sun, stillShadowMap_.size());
        // Only still meshes are selected at this point, so no moving caster leaves its shadow in
        // the kept map or picture.
        DrawShadowMap(frame, stillShadowMap_, lightViewProjection_, true);
    }
    DrawSelected(frame, kept_.Prepare(frame.drawableSize), nullptr);
}

// An unregistered mesh is given default bounds under its world matrix, so callers need no check of
// their own.
Bounds WorldRenderer::WorldBoundsOf(const draw::MeshItem& item) const {
    const MeshData* data = registry_.Find(item.mesh);
    return WorldBox(data ? data->bounds : Bounds{}, item.world);
}

// Finds the pixels that moving things and their shadows may touch this frame. Their earlier places
// need no room in it: DrawOverKept either puts the whole kept picture down first or redraws the
// whole frame.
PixelRect WorldRenderer::MovingRect(const FrameContext& frame, const StillWorld::Frame& still) const {
    const draw::DrawList& list = frame.list;
    const Frustum view(frame.viewProjection);
    PixelRect rect;
    const auto add = [&](const Bounds& box) {
        // The boxes are already in world space, hence the identity matrix.
        if (view.MayShow(box, glm::mat4(1.0f))) {
            rect = rect.Union(ProjectBox(box, frame.viewProjection, frame.drawableSize));
        }
    };
    if (still.decorationsMoving) {
        for (const Bounds& box : DecorationBounds(list)) {
            add(box);
        }
    }
    // The sun's direction is the way its light travels, so a shadow is swept along it. Straight
    // down stands in for a zero direction, which cannot be normalised.
    const glm::vec3 toGround =
        glm::length(list.sun.direction) > 0.0f ? glm::normalize(list.sun.direction) : glm::vec3(0, -1, 0);
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        if (!still.moving[i]) {
            continue;
        }
        const draw::MeshItem& item = list.meshes[i];
        const Bounds box = WorldBoundsOf(item);
        glm::vec3 shadow{0.0f};
        // The same conditions as in DrawShadowMap: a mesh that leaves nothing in the map needs no
        // room for a shadow. shadowsThisFrame_ still holds what an earlier drawing pass decided.
        if (shadowsThisFrame_ && item.material.castsShadows && item.material.blend == draw::Blend::Opaque) {
            shadow = ShadowReach(box, toGround, keptFloor_, list.sun.shadowDistance);
        }
        // Out of sight, shadow and all (the player behind a close-up's camera): nothing to draw.
        const Bounds swept{glm::min(box.min, box.min + shadow), glm::max(box.max, box.max + shadow)};
        // The swept box holds the mesh and its shadow whichever way the shadow points. A box from
        // (0, 1, 0) to (1, 2, 1) with shadow (3, -1, 0) gives (0, 0, 0) to (4, 2, 1), so a mesh
        // outside the view still counts if its shadow may reach in.
        if (view.MayShow(swept, glm::mat4(1.0f))) {
            rect = rect.Union(ProjectSweep(box, shadow, frame.viewProjection, frame.drawableSize));
        }
    }
    return rect;
}

void WorldRenderer::DrawOverKept(const FrameContext& frame, const StillWorld::Frame& still,
                                 const PixelRect& rect, bool copyKept) {
    // The copy is skipped only when the rectangle is the whole frame, which DrawSelected then
    // clears and redraws.
    if (copyKept) {
        ScopedPass pass(shared_.profiler, Pass::Blit);
        kept_.StretchOnto(frame.framebuffer, frame.drawableSize);
    }
    if (rect.empty()) {
        return;
    }
    const draw::DrawList& list = frame.list;
    // Everything the rectangle shows is drawn again, still or moving.
    selected_.assign(list.meshes.size(), 0);
    // Looked for among all moving meshes, not just those in the rectangle, since a caster out of
    // view can still throw its shadow into it.
    bool movingCasters = false;
    const Frustum view(frame.viewProjection);
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const draw::MeshItem& item = list.meshes[i];
        // Still meshes are needed too, because DrawSelected clears the rectangle's colour and
        // depth before drawing. Shadows are left out of this test: they show on the meshes that
        // receive them.
        selected_[i] =
            MayShow(view, item) &&
            ProjectBox(WorldBoundsOf(item), frame.viewProjection, frame.drawableSize).Overlaps(rect);
        movingCasters = movingCasters || (still.moving[i] && item.material.castsShadows &&
                                          item.material.blend == draw::Blend::Opaque);
    }
    decorationsSelected_ = true;
    // Moving casters join a copy of the still casters' map.
    shadowSource_ = &stillShadowMap_;
    if (shadowsThisFrame_ && movingCasters) {
        ScopedPass pass(shared_.profiler, Pass::Shadow);
        shadowMap_.CopyFrom(stillShadowMap_);
        // DrawShadowMap picks its casters from selected_, so the list for the picture is set aside
        // while the moving meshes take its place, and put back before DrawSelected.
        std::vector<char> drawn = selected_;
        for (std::size_t i = 0; i < list.meshes.size(); ++i) {
            selected_[i] = still.moving[i] ? 1 : 0;
        }
        // Must use the matrix the still map was drawn with, or the old and new depths would not
        // line up; passing false for clear keeps the copied depths.
        DrawShadowMap(frame, shadowMap_, lightViewProjection_, false);
        selected_ = std::move(drawn);
        shadowSource_ = &shadowMap_;
    }
    DrawSelected(frame, frame.framebuffer, &rect);
}

// Draws what is selected into the given framebuffer, limited to rect when there is one. The
// framebuffer is bound here because a shadow pass may have left another one bound.
void WorldRenderer::DrawSelected(const FrameContext& frame, GLuint framebuffer, const PixelRect* rect) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const glm::ivec4 v = frame.viewport;
    glViewport(v.x, v.y, v.z, v.w);
    // The viewport does not limit glClear, but the scissor does. Without it an inset's clear would
    // wipe the other cameras' pictures, and a rectangle's clear would wipe the kept picture around
    // it.
    glEnable(GL_SCISSOR_TEST);
    if (rect) {
        glScissor(rect->x0, rect->y0, rect->x1 - rect->x0, rect->y1 - rect->y0);
    } else {
        glScissor(v.x, v.y, v.z, v.w);
    }
    const glm::vec4 clear = frame.list.camera.clearColour;
    glClearColor(clear.x, clear.y, clear.z, clear.w);
    // glClear obeys the depth mask, so writes must be on for the depth to be cleared.
    glDepthMask(GL_TRUE);
    glClear(frame.list.camera.keepPicture ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!rect) {
        // With a rectangle the scissor stays on through all drawing, since selected meshes and
        // decorations may reach beyond it.
        glDisable(GL_SCISSOR_TEST);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // our meshes wind clockwise seen from outside, in a left-handed world
    {
        ScopedPass pass(shared_.profiler, Pass::Opaque);
        PrepareMeshShader(frame);
        ApplyBlend(draw::Blend::Opaque);
        DrawOpaqueMeshes(frame);
    }
    {
        ScopedPass pass(shared_.profiler, Pass::Transparent);
        // Collected and drawn after the opaque meshes, whose depth then hides the blended things
        // behind them.
        const std::vector<BlendedItem> blended = CollectBlended(frame);
        for (const BlendedItem& item : blended) {
            DrawBlended(frame, item);
        }
    }
    // Leaves depth writes on and blending, culling and scissor off for whoever draws next.
    ApplyBlend(draw::Blend::Opaque);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

// A mesh without registered data counts as visible, since there are no bounds to rule it out;
// drawing skips it later if it has no GPU mesh.
bool WorldRenderer::MayShow(const Frustum& volume, const draw::MeshItem& item) const {
    const MeshData* data = registry_.Find(item.mesh);
    return !data || volume.MayShow(data->bounds, item.world);
}

void WorldRenderer::DrawShadowMap(const FrameContext& frame, const ShadowMap& map,
                                  const glm::mat4& lightViewProjection, bool clear) {
    shadowStrength_ = frame.list.sun.shadowStrength;
    map.BeginPass(clear);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Only back faces go into the map: lit faces then never shadow themselves, and floors (planes,
    // which have no back) cost nothing here.  Thin casters need some thickness, e.g. a flat box.
    glEnable(GL_CULL_FACE);
    // DrawSelected sets culling and winding again after this, so the reversed culling does not
    // reach the picture.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the light, by 1.5 times the polygon's depth slope plus two of
    // the smallest depth steps, so that surfaces close to a caster's back are less likely to be
    // shadowed by rounding.
    glPolygonOffset(1.5f, 2.0f);
    shadowShader_->Use();
    shadowShader_->Set("uLightViewProjection", lightViewProjection);
    const Frustum lightVolume(lightViewProjection);
    std::vector<const draw::MeshItem*> casters;
    for (std::size_t i = 0; i < frame.list.meshes.size(); ++i) {
        const draw::MeshItem& item = frame.list.meshes[i];
        if (selected_[i] && item.material.castsShadows && item.material.blend == draw::Blend::Opaque &&
            MayShow(lightVolume, item)) {
            casters.push_back(&item);
        }
    }
    // Depth needs no colour or texture, so casters group by mesh and winding alone, more coarsely
    // than InstanceGroup does.
    const auto casterGroup = [](const draw::MeshItem* item) {
        return std::pair(item->mesh, Mirrored(*item));
    };
    std::stable_sort(casters.begin(), casters.end(), [&](const draw::MeshItem* a, const draw::MeshItem* b) {
        return casterGroup(a) < casterGroup(b);
    });
    for (std::size_t first = 0; first < casters.size();) {
        std::size_t last = first;
        instances_.clear();
        // Sorting has put equal groups side by side, so casters A, B, A become A, A, B and take
        // two draws instead of three. The first caster matches itself, so last moves on at least
        // once and the outer loop ends.
        while (last < casters.size() && casterGroup(casters[last]) == casterGroup(casters[first])) {
            instances_.push_back(MakeInstance(*casters[last++]));
        }
        if (const GpuMesh* mesh = meshes_.Get(casters[first]->mesh)) {
            SetFrontFace(Mirrored(*casters[first]));
            meshes_.UploadInstances(instances_);
            glBindVertexArray(mesh->vertexArray);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(instances_.size()));
            shared_.profiler.CountDraw(mesh->indexCount / 3, static_cast<long>(instances_.size()));
        }
        first = last;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldRenderer::PrepareMeshShader(const FrameContext& frame) {
    const draw::DrawList& list = frame.list;
    ShaderProgram& s = *meshShader_;
    s.Use();
    s.Set("uTexture", kBaseTextureUnit);
    s.Set("uShadowMap", kShadowTextureUnit);
    s.Set("uViewProjection", frame.viewProjection);
    s.Set("uCameraPosition", frame.cameraPosition);
    s.Set("uAmbient", list.ambient);
    // The sun can light the scene with its shadows off, so this test is looser than ShadowsOn.
    // When it is off, the up vector avoids normalising zero and the black colour removes its
    // light.
    const bool sunOn = list.sun.enabled && glm::length(list.sun.direction) > 0.0f;
    s.Set("uSunToLight", sunOn ? -glm::normalize(list.sun.direction) : glm::vec3(0, 1, 0));
    s.Set("uSunColour", sunOn ? list.sun.colour * list.sun.intensity : glm::vec3(0.0f));
    s.Set("uLightViewProjection", lightViewProjection_);
    // About one and a half shadow texels in world units along the normal.
    const float texelWorld = 2.0f * list.sun.shadowDistance / static_cast<float>(shadowMap_.size());
    // Takes the map to span twice the shadow distance. A distance of 50 and a size of 2048 give 2
    // * 50 / 2048 = 0.049 units per texel and an offset of about 0.073.
    s.Set("uShadowNormalOffset", shadowsThisFrame_ ? texelWorld * 1.5f : 0.0f);
    s.Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(shadowMap_.size())));
    s.Set("uSoftShadows", softShadows_ ? 1.0f : 0.0f);
    glm::vec4 positions[draw::kMaxPointLights];
    glm::vec3 colours[draw::kMaxPointLights];
    // Lights beyond the limit are dropped in list order, not by distance or brightness.
    const int count = static_cast<int>(std::min<std::size_t>(list.pointLights.size(), draw::kMaxPointLights));
    for (int i = 0; i < count; ++i) {
        const draw::PointLight& light = list.pointLights[static_cast<std::size_t>(i)];
        // Position and range share one vector, and the lower limit keeps a zero or negative range
        // above zero.
        positions[i] = glm::vec4(light.position, std::max(light.range, 1e-3f));
        colours[i] = light.colour * light.intensity;
    }
    s.Set("uPointLightCount", count);
    if (count > 0) {
        s.SetArray("uPointLights", positions, count);
        s.SetArray("uPointLightColours", colours, count);
    }
    s.Set("uFogColour", list.fog.colour);
    s.Set("uFogRange", frame.fogRange);
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowSource_->texture());
    glActiveTexture(GL_TEXTURE0 + kBaseTextureUnit);
}

void WorldRenderer::DrawOpaqueMeshes(const FrameContext& frame) {
    struct Opaque {
        const draw::MeshItem* item;
        float depth;
    };
    const Frustum view(frame.viewProjection);
    std::vector<Opaque> opaque;
    for (std::size_t i = 0; i < frame.list.meshes.size(); ++i) {
        const draw::MeshItem& item = frame.list.meshes[i];
        if (selected_[i] && item.material.blend == draw::Blend::Opaque && MayShow(view, item)) {
            // Opaque depth is taken at the mesh's origin. It affects only the order of drawing, so
            // a rough value costs speed and not correctness.
            opaque.push_back({&item, frame.ViewDepth(glm::vec3(item.world[3]))});
        }
    }
    // Near things first, within and across instanced groups, so that the depth test rejects hidden
    // pixels before they are shaded; a software rasteriser gains most from that.
    std::sort(opaque.begin(), opaque.end(), [](const Opaque& a, const Opaque& b) {
        const auto ga = InstanceGroup(*a.item);
        const auto gb = InstanceGroup(*b.item);
        return ga < gb || (ga == gb && a.depth < b.depth);
    });
    // Take mesh A at depths 2 and 9 and mesh B at depth 1. The first sort gives A2, A9, B1 and the
    // groups [0, 2) and [2, 3); the second sort goes by each group's nearest item, so B is drawn
    // before A.
    std::vector<std::pair<std::size_t, std::size_t>> groups; // [first, last) into opaque, nearest first
    for (std::size_t first = 0; first < opaque.size();) {
        std::size_t last = first + 1;
        while (last < opaque.size() &&
               InstanceGroup(*opaque[last].item) == InstanceGroup(*opaque[first].item)) {
            ++last;
        }
        groups.emplace_back(first, last);
        first = last;
    }
    std::stable_sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
        return opaque[a.first].depth < opaque[b.first].depth;
    });
    for (const auto& [first, last] : groups) {
        instances_.clear();
        for (std::size_t i = first; i < last; ++i) {
            instances_.push_back(MakeInstance(*opaque[i].item));
        }
        // The first item's material can stand for the group because the fields DrawInstances reads
        // from it are part of the group key.
        DrawInstances(opaque[first].item->mesh, opaque[first].item->material, Mirrored(*opaque[first].item));
    }
}

// Draws what the caller has put into instances_. PrepareMeshShader must have run since another
// shader was last used, because the uniforms set here go to the mesh shader.
void WorldRenderer::DrawInstances(MeshId id, const draw::Material& group, bool mirrored) {
    const GpuMesh* mesh = meshes_.Get(id);
    if (!mesh || instances_.empty()) {
        return;
    }
    ShaderProgram& s = *meshShader_;
    // Zero strength is how a group opts out of shadows, since the shadow texture stays bound for
    // all of them.
    s.Set("uShadowStrength",
          shadowsThisFrame_ && group.receivesShadows ? glm::clamp(shadowStrength_, 0.0f, 1.0f) : 0.0f);
    s.Set("uUvTransform", glm::vec4(group.textureScale, group.textureOffset));
    s.Set("uTextured", group.texture.empty() ? 0.0f : 1.0f);
    glBindTexture(GL_TEXTURE_2D, shared_.textures.Get(group.texture).id);
    meshes_.UploadInstances(instances_);
    SetFrontFace(mirrored);
    glBindVertexArray(mesh->vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances_.size()));
    shared_.profiler.CountDraw(mesh->indexCount / 3, static_cast<long>(instances_.size()));
    glBindVertexArray(0);
    // Back to the usual winding, so a mirrored group does not turn the culling around for what
    // follows.
    SetFrontFace(false);
}

// Lists what is drawn after the opaque meshes, back to front. An entry holds a kind and an index
// into that kind's list, so it is valid only with the same draw list.
std::vector<WorldRenderer::BlendedItem> WorldRenderer::CollectBlended(const FrameContext& frame) const {
    const draw::DrawList& list = frame.list;
    const Frustum view(frame.viewProjection);
    std::vector<BlendedItem> items;
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const draw::MeshItem& item = list.meshes[i];
        // Fully transparent meshes (faded out) change no pixel.
        if (!selected_[i] || item.material.blend == draw::Blend::Opaque || item.material.colour.w <= 0.0f ||
            !MayShow(view, item)) {
            continue;
        }
        const MeshData* data = registry_.Find(item.mesh);
        // The middle of the bounds is used instead of the origin, which may lie at a mesh's edge;
        // order matters more here because it changes how the colours blend.
        const glm::vec3 local = data ? data->bounds.Centre() : glm::vec3(0.0f);
        items.push_back(
            {0, frame.ViewDepth(glm::vec3(item.world * glm::vec4(local, 1.0f))), BlendedItem::Kind::Mesh, i});
    }
    if (!decorationsSelected_) {
        // Only meshes are listed at this point and their sort order is 0, so depth alone decides.
        std::stable_sort(items.begin(), items.end(),
                         [](const BlendedItem& a, const BlendedItem& b) { return a.depth > b.depth; });
        return items;
    }
    for (std::size_t i = 0; i < list.sprites.size(); ++i) {
        const draw::SpriteItem& sprite = list.sprites[i];
        items.push_back(
            {sprite.sortOrder, frame.ViewDepth(glm::vec3(sprite.world[3])), BlendedItem::Kind::Sprite, i});
    }
    for (std::size_t i = 0; i < list.lines.size(); ++i) {
        const draw::LineItem& line = list.lines[i];
        items.push_back({line.sortOrder, frame.ViewDepth(Centre(line.points)), BlendedItem::Kind::Line, i});
    }
    // Without a canvas renderer no canvas is listed, which is why DrawBlended can use canvases_
    // without a check.
    for (std::size_t i = 0; i < list.canvases.size() && canvases_; ++i) {
        const draw::WorldCanvasItem& canvas = list.canvases[i];
        items.push_back(
            {canvas.sortOrder, frame.ViewDepth(glm::vec3(canvas.world[3])), BlendedItem::Kind::Canvas, i});
    }
    for (std::size_t i = 0; i < list.particles.size(); ++i) {
        std::vector<glm::vec3> positions;
        for (const draw::Particle& p : list.particles[i].particles) {
            positions.push_back(p.position);
        }
        // A particle system sorts as one item at the mean of its particles, so it is drawn wholly
        // before or wholly after another item.
        items.push_back({0, frame.ViewDepth(Centre(positions)), BlendedItem::Kind::Particles, i});
    }
    // Sort order wins over depth. Items with (order, depth) of (1, 20), (0, 4) and (0, 10) are
    // drawn as (0, 10), (0, 4), (1, 20), the farthest one last. Full ties keep the order in which
    // they were added.
    std::stable_sort(items.begin(), items.end(), [](const BlendedItem& a, const BlendedItem& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.depth > b.depth;
    });
    return items;
}

void WorldRenderer::DrawBlended(const FrameContext& frame, const BlendedItem& item) {
    const draw::DrawList& list = frame.list;
    vertices_.clear();
    switch (item.kind) {
    case BlendedItem::Kind::Mesh: {
        const draw::MeshItem& mesh = list.meshes[item.index];
        // Repeated for each blended mesh because a sprite, line or canvas drawn in between may
        // have switched the shader.
        PrepareMeshShader(frame);
        ApplyBlend(mesh.material.blend);
        instances_.assign(1, MakeInstance(mesh));
        DrawInstances(mesh.mesh, mesh.material, Mirrored(mesh));
        return;
    }
    case BlendedItem::Kind::Sprite: {
        const draw::SpriteItem& sprite = list.sprites[item.index];
        AppendSprite(sprite, vertices_);
        glDisable(GL_CULL_FACE); // sprites are seen from both sides
        DrawBatch(frame, sprite.texture, nullptr, sprite.blend);
        glEnable(GL_CULL_FACE);
        return;
    }
    case BlendedItem::Kind::Line: {
        const draw::LineItem& line = list.lines[item.index];
        AppendRibbon(line, frame.cameraPosition, vertices_);
        glDisable(GL_CULL_FACE);
        DrawBatch(frame, line.texture, nullptr, line.blend);
        glEnable(GL_CULL_FACE);
        return;
    }
    case BlendedItem::Kind::Particles: {
        // A copy, because the draw list is const and the particles may have to be sorted. Alpha
        // blending needs the far ones first; added light sums to the same in either order, so
        // additive systems skip the sort.
        draw::ParticleItem particles = list.particles[item.index];
        if (particles.blend == draw::Blend::Alpha) {
            std::sort(particles.particles.begin(), particles.particles.end(),
                      [&](const draw::Particle& a, const draw::Particle& b) {
                          return frame.ViewDepth(a.position) > frame.ViewDepth(b.position);
                      });
        }
        AppendParticles(particles, frame.cameraRight, frame.cameraUp, vertices_);
        glDisable(GL_CULL_FACE);
        DrawBatch(frame, particles.texture,
                  particles.texture.empty() ? &shared_.textures.SoftDisc() : nullptr, particles.blend);
        glEnable(GL_CULL_FACE);
        return;
    }
    case BlendedItem::Kind::Canvas:
        canvases_->DrawCanvas(list.canvases[item.index], frame.viewProjection);
        // Culling is switched on again after the canvas, since blended meshes later in the list
        // count on it.
        glEnable(GL_CULL_FACE);
        return;
    }
}

// Draws the triangles gathered in vertices_, which DrawBlended empties before each item. A
// fallback, when given, is used in place of the named texture.
void WorldRenderer::DrawBatch(const FrameContext& frame, const std::string& texture, const Texture* fallback,
                              draw::Blend blend) {
    ShaderProgram& s = shared_.batchShader;
    s.Use();
    s.Set("uViewProjection", frame.viewProjection);
    s.Set("uTexture", kBaseTextureUnit);
    s.Set("uAlphaOnly", 0.0f);
    s.Set("uAdditive", blend == draw::Blend::Additive ? 1.0f : 0.0f);
    s.Set("uCameraPosition", frame.cameraPosition);
    s.Set("uFogColour", frame.list.fog.colour);
    s.Set("uFogRange", frame.fogRange);
    const Texture& tex = fallback ? *fallback : shared_.textures.Get(texture);
    glActiveTexture(GL_TEXTURE0 + kBaseTextureUnit);
    glBindTexture(GL_TEXTURE_2D, tex.id);
    // Opaque quads are still drawn here with the blended items; they simply write depth.
    ApplyBlend(blend);
    // Three vertices make a triangle, so 6 vertices count as 2.
    shared_.profiler.CountDraw(static_cast<long>(vertices_.size() / 3));
    shared_.batch.Draw(vertices_);
}

} // namespace engine::gfx
