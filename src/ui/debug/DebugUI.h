#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class CanvasGroup;
class ItemsCollection;
class MarketingStealthPerkItemSO;
class OutfitsContainer;
class PropsScript;
class Slider;
class StealthPerk;
class Text;
class Toggle;

/// The developer's panel in the core scene, hidden until four fingers land at once (F12 where there is no touch
/// screen). It tunes the gameplay camera, hides parts of the interface, the joystick, the cones, blood, props and
/// music, scales dropped coins and the weapon's reach, steps through weapons, skins, disguises, difficulty rows and
/// the developer scenes, and offers cheats.
///
/// Its settings live in one record for the whole run, kept in the preference store, and applied each time a panel
/// starts: the camera it holds is the camera of every level, whether or not the panel is ever opened.
class DebugUI : public Behaviour {
public:
    static void Describe(Fields<DebugUI>& fields);

    /// The panel's settings, saved under keys that begin with "dbg".
    class DebugUIState {
    public:
        /// Reads the fifteen keys; a missing key takes its default, which for the camera is not its reset value.
        void Load();
        /// Writes the fifteen keys and puts the store on disk.
        void Save() const;
        /// The values of a fresh start: the camera at 54.7°, 1 and 0, everything shown, no multipliers, the first
        /// disguise, the first ordinary skin and the loader scene.
        void Reset();

        float cameraAngleV = 54.7f;
        float cameraDistance = 1;
        float cameraAngleH = 0;
        bool showUI = true;
        bool showPlayerUI = true;
        bool showJoystick = true;
        bool showCone = true;
        bool showBlood = true;
        bool showFurniture = true;
        bool showMusic = true;
        float coinsMultiplier = 1;
        float weaponRangeMultiplier = 1;
        int stealthIndex = 0;
        int skinIndex = 0;
        int sceneIndex = 0;
    };

    /// The record that every panel shares, for the whole run.
    static DebugUIState state;

    // Buttons of the panel.
    void NextLevel();
    void PreviousLevel();
    void NextContract();
    /// Arms the agent with the next weapon of the catalogue, fully loaded.
    void NextWeapon();
    /// Forgets every preference and starts the game over.
    void ResetGame();
    void AddMoney();
    void NextStealthObject();
    void NextMarketingSkin();
    /// Steps the difficulty row, and sets every enemy up again with it at once.
    void NextDifficulty();
    /// Opens the next developer scene; past the last one, the loader scene.
    void NextScene();
    /// Puts the record back to its reset values and reloads the scene.
    void ResetState();

    /// Puts the record into the level: camera, interface, joystick, cones, blood, props, music and multipliers.
    void ApplyState();
    /// Shows the record and the level's present values on the panel's controls.
    void UpdateStateUI();
    /// Gives the stealth perk, when there is one, the disguise that the record names.
    void UpdateStealthPerkIfNeeded();

    /// Whether the panel's window is shown.
    bool IsOpen() const;
    const Ref<StealthPerk>& GetStealthPerk() const { return stealthPerk; }
    int WeaponN() const { return weaponN; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Listen(bool on);
    void OnSceneLoaded(Ref<Scene> scene);
    Routine FindStealthPerkNextFrame();
    void TogglePanel();
    void UpdateButtonLabels();
    void SetDifficultyText();

    void OnCameraAngleV(float value);
    void OnCameraDistance(float value);
    void OnCameraAngleH(float value);
    void OnShowUI(bool value);
    void OnShowPlayerUI(bool value);
    void OnShowJoystick(bool value);
    void OnShowCones(bool value);
    void OnShowBlood(bool value);
    void OnShowFurniture(bool value);
    void OnShowMusic(bool value);
    void OnCoinsMultiplier(float value);
    void OnWeaponRangeMultiplier(float value);

    void ApplyUI(bool value);
    void ApplyPlayerUI(bool value);
    void ApplyJoystick(bool value);
    void ApplyCones(bool value);
    void ApplyBlood(bool value);
    void ApplyFurniture(bool value);
    void ApplyMusic(bool value);
    void ApplyCoinsMultiplier(float value);
    void ApplyWeaponRangeMultiplier(float value);

    Ref<SceneObject> rootGO;
    Ref<Slider> cameraAngleV;
    Ref<Slider> cameraDistance;
    Ref<Slider> cameraAngleH;
    Ref<Slider> coinsMultiplier;
    Ref<Slider> weaponRangeMultiplier;
    Ref<Toggle> showUI;
    Ref<Toggle> showPlayerUI;
    Ref<Toggle> showJoystick;
    Ref<Toggle> showCones;
    Ref<Toggle> showBlood;
    Ref<Toggle> showFurniture;
    Ref<Toggle> showMusic;
    std::vector<Ref<CanvasGroup>> uiGroups;
    Ref<CanvasGroup> joystick;
    ScenePath loaderScene;
    Ref<SceneObject> upgradeWeaponBtn;
    Ref<ItemsCollection> itemsCollection;
    Ref<Text> modeName;
    Ref<Text> sceneName;
    Ref<Text> stealthButtonText;
    Ref<Text> skinButtonText;
    Ref<Text> sceneButtonText;
    Ref<Text> difficultyText;
    Ref<OutfitsContainer> outfits;
    std::vector<ScenePath> debugScenes;
    IntegerReference difficulty;
    std::vector<Ref<MarketingStealthPerkItemSO>> marketingData;

    int weaponN = 0;
    Ref<StealthPerk> stealthPerk;
    std::vector<Ref<PropsScript>> props;
};

inline DebugUI::DebugUIState DebugUI::state;

} // namespace topfloor
