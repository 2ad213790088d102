// Effects that a map or effect template puts on an object. No code talks to them, so they need no header.

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace corvane {
namespace {

/// Turns to the camera (`eBillBoardType`: "X_AXIS", "Y_AXIS", "BOTH" or "LOOKAT") and flickers (`eFlickerType`:
/// "STANTARD_TIME" or "RANDOM_TIME", every `fCycleTime` seconds give or take `fRandomCycleOffset`). With `bUseAlpha` it
/// fades to `fTargetAlpha` and back; otherwise it blinks.
class SimpleBillboard final : public Component {
public:
    enum class EBillboardType { X_AXIS, Y_AXIS, BOTH, NONE, LOOKAT };
    enum class EFlickerType { STANTARD_TIME, RANDOM_TIME, NONE };

private:
    // A name that matches nothing gives NONE, and LateUpdate then leaves the rotation alone.
    static EBillboardType BillboardTypeOf(std::string_view name) {
        using enum EBillboardType;
        for (const auto& [text, kind] :
             {std::pair{"X_AXIS", X_AXIS}, {"Y_AXIS", Y_AXIS}, {"BOTH", BOTH}, {"LOOKAT", LOOKAT}}) {
            if (name == text)
                return kind;
        }
        return NONE;
    }

    // Here NONE means that the renderer is neither blinked nor faded.
    static EFlickerType FlickerTypeOf(std::string_view name) {
        using enum EFlickerType;
        for (const auto& [text, kind] : {std::pair{"STANTARD_TIME", STANTARD_TIME}, {"RANDOM_TIME", RANDOM_TIME}}) {
            if (name == text)
                return kind;
        }
        return NONE;
    }

    void Started() override {
        // Kept from the start because Face multiplies by it every frame; using the current
        // rotation there would add one turn to the next.
        qOriginRot = object().rotation();
        objRenderer = GetComponent<Renderer>();
        eBillBoardType = BillboardTypeOf(fields()["eBillBoardType"].AsString("NONE"));
        eFlickerType = FlickerTypeOf(fields()["eFlickerType"].AsString("NONE"));
        bFadeIn = fields()["bFadeIn"].AsBool();
        // Fading needs a material whose alpha can change. Without one the effect blinks, even if
        // the template asks for a fade.
        bUseAlpha = fields()["bUseAlpha"].AsBool() && objRenderer && objRenderer->material();
        // Read before Flicker first changes the colour, as this is the end of the fade that stands
        // for the designed look.
        if (bUseAlpha)
            fOriginAlpha = objRenderer->material()->color.a;
    }

    void LateUpdate() override {
        // Turning and flickering do not depend on each other: without a main camera the object
        // keeps its rotation and still flickers.
        if (const Camera* camera = Camera::main(); camera && eBillBoardType != EBillboardType::NONE)
            Face(camera->object().position());
        if (objRenderer && eFlickerType != EFlickerType::NONE)
            Flicker();
    }

    // Dropping a component of the direction restricts the turn. For an eye at (3, 4, 5) and the
    // object at the origin, Y_AXIS looks along (3, 0, 5) and so stays upright, and X_AXIS looks
    // along (0, 4, 5). BOTH and LOOKAT use the full direction, but LOOKAT leaves out the starting
    // rotation.
    void Face(Vec3 eye) {
        Vec3 direction = eye - object().position();
        if (eBillBoardType == EBillboardType::X_AXIS)
            direction.x = 0;
        if (eBillBoardType == EBillboardType::Y_AXIS)
            direction.y = 0;
        object().SetRotation(LookRotation(direction) *
                             (eBillBoardType == EBillboardType::LOOKAT ? kNoRotation : qOriginRot));
    }

    void Flicker() {
        const float cycle = fields()["fCycleTime"].AsFloat(1);
        const bool isRandom = eFlickerType == EFlickerType::RANDOM_TIME;
        // The unit depends on the type. RANDOM_TIME counts seconds up to fRealCycleTime;
        // STANTARD_TIME counts shares of a cycle up to 1, so with a cycle of 2 seconds a frame of
        // 0.1 seconds adds 0.05.
        elapsed_ += isRandom ? Time::delta() : Time::delta() / cycle;
        if (elapsed_ > (isRandom ? fRealCycleTime : 1)) {
            const float spread = fields()["fRandomCycleOffset"].AsFloat(0.5f);
            elapsed_ = 0;
            // A new length is drawn for every random cycle: 1 give or take 0.5 lies between 0.5
            // and 1.5 seconds. As fRealCycleTime starts at 0, the first frame that takes any time
            // ends a cycle at once and draws the first real length.
            fRealCycleTime = isRandom ? Random::Range(cycle - spread, cycle + spread) : 1;
            bFadeIn = !bFadeIn;
            // Only the renderer is switched, not the object, so this component keeps running and
            // can show it again.
            if (!bUseAlpha)
                objRenderer->SetEnabled(!objRenderer->enabled());
        }
        if (!bUseAlpha)
            return;
        const float share = isRandom ? fRealCycleTime * elapsed_ : elapsed_;
        const float target = fields()["fTargetAlpha"].AsFloat();
        // While bFadeIn is false the alpha goes from the designed value to the target, and while
        // it is true it comes back. From 1 to 0, a share of 0.25 gives 0.75 on the way out and
        // 0.25 on the way back.
        objRenderer->OwnMaterial().color.a = Lerp(fOriginAlpha, target, bFadeIn ? 1 - share : share);
    }

    Ref<Renderer> objRenderer;
    Quat qOriginRot = kNoRotation;
    EBillboardType eBillBoardType = EBillboardType::NONE;
    EFlickerType eFlickerType = EFlickerType::NONE;
    bool bUseAlpha = false;
    bool bFadeIn = false;
    float fOriginAlpha = 1;
    float fRealCycleTime = 0;
    float elapsed_ = 0;
};

/// Shows the textures of `Texturelist` in turn, each for `AniSpeed` seconds.
class TextureAni2 final : public Component {
    void Update() override {
        const std::span<const Data> textures = fields()["Texturelist"].items();
        auto* renderer = GetComponent<Renderer>();
        // The clock stands still while the renderer is disabled, so hidden time does not count.
        // The test for an empty list also guards the remainder below against a division by zero.
        if (textures.empty() || !renderer || !renderer->enabled())
            return;
        _followTime += Time::delta();
        if (_followTime < fields()["AniSpeed"].AsFloat(1))
            return;
        // Time beyond the limit is dropped, so a long frame moves on by one texture and does not
        // skip any.
        _followTime = 0;
        // The index moves before the texture is loaded, so the material keeps its own texture for
        // the first period. Three entries then follow in the order 1, 2, 0.
        iIndex = (iIndex + 1) % textures.size();
        renderer->OwnMaterial().texture = Texture::Load(textures[iIndex].AsString());
    }

    std::size_t iIndex = 0;
    float _followTime = 0;
};

/// Gives the drawing order `_renderQueue` to its renderer's first material, or else to those in `materials`.
class RenderQueue_Changer final : public Component {
    void Started() override {
        // A renderer takes precedence: `materials` is not read when there is one, even if it has
        // no material.
        if (const auto* renderer = GetComponent<Renderer>()) {
            Order(renderer->material());
        } else {
            for (const Data& path : fields()["materials"].items())
                Order(Material::Load(path.AsString()));
        }
        // The order needs setting only once, so the component then takes itself off. This stays
        // last because Order reads the component's fields.
        RemoveFromObject();
    }

    void Order(const std::shared_ptr<Material>& material) const {
        // The material itself is changed, not a copy, so everything that shares it gets the same
        // order.
        if (material)
            material->queue = fields()["_renderQueue"].AsInt();
    }
};

/// Every `fCheckTime` seconds, hides what is far from the player. `myParticleObj` lists the name (`objMapObject`) and
/// the range (`fCheckDistance`) of each such effect.
class MapEffectManager final : public Component {
    /// An effect that is drawn only near the player.
    struct ParticleObject {
        float fCheckDistance = 0;
        std::string objMapObject;
    };

    void Created() override {
        // The list is copied once here; Update works from the copy and does not read the field
        // again.
        for (const Data& entry : fields()["myParticleObj"].items())
            myParticleObj.push_back({entry["fCheckDistance"].AsFloat(), entry["objMapObject"].AsString()});
        Rewind();
    }
    void Rewind() { fDecreaseTime = fields()["fCheckTime"].AsFloat(1); }

    void Update() override {
        // The player may appear later than the map, so it is looked for in every frame while there
        // is none. Until then the countdown rests and the effects stay as they are.
        if (!objPlayer) {
            objPlayer = World::FindWithTag("Player");
            return;
        }
        fDecreaseTime -= Time::delta();
        if (fDecreaseTime >= 0)
            return;
        Rewind();
        for (const ParticleObject& entry : myParticleObj) {
            Object* effect = object().root().FindDescendant(entry.objMapObject);
            if (!effect)
                break;
            // The range itself still counts as near: with a range of 30, an effect at 30 is drawn
            // and one at 31 is not. Renderers are switched rather than the object, which can thus
            // be found and measured at the next check.
            const float distance = glm::distance(effect->position(), objPlayer->position());
            for (Renderer* renderer : effect->GetComponentsInChildren<Renderer>())
                renderer->SetEnabled(distance <= entry.fCheckDistance);
        }
    }

    std::vector<ParticleObject> myParticleObj;
    Ref<Object> objPlayer;
    float fDecreaseTime = 0;
};

REGISTER_COMPONENT(SimpleBillboard);
REGISTER_COMPONENT(TextureAni2);
REGISTER_COMPONENT(RenderQueue_Changer);
REGISTER_COMPONENT(MapEffectManager);

} // namespace
} // namespace corvane
