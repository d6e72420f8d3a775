#pragma once

// The entries the native host calls. Each runs under the system's error
// boundary: an error escaping from the system's code reaches the error hook
// instead of the host.

#include <string>

// --- command channel ---
void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length);
void funcConnectBroken();
