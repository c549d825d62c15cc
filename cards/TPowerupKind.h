#pragma once

// The three powerups. The values are how the player records a use; the record's charges and
// THUDPowerup::Powerups keep them in the same order at PowerupSlot.
enum class TPowerupKind : int { Cupid = 1, Lyre = 2, Phoenix = 3 };

inline constexpr int POWERUP_COUNT = 3;
inline constexpr TPowerupKind ALL_POWERUPS[POWERUP_COUNT] = {
    TPowerupKind::Cupid, TPowerupKind::Lyre, TPowerupKind::Phoenix};

// The kind's place in the saved record's charges and in THUDPowerup::Powerups.
constexpr int PowerupSlot(TPowerupKind kind) {
    return static_cast<int>(kind) - 1;
}
