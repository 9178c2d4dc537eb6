#pragma once

#include <vector>

#include "platform/outside/NotificationService.h"

namespace ab {

// A notification service for tests: keeps every channel and notification in call order, can
// be told to fail from a given send on, and to report an opening from a notification.
class RecordingNotificationService final : public NotificationService {
public:
    bool RegisterChannel(const NotificationChannel& channel, std::string& error) override;
    bool Send(const LocalNotification& notification, std::string& error) override;
    bool TakeOpenedFromNotification() override;

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<LocalNotification>& sent() const { return sent_; }
    // Sends from the (0-based) `index`-th on fail; -1 (the default) never fails.
    void FailSendsFrom(int index) { failFrom_ = index; }
    void FailChannels(bool fail) { failChannels_ = fail; }
    void SetOpenedFromNotification(bool opened) { opened_ = opened; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> sent_;
    int sendCalls_ = 0;
    int failFrom_ = -1;
    bool failChannels_ = false;
    bool opened_ = false;
};

}  // namespace ab
