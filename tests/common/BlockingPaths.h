// Paths that make a careless reader wait forever, and a watchdog that sets such a reader free
// so that a test reports the wait instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// A FIFO that nobody writes to: opening it for reading waits for a writer.
class CFifo {
public:
    explicit CFifo(std::string path) : path(std::move(path)) {
        made = mkfifo(this->path.c_str(), 0644) == 0;
    }
    ~CFifo() {
        Release();
        unlink(path.c_str());
    }
    CFifo(const CFifo&) = delete;
    CFifo& operator=(const CFifo&) = delete;

    // Comes as a writer and goes at once: a reader waiting in open() goes on and reads the end.
    void Release() const {
        const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            close(fd);
        }
    }

    const std::string& Path() const { return path; }
    bool Made() const { return made; }

private:
    std::string path;
    bool made = false;
};

// Calls `release` again and again once `limit` has passed, until the watchdog goes.
class CWatchdog {
public:
    CWatchdog(std::chrono::seconds limit, std::function<void()> release)
        : thread([this, limit, release = std::move(release)] {
              std::unique_lock<std::mutex> lock(mutex);
              if (done.wait_for(lock, limit, [this] { return stopped; })) {
                  return;
              }
              fired = true;
              while (!done.wait_for(lock, std::chrono::milliseconds(100),
                                    [this] { return stopped; })) {
                  release();
              }
          }) {}
    ~CWatchdog() { Stop(); }
    CWatchdog(const CWatchdog&) = delete;
    CWatchdog& operator=(const CWatchdog&) = delete;

    // Ends the watch; true when the limit had passed.
    bool Stop() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
        }
        done.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
        return fired;
    }

private:
    std::mutex mutex;
    std::condition_variable done;
    bool stopped = false;
    bool fired = false;
    std::thread thread;
};
