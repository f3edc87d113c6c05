/*
 * Feeds command lines to the option parser and checks which of its two results comes back:
 * LaunchOptions to run with, or a LaunchAnswer holding a text and an exit code. No game is started
 * here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

namespace topfloor {
namespace {

std::variant<LaunchOptions, LaunchAnswer> Parse(std::vector<const char*> arguments) {
    // The parser is called with the program's name in front, as main receives it. The list is a
    // copy, so the caller's own stays as it was.
    arguments.insert(arguments.begin(), "topfloor");
    return ParseLaunchOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(LaunchOptions, WithoutOptionsTheGameRunsPortraitOnTheUsualFolder) {
    // If the parser gave an answer instead, std::get would throw and fail the test.
    const auto options = std::get<LaunchOptions>(Parse({}));
    EXPECT_EQ(options.size, glm::ivec2(540, 960));
    EXPECT_TRUE(options.settings.dataDirectory.empty());
    EXPECT_EQ(options.settings.seed, 0u);
    EXPECT_FALSE(options.settings.developer);
}

TEST(LaunchOptions, EveryOptionReachesTheSettings) {
    // The seed is joined by an equals sign and the other values stand apart, so both spellings are
    // covered.
    const auto options =
        std::get<LaunchOptions>(Parse({"--size", "720x1280", "--data-dir", "/tmp/saves", "--seed=42", "--developer"}));
    EXPECT_EQ(options.size, glm::ivec2(720, 1280));
    EXPECT_EQ(options.settings.dataDirectory, "/tmp/saves");
    EXPECT_EQ(options.settings.seed, 42u);
    EXPECT_TRUE(options.settings.developer);
}

TEST(LaunchOptions, HelpAndVersionAnswerAndSucceed) {
    const auto help = std::get<LaunchAnswer>(Parse({"--help"}));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.text, testing::HasSubstr("--data-dir"));

    const auto version = std::get<LaunchAnswer>(Parse({"--version"}));
    EXPECT_EQ(version.exitCode, 0);
    // Only the beginning is compared, so a new version number does not break the test.
    EXPECT_THAT(version.text, testing::StartsWith("Top Floor "));
}

TEST(LaunchOptions, WhatCannotBeUnderstoodIsRefusedInOneLine) {
    // The sizes lack a part, hold a zero or negative side, carry a third number or are too large;
    // the last case names an option without its value.
    const std::vector<std::vector<const char*>> refused = {
        {"--fullscreen"},        {"level3"},          {"--size", "540"},    {"--size", "540x"},
        {"--size", "x960"},      {"--size", "0x960"}, {"--size", "-5x960"}, {"--size", "540x960x2"},
        {"--size", "99999x960"}, {"--seed", "many"},  {"--seed", "-1"},     {"--data-dir"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = Parse(arguments);
        // This must stop the test on failure, because the std::get below would throw on parsed
        // options.
        ASSERT_TRUE(std::holds_alternative<LaunchAnswer>(parsed)) << arguments.front();
        const auto& answer = std::get<LaunchAnswer>(parsed);
        EXPECT_NE(answer.exitCode, 0) << arguments.front();
        EXPECT_THAT(answer.text, testing::Not(testing::HasSubstr("\n"))) << arguments.front();
        EXPECT_THAT(answer.text, testing::StartsWith("topfloor: ")) << arguments.front();
    }
}

} // namespace
} // namespace topfloor
