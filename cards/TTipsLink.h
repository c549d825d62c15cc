#pragma once

// The tutorial's tips that play shows at its moments. Reached through CardLinks.Tips.
class TTipsLink {
public:
    TTipsLink() = default;
    TTipsLink(const TTipsLink&) = delete;
    TTipsLink& operator=(const TTipsLink&) = delete;

    virtual void FadeTips() = 0;
    virtual void ShowStockTip() = 0;
    virtual void ShowUndoTip() = 0;
    virtual void ShowWildcardTip() = 0;
    virtual void ShowJokerTip() = 0;

protected:
    virtual ~TTipsLink();
};
