#pragma once

// Small components for trying one thing out on the developer panel.
#include "engine/scene/component.h"

namespace vantoria {

class Text;

// Types a message as the dialogue box would.
class GameTest : public Component {
public:
    Ref<Text> text;
    std::string msg;
    float multi = 0;  // Seconds for each character.

    static void Describe(Type<GameTest>& type);

    void Test1();
};

// Asks the spreadsheet service for its tables when it starts, and keeps the rows of the first.
class Test : public Component {
public:
    struct testStruct {
        std::string aaa, bbb, ccc;

        static void Describe(Type<testStruct>& type);
    };

    std::vector<testStruct> testStructs;

    static void Describe(Type<Test>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void ReadTables(const std::string& payload);
};

class TestCompression : public Component {};

}  // namespace vantoria
