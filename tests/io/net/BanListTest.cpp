// The address ban list: the time and address texts it takes, its two text forms, the expiry sweep, and the
// save form read back.
#include "io/net/BanList.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace quor::tal2::io {
namespace {

constexpr std::int64_t kNow = 1700000000;

TEST(BanList, TimeTextsGiveTheirKindsAndOthersAreRefused) {
    const struct {
        const char* text;
        BanInfo::Kind kind;
        std::int64_t time;
    } taken[] = {
        {"perm", BanInfo::kPermanent, 0},
        {"PERM", BanInfo::kPermanent, 0},
        {"Perm", BanInfo::kPermanent, 0},
        {"", BanInfo::kPermanent, 0},
        {"round", BanInfo::kRound, 0},
        {"Round", BanInfo::kRound, 0},
        {"600", BanInfo::kTimed, kNow + 600},
        {"0", BanInfo::kTimed, kNow},
        {":1800000000", BanInfo::kTimed, 1800000000},
        {":2147483647", BanInfo::kTimed, 2147483647},
    };
    for (const auto& t : taken) {
        BanInfo info;
        ASSERT_TRUE(BanList::parseTime(t.text, kNow, info)) << t.text;
        EXPECT_EQ(info.kind, t.kind) << t.text;
        EXPECT_EQ(info.time, t.time) << t.text;
    }
    for (const char* refused : {"-5", ":-5", "forever", "10s", " 10", "+10", ":", "perm ", "447483648", "99999999999",
             ":2147483648", "permanent"}) {
        BanInfo info;
        EXPECT_FALSE(BanList::parseTime(refused, kNow, info)) << refused;
    }
}

TEST(BanList, OnlyDottedAddressesAreTakenAndNothingChangesOtherwise) {
    BanList bans;
    for (const char* refused : {"10.1.2.300.5", "10.1.2.300", "10.1.2", "10.1.2.3.", "1.2.3.4444", "localhost",
             "example.com", "", ":14567", "10.1.2.3:", "10.1.2.3:port", "0x0a.1.2.3"})
        EXPECT_FALSE(bans.add(refused, "perm", kNow)) << refused;
    EXPECT_FALSE(bans.add("10.1.2.3", "forever", kNow));
    EXPECT_EQ(bans.size(), 0u);
    ASSERT_TRUE(bans.add("10.1.2.3:14567", "perm", kNow));
    EXPECT_TRUE(bans.isBanned(0x0A010203)) << "the port is ignored";
    EXPECT_FALSE(bans.isBanned(0x0A010204));
}

// A ban is by machine: the port given with an address is not kept, so a machine has one entry, which its
// address lifts, and the list and the saved lines name the address alone.
TEST(BanList, AnAddressIsStoredWithoutItsPort) {
    BanList bans;
    ASSERT_TRUE(bans.add("10.1.2.3:14567", "perm", kNow));
    ASSERT_TRUE(bans.add("10.1.2.3:5000", "600", kNow));
    ASSERT_TRUE(bans.add("10.1.2.4:5000", "perm", kNow));
    EXPECT_EQ(bans.size(), 2u);
    std::list<std::string> saved;
    bans.getLines(saved, false, kNow);
    EXPECT_EQ(saved, (std::list<std::string>{"10.1.2.3 :1700000600", "10.1.2.4 Perm"}));
    EXPECT_TRUE(bans.remove("10.1.2.3"));
    EXPECT_FALSE(bans.isBanned(0x0A010203));
    EXPECT_TRUE(bans.remove("10.1.2.4:14567")) << "a port given with the address does not hide the ban";
    EXPECT_EQ(bans.size(), 0u);
}

TEST(BanList, DisplayAndSaveFormsAndTheSaveFormReadBack) {
    BanList bans;
    ASSERT_TRUE(bans.add("10.0.0.3", "120", kNow));
    ASSERT_TRUE(bans.add("10.0.0.1", "perm", kNow));
    ASSERT_TRUE(bans.add("10.0.0.2", "round", kNow));
    ASSERT_TRUE(bans.add("10.0.0.4", ":1800000000", kNow));
    std::list<std::string> display, saved;
    bans.getLines(display, true, kNow);
    EXPECT_EQ(display, (std::list<std::string>{"IP: 10.0.0.1 Perm", "IP: 10.0.0.2 Round", "IP: 10.0.0.3 Time Left: 120",
                           "IP: 10.0.0.4 Time Left: 100000000"}));
    bans.getLines(saved, false, kNow);
    EXPECT_EQ(saved, (std::list<std::string>{"10.0.0.1 Perm", "10.0.0.3 :1700000120", "10.0.0.4 :1800000000"}));
    // The settings file gives each line's address and time text back to add, later.
    BanList read;
    for (const std::string& line : saved) {
        const std::size_t blank = line.find(' ');
        ASSERT_TRUE(read.add(line.substr(0, blank), line.substr(blank + 1), kNow + 50)) << line;
    }
    std::list<std::string> again;
    read.getLines(again, false, kNow + 50);
    EXPECT_EQ(again, saved);
}

TEST(BanList, ASweepLooksAtTenEntriesRoundTheList) {
    BanList bans;
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(bans.add("10.0.1." + std::to_string(i), "60", kNow));
    ASSERT_TRUE(bans.add("10.0.2.1", "perm", kNow));
    ASSERT_TRUE(bans.add("10.0.2.2", "round", kNow));
    ASSERT_TRUE(bans.add("10.0.2.3", ":0", kNow));
    bans.sweep(kNow + 59);
    EXPECT_EQ(bans.size(), 28u) << "nothing has expired yet";
    // The first sweep passed over ten; the third wraps round to the start.
    for (std::size_t left : {18u, 11u, 3u, 3u}) {
        bans.sweep(kNow + 60);
        EXPECT_EQ(bans.size(), left);
    }
    bans.clear();
    bans.sweep(kNow);
    EXPECT_EQ(bans.size(), 0u);
}

}  // namespace
}  // namespace quor::tal2::io
