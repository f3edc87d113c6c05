#include "Commands.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Scenes.h"

namespace topfloor {
namespace {

/// How long each scene runs: long enough for what starts it to have run and for its first timers to fire.
constexpr float secondsEach = 1;

int RunScenes(Session& session, std::string_view folder) {
    const std::vector<std::string> names = Use<ContentFiles>().List(folder);
    for (const std::string& name : names) {
        Log::Info("playtest: running {}/{}", folder, name);
        Scenes::Load(fmt::format("{}/{}", folder, name));
        session.ApplySceneRequests();
        session.Play(secondsEach);
    }
    return static_cast<int>(names.size());
}

} // namespace

nlohmann::json RunContent(Session& session) {
    // The game boots first, so that the scenes find the SDK ready, as they would in play.
    session.Play(secondsEach);

    int templates = 0;
    for (const std::string& name : Use<ContentFiles>().List("templates")) {
        AssetLibrary::CheckTemplate(name);
        ++templates;
    }
    const int scenes = RunScenes(session, "scenes");
    const int levels = RunScenes(session, "levels");
    return {{"scenes", scenes}, {"levels", levels}, {"templates", templates}};
}

} // namespace topfloor
