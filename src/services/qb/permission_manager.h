#pragma once

// Runtime permissions, as the running platform understands them. One that has none grants everything.

#include "services/qb/utilities.h"

namespace game::QB {

using IPermissionManagerBehaviour = Permissions;

struct BehaviourSelector : Singleton<BehaviourSelector> {
    IPermissionManagerBehaviour& CurrentBehaviour() const { return Permissions::Get(); }
};

class PermissionManager {
public:
    static bool IsPlatformSupported() { return Behaviour().IsPlatformSupported(); }
    static bool IsPermissionGranted(std::string_view permission) { return Behaviour().IsGranted(permission); }
    static bool ShouldShowRequestPermissionRationale(std::string_view permission) {
        return Behaviour().ShouldShowRationale(permission);
    }
    // Exactly one of the two hears back.
    static void RequestPermission(std::string permission, Reply<std::string> onGranted,
                                  Reply<std::string> onDenied) {
        Behaviour().Request(std::move(permission), std::move(onGranted), std::move(onDenied));
    }
    static void OpenNativeSettings() { Behaviour().OpenSettings(); }

private:
    static IPermissionManagerBehaviour& Behaviour() {
        return BehaviourSelector::Instance().CurrentBehaviour();
    }
};

}  // namespace game::QB
