// A whole program, from its command line on, run in a child process on the sample data set, on the
// test program's virtual clock and scripted input. The program never returns: the child ends
// through Quit, through a crash or a sanitizer, or through EndRun when the test has seen what it
// came for. What the child learns it writes into a record shared with the parent.
#pragma once

#include <sys/mman.h>

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace program_run {

// The folder of the sample data set of both editions, written once for the test program by the
// sample-data tool that is built beside it; empty when the tool failed.
const std::string& SampleFolder();

// A folder of its own holding a copy of the sample data set, for a run that writes settings and
// saved games; removed with the object. Folder() is empty when the copy failed.
class SampleCopy {
public:
    SampleCopy();
    ~SampleCopy();
    SampleCopy(const SampleCopy&) = delete;
    SampleCopy& operator=(const SampleCopy&) = delete;
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

// A record of plain data that the child writes and the parent reads once the child has ended.
template <class T> class Shared {
public:
    Shared() {
        void* memory =
            mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        record_ = memory == MAP_FAILED ? nullptr : new (memory) T{};
    }
    ~Shared() {
        if (record_)
            munmap(record_, sizeof(T));
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T* operator->() const { return record_; }
    T& operator*() const { return *record_; }
    explicit operator bool() const { return record_ != nullptr; }

private:
    T* record_;
};

// How the child ended.
struct Ending {
    bool exited = false; // by exit, with `status`; else killed by `signal`
    int status = 0;
    int signal = 0;
    bool stalled = false; // the parent killed it: its clock stood still for too long
    std::string Describe() const;
};

// The status with which EndRun ends the child.
inline constexpr int ENDED_BY_TEST = 77;

struct Run {
    std::string folder;                    // the current folder of the program
    std::vector<std::string> args;         // the command line after the program's name
    std::function<void()> setUp;           // in the child, before the program starts
    std::function<void(uint32_t)> onDelay; // in the child, on every SDL_Delay (virtual ms)
    int stallSeconds = 60; // real seconds without the virtual clock moving that count as a hang
};

// Runs the program in a child process and waits for it to end.
Ending RunProgram(const Run& run);

// Starts the program's main loop in this process with `args` after the program's name.
[[noreturn]] void StartProgram(const std::vector<std::string>& args);

// In the child: tells the watchdog that the program is still going (the delay listener does so on
// its own); for scripts that act while the program waits for events.
void StillGoing();

// In the child: ends the program at once with ENDED_BY_TEST, as a test that has seen enough.
[[noreturn]] void EndRun();

} // namespace program_run
