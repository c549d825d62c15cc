#pragma once

// The one provider of interface I that the code below it calls. Unwired, calls reach the
// fallback: a named do-nothing (or the plain default it names). A provider unwires itself in
// its interface's destructor, so a link never points at an object that has gone.
template <class I>
class TLink {
public:
    explicit constexpr TLink(I& fallbackProvider) : fallback(&fallbackProvider) {}
    TLink(const TLink&) = delete;
    TLink& operator=(const TLink&) = delete;

    void Wire(I& p) { provider = &p; }
    // On purpose nothing but the fallback, until a provider is wired.
    void WireFallback() { provider = fallback; }
    void Unwire(const I* p) {
        if (provider == p) provider = nullptr;
    }
    void Reset() { provider = nullptr; }
    bool IsWired() const { return provider != nullptr; }
    bool IsWiredTo(const I& p) const { return provider == &p; }

    I* operator->() const { return provider ? provider : fallback; }
    I& operator*() const { return *operator->(); }

private:
    I* provider = nullptr;
    I* fallback;
};
