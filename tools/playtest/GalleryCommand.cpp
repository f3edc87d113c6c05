#include <functional>

#include "Commands.h"
#include "economy/outfits/OutfitsManager.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "flow/FloorPlan.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/LevelManager.h"
#include "framework/ShakeTransform.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/menus/UIBossKillScreen.h"
#include "ui/menus/UIDeathScreen.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/menus/UIPauseScreen.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/menus/UISettings.h"
#include "ui/menus/UITransition.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/outfits/UIOutfitScreenMenu.h"
#include "ui/rewards/UIBossRewardScreen.h"
#include "ui/rewards/UIGemRushScreen.h"

namespace topfloor {
namespace {

/// Long enough for a scene's opening fades and first moves to have settled into a picture worth keeping.
constexpr float secondsBeforePicture = 1;
/// Long enough for the slowest screen to have revealed all its parts.
constexpr float secondsOfReveal = 3;
/// How much room the picture from above leaves round the plan.
constexpr float overheadMargin = 1.08f;
/// The office tower's first contract, as the save counts contracts.
constexpr int officeContract = 1;
/// The gold that the gem rush's takings screen counts.
constexpr int gemRushTakings = 240;

/// A screen of the canvas, opened over a level as the game would open it.
struct Screen {
    const char* name;
    const char* level;
    std::function<void()> show;
    float seconds = secondsOfReveal;
    /// The level of the contract that the save is at: the first shows the main menu and the contract's offer, and
    /// past it a defeat has progress to lose.
    int levelOfContract = 1;
};

template <typename T>
Ref<T> Find() {
    const Ref<T> found = FindComponent<T>(Search::All);
    if (!found) throw std::runtime_error("the canvas lacks a screen that the gallery shows");
    return found;
}

/// Opens a screen that its caller would switch on before showing it.
template <typename T>
Ref<T> Open() {
    const Ref<T> screen = Find<T>();
    screen->GetObject().SetActive(true);
    return screen;
}

/// Leaves the menu for play, as the player's tap would, and puts the moving hint away as the first drag would.
void StartPlay() {
    if (const Ref<UIMainMenu2> menu = FindComponent<UIMainMenu2>()) menu->OnTap();
    Find<UIGameMenu>()->DisableTutor(true);
}

void ShowMainMenu() {
    if (!FindComponent<UIMainMenu2>()) Open<UIMainMenu2>()->Appear();
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"main-menu", "levels/tower_1", ShowMainMenu, secondsOfReveal, 0},
        {"settings", "levels/tower_1",
         [] {
             ShowMainMenu();
             Find<UISettings>()->SettingsPressed();
         },
         secondsOfReveal, 0},
        {"hud", "levels/tower_1", StartPlay},
        {"combo", "levels/tower_1",
         [] {
             StartPlay();
             // The longest of the combo words, in the colour that the level gives it.
             Find<UIGameMenu>()->ShowComboKillWord("横冲直撞!!!", Color(1, 0.29f, 0.37f), true);
         },
         0.5f},
        {"pause", "levels/tower_1",
         [] {
             StartPlay();
             Open<UIPauseScreen>()->Appear();
         }},
        // A contract's shop room opens its offer by itself.
        {"shop", "levels/shop_1", [] {}, secondsOfReveal, 2},
        {"death", "levels/tower_2",
         [] {
             StartPlay();
             Open<UIDeathScreen>()->Appear();
         }},
        {"last-chance", "levels/tower_2",
         [] {
             StartPlay();
             const Ref<UIDeathScreen> death = Open<UIDeathScreen>();
             death->Appear();
             death->OnLoseProgress();
         }},
        {"transition", "levels/tower_1", [] { Find<UITransition>()->In(); }, 0.15f},
        {"boss-intro", "levels/boss_gunner", [] {}, 2.5f},
        {"boss-fight", "levels/boss_gunner", StartPlay, 6},
        {"boss-reward", "levels/boss_gunner",
         [] {
             StartPlay();
             Open<UIBossRewardScreen>()->Appear();
         }},
        {"contract-done", "levels/boss_gunner",
         [] {
             StartPlay();
             Open<UINewBossKillScreen>()->Appear(false);
         },
         5},
        {"outfit-offer", "levels/boss_gunner",
         [] {
             StartPlay();
             Open<UIOutfitScreen>()->Build(OutfitsManager::instance->GetSkins().back());
         }},
        {"outfit-menu", "levels/tower_1",
         [] {
             const auto& skins = OutfitsManager::instance->GetSkins();
             Open<UIOutfitScreenMenu>()->Build(skins, skins.back());
         },
         secondsOfReveal, 0},
        {"gem-rush", "levels/gem_rush_1", StartPlay, 2},
        {"gem-rush-takings", "levels/gem_rush_1",
         [] {
             StartPlay();
             Open<UIGemRushScreen>()->Appear(gemRushTakings);
         }},
        {"tutorial-end", "levels/tutorial_3", [] { Open<UIBossKillScreen>()->AppearTutor(); }},
        {"rate-us", "levels/tower_1",
         [] {
             StartPlay();
             Open<UIRateUsScreen>()->ShowRatePopup();
         }},
    };
    return screens;
}

void Load(Session& session, const std::string& scene) {
    Scenes::Load(scene);
    session.ApplySceneRequests();
}

/// Plays on without drawing, which is most of a frame's cost and changes nothing of what is then drawn.
void PlayUndrawn(Session& session, float seconds) {
    Use<Graphics>().SetDrawing(false);
    session.Play(seconds);
    Use<Graphics>().SetDrawing(true);
}

/// Draws one more frame and keeps its picture.
void Capture(Session& session, const std::filesystem::path& file) {
    session.Step();
    CaptureScreen(file);
}

/// Takes the level's camera from its follower and lifts it over the middle of the floor plan, looking straight down
/// with the start at the foot of the picture, high enough for the whole plan; the interface is put away.
bool LookFromAbove() {
    const Ref<FloorPlan> plan = FindComponent<FloorPlan>();
    const Ref<CameraController2> follower = CameraController2::instance;
    const Ref<Camera> camera = follower ? follower->GetComponentInChildren<Camera>() : Camera::Main();
    if (!plan || !camera) return false;
    if (follower) follower->SetEnabled(false);
    if (const Ref<ShakeTransform> shake = camera->GetComponent<ShakeTransform>()) shake->SetEnabled(false);
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) canvas->SetEnabled(false);
    // The plan's first and last cells' centres span it, short of half a cell at each side.
    const Vec3 first = plan->CellCentre(0, 0);
    const Vec3 last = plan->CellCentre(plan->Columns() - 1, plan->Rows() - 1);
    const float cell = plan->Columns() > 1 ? plan->CellCentre(1, 0).x - first.x : 1.f;
    const float width = last.x - first.x + cell;
    const float depth = last.z - first.z + cell;
    const float halfTan = std::tan(glm::radians(camera->FieldOfView()) / 2);
    const float height = std::max(depth / 2 / halfTan, width / 2 / (halfTan * camera->Aspect())) * overheadMargin;
    Transform& view = camera->GetTransform();
    view.SetPosition((first + last) / 2.f + Vec3(0, height, 0));
    view.SetEulerAngles({90, 0, 0});
    return true;
}

std::string FileOf(std::string_view kind, const std::string& name) {
    std::string file = fmt::format("{}-{}.png", kind, name);
    std::ranges::replace(file, '/', '-');
    return file;
}

} // namespace

nlohmann::json RunGallery(Session& session, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    session.Play(secondsBeforePicture);

    nlohmann::json pictures = nlohmann::json::array();
    for (const std::string_view kind : {"scenes", "levels"}) {
        for (const std::string& name : Use<ContentFiles>().List(kind)) {
            Load(session, fmt::format("{}/{}", kind, name));
            PlayUndrawn(session, secondsBeforePicture);
            // A scene without a camera of its own, such as one that only waits, has nothing to show.
            if (FindComponents<Camera>().empty()) continue;

            const std::string file = FileOf(kind, name);
            Capture(session, folder / file);
            pictures.push_back(file);
            if (kind == "levels" && LookFromAbove()) {
                const std::string above = FileOf("above", name);
                Capture(session, folder / above);
                pictures.push_back(above);
            }
        }
    }

    // Each screen over a fresh level, so that what one screen leaves behind never shows in the next. The save is
    // at the office tower's first contract, whose screens show a contract's every part.
    for (const Screen& screen : Screens()) {
        Prefs::SetInt(LevelManager::currentPackKey, officeContract);
        Prefs::SetInt(LevelManager::currentLevelKey, screen.levelOfContract);
        Load(session, screen.level);
        PlayUndrawn(session, secondsBeforePicture);
        screen.show();
        PlayUndrawn(session, screen.seconds);

        const std::string file = FileOf("screens", screen.name);
        Capture(session, folder / file);
        pictures.push_back(file);
    }
    return {{"pictures", pictures.size()}, {"files", pictures}};
}

} // namespace topfloor
