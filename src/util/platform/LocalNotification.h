#pragma once

#include "host/Host.h"

// Local notifications through the native class NativeBridgeToken, on
// platforms with the native bridge only; elsewhere they do nothing. Each call hands the class a
// callback that ignores whatever it is told, then asks the class to call it.
// The record's fields are the native class's business.
void OpenLocalNotification(const host::NativeRecord& notification);
void RemoveLocalNotification(const host::NativeRecord& notification);
void RemoveAllLocalNotification();
