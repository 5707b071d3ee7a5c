#include "engine/assets/templates.h"

#include <gtest/gtest.h>

#include "engine/scene/registry.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

enum class Mood { Calm, Angry = 14 };

struct Note {
    int count = 7;
    Mood mood = Mood::Calm;
    float secret = 0;

    static void Describe(Type<Note>& type) {
        type.Field("count", &Note::count);
        type.Field("mood", &Note::mood);
        type.Field("secret", &Note::secret, Saved::No);
    }
};

class Probe : public Component {
public:
    std::string text = "unset";
    Ref<Object> target;
    std::vector<Ref<Probe>> others;
    std::shared_ptr<Note> note;
    Binding onPoke;

    static void Describe(Type<Probe>& type) {
        type.Field("text", &Probe::text);
        type.Field("target", &Probe::target);
        type.Field("others", &Probe::others);
        type.Field("note", &Probe::note);
        type.Field("onPoke", &Probe::onPoke);
        type.Action("SetText", &Probe::SetText);
    }
    void SetText(const std::string& value) { text = value; }
};

class TemplatesTest : public testing::Test {
protected:
    TemplatesTest() { Registry::Get().Add<Probe>(); }

    TestEngine game;
};

TEST_F(TemplatesTest, ACopyPointsIntoItselfKeepsWhatIsOutsideAndSharesNoRecord) {
    game.AddAsset("templates/Outside.json", "{}");
    game.AddAsset("templates/Thing.json", R"({
        "Probe": {"target": "@Outside", "others": ["#inner"], "note": {"mood": "Angry"},
                  "onPoke": {"target": "#inner", "call": "Probe.SetText", "arg": "poked"}},
        "children": [{"name": "box", "children": [{"name": "inner", "Probe": {"target": "../.."}}]}]})");
    Object& thing = Templates::Get().Load("Thing");
    Object& copy = thing.Instantiate().Instantiate();
    Probe& probe = *copy.Get<Probe>();
    probe.onPoke.Invoke();

    EXPECT_EQ(probe.target.get(), &Templates::Get().Load("Outside"));
    EXPECT_EQ(&probe.others[0]->object(), copy.Find("box/inner"));
    EXPECT_EQ(probe.others[0]->target.get(), &copy);
    EXPECT_EQ(probe.others[0]->text, "poked");
    EXPECT_EQ(thing.Find("box/inner")->Get<Probe>()->text, "unset");
    EXPECT_NE(probe.note, thing.Get<Probe>()->note);
    EXPECT_EQ(probe.note->mood, Mood::Angry);
    EXPECT_FALSE(thing.isActive());
}

TEST_F(TemplatesTest, ParametersAndOverridesReachThroughTwoLevelsOfUse) {
    game.AddAsset("templates/Base.json", R"({"params": {"word": "plain", "extra": null}, "Probe": {"text": "$extra"},
        "children": [{"name": "panel", "children": [{"name": "title", "Probe": {"text": "a ${word} title"}},
                                                    {"name": "icon", "if": "$extra"}, {"name": "rule"}]}]})");
    game.AddAsset("templates/Fancy.json", R"({"use": "Base", "children": [{"name": "panel/title", "layer": 3}]})");
    const Object& made = game.Spawn(R"({"use": "Fancy", "word": "bold", "children": [
        {"name": "panel/title", "tag": "A"}, {"name": "panel/rule", "remove": true}, {"name": "panel/added"}]})");

    const Object& title = *made.Find("panel/title");
    EXPECT_EQ(title.Get<Probe>()->text, "a bold title");
    EXPECT_EQ(title.layer(), 3);
    EXPECT_EQ(title.tag, "A");
    EXPECT_EQ(made.Get<Probe>()->text, "unset");
    EXPECT_EQ(made.Find("panel")->childCount(), 2);
    EXPECT_TRUE(made.Find("panel/added"));
}

TEST_F(TemplatesTest, EveryMistakeIsNamedWithItsFile) {
    const struct {
        const char *node, *complaint;
    } cases[] = {{R"({"children": [{"name": "x", "Probbe": {}}]})", "/x: Probbe"},
                 {R"({"Probe": {"txet": ""}})", "no field \"txet\""},
                 {R"({"Probe": {"note": {"mood": "Sad"}}})", "note: mood: \"Sad\" is none of Calm, Angry"},
                 {R"({"Probe": {"target": "#nowhere"}})", "no object \"#nowhere\""},
                 {R"({"Probe": {"target": "@Nowhere"}})", "no template \"Nowhere\""},
                 {R"({"Probe": {"onPoke": "Probe.Dance"}})", "no action Probe.Dance"},
                 {R"({"children": [{"name": "no/such"}]})", "no child \"no\""},
                 {R"({"use": "../../etc/passwd"})", "is missing"},
                 {R"({"use": "Bad8"})", "uses itself"},
                 {R"({"name": )", "parse error"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = fmt::format("Bad{}", i);
        game.AddAsset("templates/" + name + ".json", cases[i].node);
        try {
            Templates::Get().Load(name);
            ADD_FAILURE() << cases[i].node;
        } catch (const Error& error) {
            const std::string said = error.what();
            EXPECT_TRUE(said.find(name + ".json") != said.npos && said.find(cases[i].complaint) != said.npos) << said;
        }
    }
}

TEST(Records, ASaveMayHoldUnknownMembersButCannotSetUnsavedOnes) {
    const auto note = ReadSavedRecord<Note>(Json::Parse(R"({"mood": 14, "secret": 3, "later": []})"));
    EXPECT_EQ(note.secret, 0);
    EXPECT_EQ(WriteRecord(note).Dump(), R"({"count":7,"mood":14})");
}

}  // namespace
}  // namespace vantoria
