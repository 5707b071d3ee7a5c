// The catalogue and the support reward against a real server on this machine.
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>

#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/strings.h"
#include "engine/device/web.h"
#include "engine/render/bitmap.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/game_manager.h"
#include "sdk/more/more_popup.h"
#include "support/owned.h"
#include "support/playthrough.h"
#include "support/test_game.h"

namespace vantoria::Kelvro {
namespace {

// The paths do double duty: they are keys into the site's bodies and also the request lines that
// tests compare, so each keeps its leading slash.
constexpr const char* kMainIndex = "/moregame/main.json";
constexpr const char* kCategory = "/category.json";
constexpr const char* kFirstIcon = "/app0.png";
// Two bodies that stand for a way of answering.
constexpr const char* kEndless = "<endless>";
// Site::Answer compares the whole body with these two markers, so an ordinary body must not equal
// either of them.
constexpr const char* kSilence = "<silence>";

// Goes through a file because SavePng writes to a path. The bytes are read back before the
// temporary folder goes out of scope, and value() throws if there is no file to read.
std::string Png(int width, int height) {
    const TemporaryFolder folder;
    Bitmap(width, height).SavePng(folder.path() / "a.png");
    return ReadFile(folder.path() / "a.png").value();
}

// Serves a sound catalogue of thirteen apps, until a test replaces a part of it.
class Site {
public:
    // The order matters. The port must be bound before Reset, because Serve writes the host into
    // the bodies, and handlers and bodies must be in place before the thread begins to listen. The
    // loop at the end makes sure that the first request, and the stop in the destructor, meet a
    // running server.
    Site() {
        // Keeps a proxy named in the environment from taking these requests, for clients that
        // honour the variable.
        setenv("no_proxy", "127.0.0.1", 1);
        host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
        // One request per connection, so no idle kept-alive connection occupies a server thread
        // when the site stops.
        server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
        Reset();
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Site() {
        // Must come before stop: a handler that plays the silent host leaves its loop only when
        // this is set, and the listening thread cannot be joined while a handler still runs.
        isClosing = true;
        server.stop();
    }

    // Puts the sound bodies back, but removes no path that a test has added and leaves the
    // recorded requests alone.
    void Reset() {
        Serve(kMainIndex, R"({"APPS": {"self": "air"}, "CATEGORYS": {"air": "HOST/category.json"}})");
        Serve(kCategory, category());
        for (const char* name : {"bg", "got", "back", "more", "start", "x"}) {
            Serve(fmt::format("/{}.png", name), Png(12, 4));
        }
        for (int app = 0; app < kApps; ++app) Serve(fmt::format("/app{}.png", app), Png(8, 8));
    }
    void Serve(const std::string& path, const std::string& body) {
        const std::lock_guard lock(mutex);
        bodies[path] = ReplaceAll(body, "HOST", host);
    }
    // HOST is still unreplaced in the result, so a test can swap parts of the text before it
    // serves it. "HOST/app0" occurs just once, since apps 10 to 12 begin with "app1". The picture
    // URLs carry no extension, while the site serves the pictures under ".png".
    static std::string category() {
        std::string apps;
        for (int app = 0; app < kApps; ++app) {
            // Argument 0 is the comma before every app but the first, and doubled braces print as
            // single ones. The package names hold a space and an ampersand so that the store link
            // has something to escape.
            apps += fmt::format(R"({0}{{"AOS_PACKAGE": "app {1}&x", "IMG_URL": "HOST/app{1}",
                "AOS_ALLOW_CONTRY_CODE": "us", "AOS_DENY_CONTRY_CODE": ""}})",
                                app == 0 ? "" : ",", app);
        }
        return R"({"DENY_APPID": "empty", "RATE": "100", "BG_IMG_URL_ROW": "HOST/bg", "GOTIT_IMG_URL": "HOST/got",
            "ICONBACK_IMG_URL": "HOST/back", "MORE_IMG_URL": "HOST/more", "START_IMG_URL": "HOST/start",
            "X_IMG_URL": "HOST/x", "PACKAGE": [)" +
               apps + "]}";
    }
    // The path of each request since the last call, with its body after it.
    std::vector<std::string> TakeRequests() {
        // Hands the list over and leaves an empty one, so the next call sees only newer requests.
        const std::lock_guard lock(mutex);
        return std::exchange(requests, {});
    }

    std::string host;

private:
    // One more than the twelve different apps that the popup test finds on the buttons, so one app
    // has to be left out.
    static constexpr int kApps = 13;

    // Runs on the server's threads. It records the request and copies the body under the lock,
    // then lets go before it answers; a silent answer would otherwise block Serve and TakeRequests
    // for as long as it lasts.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.path + request.body);
        // An unknown path yields an empty string here, so it is answered with 404 just like a path
        // served with an empty body.
        const std::string body = bodies[request.path];
        lock.unlock();

        if (body.empty()) {
            response.status = 404;
        } else if (body.starts_with("file://")) {
            // Sends the client on to a local file, to see whether it follows a redirect away from
            // the web.
            response.set_redirect(body);
        } else if (body == kEndless) {
            // The provider never says that it is done, so the answer ends only when the client
            // hangs up or the server stops. The filler is a digit, so that for the support reward
            // it reads as the start of a number.
            response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(1 << 16, '1');
                return sink.write(chunk.data(), chunk.size());
            });
        } else if (body == kSilence) {
            while (!isClosing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            response.set_content(body, "application/octet-stream");
        }
    }

    httplib::Server server;
    std::mutex mutex;
    std::map<std::string, std::string> bodies;
    std::vector<std::string> requests;
    // Atomic because the destructor sets it on the test's thread while handlers poll it on theirs.
    std::atomic<bool> isClosing = false;
    // Declared last so that it is destroyed, and thereby joined, first, while the members that the
    // handlers use still exist.
    std::jthread thread;
};

// The whole game, with settings that name the site.
class Loopback : public testing::Test {
protected:
    // Writes the settings before any game starts, since each test launches its own game on this
    // folder through options(). The game id holds spaces and an ampersand to exercise the escaping
    // of the request body.
    Loopback() {
        const Json settings =
            Json::Object{{"hostSettings", Json::Object{{"packageName", "self"}, {"contentHost", site.host}}},
                         {"quorvelSettings", Json::Object{{"gameId", "air & sea"}, {"doorURL", site.host + "/door"}}}};
        WriteFile(assets.path() / "tables/settings.json", settings.Dump());
    }

    std::string options() const { return "--assets " + assets.path().string(); }
    // Has no limit of its own, so a request that never ended would hang the test. Each step lets
    // the game run on.
    static void AwaitAnswers(Playthrough& play) {
        while (Web::Get().isBusy()) play.Do("wait 0.05");
    }

    Site site;
    TemporaryFolder assets;
};

// Two apps are reported as installed before the lobby is reached, so that the popup has something
// to mark as owned. The second half restarts on the same data folder to see what is fetched again.
TEST_F(Loopback, TheCatalogueLoadsFillsThePopupAndIsCached) {
    Playthrough play(options());
    MoreManager::Instance().NativeInstallPackage("app 3&x");
    MoreManager::Instance().NativeInstallPackage("app 4&x");
    play.Do("until scene 2_lobby 6");
    AwaitAnswers(play);
    ASSERT_TRUE(MoreManager::Instance().isMoreViewOk());
    UIQVLMoreGame& popup = *World::Get().FindFirst<UIQVLMoreGame>();
    play.Do("wait 1; tap btn_moreGames; wait 0.3");

    const auto& buttons = popup.root->Get<UIMoregames>()->_moreBtns;
    std::set<std::string> apps;
    for (const Ref<MoreButton>& button : buttons) {
        const bool isInstalled = button->packageInfo == "app 3&x" || button->packageInfo == "app 4&x";
        apps.insert(button->packageInfo);
        EXPECT_TRUE(button->_imgIcon->sprite.picture());
        EXPECT_EQ(button->_imgGotIt->enabled(), isInstalled);
    }
    EXPECT_EQ(apps.size(), 12U);
    EXPECT_LT(glm::distance(RectTransform::Of(buttons.back()->object()).anchor->max, {0.965F, 0.785F}), 0.001F);

    play.Do("tap btn_game0");
    // The package name must arrive escaped: "app 7&x" gives "id=app%207%26x".
    EXPECT_EQ(Device::Get().lastLink(),
              "market://details?id=" + ReplaceAll(ReplaceAll(buttons[0]->packageInfo, " ", "%20"), "&", "%26"));
    play.Do("tap btn_more_start");
    EXPECT_FALSE(popup.root->isActive());

    // Drops the first run's requests, so that the list below holds the second run's alone.
    site.TakeRequests();
    play.Restart(options());
    play.Do("wait 0.1");
    AwaitAnswers(play);
    EXPECT_TRUE(MoreManager::Instance().isMoreViewOk());
    // The index comes first because it names the category's address. No picture is asked for
    // again, so all of them came from the data folder.
    EXPECT_EQ(site.TakeRequests(), (std::vector<std::string>{kMainIndex, kCategory}));
}

// Each case spoils one body of an otherwise sound site, so a refusal can come only from that body.
// The same game must then load the sound site, which shows that a failed load leaves nothing
// behind that blocks the next.
TEST_F(Loopback, HostileAnswersLeaveTheCatalogueClosedAndTheDiskClean) {
    const auto categoryWith = [](const char* from, const std::string& to) {
        return ReplaceAll(Site::category(), from, to);
    };
    const std::string localPicture = "file://" + (assets.path() / "local").string();
    WriteFile(assets.path() / "local.png", Png(8, 8));
    const struct {
        const char *what, *path;
        std::string body;
    } cases[] = {
        {"not JSON", kMainIndex, "<html>"},
        {"deep nesting", kMainIndex, std::string(100000, '[')},
        {"not found", kMainIndex, ""},
        {"no such app", kMainIndex, R"({"APPS": 3})"},
        {"a category on this disk", kMainIndex, R"({"APPS": {"self": "a"}, "CATEGORYS": {"a": "file:///etc/passwd"}})"},
        {"an endless category", kCategory, kEndless},
        {"a missing key", kCategory, categoryWith("X_IMG_URL", "Y_IMG_URL")},
        {"a rate in words", kCategory, categoryWith("\"100\"", "\"often\"")},
        {"a picture on this disk", kCategory, categoryWith("HOST/app0", localPicture)},
        {"a redirect to this disk", kFirstIcon, localPicture + ".png"},
        {"a path upwards", kCategory, categoryWith("HOST/app0", "HOST/../../escaped")},
        {"a name upwards", kCategory, categoryWith("HOST/app0", "HOST/..\\\\escaped")},
        {"a broken picture", kFirstIcon, Png(8, 8).substr(0, 40)},
        {"a huge picture", kFirstIcon, Png(5000, 1)},
        {"a drawing in a small WebP's header", kFirstIcon,
         "RIFF....WEBPVP8 " + std::string(14, '\1') + R"(<svg width="5000" height="1"></svg>)"},
        {"an endless picture", kFirstIcon, kEndless},
    };
    // Reset does not touch this path, so it holds for every case. A client that folds
    // "/../../escaped.png" into "/escaped.png" gets an answer rather than a 404, and the checks on
    // the disk then have something to find.
    site.Serve("/escaped.png", "not a picture");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        site.Reset();
        site.Serve(c.path, c.body);
        TestGame game;
        game.RunFrames(1);  // The host has no address as it starts, so the only loads are the test's.
        GameManager::Instance->hostSettings.contentHost = site.host;
        // True only when the web falls idle within the limit and the view is ready. It is called
        // twice in each case, first against the spoilt site and then against the sound one.
        const auto loads = [&] {
            MoreManager::Instance().NativeMoreSet("AOS_PACKAGE|png|us|self|unused|0|0");
            return game.RunUntil([] { return !Web::Get().isBusy(); }, 600) && MoreManager::Instance().isMoreViewOk();
        };
        EXPECT_FALSE(loads());
        game.TakeErrors();
        // Starts one level above the data folder, so a file written beside it is seen too. Files
        // may lie only directly in the data folder, not in a folder below it.
        for (const auto& file : std::filesystem::recursive_directory_iterator(game.dataFolder().parent_path())) {
            EXPECT_TRUE(file.is_directory() || file.path().parent_path() == game.dataFolder()) << file.path();
        }
        // Names that a refused picture would have been stored under.
        for (const char* name : {"app0.png", "local.png", "escaped.png"}) {
            EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / name)) << name;
        }

        site.Reset();
        EXPECT_TRUE(loads()) << "the next load is not spoilt";
    }
}

// The index request is left hanging while the game goes on to the lobby, and the catalogue simply
// stays closed.
TEST_F(Loopback, ASilentHostDoesNotHoldUpTheStartAndARequestTimesOut) {
    site.Serve(kMainIndex, kSilence);
    Playthrough play(options());
    play.Do("until scene 2_lobby 6");
    EXPECT_FALSE(MoreManager::Instance().isMoreViewOk());

    std::optional<WebAnswer> answer;
    // The limit of 0.2 seconds is shorter than the wait of 0.5 below, so the answer must be there
    // by then; value() throws if the callback has not run.
    Web::Get().Send({site.host + kMainIndex, {}, 0.2F}, *User::ins, [&](const WebAnswer& given) { answer = given; });
    play.Do("wait 0.5");
    EXPECT_NE(answer.value().error, "");
    // The time-outs may log errors, and the playthrough's destructor fails the test for any that
    // are not taken.
    play.TakeErrors();
}

// 4294967546 is 2^32 + 250, which would pay 250 if it were cut to 32 bits. The empty answer
// arrives as a 404, and a line break after the number is accepted.
TEST_F(Loopback, TheSupportRewardPaysOnlyForAWholeNumberAboveZero) {
    const struct {
        const char* answer;
        int rubies;
    } cases[] = {{"0", 0}, {"-5", 0}, {"2.5", 0}, {"4294967546", 0}, {"", 0}, {kEndless, 0}, {"250\n", 250}};
    Playthrough play(options());
    play.Do("until scene 2_lobby 6; wait 1; tap btn_options; wait 0.3");
    AwaitAnswers(play);
    for (const auto& c : cases) {
        site.Serve("/door", c.answer);
        site.TakeRequests();
        // Measured anew for each case, so that one case's reward does not count for the next.
        const int before = Owned("ruby");
        play.Do("tap btn_support; wait 0.3; tap btn_checkSupport");
        AwaitAnswers(play);
        EXPECT_EQ(Owned("ruby") - before, c.rubies) << c.answer;
        EXPECT_TRUE(play.Shows(Translate(c.rubies > 0 ? "SuccessCheckSupportMsg" : "FailCheckSupportMsg")));
        // The site records path and body without a separator, hence "/door" runs straight into
        // "idx=".
        EXPECT_EQ(site.TakeRequests().at(0), "/dooridx=" + User::ins->GetShortUserId() + "&gameid=air%20%26%20sea");
    }
    // The seven answers log two errors in all; the other refusals are quiet.
    EXPECT_EQ(play.TakeErrors(), 2);

    // The loop has already taken its requests, so an empty list below proves that the offline
    // attempt sent none.
    play.Do("wait 1; back; fail network on; tap btn_support; wait 0.3; tap btn_checkSupport; wait 0.3");
    EXPECT_TRUE(play.Shows(Translate("NetErrorMsg")));
    EXPECT_TRUE(site.TakeRequests().empty());
}

}  // namespace
}  // namespace vantoria::Kelvro
