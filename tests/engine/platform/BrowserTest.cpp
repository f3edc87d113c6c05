/*
 * Checks which addresses Browser accepts and how it passes an accepted one to the program set as
 * its opener. The first test runs a table through the address check and then tries one refused
 * address through Open. The second writes a small shell script, sets it as the opener and reads
 * back from a file what the script received. Both also point the opener at a path where no program
 * exists.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/Browser.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using BrowserTest = EngineTest;

TEST_F(BrowserTest, RefusesAnythingButAPlainWebAddress) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=top.floor&hl=en", true},
        {"HTTP://example.com/a%20b#top", true},
        {"http://[::1]:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript://example.com/%0aalert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"https://example.com/ --new-window", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/'$(reboot)'", false},
        {"https://example.com/\nsecond", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%4", false},
        {" https://example.com/", false},
        {"-https://example.com/", false},
    };
    for (const auto& [address, accepted] : cases) EXPECT_EQ(Browser::IsWebAddress(address), accepted) << address;

    // Since this opener can't start, the warning tells which step refused: a bad address is turned
    // down before a start is tried, which would warn "would not start" instead.
    Browser::SetOpener("/nonexistent/opener");
    EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Refused to open")));
}

TEST_F(BrowserTest, HandsTheAddressToTheOpenerAsOneArgument) {
    const std::filesystem::path opener = DataDirectory() / "opener";
    const std::filesystem::path written = DataDirectory() / "opened";
    std::filesystem::create_directories(DataDirectory());
    // The script writes its argument count and first argument to a .part file and then renames it,
    // so the loop below, which waits for the final name, can't read a half-written file.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << written.string() << ".part\nmv "
                          << written.string() << ".part " << written.string() << "\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Browser::SetOpener(opener.string());

    // A shell would act on $(id), ;, & and *, so the address comes back unchanged as one argument
    // only if none interprets it on the way.
    const std::string address = "https://example.com/a?x=1&y=$(id);z=*&w=~";
    ASSERT_TRUE(Browser::Open(address));
    // The opener runs beside the game, on real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(written) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(std::filesystem::exists(written));
    std::ifstream lines(written);
    std::string count;
    std::string argument;
    std::getline(lines, count);
    std::getline(lines, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, address);

    Browser::SetOpener("/nonexistent/opener");
    EXPECT_FALSE(Browser::Open(address));
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("would not start")));
}

} // namespace
} // namespace topfloor
