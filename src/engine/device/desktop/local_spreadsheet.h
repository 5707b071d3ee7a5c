#pragma once

#include "engine/device/services/spreadsheet.h"

namespace vantoria {

// Answers with the tables of tables/spreadsheet.json.
class LocalSpreadsheet final : public Spreadsheet {
public:
    void RequestAllTables() override;

private:
    void Answer() const;
};

}  // namespace vantoria
