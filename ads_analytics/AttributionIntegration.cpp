/*
 * Starts the attribution service and receives its answers as text. The handlers write what they
 * get to the log and keep none of it, so no later step here depends on which arrive or in what
 * order.
 */
#include "ads_analytics/AttributionIntegration.h"

#include "platform/core/Log.h"

namespace ab {

void AttributionIntegration::Start() {
    // A duplicate must not initialise the service a second time.
    if (isDuplicate() || !service) return;
    service->Initialize(devKey, gameObject().name());
}

void AttributionIntegration::OnConversionDataSuccess(const std::string& conversionData) {
    Log::Info("attribution: conversion data received: {}", conversionData);
}

void AttributionIntegration::OnConversionDataFail(const std::string& error) {
    Log::Info("attribution: conversion data error: {}", error);
}

void AttributionIntegration::OnAppOpenAttribution(const std::string& attributionData) {
    Log::Info("attribution: app-open attribution received: {}", attributionData);
}

void AttributionIntegration::OnAppOpenAttributionFailure(const std::string& error) {
    Log::Info("attribution: app-open attribution failed: {}", error);
}

void AttributionIntegration::OnInviteLinkGenerated(const std::string& link) {
    Log::Info("attribution: invite link generated: {}", link);
}

void AttributionIntegration::OnOpenStoreLinkGenerated(const std::string& link) {
    Log::Info("attribution: store link generated: {}", link);
    // The one answer that is acted on: the link goes to `openLink` when that is set, and is
    // otherwise just logged.
    if (openLink) openLink(link);
}

void AttributionIntegration::OnRequestResponse(const std::string& response) {
    Log::Info("attribution: request response: {}", response);
}

}  // namespace ab
