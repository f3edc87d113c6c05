/*
 * Puts a remote configuration and a shipped balance asset on disk, starts the SDK and loads a
 * scene with the config holder and a camera, then reads what the holder made of them. Each test
 * differs just in the game settings it passes to Wake. The results are read from static members of
 * the holder and the camera, so Wake must come before any expectation.
 */
#include <fstream>

#include "ai/Register.h"
#include "ai/tuning/BossBalanceData.h"
#include "economy/Register.h"
#include "economy/RemoteConfigInitter.h"
#include "flow/camera/CameraController2.h"
#include "framework/Register.h"
#include "sdk/Sdk.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The remote tuning's holder beside a camera that its content sets to third person.
class RemoteTuning : public EngineTest {
protected:
    void Wake(const std::string& gameSettings) {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<CameraController2>();
        Write("assets/balance.yaml", R"(
            BossesBalanceDataSO: {bossesBalanceData: {bossBalanceData: [{damage: 2}, {damage: 3}]}}
        )");
        // The settings go in unquoted, so they must be a JSON value themselves: "{}" gives
        // {"game_settings": {}}. The temporary stream closes at the end of this statement, so the
        // file is complete before the SDK starts.
        std::ofstream(DataDirectory() / "remote-config.json") << R"({"game_settings": )" << gameSettings << "}";
        Sdk::Initialize("");
        Step();
        LoadScene(R"(
- {name: Config, RemoteConfigInitter: {bossesBalanceDataSO: balance, thirdPerson: true}}
- name: Rig
  CameraController2: {armTransform: Rig/Arm, cameraObj: Rig/Arm/Camera, thirdPerson: true}
  children:
    - {name: Arm, turn: [55, 0, 0], children: [{name: Camera, Camera: {}}]}
)");
        Step();
    }
};

TEST_F(RemoteTuning, TheCameraStartsInTopDownPlayAndTheBossBalanceIsKeptFromTheShippedList) {
    Wake("{}");
    EXPECT_FALSE(CameraController2::instance->thirdPerson) << "the holder turns third person off and hands it on";
    ASSERT_TRUE(RemoteConfigInitter::bossesBalanceData);
    EXPECT_EQ(RemoteConfigInitter::bossesBalanceData->GetData(1).damage, 3);
}

TEST_F(RemoteTuning, ARemoteBossBalanceReplacesTheShippedOneAndAFaultyOneLeavesIt) {
    // The balance is JSON inside a JSON string, hence the escaped quotes. It has one entry against
    // the shipped two, so a size of 1 shows a replacement and not a merge.
    Wake(R"({"boss_balance_data": "{\"bossBalanceData\": [{\"damage\": 9}]}"})");
    EXPECT_EQ(RemoteConfigInitter::bossesBalanceData->GetData(0).damage, 9);
    EXPECT_EQ(RemoteConfigInitter::bossesBalanceData->bossBalanceData.size(), 1u);

    Restart();
    Wake(R"({"boss_balance_data": "not json"})");
    // Entry 1 exists in the shipped list alone.
    EXPECT_EQ(RemoteConfigInitter::bossesBalanceData->GetData(1).damage, 3);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("boss_balance_data")));
}

} // namespace
} // namespace topfloor
