/*
 * Checks how SecurePrefs lays typed values over Prefs, in a plain and in an enciphered form chosen
 * by the last argument of each call. The plain tests compare the raw stored text with what the
 * matching getter returns. The last test covers a build without a cipher key, where writing is
 * refused and reading gives the caller's default.
 */
#include <gmock/gmock.h>

#include "economy/SecurePrefs.h"
#include "engine/storage/Prefs.h"
#include "sdk/BuildSettings.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SecurePrefsTest = EngineTest;

TEST_F(SecurePrefsTest, PlainValuesAreStoredAsTheirTextsAndReadBack) {
    // Passing true selects the plain form, so lists are stored as readable text joined by commas.
    SecurePrefs::SetIntList("ints", {3, 4, 5}, true);
    EXPECT_EQ(Prefs::GetString("ints"), "3,4,5");
    EXPECT_THAT(SecurePrefs::GetIntList("ints", true), ElementsAre(3, 4, 5));
    SecurePrefs::SetFloatArray("floats", {1.5f, -0.25f}, true);
    EXPECT_EQ(Prefs::GetString("floats"), "1.5,-0.25");
    EXPECT_THAT(SecurePrefs::GetFloatArray("floats", true), ElementsAre(1.5f, -0.25f));
    SecurePrefs::SetStringArray("names", {"a", "b c"}, true);
    EXPECT_THAT(SecurePrefs::GetStringArray("names", {}, true), ElementsAre("a", "b c"));
    // Only a missing key brings out the default; the stored list above is returned although the
    // default passed is empty.
    EXPECT_THAT(SecurePrefs::GetStringArray("missing", {"x"}, true), ElementsAre("x"));

    SecurePrefs::SetBool("flag", true, true);
    EXPECT_EQ(Prefs::GetString("flag"), "True") << "a text, not an integer";
    EXPECT_TRUE(SecurePrefs::GetBool("flag", false, true));
    EXPECT_TRUE(SecurePrefs::GetBool("no flag", true, true));
    SecurePrefs::SetInt("count", 7, true);
    // Unlike the flag, a plain integer is stored as a real integer, so Prefs::GetInt reads it
    // directly.
    EXPECT_EQ(Prefs::GetInt("count"), 7);
    EXPECT_EQ(SecurePrefs::GetInt("count", 0, true), 7);
    SecurePrefs::SetFloat("share", 0.75f, true);
    EXPECT_FLOAT_EQ(SecurePrefs::GetFloat("share", 0, true), 0.75f);
}

TEST_F(SecurePrefsTest, AMissingEmptyOrBrokenListReadsAsAnEmptyOne) {
    EXPECT_TRUE(SecurePrefs::GetIntArray("missing", true).empty());
    // An empty text gives a list with no elements, not a list with one empty or zero element.
    Prefs::SetString("empty", "");
    EXPECT_TRUE(SecurePrefs::GetFloatList("empty", true).empty());
    // The sound 3 and 5 are dropped along with the x, so a caller gets the whole list or nothing.
    Prefs::SetString("broken", "3,x,5");
    EXPECT_TRUE(SecurePrefs::GetIntList("broken", true).empty());
}

TEST_F(SecurePrefsTest, WithoutTheBuildsKeyTheEncipheredFormStoresNothingAndReadsTheDefault) {
    // The behaviour below exists only without a key, so a build that has one skips the test
    // instead of failing it.
    if (!BuildSettings::CipherKey().empty()) GTEST_SKIP() << "this build has a cipher key";
    SecurePrefs::SetString("secret", "value", false);
    EXPECT_FALSE(Prefs::HasKey("secret")) << "nothing is stored in the clear instead";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TOPFLOOR_CIPHER_KEY")));
    // Puts a text under the key directly, because the refused write left none. The getters then
    // find a value but cannot decipher it, and each falls back on its default, or on an empty list
    // where it takes none.
    Prefs::SetString("secret", "DLSfdEqfJ8g=");
    EXPECT_EQ(SecurePrefs::GetString("secret", "fallback", false), "fallback");
    EXPECT_EQ(SecurePrefs::GetInt("secret", 4, false), 4);
    EXPECT_TRUE(SecurePrefs::GetIntArray("secret", false).empty());
    EXPECT_EQ(SecurePrefs::GetString("secret", "fallback", true), "DLSfdEqfJ8g=") << "read plain, the stored text";
}

} // namespace
} // namespace topfloor
