#pragma once

#include <unistd.h>

// An open descriptor, closed when its holder goes or takes another; -1 holds none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : mDescriptor(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return mDescriptor; }
    explicit operator bool() const { return mDescriptor >= 0; }
    // The descriptor, which the caller then owns; the holder keeps none.
    int release() {
        const int descriptor = mDescriptor;
        mDescriptor = -1;
        return descriptor;
    }
    void reset(int descriptor = -1) {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
        mDescriptor = descriptor;
    }

private:
    int mDescriptor = -1;
};
