#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// The screen from which time attack starts.
class UiRankMode : public Component {
public:
    void Show();
    void Hide();
};

}  // namespace vantoria
