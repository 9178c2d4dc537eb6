#pragma once

namespace ab {

// The families of weapons; a family decides how the weapon is held and swung.
enum class WeaponKind {
    Sword,      // one-handed straight blade: slashes and a thrust
    Rapier,     // slim and quick: fencing lunges
    Club,       // wooden club: heavy overhead clubbing
    Axe,        // one-handed axe: chopping diagonals
    GreatAxe,   // big two-handed axe: wide sweeping chops
    Hammer,     // two-handed war hammer: overhead smashes
    Katana,     // two-handed curved blade: fast iaido cuts
    Polearm,    // long blade on a pole: wide sweeps and stabs
    Spear,      // long thrusting spear
    TwinBlade,  // double-ended blade: spinning cuts
};

}  // namespace ab
