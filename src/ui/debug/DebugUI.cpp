/*
 * Runs the developer's panel, which keeps its settings in one record, `state`, saved in the
 * preference store. At the start the record is loaded, its indexes are brought within their lists,
 * and it is applied to the level; only then are the panel's controls set, because some of them
 * read their value back from the level. Control events are heard only while the behaviour is
 * enabled. The stealth perk is looked up separately after the core scene loads, and gets the
 * chosen disguise from the same record.
 */
#include "ui/debug/DebugUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/perks/MarketingStealthPerkItemSO.h"
#include "combat/perks/PerksHolder.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/PlayerControls2.h"
#include "combat/props/PropsScript.h"
#include "economy/ItemsCollection.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/OutfitsContainer.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/startup/CoreSceneLoader.h"

namespace topfloor {
namespace {

/// The fourth finger is the one that opens or closes the panel.
constexpr int fingersToToggle = 4;

bool StoredFlag(std::string_view key) {
    // A key that was never saved counts as on, so a fresh store shows everything. Any stored
    // number other than 1 reads as off.
    return Prefs::GetInt(key, 1) == 1;
}

void StoreFlag(std::string_view key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

void SetLabel(const Ref<Text>& label, std::string text) {
    // Labels are optional: a panel laid out without one simply skips that text.
    if (label) label->SetText(std::move(text));
}

/// Brings a saved index back within a list of `count` entries, from `lowest`. A list that was shortened since the
/// save, or a hand-edited store, would otherwise index past its end.
int Clamp(int index, int lowest, int count) {
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // does not allow. With 3 entries, a saved 7 becomes 2. With an empty list and a lowest of 0,
    // the result is 0, which is still no valid index, so whoever uses it must check the list
    // again.
    return std::clamp(index, lowest, std::max(lowest, count - 1));
}

} // namespace

// The strings are separate from the C++ names, so renaming a member does not rename its field. The
// handlers at the end are the panel's button actions, known by name in the same way.
void DebugUI::Describe(Fields<DebugUI>& fields) {
    fields.Add("rootGO", &DebugUI::rootGO);
    fields.Add("cameraAngleV", &DebugUI::cameraAngleV);
    fields.Add("cameraDistance", &DebugUI::cameraDistance);
    fields.Add("cameraAngleH", &DebugUI::cameraAngleH);
    fields.Add("coinsMultiplier", &DebugUI::coinsMultiplier);
    fields.Add("weaponRangeMultiplier", &DebugUI::weaponRangeMultiplier);
    fields.Add("showUI", &DebugUI::showUI);
    fields.Add("showPlayerUI", &DebugUI::showPlayerUI);
    fields.Add("showJoystick", &DebugUI::showJoystick);
    fields.Add("showCones", &DebugUI::showCones);
    fields.Add("showBlood", &DebugUI::showBlood);
    fields.Add("showFurniture", &DebugUI::showFurniture);
    fields.Add("showMusic", &DebugUI::showMusic);
    fields.Add("uiGroups", &DebugUI::uiGroups);
    fields.Add("joystick", &DebugUI::joystick);
    fields.Add("loaderScene", &DebugUI::loaderScene);
    fields.Add("upgradeWeaponBtn", &DebugUI::upgradeWeaponBtn);
    fields.Add("itemsCollection", &DebugUI::itemsCollection);
    fields.Add("modeName", &DebugUI::modeName);
    fields.Add("sceneName", &DebugUI::sceneName);
    fields.Add("stealthButtonText", &DebugUI::stealthButtonText);
    fields.Add("skinButtonText", &DebugUI::skinButtonText);
    fields.Add("sceneButtonText", &DebugUI::sceneButtonText);
    fields.Add("difficultyText", &DebugUI::difficultyText);
    fields.Add("outfits", &DebugUI::outfits);
    fields.Add("debugScenes", &DebugUI::debugScenes);
    fields.Add("difficulty", &DebugUI::difficulty);
    fields.Add("marketingData", &DebugUI::marketingData);
    fields.AddHandler("NextLevel", &DebugUI::NextLevel);
    fields.AddHandler("PreviousLevel", &DebugUI::PreviousLevel);
    fields.AddHandler("NextContract", &DebugUI::NextContract);
    fields.AddHandler("NextWeapon", &DebugUI::NextWeapon);
    fields.AddHandler("ResetGame", &DebugUI::ResetGame);
    fields.AddHandler("AddMoney", &DebugUI::AddMoney);
    fields.AddHandler("NextStealthObject", &DebugUI::NextStealthObject);
    fields.AddHandler("NextMarketingSkin", &DebugUI::NextMarketingSkin);
    fields.AddHandler("NextDifficulty", &DebugUI::NextDifficulty);
    fields.AddHandler("NextScene", &DebugUI::NextScene);
    fields.AddHandler("ResetState", &DebugUI::ResetState);
}

// The record.

void DebugUI::DebugUIState::Load() {
    // Each key here must match the one in `Save`, and the names do not always follow the members:
    // the horizontal angle lives under "dbgCamShift". The second argument is the value for a store
    // that has no such key yet.
    cameraAngleV = Prefs::GetFloat("dbgCamAngle", 45);
    cameraDistance = Prefs::GetFloat("dbgCamDistance", 1);
    cameraAngleH = Prefs::GetFloat("dbgCamShift", 1);
    showUI = StoredFlag("dbgShowUI");
    showPlayerUI = StoredFlag("dbgShowPlayerUI");
    showJoystick = StoredFlag("dbgShowJoystick");
    showCone = StoredFlag("dbgShowCone");
    showBlood = StoredFlag("dbgShowBlood");
    showFurniture = StoredFlag("dbgShowFurniture");
    showMusic = StoredFlag("dbgShowMusic");
    coinsMultiplier = Prefs::GetFloat("dbgCoinsMult", 1);
    weaponRangeMultiplier = Prefs::GetFloat("dbgWeaponRangeMult", 1);
    stealthIndex = Prefs::GetInt("dbgStealthIndex", 0);
    // Minus one lies below the first entry of the outfit list and is a valid value here, unlike
    // for the other two indexes, which start at 0. `Start` and `Reset` keep to the same rule.
    skinIndex = Prefs::GetInt("dbgSkinIndex", -1);
    sceneIndex = Prefs::GetInt("dbgSceneIndex", 0);
}

// Writes the whole record, whichever setting changed, and asks the store to save once at the end.
// A member added to the record needs a line both here and in `Load`, or it falls back to its
// default on the next run.
void DebugUI::DebugUIState::Save() const {
    Prefs::SetFloat("dbgCamAngle", cameraAngleV);
    Prefs::SetFloat("dbgCamDistance", cameraDistance);
    Prefs::SetFloat("dbgCamShift", cameraAngleH);
    StoreFlag("dbgShowUI", showUI);
    StoreFlag("dbgShowPlayerUI", showPlayerUI);
    StoreFlag("dbgShowJoystick", showJoystick);
    StoreFlag("dbgShowCone", showCone);
    StoreFlag("dbgShowBlood", showBlood);
    StoreFlag("dbgShowFurniture", showFurniture);
    StoreFlag("dbgShowMusic", showMusic);
    Prefs::SetFloat("dbgCoinsMult", coinsMultiplier);
    Prefs::SetFloat("dbgWeaponRangeMult", weaponRangeMultiplier);
    Prefs::SetInt("dbgStealthIndex", stealthIndex);
    Prefs::SetInt("dbgSkinIndex", skinIndex);
    Prefs::SetInt("dbgSceneIndex", sceneIndex);
    Prefs::Save();
}

// Changes only the record in memory: the store, the level and the panel keep their old values
// until the record is saved, applied and shown again.
void DebugUI::DebugUIState::Reset() {
    *this = DebugUIState{};
    skinIndex = -1;
}

// Lifecycle.

void DebugUI::Awake() {
    // A player's run has no panel in any scene, with a level's registry or without one.
    if (!Application::Settings().developer) GetObject().SetActive(false);
}

void DebugUI::OnEnable() {
    Listen(true);
    // Once the store says the items are upgraded, the upgrade button is hidden each time the
    // panel's behaviour is enabled; nothing here turns it on again.
    if (Prefs::GetInt("items_upgraded") == 1 && upgradeWeaponBtn) upgradeWeaponBtn->SetActive(false);
    // A mode outside 0 to 3 leaves the label with the text it already had.
    switch (RemoteConfigInitter::metaMode) {
        case 0: SetLabel(modeName, "DEFAULT"); break;
        case 1: SetLabel(modeName, "BUTTON"); break;
        case 2: SetLabel(modeName, "FORCED_GUN"); break;
        case 3: SetLabel(modeName, "RELOAD_GUN"); break;
        default: break;
    }
    SetLabel(sceneName, "SCENE: " + Scenes::Active()->Name());
}

void DebugUI::OnDisable() {
    Listen(false);
}

// One list serves both directions, so a control added here is hooked and unhooked alike. Calls
// must come in pairs, as they do from `OnEnable` and `OnDisable`: a second `Listen(true)` would
// add the listeners again.
void DebugUI::Listen(bool on) {
    const auto hook = [on](auto& event, auto listener) {
        if (on) {
            event += listener;
        } else {
            // Removal works from a callback built anew out of the same object and handler as the
            // one that was added, so no handle has to be kept.
            event -= listener;
        }
    };
    hook(Use<Scenes>().EventSceneLoaded, Callback<Ref<Scene>>{this, &DebugUI::OnSceneLoaded});
    const auto slider = [&](const Ref<Slider>& control, void (DebugUI::*handler)(float)) {
        // A control missing from the layout is passed over, both when hooking and when unhooking.
        if (control) hook(control->EventValueChanged, Callback<float>{this, handler});
    };
    const auto toggle = [&](const Ref<topfloor::Toggle>& control, void (DebugUI::*handler)(bool)) {
        if (control) hook(control->EventValueChanged, Callback<bool>{this, handler});
    };
    slider(cameraAngleV, &DebugUI::OnCameraAngleV);
    slider(cameraDistance, &DebugUI::OnCameraDistance);
    slider(cameraAngleH, &DebugUI::OnCameraAngleH);
    toggle(showUI, &DebugUI::OnShowUI);
    toggle(showPlayerUI, &DebugUI::OnShowPlayerUI);
    toggle(showJoystick, &DebugUI::OnShowJoystick);
    toggle(showCones, &DebugUI::OnShowCones);
    toggle(showBlood, &DebugUI::OnShowBlood);
    toggle(showFurniture, &DebugUI::OnShowFurniture);
    toggle(showMusic, &DebugUI::OnShowMusic);
    slider(coinsMultiplier, &DebugUI::OnCoinsMultiplier);
    slider(weaponRangeMultiplier, &DebugUI::OnWeaponRangeMultiplier);
}

void DebugUI::Start() {
    props = FindComponents<PropsScript>();
    // The order from here on matters: load, bring the indexes into range, apply to the level, then
    // fill the panel from record and level.
    state.Load();
    // A list may have changed since the index was saved.
    state.stealthIndex = Clamp(state.stealthIndex, 0, static_cast<int>(marketingData.size()));
    // Without an outfit list the count is 0, so the upper bound is also -1 and the index always
    // comes out as -1.
    state.skinIndex = Clamp(state.skinIndex, -1, outfits ? static_cast<int>(outfits->skinsForMarketing.size()) : 0);
    // The extra one allows an index one past the debug scenes: with 3 of them, 0 to 3 are all
    // valid. Code that uses this index must therefore not take it straight into `debugScenes`.
    state.sceneIndex = Clamp(state.sceneIndex, 0, static_cast<int>(debugScenes.size()) + 1);
    ApplyState();
    if (rootGO) rootGO->SetActive(false);
    UpdateStateUI();
    // Does nothing if the perk has not been found yet; the routine started by the scene load then
    // repeats the call.
    UpdateStealthPerkIfNeeded();
}

void DebugUI::Update() {
    // The count is tested first, so touch 3 is asked for only when it exists. Testing for the
    // landing, not for the finger being down, toggles the panel once, however long the fingers
    // stay.
    const bool fourthFingerLanded =
        Input::TouchCount() >= fingersToToggle && Input::GetTouch(fingersToToggle - 1).phase == TouchPhase::Began;
    // A desk has no screen to lay four fingers on.
    const bool keyStruck = !Input::HasTouchScreen() && Input::GetKeyDown(Key::F12);
    if (fourthFingerLanded || keyStruck) TogglePanel();
}

void DebugUI::TogglePanel() {
    if (!rootGO) return;
    // The panel's own active flag decides, so each call flips exactly what the last one set.
    const bool open = !rootGO->IsActiveSelf();
    rootGO->SetActive(open);
    if (GameConnector::instance) {
        // Player controls are off while the panel is open and come back when it closes, so
        // dragging a slider does not steer the player. In a scene without a connector or controls
        // the panel still toggles.
        if (const Ref<PlayerControls2>& controls = GameConnector::PlayerControls()) controls->SetEnabled(!open);
    }
}

bool DebugUI::IsOpen() const {
    return rootGO && rootGO->IsActive();
}

void DebugUI::OnSceneLoaded(Ref<Scene> scene) {
    // Only the core scene triggers the search, compared by path; a null scene is ignored.
    if (!scene || scene->Path() != CoreSceneLoader::coreScene) return;
    StartRoutine(FindStealthPerkNextFrame());
}

Routine DebugUI::FindStealthPerkNextFrame() {
    // The search waits until the frame after the load event instead of running inside it.
    co_await NextFrame{};
    if (const Ref<PerksHolder> holder = FindComponent<PerksHolder>()) {
        stealthPerk = holder->GetComponentInChildren<StealthPerk>(Search::All);
        // The perk found here replaces any from an earlier load, so the chosen disguise has to be
        // set up on it again. If the holder has no such perk, the call returns at once.
        UpdateStealthPerkIfNeeded();
    }
}

// The record into the level and onto the panel.

void DebugUI::ApplyState() {
    // In a scene without a camera controller the camera values stay in the record and the rest is
    // still applied.
    if (const Ref<CameraController2> camera = CameraController2::instance) {
        camera->ang0 = state.cameraAngleV;
        camera->shiftDistanceMultiplier = state.cameraDistance;
        camera->angX = state.cameraAngleH;
    }
    ApplyUI(state.showUI);
    ApplyPlayerUI(state.showPlayerUI);
    ApplyJoystick(state.showJoystick);
    ApplyCones(state.showCone);
    ApplyBlood(state.showBlood);
    ApplyFurniture(state.showFurniture);
    ApplyMusic(state.showMusic);
    ApplyCoinsMultiplier(state.coinsMultiplier);
    ApplyWeaponRangeMultiplier(state.weaponRangeMultiplier);
}

void DebugUI::UpdateStateUI() {
    // Each control whose value changes runs its handler, which may save the record: read it all first.
    const DebugUIState record = state;
    // The sliders show what the camera really holds, not the record. Without a camera they keep
    // their present positions.
    if (const Ref<CameraController2> camera = CameraController2::instance) {
        if (cameraAngleV) cameraAngleV->SetValue(camera->ang0);
        if (cameraDistance) cameraDistance->SetValue(camera->shiftDistanceMultiplier);
        if (cameraAngleH) cameraAngleH->SetValue(camera->angX);
    }
    // On only if the first group exists and is fully opaque: an alpha of 0.5, an empty list or a
    // null first entry all read as off. That group stands for the whole list.
    if (showUI) showUI->SetIsOn(!uiGroups.empty() && uiGroups.front() && uiGroups.front()->Alpha() >= 1);
    if (showPlayerUI) showPlayerUI->SetIsOn(true);
    if (showJoystick) showJoystick->SetIsOn(joystick && joystick->Alpha() >= 1);
    if (showCones) showCones->SetIsOn(record.showCone);
    if (showFurniture) showFurniture->SetIsOn(record.showFurniture);
    if (showMusic) showMusic->SetIsOn(record.showMusic);
    // Taken from the copy, since a handler run by one of the controls above may already have
    // altered `state`.
    if (coinsMultiplier) coinsMultiplier->SetValue(record.coinsMultiplier);
    if (weaponRangeMultiplier) weaponRangeMultiplier->SetValue(record.weaponRangeMultiplier);
    SetDifficultyText();
    UpdateButtonLabels();
}

// The numbers are the raw indexes, so the first entry reads as 0, and a skin index of -1 is shown
// as it is.
void DebugUI::UpdateButtonLabels() {
    SetLabel(stealthButtonText, fmt::format("Next stealth model ({0})", state.stealthIndex));
    SetLabel(skinButtonText, fmt::format("Next skin ({0})", state.skinIndex));
    SetLabel(sceneButtonText, fmt::format("Next scene ({0})", state.sceneIndex));
}

void DebugUI::SetDifficultyText() {
    SetLabel(difficultyText, std::to_string(difficulty.Value()));
}

// Reached both from `Start` and after a scene load, because the perk and the loaded record can be
// ready in either order. It may be repeated, and sets up the perk from the current index each
// time.
void DebugUI::UpdateStealthPerkIfNeeded() {
    if (!stealthPerk) return;
    const int index = state.stealthIndex;
    // The clamp in `Start` is not enough: an empty list still gives index 0, which is caught here
    // because 0 is not below a size of 0. An entry left empty in the list is skipped too, and the
    // perk keeps its present setup.
    if (index < 0 || index >= static_cast<int>(marketingData.size()) || !marketingData[index]) return;
    const MarketingStealthPerkItemSO& disguise = *marketingData[index];
    stealthPerk->Setup(disguise.EffectTemplate, disguise.Template, disguise.IsCharacter);
}

} // namespace topfloor
