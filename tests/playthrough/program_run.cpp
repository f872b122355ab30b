/*
 * Runs the whole program in a forked child while the parent watches that its virtual clock keeps
 * moving. The child copies its virtual time into a Heartbeat in shared memory at each delay;
 * RunProgram polls that value and the child's status, and kills a child whose time stands still
 * too long. The sample data is generated on first use, and SampleCopy gives a run its own folder
 * to write in.
 */
#include "playthrough/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "game/startup.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"

namespace program_run {

namespace {

// The child's virtual time as it last told the parent.
struct Heartbeat {
    // Atomic because the child stores it while the parent is reading it from another process.
    std::atomic<uint32_t> now{0};
};

// Sleeping for a second of virtual time without reading its input, the program waits for another
// thread: the sound service, which plays in real time. From then on its sleeps take real time too,
// or the virtual clock would race ahead while a sound plays out.
constexpr uint32_t WAITING_ON_SOUND_MS = 1000;
constexpr uint32_t LONGEST_REAL_SLEEP_MS = 20;

// RunProgram sets this before the fork, so the child inherits a pointer to the same shared record.
Heartbeat* heartbeat = nullptr;
std::function<void(uint32_t)> delayAction;
uint32_t lastDelayAt = 0;

// Called in the child with the new virtual time. The beat goes out first, and the test's own
// action comes last because it may end the process through EndRun.
void OnDelay(uint32_t now) {
    StillGoing();
    // With the last look at 4000 and a delay ending at 5200, the gap of 1200 exceeds 1000, so the
    // child really sleeps as long as this delay lasted, but at most 20 ms.
    if (now - scripted_events::LastLook() > WAITING_ON_SOUND_MS)
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min(now - lastDelayAt, LONGEST_REAL_SLEEP_MS)));
    lastDelayAt = now;
    if (delayAction)
        delayAction(now);
}

std::filesystem::path ToolPath() {
    std::array<char, 4096> self{};
    // readlink writes no terminator, so the returned count sets the length; a failure returns -1
    // and gives an empty string.
    ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    return std::filesystem::path(std::string(self.data(), n > 0 ? n : 0)).parent_path() /
           "varnapor-sample-data";
}

// A folder of its own for the test program, removed when it ends.
class SampleSet {
public:
    SampleSet() {
        char pattern[] = "/tmp/varnapor-sample-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        // Remembered before the tool runs, so that the destructor also removes a half-written
        // folder. folder_ is set only when the tool returns 0, which keeps Folder() empty after a
        // failure.
        made_ = pattern;
        std::string command = ToolPath().string() + " " + made_ + " > /dev/null";
        if (std::system(command.c_str()) == 0)
            folder_ = made_;
    }
    ~SampleSet() {
        std::error_code ignored;
        if (!made_.empty())
            std::filesystem::remove_all(made_, ignored);
    }
    const std::string& Folder() const { return folder_; }

private:
    std::string made_;
    std::string folder_;
};

[[noreturn]] void RunChild(const Run& run) {
    // _exit ends the child at once, without running the exit handlers it inherited from the test
    // program.
    if (chdir(run.folder.c_str()) != 0)
        _exit(125);
    scripted_events::Reset();
    virtual_clock::Set(0);
    delayAction = run.onDelay;
    virtual_clock::SetDelayListener(OnDelay);
    // Runs after the resets, so that it finds a clean script and the clock at 0 when it schedules
    // its events.
    if (run.setUp)
        run.setUp();
    StartProgram(run.args);
}

} // namespace

void StartProgram(const std::vector<std::string>& args) {
    std::vector<std::string> words = {"varnapor"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once the list is complete, since a growing vector moves its strings.
    // One argument gives a count of 2 and three pointers, the last null as argv requires.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    VarnaporMain(static_cast<int>(words.size()), argv.data());
}

const std::string& SampleFolder() {
    // Built on the first call; a failure is kept too, so later calls return the empty name without
    // trying again.
    static SampleSet set;
    return set.Folder();
}

SampleCopy::SampleCopy() {
    char pattern[] = "/tmp/varnapor-run-XXXXXX";
    if (SampleFolder().empty() || !mkdtemp(pattern))
        return;
    std::error_code failed;
    // Without the recursive option this copies the files directly in the folder but not the
    // contents of subfolders.
    std::filesystem::copy(SampleFolder(), pattern, failed);
    folder_ = pattern;
    if (failed) {
        std::filesystem::remove_all(folder_, failed);
        folder_.clear();
    }
}

SampleCopy::~SampleCopy() {
    std::error_code ignored;
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ignored);
}

std::string Ending::Describe() const {
    // Tested first: a stalled child leaves `exited` false and `signal` 0, which would otherwise
    // read as "killed by signal 0".
    if (stalled)
        return "stopped: its clock stood still (a hang)";
    if (exited)
        return "exited with status " + std::to_string(status);
    return "killed by signal " + std::to_string(signal);
}

Ending RunProgram(const Run& run) {
    Shared<Heartbeat> beat;
    heartbeat = &*beat;
    // Output still buffered at the fork would be duplicated in the child and could be printed
    // twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0)
        RunChild(run);

    Ending ending;
    if (child < 0) {
        // A failed fork is reported as an exit with status 126, so callers need no separate case
        // for it.
        ending.exited = true;
        ending.status = 126;
        return ending;
    }
    using Clock = std::chrono::steady_clock;
    uint32_t lastBeat = beat->now;
    Clock::time_point lastMove = Clock::now();
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            ending.exited = WIFEXITED(status);
            ending.status = ending.exited ? WEXITSTATUS(status) : 0;
            ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        // Any change of the virtual time restarts the wait, which is measured in real time. A
        // child that computes without sleeping or calling StillGoing therefore counts as hung
        // after stallSeconds.
        if (beat->now != lastBeat) {
            lastBeat = beat->now;
            lastMove = Clock::now();
        } else if (Clock::now() - lastMove > std::chrono::seconds(run.stallSeconds)) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(child, &status, 0);
            ending.stalled = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    heartbeat = nullptr;
    return ending;
}

void StillGoing() {
    if (heartbeat)
        heartbeat->now = virtual_clock::Now();
}

void EndRun() {
    // _exit does not flush stdio, so log lines still buffered would be lost without this.
    std::fflush(nullptr);
    _exit(ENDED_BY_TEST);
}

} // namespace program_run
