/*
 * Creates byte sources and byte sinks and runs their release callbacks from the destructors. A
 * provider either views the caller's memory or points into a copy it owns, while a consumer is a
 * callback table plus the info pointer handed to it. The consumer over a growable buffer is an
 * ordinary callback consumer whose info is the buffer itself.
 */
#include "macos/QuartzObjects.h"

#include <cstdint>

CGDataProvider::~CGDataProvider() {
    if (releaseData != nullptr)
        releaseData(info, data, size);
}

CGDataConsumer::~CGDataConsumer() {
    if (callbacks.releaseConsumer != nullptr)
        callbacks.releaseConsumer(info);
}

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, std::size_t size,
                                               CGDataProviderReleaseDataCallback releaseData) {
    if (data == nullptr)
        return nullptr;
    // A bitmap context drawing into this memory hands its pixels over first.
    quartzSynchroniseBitmapMemory(data, size);
    auto* provider = new CGDataProvider;
    provider->data = static_cast<const UInt8*>(data);
    provider->size = size;
    provider->info = info;
    provider->releaseData = releaseData;
    return provider;
}

CGDataProviderRef CGDataProviderCreateWithCFData(CFDataRef data) {
    if (data == nullptr)
        return nullptr;
    auto* provider = new CGDataProvider;
    // The copy comes first because the view must point into the provider's own bytes; later
    // changes to the caller's data then leave it untouched.
    provider->owned = data->bytes;
    provider->data = provider->owned.data();
    provider->size = provider->owned.size();
    return provider;
}

CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider) { return quartzRetain(provider); }

void CGDataProviderRelease(CGDataProviderRef provider) { quartzRelease(provider); }

namespace {

std::size_t appendToData(void* info, const void* buffer, std::size_t count) {
    CFDataAppendBytes(static_cast<CFMutableDataRef>(info), static_cast<const UInt8*>(buffer),
                      static_cast<CFIndex>(count));
    return count;
}

}  // namespace

CGDataConsumerRef CGDataConsumerCreate(void* info, const CGDataConsumerCallbacks* callbacks) {
    if (callbacks == nullptr || callbacks->putBytes == nullptr)
        return nullptr;
    auto* consumer = new CGDataConsumer;
    consumer->info = info;
    // The table is copied by value, so the caller's may be a local that ends with the call, as in
    // CGDataConsumerCreateWithCFData.
    consumer->callbacks = *callbacks;
    return consumer;
}

CGDataConsumerRef CGDataConsumerCreateWithCFData(CFMutableDataRef data) {
    if (data == nullptr)
        return nullptr;
    // With no release callback, dropping the consumer leaves the buffer and its references alone.
    const CGDataConsumerCallbacks callbacks{appendToData, nullptr};
    return CGDataConsumerCreate(data, &callbacks);
}

CGDataConsumerRef CGDataConsumerRetain(CGDataConsumerRef consumer) { return quartzRetain(consumer); }

void CGDataConsumerRelease(CGDataConsumerRef consumer) { quartzRelease(consumer); }
