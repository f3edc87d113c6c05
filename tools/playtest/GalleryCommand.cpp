#include "Commands.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"

namespace topfloor {
namespace {

/// Long enough for a scene's opening fades and first moves to have settled into a picture worth keeping.
constexpr float secondsBeforePicture = 1;

} // namespace

nlohmann::json RunGallery(Session& session, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    session.Play(secondsBeforePicture);

    nlohmann::json pictures = nlohmann::json::array();
    for (const std::string_view kind : {"scenes", "levels"}) {
        for (const std::string& name : Use<ContentFiles>().List(kind)) {
            Scenes::Load(fmt::format("{}/{}", kind, name));
            session.ApplySceneRequests();
            session.Play(secondsBeforePicture);
            // A scene without a camera of its own, such as one that only waits, has nothing to show.
            if (FindComponents<Camera>().empty()) continue;

            std::string file = fmt::format("{}-{}.png", kind, name);
            std::ranges::replace(file, '/', '-');
            CaptureScreen(folder / file);
            pictures.push_back(file);
        }
    }
    return {{"pictures", pictures.size()}, {"files", pictures}};
}

} // namespace topfloor
