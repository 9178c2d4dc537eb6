/*
 * Turns each damage call into a fixed-length request to the installed device; the request is
 * dropped while `isOn` is false or the device function is empty.
 */
#include "services/VibrationHandler.h"

namespace ab {
namespace {

VibrationHandler::Device& CurrentDevice() {
    // Built on first use, so it exists however early SetDevice or a vibration is called.
    static VibrationHandler::Device device;
    return device;
}

void Vibrate(int milliseconds) {
    if (!VibrationHandler::isOn) return;
    if (const VibrationHandler::Device& d = CurrentDevice()) d(milliseconds);
}

}  // namespace

void VibrationHandler::SetDevice(Device device) {
    CurrentDevice() = std::move(device);
}

void VibrationHandler::DealDamage() {
    Vibrate(kDealDamageMilliseconds);
}

void VibrationHandler::TakeDamage() {
    Vibrate(kTakeDamageMilliseconds);
}

}  // namespace ab
