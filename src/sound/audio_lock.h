// SDL's audio lock, held for a scope. The mixer holds the same lock while it runs the music hook
// and the channel-finished callback, so state that those read or write (the effect and the song
// playing, the chip's registers, channelSoundPos) is touched on the main thread only under it. The
// lock may be taken again by the thread that holds it. Never sleep while holding it.
#pragma once

class AudioLock {
public:
    AudioLock();
    ~AudioLock();
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
};
