#pragma once
#include <memory>
#include <string>
#include <vector>

#include "toolkit/TParticleList.h"

class TParticleGenerator;

// The particle list: the kinds of particle the game's emitters make, by name. Each kind is a
// picture from the image bank and a way of moving (a spark, falling dust, a spreading ring, a
// tossed coin). The loading sequence loads the list once; the effects then attach emitters
// of these kinds to their particles. How many particles an emitter makes follows the
// "Particles" setting.
class TGeneratorBank {
public:
    // Every kind, as the loading sequence names them.
    static const std::vector<std::string>& Names();

    // Takes each named kind into the list; a name that is not a kind, or whose picture is not
    // in the image bank, is fatal and logged ("Particle generator '" + NAME + "' ...").
    void Load(const std::vector<std::string>& names);
    bool Contains(const std::string& name) const;
    int Count() const { return static_cast<int>(loaded.size()); }
    void Clear() { loaded.clear(); }

    // One particle of the kind at (x, y) in list. A kind not loaded is fatal and logged, or
    // makes nothing while FatalMissingAssets is 0.
    std::shared_ptr<TParticle> Make(const std::string& name, TParticleList& list, float x,
                                    float y) const;
    // An emitter carried by host (it moves and dies with it) that puts into host's list qty
    // particles of the kind, scaled by the "Particles" setting: one at once and the rest
    // every intervalMs. Returns how many it will make; 0 attaches nothing.
    int Attach(TParticle& host, const std::string& name, int qty, float intervalMs) const;

    // qty at the "Particles" setting (percent, rounded; all of them without a Game).
    static int ScaledCount(int qty);

private:
    std::vector<std::string> loaded;  // keys, upper case
};

// The game's one particle list.
extern TGeneratorBank GeneratorBank;
