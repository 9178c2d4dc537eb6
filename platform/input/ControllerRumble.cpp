#include "platform/input/ControllerRumble.h"

#include <SDL.h>

namespace ab {

int ControllerRumble::Vibrate(int milliseconds) {
    if (milliseconds <= 0 || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return 0;
    int rumbled = 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Only controllers that are open already: this never opens one of its own.
        SDL_GameController* c =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (c && SDL_GameControllerRumble(c, kLowMotor, kHighMotor,
                                          static_cast<Uint32>(milliseconds)) == 0)
            ++rumbled;
    }
    return rumbled;
}

}  // namespace ab
