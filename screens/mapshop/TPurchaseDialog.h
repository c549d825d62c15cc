#pragma once

#include <memory>

#include "toolkit/TDialog.h"
#include "toolkit/TLabel.h"

class ShopItem;

// Offers one shop item: its picture, name and what it does, then either the item it still
// needs ("Cancel" only) or its price (in the warning colour when the gold falls short) and the
// gold available, with "Buy" only when the gold is enough. Result 1 is Buy, -1 Cancel.
class TPurchaseDialog : public TDialog {
public:
    static constexpr int MENU_Y = 624;

    int Gap = 10;
    std::shared_ptr<TLabel> priceLabel, priceValueLabel, goldAvailLabel, goldAvailValueLabel;
    int Item = 0;

    // Built and started for the item (its index in the shop's table).
    static std::shared_ptr<TPurchaseDialog> Create(int item);
    // The close result once known, else 0.
    int Manage() override;
    void Draw() override;

private:
    void Build(int item);
};
