#pragma once

#include <functional>
#include <future>
#include <mutex>

// Work a library starts once, on a thread of its own, and waits for before it needs what the
// work makes or before it is unloaded. Without a thread to spare the work is not started;
// whoever needs it then does it in its own time.
class BackgroundTask {
public:
    // Starts the work; nothing when it was started already.
    void start(const std::function<void()>& work);
    // Waits for the work to end; nothing when it was never started.
    void finish();

private:
    std::mutex mMutex;
    std::future<void> mDone;   // valid once started
};
