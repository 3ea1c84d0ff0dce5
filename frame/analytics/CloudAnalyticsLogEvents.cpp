#include "frame/analytics/CloudAnalyticsLogEvents.h"

#include "platform/services/CloudAnalytics.h"

void CloudAnalyticsLogEvents::LogCloudEvent(std::string_view eventName) {
  services::CloudAnalytics::Current().LogEvent(eventName);
}

void CloudAnalyticsLogEvents::CheckEventDownloadApp() {}
