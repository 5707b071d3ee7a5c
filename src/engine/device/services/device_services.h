#pragma once

#include <memory>

#include "engine/core/system.h"
#include "engine/device/services/advertising.h"
#include "engine/device/services/game_service.h"
#include "engine/device/services/host.h"
#include "engine/device/services/spreadsheet.h"
#include "engine/device/services/store.h"

namespace vantoria {

// What a phone offers the game. Each platform has its own constructor; the desktop's is in desktop/stand_ins.cpp.
struct DeviceServices : System<DeviceServices> {
    DeviceServices();

    std::unique_ptr<Store> store;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<GameService> games;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Review> review;
    std::unique_ptr<Host> host;
    std::unique_ptr<Spreadsheet> spreadsheet;
};

}  // namespace vantoria
