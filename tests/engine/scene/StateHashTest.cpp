/*
 * Checks that the hash of the world depends on its content alone: equal after a restart, different
 * after a tiny move or a switch.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/StateHash.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using StateHashing = EngineTest;

constexpr const char* room = R"(
    - name: Crate
      at: [1, 0, 2]
      children:
        - name: Lid
          at: [0, 1, 0]
    - name: Lamp
      turn: 30
)";

TEST_F(StateHashing, TheSameWorldGivesTheSameNumberAndTheSlightestMoveAnother) {
    Write("scenes/Room.yaml", room);
    const auto loadRoom = [this] {
        Scenes::Load("Room");
        engine->ApplySceneRequests();
    };
    loadRoom();
    const std::uint64_t first = StateHash();
    Restart();
    loadRoom();
    EXPECT_EQ(StateHash(), first);

    // Near 1 a float still tells steps of about 1e-7 apart, so this move changes the stored value.
    Get("Lid")->Move({0, 1e-6f, 0});
    EXPECT_NE(StateHash(), first);
    // Set outright, because moving back could leave a rounding error.
    Get("Lid")->SetLocalPosition({0, 1, 0});
    EXPECT_EQ(StateHash(), first);

    Named("Lamp").SetActive(false);
    EXPECT_NE(StateHash(), first);
}

} // namespace
} // namespace topfloor
