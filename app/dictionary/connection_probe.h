// Whether the internet can be reached: a GET of a well-known page.
#pragma once

#include <QUrl>

#include <chrono>

namespace pexira {

// Fetches `address` through the system's proxy, never from a cache, following
// redirects, and gives up after `timeout`. Online when an HTTP status below
// 400 arrived. Runs the event loop meanwhile, so the windows stay responsive.
bool checkConnection(const QUrl& address, std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace pexira
