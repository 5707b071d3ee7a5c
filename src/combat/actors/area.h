#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/statics.h"

namespace vantoria {

// A zone: the box around its object whose edges are the object's local scale.
class Area : public Component {
public:
    enum class Type { Default, Spawn, Battle };

    Type type = Type::Default;
    Ref<Object> distrubuteRoot;
    int distributeCnt = 0;
    std::vector<Ref<Object>> distributedPs;
    bool isRandomScale = false;
    float minScale = 1;
    float maxScale = 1;

    static void Describe(vantoria::Type<Area>& type);

    // The nearest active zone of that kind, or none.
    static Area* GetClosetArea(Vec3 point, Type type);

    Vec3 GetRandomPos() const;
    // A point of a box twice the zone's size, with the zone's heading.
    PosRot GetRandomPosFwdRot() const;

    // Scatters copies of the templates over the zone, and takes them away again.
    void Distribute();
    void ClearDistribute();

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec3 RandomPoint(float reach) const;
};

}  // namespace vantoria
