#pragma once
// One current implementation of a platform service: the desktop's unless a test (or a
// program) installs another. Installing nullptr brings the desktop's back.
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

// Installs a service for one scope and puts the previous one back at its end.
template <class Interface>
class ScopedService {
public:
    using Install = Interface* (*)(Interface*);
    ScopedService(Install install, Interface* service) : install_(install), old_(install(service)) {}
    ~ScopedService() { install_(old_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Install install_;
    Interface* old_;
};

}  // namespace platform
