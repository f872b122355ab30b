// The chip and the music hook against real time: nine voices sounding at once, with vibrato,
// tremolo and feedback, rendered at 44100 Hz. "x_realtime" is the seconds of sound made per second
// of work; the hook must make no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "sound/music.h"
#include "sound/opl2.h"

namespace {

std::atomic<long> allocations{0};

constexpr int RATE = 44100;
constexpr int FRAMES = 512; // the mixer's buffer at 44100 Hz

void NineVoices() {
    YM3812Init(1, 3579545, RATE);
    YM3812Write(0, 0x01, 0x20);
    YM3812Write(0, 0xBD, 0xC0); // deep tremolo and vibrato
    for (int v = 0; v < 9; ++v) {
        const int mod = (v / 3) * 8 + v % 3;
        const int car = mod + 3;
        YM3812Write(0, 0x20 + mod, 0x61);
        YM3812Write(0, 0x40 + mod, 0x18);
        YM3812Write(0, 0x60 + mod, 0xF4);
        YM3812Write(0, 0x80 + mod, 0x24);
        YM3812Write(0, 0xE0 + mod, v % 4);
        YM3812Write(0, 0x20 + car, 0xE1);
        YM3812Write(0, 0x40 + car, 0x04);
        YM3812Write(0, 0x60 + car, 0xF2);
        YM3812Write(0, 0x80 + car, 0x13);
        YM3812Write(0, 0xC0 + v, 0x06); // FM, feedback 3
        const int fnumber = 0x150 + 0x21 * v;
        YM3812Write(0, 0xA0 + v, fnumber & 0xFF);
        YM3812Write(0, 0xB0 + v, 0x20 | (4 << 2) | (fnumber >> 8));
    }
}

void ReportRealTime(benchmark::State& state) {
    state.counters["x_realtime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * FRAMES / RATE, benchmark::Counter::kIsRate);
}

void BM_ChipNineVoices(benchmark::State& state) {
    NineVoices();
    std::vector<int16_t> buffer(2 * FRAMES);
    for (auto _ : state) {
        YM3812UpdateOne(0, buffer.data(), FRAMES);
        benchmark::DoNotOptimize(buffer.data());
    }
    ReportRealTime(state);
}
BENCHMARK(BM_ChipNineVoices);

void BM_MusicHookNineVoices(benchmark::State& state) {
    NineVoices();
    std::vector<uint8_t> stream(4 * FRAMES);
    const long before = allocations;
    for (auto _ : state) {
        SDL_TorloMusicPlayer(nullptr, stream.data(), static_cast<int>(stream.size()));
        benchmark::DoNotOptimize(stream.data());
    }
    const long made = allocations - before;
    ReportRealTime(state);
    state.counters["allocations"] = static_cast<double>(made);
    if (made != 0)
        state.SkipWithError("the music hook allocated");
}
BENCHMARK(BM_MusicHookNineVoices);

} // namespace

// Counts every allocation of the program, so that the hook's loop can be seen to make none. The
// compiler takes the malloc and free inside the replaced operators for a mismatch; they are not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    std::abort();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
