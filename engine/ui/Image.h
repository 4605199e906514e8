#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A sprite, or a plain colour without one, stretched over the element's
// rectangle. A Filled image shows only fillAmount of itself (see
// FillGeometry): a progress bar, a radial timer. Its geometry is cut, not
// masked, so the texture coordinates follow the visible part.
class Image : public Graphic {
public:
    enum class Type : std::int32_t { Simple = 0, Filled = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type type) { Set(type_, type); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Set(fillMethod_, method); }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { Set(fillOrigin_, origin); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Set(fillClockwise_, clockwise); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void Populate(DrawList& list, const UiNode& node) override;

private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        LookChanged();
    }

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
};

}  // namespace Engine::UI
