/*
 * Checks that the device id is made once, stored at once and kept over a restart, and that fresh
 * ids have the form of time-based UUIDs. The time is read back out of each id and compared with
 * the game's clock.
 */
#include "sdk/support_tools.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "sdk/uuid.h"
#include "support/test_engine.h"

namespace vantoria::Kelvro {
namespace {

// The 100 ns steps since 1582 that an identifier's first three groups carry.
int64_t TicksOf(const std::string& id) {
    const auto group = [&](size_t from, size_t length) { return std::stoll(id.substr(from, length), nullptr, 16); };
    // The third group starts at 14 with the version digit, which is skipped; its other three
    // digits are the time's highest bits, then come the second group and the first.
    return group(15, 3) << 48 | group(9, 4) << 32 | group(0, 8);
}

TEST(SupportTools, TheDeviceIdIsMadeOnceAsATimeBasedIdWithARandomNode) {
    TestEngine engine;
    const std::string id = SupportTools::UUID_LONG();
    EXPECT_EQ(SupportTools::UUID_LONG(), id);
    EXPECT_EQ(SupportTools::UUID_SHORT(), id.substr(24));
    engine.Restart();
    EXPECT_EQ(SupportTools::UUID_LONG(), id) << "it is stored at once";

    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    constexpr int64_t kTicksBefore1970 = 122192928000000000, kSecond = 10'000'000;
    std::set<std::string> nodes;
    for (int made = 0; made < 50; ++made) {
        const std::string madeId = UUID::M_Create_UUID();
        ASSERT_TRUE(std::regex_match(madeId, form)) << madeId;
        // The lowest bit of the node's first byte marks a random node, as no network card's own
        // address has it set.
        EXPECT_EQ(std::stoi(madeId.substr(24, 2), nullptr, 16) % 2, 1) << madeId << " has no multicast bit";
        EXPECT_NEAR(TicksOf(madeId), Clock::Get().now().time_since_epoch().count() + kTicksBefore1970, kSecond);
        nodes.insert(madeId.substr(24));
    }
    // The node is drawn anew for each id; a few repeats would be tolerated.
    EXPECT_GT(nodes.size(), 45U);

    // A stored id is given back as it is, without being cut to its last group.
    Preferences::Get().SetString("QVL_UUID", "SHORT-ID");
    EXPECT_EQ(SupportTools::UUID_SHORT(), "SHORT-ID");
}

}  // namespace
}  // namespace vantoria::Kelvro
