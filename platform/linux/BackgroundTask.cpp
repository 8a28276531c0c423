#include "linux/BackgroundTask.h"

void BackgroundTask::start(const std::function<void()>& work) {
    const std::lock_guard<std::mutex> lock(mMutex);
    if (mDone.valid())
        return;
    try {
        mDone = std::async(std::launch::async, work);
    } catch (...) {
        // No thread: the work is left to whoever needs it.
    }
}

void BackgroundTask::finish() {
    const std::lock_guard<std::mutex> lock(mMutex);
    if (mDone.valid())
        mDone.wait();
}
