#pragma once

#include "engine/scene/component.h"

namespace vantoria::Kelvro {

// Starts the catalogue's load as the native code of a phone would, provided that there is a content host.
class MoreHost : public Component {
private:
    void OnStart() override;
};

}  // namespace vantoria::Kelvro
