#pragma once

#include <string>

#include "economy/OrvikWrapper.h"
#include "framework/SingletonMono.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// Cuts the level into chunks of fixed depth along the world z axis, from where the agent starts, and reports to
/// analytics each chunk that the agent enters, finishes or dies in, with a snapshot of its state.
class ChunksManager : public SingletonMono<ChunksManager> {
public:
    static void Describe(Fields<ChunksManager>& fields);

    /// The agent died or the level was lost in the current chunk; the count of chunks starts over.
    void Failed();
    int Difficulty() const { return difficulty; }
    /// "L", the level number, "_C" and the chunk's number counted from 1.
    static std::string GetChunkName(int i);
    /// The agent's health, armour, weapons, mode, difficulty and perks.
    static OrvikEventData GetPlayerState();
    /// The default weapon's id, then "," and the secondary weapon's id when there is one.
    static std::string GetWeaponList();

    int CurrentChunk() const { return currentChunk; }
    float NextChunkOffset() const { return nextChunk; }
    int WeaponButtonPressCount() const { return weaponButtonPressCount; }

    float chunkSize = 10;
    /// The developer sees this many chunk borders ahead of the start.
    static constexpr int guideBorders = 10;
    static constexpr float guideHalfWidth = 10;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void NextChunk();
    void ChunkFinished();
    void InstanceEventLevelEnd();
    void OnSwitchWeapon() { ++weaponButtonPressCount; }
    /// The snapshot, with the weapon button's presses where the mode has the button.
    OrvikEventData ClosingState() const;

    IntegerReference difficultyRef;
    float basePoint = 0;
    float nextChunk = 0;
    int currentChunk = -1;
    int weaponButtonPressCount = 0;
    int difficulty = 0;
};

} // namespace topfloor
