#pragma once

#include <string>

#include "engine/core/event.h"

namespace vantoria {

// The designers' spreadsheet in the cloud.
class Spreadsheet {
public:
    // A JSON list of tables, each with its "name" and, as the text "payload", the JSON list of its rows.
    Event<const std::string&> onTables;

    virtual ~Spreadsheet() = default;
    // Answered on a later frame, or never when the service cannot be reached.
    virtual void RequestAllTables() = 0;
};

}  // namespace vantoria
