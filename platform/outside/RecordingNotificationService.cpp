/*
 * Stands in for a notification service by keeping accepted calls and answering with preset
 * failures or openings.
 */
#include "platform/outside/RecordingNotificationService.h"

namespace ab {

bool RecordingNotificationService::RegisterChannel(const NotificationChannel& channel,
                                                   std::string& error) {
    if (failChannels_) {
        error = "the test service refuses channels";
        return false;
    }
    channels_.push_back(channel);
    return true;
}

bool RecordingNotificationService::Send(const LocalNotification& notification, std::string& error) {
    // Refused sends advance the count too: after FailSendsFrom(1), call 0 is kept and calls 1, 2
    // and later fail.
    const int call = sendCalls_++;
    if (failFrom_ >= 0 && call >= failFrom_) {
        error = "the test service refuses notification " + std::to_string(call);
        return false;
    }
    sent_.push_back(notification);
    return true;
}

bool RecordingNotificationService::TakeOpenedFromNotification() {
    // Reading clears the flag, so one opening is reported once.
    const bool opened = opened_;
    opened_ = false;
    return opened;
}

}  // namespace ab
