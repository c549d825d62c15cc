#pragma once

// Effects a card starts; their shapes belong to the particle code that draws them.
enum class TCardEffect {
    GoldCoin,
    Bow,
    KeyWasted,
    Key,
    Lock,
    Burn,
    StoryItem,
    Unlock,
    Tick,
    EventCard,
    Cupid,  // an arrow of the cupid powerup is on its way to the card
};
