#include "src/util/platform/LocalNotification.h"

#include <optional>
#include <string>

namespace {

constexpr const char* kNativeClass = "NativeBridgeToken";

void callNotificationMethod(const std::string& method, const std::optional<host::NativeRecord>& notification)
{
    auto& native = host::current();
    if (!native.host_is_ios()) return;
    native.host_call_native_static(kNativeClass, method, notification);
    native.host_register_native_handler(kNativeClass, [](const std::string&) {});
    native.host_call_native_static(kNativeClass, "callbackScriptHandler", std::nullopt);
}

}  // namespace

void OpenLocalNotification(const host::NativeRecord& notification)
{
    callNotificationMethod("setLocalNotification", notification);
}

void RemoveLocalNotification(const host::NativeRecord& notification)
{
    callNotificationMethod("RemoveLocalNotification", notification);
}

void RemoveAllLocalNotification() { callNotificationMethod("RemoveAllLocalNotification", std::nullopt); }
