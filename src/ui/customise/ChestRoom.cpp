/*
 * Runs a round of chest openings paid for with keys. Enabling the object refills the keys, starts
 * the attention loop and deals the prizes into chestsType, with chestState running parallel to it
 * and turning to 1 as chests open. OpenChest spends a key, reveals the dealt prize and sets two
 * values that Update then winds down frame by frame: the background speed and the pause of the
 * attention loop. When the last key goes, the key display gives way to the buttons for more keys
 * or leaving.
 */
#include "ui/customise/ChestRoom.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/customise/CustomizeSettings.h"
#include "ui/hud/UIButton.h"
#include "ui/rewards/ChestRoomBtn.h"

namespace topfloor {

namespace {
constexpr std::string_view flashProperty = "_Flash";
constexpr float keyFadeTime = 1;
constexpr float keyFadeStagger = 0.2f;
/// The background's particles drift this fast at rest, and rush at `burstPartsSpeed` after an opening.
constexpr float restPartsSpeed = 0.3f;
constexpr float burstPartsSpeed = 2;
/// Both slow-downs step once a frame, not once a second.
constexpr float partsSlowdown = 0.016f;
// Five divided by 0.0166 is about 301 frames, so the pause after an opening lasts some five
// seconds at 60 frames a second and longer at a lower rate.
constexpr float skipSlowdown = 0.0166f;
/// How long after an opening the chests leave the player be.
constexpr float skipAfterOpening = 5;
constexpr Vec3 openedTurn{0, -180, 0};
constexpr float turnTime = 1;
constexpr float flashPeak = 0.2f;
constexpr float flashTime = 1;
constexpr float pressedScale = 0.9f;
constexpr float pressTime = 0.1f;
constexpr float releaseTime = 0.6f;
constexpr float releaseAmplitude = 0.5f;
constexpr float attentionPause = 3;
constexpr float squeezeHold = 0.2f;
constexpr float squeezeGap = 0.05f;
} // namespace

void ChestRoom::Describe(Fields<ChestRoom>& fields) {
    fields.Require("btns", &ChestRoom::btns);
    fields.Require("btnsSpr", &ChestRoom::btnsSpr);
    fields.Require("settings", &ChestRoom::settings);
    fields.Require("keyNode", &ChestRoom::keyNode);
    fields.Require("keysImg", &ChestRoom::keysImg);
    fields.Require("rewardKeysBtn", &ChestRoom::rewardKeysBtn);
    fields.Require("noBtn", &ChestRoom::noBtn);
    fields.Add("openParts", &ChestRoom::openParts);
    fields.Add("bgParts", &ChestRoom::bgParts);
    fields.Add("bgMat", &ChestRoom::bgMat);
    fields.AddHandler("OpenChest", &ChestRoom::OpenChest);
    fields.AddHandler("Press", &ChestRoom::Press);
    fields.AddHandler("Release", &ChestRoom::Release);
    fields.AddHandler("RewardPressed", &ChestRoom::RewardPressed);
    fields.AddHandler("RewardFinished", &ChestRoom::RewardFinished);
    fields.AddHandler("NoPressed", &ChestRoom::NoPressed);
}

void ChestRoom::OnEnable() {
    SetupChests();
}

void ChestRoom::SetupChests() {
    ResetKeys();
    bgPartsSpeed = restPartsSpeed;
    StartRoutine(AutoScaleRoutine());
    if (bgMat) bgMat->SetFloat(flashProperty, 0);
    Deal(Random::Global());
}

// Sets the count back to keyCount rather than adding to it, and deals nothing: the prizes behind
// the chests and the record of opened ones stay as they were.
void ChestRoom::ResetKeys() {
    keyNode->SetActive(true);
    rewardKeysBtn->SetActive(false);
    noBtn->SetActive(false);
    curKeys = keyCount;
    for (int k = 0; k < keyCount && k < static_cast<int>(keysImg.size()); ++k) {
        Image& key = *keysImg[k];
        // A fade-out from OpenChest may still be running on this image and would work against the
        // fade-in.
        KillTweens(key);
        key.SetColor({1, 1, 1, 0});
        key.TweenAlpha(1, keyFadeTime).SetDelay(keyFadeStagger * static_cast<float>(k));
    }
}

// Range excludes its upper bound, as the index pick at the end relies on, so the draws run from 0
// to 5. Draws of 5, 2, 5 become 5, 2, 4, while 1, 2, 3 holds no big coins and has one chest
// overwritten with the skin.
void ChestRoom::Deal(RandomSource& random) {
    const int count = static_cast<int>(btns.size());
    chestState.assign(count, 0);
    chestsType.assign(count, 0);
    bool bigCoins = false;
    for (int i = 0; i < count; ++i) {
        int b = random.Range(0, skinType);
        // A second big prize is downgraded to the next amount.
        if (b == bigCoinsType && bigCoins) b = bigCoinsType - 1;
        bigCoins = bigCoins || b == bigCoinsType;
        chestsType[i] = b;
        btns[i]->ResetBtn(btnsSpr.at(0));
    }
    if (!bigCoins && count > 0) chestsType[random.Range(0, count)] = skinType;
}

void ChestRoom::OpenChest(int i) {
    if (curKeys <= 0) {
        ResetKeys();
        return;
    }
    // The attention loop may be holding a chest squeezed, and it skips its own release once
    // skipScaleTime is set below.
    for (int c = 0; c < static_cast<int>(btns.size()); ++c) Release(c);
    skipScaleTime = skipAfterOpening;
    btns.at(i)->Button()->GetTransform().TweenLocalEulerAngles(openedTurn, turnTime).SetEase(Ease::OutElastic);
    ShowPrize(i);
    chestState.at(i) = 1;
    BurstAt(i);
    if (bgMat) {
        bgMat->SetFloat(flashProperty, flashPeak);
        bgMat->TweenFloat(flashProperty, 0, flashTime);
    }
    bgPartsSpeed = burstPartsSpeed;
    --curKeys;
    if (curKeys <= 0) {
        keyNode->SetActive(false);
        rewardKeysBtn->SetActive(true);
        noBtn->SetActive(true);
    } else {
        // The lowered count is the index of the key just spent: the first opening goes from 3 to 2
        // and fades image 2, the second fades image 1.
        keysImg.at(curKeys)->TweenAlpha(0, keyFadeTime);
    }
}

void ChestRoom::ShowPrize(int i) {
    const int type = chestsType.at(i);
    ChestRoomBtn& chest = *btns[i];
    if (type == bigCoinsType) {
        chest.SetupBtn(btnsSpr.at(2), {}, chestsAmmount[bigCoinsType]);
    } else if (type < bigCoinsType) {
        chest.SetupBtn(btnsSpr.at(1), {}, chestsAmmount[type]);
    } else {
        chest.SetupBtn(btnsSpr.at(3), settings->customizeSkins.at(0).types.at(0).skins.at(0).spr, 0);
    }
}

void ChestRoom::BurstAt(int i) {
    if (!openParts) return;
    Transform& burst = openParts->GetTransform();
    const Vec3 onScreen = btns[i]->GetTransform().Position();
    if (const Ref<Camera> camera = Camera::Main()) {
        const Transform& eye = camera->GetTransform();
        // Depth is measured along the camera's view direction, so the burst shifts across the view
        // to the chest but keeps its own distance in front of the camera.
        const float depth = glm::dot(burst.Position() - eye.Position(), eye.Forward());
        burst.SetPosition(camera->ScreenToWorldPoint({onScreen.x, onScreen.y, depth}));
    }
    openParts->Play();
}

void ChestRoom::Press(int i) {
    Transform& chest = btns.at(i)->Button()->GetTransform();
    KillTweens(chest);
    chest.TweenScale(pressedScale, pressTime);
}

void ChestRoom::Release(int i) {
    btns.at(i)->Button()->GetTransform().TweenScale(1, releaseTime).SetEase(Ease::OutElastic, releaseAmplitude);
}

void ChestRoom::RewardPressed() {
    ResetKeys();
}

void ChestRoom::RewardFinished() {
    ResetKeys();
}

void ChestRoom::NoPressed() {
    GetObject().SetActive(false);
}

void ChestRoom::Update() {
    if (skipScaleTime > 0) skipScaleTime -= skipSlowdown;
    // Going from 2 to 0.3 in steps of 0.016 takes 107 frames; the last step lands slightly under
    // the resting speed, and this test then ends the slowdown.
    if (bgPartsSpeed > restPartsSpeed) {
        bgPartsSpeed -= partsSlowdown;
        if (bgParts) bgParts->simulationSpeed = bgPartsSpeed;
    }
}

Routine ChestRoom::AutoScaleRoutine() {
    while (true) {
        co_await Seconds(attentionPause);
        closedChests.clear();
        for (int c = 0; c < static_cast<int>(chestState.size()); ++c) {
            if (chestState[c] == 0) closedChests.push_back(c);
        }
        for (const int chest : closedChests) {
            // An opening during the waits makes the collected list out of date; leaving the pass
            // here keeps it from squeezing a chest that has since been opened.
            if (skipScaleTime > 0) break;
            Press(chest);
            co_await Seconds(squeezeHold);
            if (skipScaleTime <= 0) Release(chest);
            co_await Seconds(squeezeGap);
        }
    }
}

} // namespace topfloor
