/*
 * Builds objects from JSON templates held in memory and checks how references, parameters,
 * overrides and errors come out. Note and Probe are described to the registry so that templates
 * can fill their fields by name, and their defaults reveal which fields were left alone. The
 * failing cases load deliberately bad templates or tables and compare the error text, which has to
 * name both the file and the mistake. Saved records are checked separately at the end.
 */
#include "engine/assets/templates.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// The gap in the values keeps a member's position (1) distinct from its number (14), so mixing
// them up would show.
enum class Mood { Calm, Angry = 14 };

// A plain record held by pointer. The non-zero count shows whether a missing member keeps its
// default, and secret is excluded from saves while still being described.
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

// Has a field for each kind of value that copying must treat differently: text, references to an
// object or to components, a shared record and a bound action. SetText is registered by name
// because bindings in JSON refer to it as Probe.SetText.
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
    // Runs after the engine member is constructed and before any test body, so templates can name
    // Probe from the first load.
    TemplatesTest() { Registry::Get().Add<Probe>(); }

    TestEngine game;
};

TEST_F(TemplatesTest, ACopyPointsIntoItselfKeepsWhatIsOutsideAndSharesNoRecord) {
    game.AddAsset("templates/Outside.json", "{}");
    // "@" refers to another template, "#" to a named object within this one, and "../.." climbs
    // from inner through box to the root.
    game.AddAsset("templates/Thing.json", R"({
        "Probe": {"target": "@Outside", "others": ["#inner"], "note": {"mood": "Angry"},
                  "onPoke": {"target": "#inner", "call": "Probe.SetText", "arg": "poked"}},
        "children": [{"name": "box", "children": [{"name": "inner", "Probe": {"target": "../.."}}]}]})");
    Object& thing = Templates::Get().Load("Thing");
    // Copies a copy, so references must be redirected each time and not just on the first step
    // away from the template.
    Object& copy = thing.Instantiate().Instantiate();
    Probe& probe = *copy.Get<Probe>();
    probe.onPoke.Invoke();

    EXPECT_EQ(probe.target.get(), &Templates::Get().Load("Outside"));
    EXPECT_EQ(&probe.others[0]->object(), copy.Find("box/inner"));
    EXPECT_EQ(probe.others[0]->target.get(), &copy);
    EXPECT_EQ(probe.others[0]->text, "poked");
    // Poking the copy changed its own inner object and left the template's untouched.
    EXPECT_EQ(thing.Find("box/inner")->Get<Probe>()->text, "unset");
    EXPECT_NE(probe.note, thing.Get<Probe>()->note);
    EXPECT_EQ(probe.note->mood, Mood::Angry);
    EXPECT_FALSE(thing.isActive());
}

// Overrides from Fancy and from the spawned node both land on the title defined in Base, and
// "word" passes through Fancy to replace the default. The null "extra" leaves the root's text
// unset and drops the icon.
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
    // Of title, icon and rule, the icon fails its condition and the rule is removed; "added"
    // matches no existing child and is created, which makes two.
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
            // A template that loads without an error is recorded as a failure, and the remaining
            // cases still run.
            ADD_FAILURE() << cases[i].node;
        } catch (const Error& error) {
            const std::string said = error.what();
            EXPECT_TRUE(said.find(name + ".json") != said.npos && said.find(cases[i].complaint) != said.npos) << said;
        }
    }
}

// The error of loading a template, or of reading a file.
std::string ErrorOf(const std::function<void()>& load) {
    // Returns an empty string when nothing is thrown, which then fails the caller's checks on the
    // message. Exceptions other than Error pass through.
    try {
        load();
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

TEST_F(TemplatesTest, WhatGrowsOrNestsPastReasonIsNamedForWhatItIs) {
    // Each uses or includes the next of its kind eight times over, or once, and the last is plain.
    const auto add = [this](const std::string& kind, int count, int times) {
        const bool isTable = kind.starts_with("list");
        // Writes count + 1 files, numbered from 0. The file numbered count gets an empty list of
        // references, which ends the chain.
        for (int i = 0; i <= count; ++i) {
            std::string next;
            for (int time = 0; time < times && i < count; ++time) {
                if (time > 0) next += ", ";
                next += isTable ? fmt::format(R"("tables/{}{}.json")", kind, i + 1)
                                : fmt::format(R"({{"use": "{}{}"}})", kind, i + 1);
            }
            if (isTable) {
                game.AddAsset(fmt::format("tables/{}{}.json", kind, i),
                              i < count ? fmt::format(R"({{"include": [{}]}})", next) : "[1]");
            } else {
                game.AddAsset(fmt::format("templates/{}{}.json", kind, i),
                              fmt::format(R"({{"children": [{}]}})", next));
            }
        }
    };
    // Eight levels of eight make 8^8, nearly 17 million objects, while nesting far less than 64
    // deep, so the object limit is what must stop it. The chain of 100 does the opposite: few
    // objects, too much depth.
    add("fan", 8, 8);
    add("chain", 100, 1);
    // Nests exactly 8 includes, the deepest allowed, so it runs into the limit of 1000 files. The
    // chain of 20 stays far below that and breaks the depth limit.
    add("list", 8, 8);
    add("listChain", 20, 1);
    // Holding itself as a child and using itself directly are separate mistakes with separate
    // messages.
    game.AddAsset("templates/loop.json", R"({"children": [{"name": "again", "use": "loop"}]})");
    game.AddAsset("templates/loopOfUses.json", R"({"use": "loopOfUses"})");
    game.AddAsset("tables/circle.json", R"({"include": "tables/circle.json"})");

    // Both return a closure, so the loading happens inside ErrorOf, where the exception is caught.
    const auto load = [](const char* path) { return [path] { Templates::Get().Load(path); }; };
    const auto read = [](const char* path) { return [path] { Assets::Get().ReadJson(path); }; };
    const struct {
        std::function<void()> load;
        const char *file, *error;
    } cases[] = {
        {load("fan0"), "fan0.json", "it makes more than 50000 objects"},
        {load("chain0"), "chain0.json", "objects nest more than 64 deep"},
        {load("loop"), "loop.json", "loop holds itself"},
        {load("loopOfUses"), "loopOfUses.json", "loopOfUses uses itself"},
        {read("tables/list0.json"), "tables/list0.json", "it includes more than 1000 files"},
        {read("tables/listChain0.json"), "tables/listChain0.json", "includes nest more than 8 deep"},
        {read("tables/circle.json"), "tables/circle.json", "tables/circle.json includes itself"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.load);
        // The file name must start the message or follow a slash, so the tail of a longer name
        // does not count as a match.
        EXPECT_TRUE(error.starts_with(c.file) || error.find("/" + std::string(c.file)) != error.npos) << error;
        EXPECT_NE(error.find(c.error), error.npos) << error;
        // Something merely too large or too deep must not be reported as a cycle.
        if (std::string_view(c.error).find("itself") == std::string_view::npos) {
            EXPECT_EQ(error.find("itself"), error.npos) << error;
        }
    }
}

// In a save, the mood is its number, not its name. The unknown "later" is ignored, secret stays 0
// despite the 3 given, and the missing count keeps its default of 7 and is written out again.
TEST(Records, ASaveMayHoldUnknownMembersButCannotSetUnsavedOnes) {
    const auto note = ReadSavedRecord<Note>(Json::Parse(R"({"mood": 14, "secret": 3, "later": []})"));
    EXPECT_EQ(note.secret, 0);
    EXPECT_EQ(WriteRecord(note).Dump(), R"({"count":7,"mood":14})");
}

}  // namespace
}  // namespace vantoria
