/*
 * Starts the attribution service once and logs what it answers. Start hands over the developer key
 * and the name of this scene object; the other methods take one answer each, and all but
 * StoreLinkMade end at the log line.
 */
#include "ads_analytics/AttributionIntegration.h"

#include "platform/core/Log.h"

namespace ab {

void AttributionIntegration::Start() {
    // A duplicate must not start the service a second time under its own object name.
    if (isDuplicate() || !service) return;
    service->Start(developerKey, gameObject().name());
}

void AttributionIntegration::InstallSourceReceived(const std::string& installSource) {
    Log::Info("attribution: install source received: {}", installSource);
}

void AttributionIntegration::InstallSourceFailed(const std::string& error) {
    Log::Info("attribution: install source error: {}", error);
}

void AttributionIntegration::LinkOpeningReceived(const std::string& linkData) {
    Log::Info("attribution: opened through a link: {}", linkData);
}

void AttributionIntegration::LinkOpeningFailed(const std::string& error) {
    Log::Info("attribution: opening through a link failed: {}", error);
}

void AttributionIntegration::InviteLinkMade(const std::string& link) {
    Log::Info("attribution: invite link made: {}", link);
}

void AttributionIntegration::StoreLinkMade(const std::string& link) {
    Log::Info("attribution: store link made: {}", link);
    // Without an openLink handler the store link is only logged.
    if (openLink) openLink(link);
}

void AttributionIntegration::StartAnswered(const std::string& answer) {
    Log::Info("attribution: start answered: {}", answer);
}

}  // namespace ab
