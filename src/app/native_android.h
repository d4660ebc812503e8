/*
 * Two stateless helpers over the device port, one sharing text and the other asking whether a
 * package can be launched.
 */
#pragma once

#include <string>

#include "engine/ports/device.h"

namespace com::ravik::util {

/// Hands plain text to the system's way of sharing.
struct NativeAndroidShare {
    static void Share(engine::Device& device, const std::string& subject,
                      const std::string& message) {
        device.Share({.chooserTitle = "Share",
                      .mimeType = "text/plain",
                      .subject = subject,
                      .text = message});
    }
};

struct NativeAndroidPackageChecker {
    static bool HasPackage(const engine::Device& device, const std::string& packageName) {
        // An empty name is answered with false before the device is asked.
        return !packageName.empty() && device.CanLaunchPackage(packageName);
    }
};

}  // namespace com::ravik::util
