#pragma once

namespace ab {

class AdsLoader;
class Engine;
class Transform;

// Builds the waiting panel of rewarded requests: over a shade, a card with "Loading video…",
// a spinner and a cancel button (AdsLoader::Close). Each screen that offers rewarded videos
// builds its own and keeps the returned loader:
//
//     AdsLoader* loader = AdsLoaderPanel::Build(engine, &screenRoot->transform());
//     loader->Show(onResult, "double_reward");
//
// The panel is returned hidden; its canvas draws above the game's screens and below the ad.
class AdsLoaderPanel {
public:
    static constexpr int kSortingOrder = 900;

    static AdsLoader* Build(Engine& engine, Transform* parent = nullptr);
};

}  // namespace ab
