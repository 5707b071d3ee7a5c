#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vantoria {

class Flight;
class TrailRenderer;

// Paints a plane for the side it flies on. Any plane may fly for either, and a pooled one changes sides.
class Livery : public Component {
public:
    struct Colours {
        std::shared_ptr<Material> paint;
        Ref<TrailRenderer> trail;  // The wing trails are made to look like this one.

        static void Describe(Type<Colours>& type);
    };

    Colours friendly, hostile;

    static void Describe(Type<Livery>& type);
    void Dress(const Flight& plane) const;

private:
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
