#include <gtest/gtest.h>

#include "engine/storage/Cipher.h"

namespace topfloor {
namespace {

constexpr std::string_view key = "k3y-8byt";
constexpr std::string_view vector = "v3ct0r-8";

// Each expected text is what `openssl enc -des-cbc` gives for the text's UTF-16 little-endian bytes under the same key
// and vector (given to it in hexadecimal), written as Base64.
TEST(Cipher, AgreesWithTheStandardDesCbcOfTheTextsUtf16BytesAndReadsItBack) {
    struct Case {
        std::string_view text;
        std::string_view sealed;
    };
    for (const Case c : {Case{"Top Floor: agent 47", "3mBPDxDWN/4uZQ5wsKnQbR4/J7CLJbHfGs3Lsf/Ax+aS50am7DiCVw=="},
                         Case{"冰 ❄ 𝄞", "h6Ksu1dCryrSMDCz61MmLA=="}, Case{"", "DLSfdEqfJ8g="}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cipher::Encrypt(c.text, key, vector), std::string(c.sealed));
        EXPECT_EQ(cipher::Decrypt(c.sealed, key, vector), std::string(c.text));
    }
}

TEST(Cipher, RefusesAKeyOrVectorOfAnotherLengthAndATextThatIsNotOneOfItsOwn) {
    EXPECT_FALSE(cipher::Encrypt("text", "", vector));
    EXPECT_FALSE(cipher::Encrypt("text", key, "short"));
    EXPECT_FALSE(cipher::Decrypt("DLSfdEqfJ8g=", "k3y-8bytes", vector));
    for (const std::string_view broken : {"", "not base64!", "DLSfdEqfJ8g", "AAAAAAAAAAA="}) {
        EXPECT_FALSE(cipher::Decrypt(broken, key, vector)) << broken;
    }
    const std::optional<std::string> wrongKey = cipher::Decrypt("h6Ksu1dCryrSMDCz61MmLA==", "another!", vector);
    EXPECT_NE(wrongKey, std::string("冰 ❄ 𝄞")) << "another key never reads the text back";
}

} // namespace
} // namespace topfloor
