/*
 * Reads the bundled sheets when the answer falls due and raises them through onTables as one JSON
 * text.
 */
#include "engine/device/desktop/local_spreadsheet.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/device/desktop/stand_ins.h"

namespace vantoria {

void LocalSpreadsheet::RequestAllTables() {
    StandIns::Get().Later([this] { Answer(); });
}

void LocalSpreadsheet::Answer() const {
    // A failure is only logged: onTables is not raised, so listeners must not count on an answer.
    if (!StandIns::Get().Works(Service::Spreadsheet)) return LogWarning("the spreadsheet cannot be reached");
    const Json sheets = Assets::Get().ReadJson("tables/spreadsheet.json");
    Json tables = Json::Array{};
    for (const auto& [name, rows] : sheets.AsObject()) {
        // The payload is JSON inside a string: {"a":[1]} becomes [{"name":"a","payload":"[1]"}].
        tables.Push(Json::Object{{"name", name}, {"payload", rows.Dump()}});
    }
    onTables.Raise(tables.Dump());
}

}  // namespace vantoria
