/*
 * Trial components for the developer panel. GameTest types out a message through a tween, and Test
 * listens to the spreadsheet service while it is enabled, asks for the tables once at its start
 * and turns the answer into records.
 */
#include "app/developer/trials.h"

#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/device/services/device_services.h"
#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/text.h"

namespace vantoria {

void GameTest::Describe(Type<GameTest>& type) {
    type.Field("text", &GameTest::text);
    type.Field("msg", &GameTest::msg);
    type.Field("multi", &GameTest::multi);
    type.Action("Test1", &GameTest::Test1);
}

// With spaces that do not break, a word that is half typed never jumps to the next line.
void GameTest::Test1() {
    // The time grows with the message, so the pace stays the same: at 0.05 a character, 40
    // characters take 2 seconds.
    const float seconds = multi * static_cast<float>(CharacterCount(msg));
    text->SetText("");
    TweenText(*text, ReplaceAll(msg, " ", "\u00A0"), seconds).Eased(Ease::Linear);
}

void Test::testStruct::Describe(Type<testStruct>& type) {
    type.Field("aaa", &testStruct::aaa);
    type.Field("bbb", &testStruct::bbb);
    type.Field("ccc", &testStruct::ccc);
}

void Test::Describe(Type<Test>& type) {
    type.Field("testStructs", &Test::testStructs);
}

void Test::OnEnable() {
    // Has to stand before the request goes out, or the answer could arrive unheard. OnDisable
    // takes it back.
    DeviceServices::Get().spreadsheet->onTables.Subscribe(*this, &Test::ReadTables);
}

void Test::OnStart() {
    LogInfo("aaaaaaa");
    DeviceServices::Get().spreadsheet->RequestAllTables();
}

void Test::OnDisable() {
    DeviceServices::Get().spreadsheet->onTables.Unsubscribe(*this);
}

// The answer is an array of tables, and the payload of each is JSON stored as a string, hence the
// second parse. An empty array leaves the earlier rows in place.
void Test::ReadTables(const std::string& payload) {
    const Json tables = Json::Parse(payload);
    if (tables.AsArray().empty()) return;
    const Json rows = Json::Parse(tables.AsArray().front()["payload"].AsString());
    testStructs = ReadSavedRecord<std::vector<testStruct>>(rows);
}

}  // namespace vantoria
