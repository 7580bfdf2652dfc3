#include "plot/WorkSharing.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// One call of ShareWork: the items, who has taken which, and how many are done. It outlives
// the call when the helper comes to it late; by then every item is taken and `body` is never
// called again.
class CJob {
public:
    CJob(std::size_t count, const std::function<void(std::size_t)>& body)
        : count(count), body(body) {}

    // Takes and runs items until none is left.
    void Work() {
        for (std::size_t i = next++; i < count; i = next++) {
            if (!failed) {
                try {
                    body(i);
                } catch (...) {
                    const std::lock_guard<std::mutex> lock(mutex);
                    if (!failure) {
                        failure = std::current_exception();
                    }
                    failed = true;
                }
            }
            if (++done == count) {
                const std::lock_guard<std::mutex> lock(mutex);
                finished.notify_all();
            }
        }
    }

    // Waits until every item has been run, then passes on the first exception.
    void Finish() {
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [this] { return done == count; });
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

private:
    const std::size_t count;
    const std::function<void(std::size_t)>& body;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable finished;
    std::exception_ptr failure;
};

// The helper thread: runs the jobs it is given, one after the other, for the whole program.
class CHelper {
public:
    CHelper() : thread([this] { Serve(); }) {}
    ~CHelper() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_all();
        thread.join();
    }
    CHelper(const CHelper&) = delete;
    CHelper& operator=(const CHelper&) = delete;

    void Offer(std::shared_ptr<CJob> job) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

private:
    void Serve() {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return quit || !jobs.empty(); });
            if (quit) {
                return;
            }
            const std::shared_ptr<CJob> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job->Work();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<CJob>> jobs;
    bool quit = false;
    std::thread thread;
};

CHelper* Helper() {
    if (std::thread::hardware_concurrency() < 2) {
        return nullptr;
    }
    static CHelper helper;
    return &helper;
}

}  // namespace

void ShareWork(std::size_t count, const std::function<void(std::size_t)>& body) {
    CHelper* helper = count >= 2 ? Helper() : nullptr;
    if (helper == nullptr) {
        for (std::size_t i = 0; i < count; ++i) {
            body(i);
        }
        return;
    }
    const auto job = std::make_shared<CJob>(count, body);
    helper->Offer(job);
    job->Work();
    job->Finish();
}

void ShareRanges(std::size_t count, std::size_t chunk,
                 const std::function<void(std::size_t from, std::size_t to)>& body) {
    chunk = std::max<std::size_t>(chunk, 1);
    const std::size_t pieces = (count + chunk - 1) / chunk;
    ShareWork(pieces, [&](std::size_t k) { body(k * chunk, std::min(count, (k + 1) * chunk)); });
}
