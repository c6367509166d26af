#pragma once
// One current implementation of a platform service: the desktop's unless a test (or a
// program) installs another. Installing nullptr brings the desktop's back.
#include <utility>

namespace platform {

template <class Interface, class Desktop>
class ServiceSlot {
public:
    Interface& get() { return current_ ? *current_ : desktop(); }

    // Returns the one it replaces, so a caller can put it back.
    Interface* install(Interface* service) {
        Interface* old = &get();
        current_ = service;
        return old;
    }

private:
    static Desktop& desktop() {
        static Desktop service;
        return service;
    }
    Interface* current_ = nullptr;
};

// Sets a value for one scope through a setter that returns the value it replaces, and puts
// that value back at the scope's end.
template <class T>
class ScopedOverride {
public:
    using Set = T (*)(T);
    ScopedOverride(Set set, T value) : set_(set), old_(set(std::move(value))) {}
    ~ScopedOverride() { set_(std::move(old_)); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    Set set_;
    T old_;
};

// Installs a service for one scope and puts the previous one back at its end.
template <class Interface>
using ScopedService = ScopedOverride<Interface*>;

}  // namespace platform
