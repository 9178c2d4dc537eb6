#include "services/VibroButton.h"

#include "ads_analytics/ProfileEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"
#include "services/VibrationHandler.h"

namespace ab {

void VibroButton::Awake() {
    if (Button* b = GetComponent<Button>(); b && !b->onClick) b->onClick = [this] { OnBtnClick(); };
}

void VibroButton::Start() {
    img = GetComponent<Image>();
    UpdateImage();
}

void VibroButton::UpdateImage() {
    if (Image* i = img.get()) i->sprite = VibrationHandler::isOn ? on : off;
}

void VibroButton::OnBtnClick() {
    VibrationHandler::isOn = !VibrationHandler::isOn;
    UpdateImage();
    Preferences::Instance().SetVibro(VibrationHandler::isOn);
    ProfileEvents::VibroToggled(VibrationHandler::isOn, RankManager::Instance().Rank() + 1);
}

}  // namespace ab
