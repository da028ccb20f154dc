#include "engine/base/roster.h"

#include "support/stage.h"

namespace test {
namespace {

struct Member {
    int id = 0;
};

std::vector<int> Walk(Roster<Member>& roster) {
    std::vector<int> seen;
    roster.ForEach([&](const Member& member) { seen.push_back(member.id); });
    return seen;
}

// A headless run walks some rosters only for a picture; members still come and go every frame.
TEST(Roster, GivesBackTheSlotsOfMembersWhoLeftThoughNobodyWalksIt) {
    constexpr int kComings = 100000;
    constexpr int kStaying = 8;
    std::vector<Member> members(kComings);
    Roster<Member> roster;
    for (int i = 0; i < kComings; ++i) {
        members[i].id = i;
        roster.Add(members[i]);
        if (i >= kStaying) roster.Remove(members[i - kStaying]);
    }
    EXPECT_EQ(roster.Size(), kStaying);
    EXPECT_LE(roster.Slots(), 4 * kStaying);
    EXPECT_THAT(Walk(roster), testing::ElementsAre(99992, 99993, 99994, 99995, 99996, 99997, 99998, 99999));
}

// Those who join during a walk wait for the next; those who leave are skipped; nobody is visited twice.
TEST(Roster, AWalkThatSendsMostAwayAndTakesANewcomerKeepsItsPlace) {
    std::vector<Member> members(11);
    Roster<Member> roster;
    for (int i = 0; i < 11; ++i) members[i].id = i;
    for (int i = 0; i < 10; ++i) roster.Add(members[i]);
    std::vector<int> seen;
    roster.ForEach([&](const Member& member) {
        seen.push_back(member.id);
        if (member.id != 0) return;
        for (int id = 1; id <= 6; ++id) roster.Remove(members[id]);
        roster.Add(members[10]);
    });
    EXPECT_THAT(seen, testing::ElementsAre(0, 7, 8, 9));
    EXPECT_THAT(Walk(roster), testing::ElementsAre(0, 7, 8, 9, 10));
}

}  // namespace
}  // namespace test
