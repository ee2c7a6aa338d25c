// SPDX-License-Identifier: MIT
// The process pool on POSIX systems: fork, a pipe from each child, a job counter in
// memory the children share, poll and waitpid.
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "platform/ProcessPool.h"

namespace sg {

namespace {

using JobCounter = std::atomic<std::size_t>;
static_assert(JobCounter::is_always_lock_free, "the children share the counter through memory, without a lock");

// Each result goes up the pipe as this header and then its bytes.
struct ResultHeader {
    std::uint64_t index;
    std::uint64_t size;
};

bool WriteAll(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// In a child: takes jobs until none is left and writes each result to the pipe.
bool Serve(JobCounter& next, std::size_t count, const ProcessPool::Job& job, int descriptor) {
    for (std::size_t index = next.fetch_add(1); index < count; index = next.fetch_add(1)) {
        const std::string result = job(index);
        const ResultHeader header{index, result.size()};
        if (!WriteAll(descriptor, reinterpret_cast<const char*>(&header), sizeof header) ||
            !WriteAll(descriptor, result.data(), result.size()))
            return false;
    }
    return true;
}

struct Child {
    pid_t pid;
    int descriptor;
    std::string pending;  // bytes of results not yet complete
};

// Takes the complete results out of what a child has sent so far.
void TakeResults(std::string& pending, std::size_t count, std::map<std::size_t, std::string>& results) {
    for (;;) {
        if (pending.size() < sizeof(ResultHeader)) return;
        ResultHeader header;
        std::memcpy(&header, pending.data(), sizeof header);
        if (pending.size() - sizeof header < header.size) return;
        if (header.index < count) results[header.index] = pending.substr(sizeof header, header.size);
        pending.erase(0, sizeof header + header.size);
    }
}

class ForkProcessPool final : public ProcessPool {
public:
    Outcome Run(std::size_t count, int processes, const Job& job, const Receive& receive) override {
        const std::size_t wanted = std::min(count, static_cast<std::size_t>(std::max(processes, 1)));
        if (wanted <= 1) return RunHere(count, job, receive);

        void* shared = ::mmap(nullptr, sizeof(JobCounter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) return {};
        JobCounter* next = new (shared) JobCounter(0);

        Outcome outcome;
        std::vector<Child> children;
        for (std::size_t k = 0; k < wanted; ++k) {
            int ends[2];
            if (::pipe(ends) != 0) break;  // the children started so far take every job
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(ends[0]);
                for (const Child& other : children) ::close(other.descriptor);
                bool served = false;
                try {
                    served = Serve(*next, count, job, ends[1]);
                } catch (...) {
                    // The child must never go back into the caller's code.
                }
                // No exit handlers and no flushing of buffers copied from the parent.
                ::_exit(served ? 0 : 1);
            }
            ::close(ends[1]);
            if (pid < 0) {
                ::close(ends[0]);
                break;
            }
            children.push_back({pid, ends[0], {}});
        }
        outcome.started = !children.empty();
        if (outcome.started) Collect(children, count, receive, outcome);
        ::munmap(shared, sizeof(JobCounter));
        return outcome;
    }

private:
    static Outcome RunHere(std::size_t count, const Job& job, const Receive& receive) {
        for (std::size_t index = 0; index < count; ++index) receive(index, job(index));
        return {.started = true, .handedOn = count, .cleanExits = true};
    }

    // Reads every child's pipe to its end, hands the results on in order, and waits
    // for the children.
    static void Collect(std::vector<Child>& children, std::size_t count, const Receive& receive, Outcome& outcome) {
        std::map<std::size_t, std::string> results;
        std::vector<pollfd> open;
        for (const Child& child : children) open.push_back({child.descriptor, POLLIN, 0});
        std::size_t openCount = open.size();
        while (openCount > 0) {
            if (::poll(open.data(), open.size(), -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            for (std::size_t c = 0; c < open.size(); ++c) {
                if (open[c].fd < 0 || !(open[c].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[16 * 1024];
                const ssize_t n = ::read(open[c].fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    ::close(open[c].fd);
                    open[c].fd = -1;
                    --openCount;
                    continue;
                }
                children[c].pending.append(buffer, static_cast<std::size_t>(n));
                TakeResults(children[c].pending, count, results);
            }
            for (auto found = results.find(outcome.handedOn); found != results.end(); found = results.find(outcome.handedOn)) {
                receive(found->first, found->second);
                results.erase(found);
                ++outcome.handedOn;
            }
        }
        // A child still writing gets SIGPIPE from here on, rather than waiting forever.
        for (const pollfd& p : open)
            if (p.fd >= 0) ::close(p.fd);
        for (const Child& child : children) {
            int status = 0;
            while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
            }
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) outcome.cleanExits = false;
        }
    }
};

}  // namespace

ProcessPool& SystemProcessPool() {
    static ForkProcessPool pool;
    return pool;
}

}  // namespace sg
