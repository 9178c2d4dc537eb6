#pragma once

#include <memory>

#include "platform/outside/AnalyticsEvent.h"
#include "platform/outside/AnalyticsService.h"

namespace ab {

// The game's side of analytics: the one bound service every event goes to. Senders do not build
// events here: the catalogue (BattleEvents, ProfileEvents, AdEvents) builds each event with its
// parameters in their fixed order and reports it, flushing at once where the catalogue says so.
// Reporting never fails from the game's point of view.
//
// While a change of the profile is being stored (ProfileTransaction), its events are held: they
// go to the service, in order and with any flush asked for, once the change is stored, and are
// dropped when it is not, so no event reports a purchase or a reward the profile never got.
//
// The app binds the desktop service at start-up; tests bind a RecordingAnalyticsService.
// Without a bound service events are dropped (one debug line each), so tools and tests that do
// not care about analytics need no set-up. Main thread only.
class Analytics {
public:
    // Shares ownership of the service; nullptr unbinds.
    static void Bind(std::shared_ptr<AnalyticsService> service);
    // Unbinds (a fresh start for tests).
    static void Reset() { Bind(nullptr); }
    static AnalyticsService* Service();

    static void Report(const AnalyticsEvent& event);
    static void ReportAndFlush(const AnalyticsEvent& event);
    static void Flush();

    // Holds every event reported from now on; holds nest.
    static void Hold();
    // Ends one hold; the outermost sends what was held (`send`) or drops it.
    static void Release(bool send);
};

}  // namespace ab
