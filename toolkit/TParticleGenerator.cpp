/*
 * Spawns particles through MakeParticleFunction at a fixed interval while drifting by dx and dy
 * each tick. Manage returns -1 when inactive, 1 on the tick it runs out and deactivates, and 0
 * otherwise.
 */
#include "toolkit/TParticleGenerator.h"

#include "framework/Globals.h"
#include "framework/TGame.h"

std::shared_ptr<TParticleGenerator> TParticleGenerator::Create(
    float px, float py, int qty, float intervalMs, std::function<void(TParticleGenerator&)> makeFn,
    int data1, int data2, int immediate) {
    auto g = std::make_shared<TParticleGenerator>();
    g->x = px;
    g->y = py;
    // Example: qty 5 leaves 4 for Manage; immediate makes one more at creation.
    g->Qty = qty - 1;
    g->Interval = g->IntervalCounter = Game->CalcAnimLength(intervalMs);
    g->MakeParticleFunction = std::move(makeFn);
    g->Data1 = data1;
    g->Data2 = data2;
    if (immediate && g->MakeParticleFunction) g->MakeParticleFunction(*g);
    return g;
}

int TParticleGenerator::Manage() {
    if (!Active) return -1;
    x += dx * Delta;
    y += dy * Delta;
    if (Qty <= 0) {
        Active = 0;
        return 1;
    }
    if (IntervalCounter <= 0) return 0;
    IntervalCounter -= Delta;
    // If Delta spans several intervals, the loop makes several particles in one tick to catch up.
    while (IntervalCounter <= 0 && Qty > 0) {
        IntervalCounter += Interval;
        Qty--;
        if (MakeParticleFunction) MakeParticleFunction(*this);
        if (Interval <= 0) break;
    }
    if (Qty <= 0) {
        Active = 0;
        return 1;
    }
    return 0;
}
