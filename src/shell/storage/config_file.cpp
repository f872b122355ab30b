#include "shell/storage/config_file.h"

#include <array>
#include <cstdio>
#include <string>

#include "base/bytes.h"
#include "base/file_replace.h"
#include "engine/data/data_files.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/viewport.h"
#include "shell/menus/control_panel.h"
#include "shell/screens/score_table.h"
#include "sound/sound.h"
#include "world/player/controls.h"

namespace {

constexpr uint16_t CONFIG_MAGIC = 0xFEFA;
constexpr int32_t DEFAULT_VIEWSIZE = 19;
constexpr int32_t DEFAULT_MOUSEADJUSTMENT = 5;
constexpr int32_t MIN_VIEWSIZE = 4;
constexpr int32_t MAX_MOUSEADJUSTMENT = 9;

// The settings as stored, in the order of the file.
struct ConfigRecord {
    uint16_t magic = CONFIG_MAGIC;
    std::array<scorestruct, MAXSCORES> scores{};
    int32_t soundMode = -1; // -1 where a short file holds no value
    int32_t musicMode = -1;
    int32_t digiMode = -1;
    uint8_t mouseEnabled = 0;
    uint8_t joystickEnabled = 0;
    uint8_t reservedFlagA = 0;
    uint8_t reservedFlagB = 0;
    int32_t reservedInt = 0;
    std::array<int32_t, 4> dirScan{};
    std::array<int32_t, NUMBUTTONS> buttonScan{};
    std::array<int32_t, 4> buttonMouse{};
    std::array<int32_t, 32> buttonJoy{};
    int32_t viewSize = DEFAULT_VIEWSIZE;
    int32_t mouseAdjustment = DEFAULT_MOUSEADJUSTMENT;
};

template <class IO> void Fields(IO& io, ConfigRecord& r) {
    io(r.magic);
    for (auto& row : r.scores)
        Fields(io, row);
    io(r.soundMode);
    io(r.musicMode);
    io(r.digiMode);
    io(r.mouseEnabled);
    io(r.joystickEnabled);
    io(r.reservedFlagA);
    io(r.reservedFlagB);
    io(r.reservedInt);
    io(r.dirScan);
    io(r.buttonScan);
    io(r.buttonMouse);
    io(r.buttonJoy);
    io(r.viewSize);
    io(r.mouseAdjustment);
}

// Reads the fields that the bytes hold whole; the field cut off by the end and all that follow it
// keep the values they had (the bytes left over belong to the cut field, not to the next). An
// array is one field: a name or a binding table cut short is not read at all.
class ShortFileReader {
public:
    explicit ShortFileReader(std::span<const uint8_t> bytes) : reader_(bytes) {}

    template <class T> void operator()(T& field) {
        ended_ = ended_ || reader_.Remaining() < sizeof(T);
        if (ended_)
            return;
        if constexpr (std::is_integral_v<T>) {
            field = reader_.Read<T>();
        } else {
            static_assert(std::is_integral_v<typename T::value_type> &&
                          sizeof(T) == std::tuple_size_v<T> * sizeof(typename T::value_type));
            for (auto& element : field)
                element = reader_.Read<typename T::value_type>();
        }
    }

private:
    ByteReader reader_;
    bool ended_ = false;
};

std::string ConfigName() {
    return std::string("config.") + extension;
}

ConfigRecord CurrentSettings() {
    ConfigRecord r;
    r.scores = Scores;
    r.soundMode = SoundMode;
    r.musicMode = MusicMode;
    r.digiMode = DigiMode;
    r.mouseEnabled = mouseenabled;
    r.joystickEnabled = joystickenabled;
    r.dirScan = dirscan;
    r.buttonScan = buttonscan;
    r.buttonMouse = buttonmouse;
    r.buttonJoy = buttonjoy;
    r.viewSize = viewsize;
    r.mouseAdjustment = mouseadjustment;
    return r;
}

struct Modes {
    SDMode sound;
    SMMode music;
    SDSMode digi;
};

Modes HardwareDefaults() {
    if (SoundBlasterPresent)
        return {SDMODE_ADLIB, SMMODE_ADLIB, SDSMODE_SOUNDBLASTER};
    if (AdLibPresent)
        return {SDMODE_ADLIB, SMMODE_ADLIB, SDSMODE_OFF};
    return {SDMODE_PCSPEAKER, SMMODE_OFF, SDSMODE_OFF};
}

// A stored mode outside its range (or absent) takes the default for the hardware found.
Modes StoredModes(const ConfigRecord& r) {
    Modes modes = HardwareDefaults();
    if (r.soundMode >= SDMODE_OFF && r.soundMode <= SDMODE_ADLIB)
        modes.sound = static_cast<SDMode>(r.soundMode);
    if (r.musicMode >= SMMODE_OFF && r.musicMode <= SMMODE_ADLIB)
        modes.music = static_cast<SMMode>(r.musicMode);
    if (r.digiMode >= SDSMODE_OFF && r.digiMode <= SDSMODE_SOUNDBLASTER)
        modes.digi = static_cast<SDSMode>(r.digiMode);
    return modes;
}

Modes CorrectForHardware(Modes modes) {
    if ((modes.sound == SDMODE_ADLIB || modes.music == SMMODE_ADLIB) && !AdLibPresent &&
        !SoundBlasterPresent) {
        modes.sound = SDMODE_PCSPEAKER;
        modes.music = SMMODE_OFF;
    }
    if (modes.digi == SDSMODE_SOUNDBLASTER && !SoundBlasterPresent)
        modes.digi = SDSMODE_OFF;
    return modes;
}

// Bindings that no table can take keep their built-in value, entry by entry.
template <size_t N>
void TakeBindings(std::array<int32_t, N>& binding, const std::array<int32_t, N>& stored,
                  int32_t low, int32_t high) {
    for (size_t i = 0; i < N; ++i)
        if (stored[i] >= low && stored[i] <= high)
            binding[i] = stored[i];
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

void TakeStoredSettings(const ConfigRecord& r) {
    Scores = r.scores;
    for (auto& row : Scores)
        row.playername.back() = '\0';
    TakeBindings(dirscan, r.dirScan, 0, NumCodes - 1);
    TakeBindings(buttonscan, r.buttonScan, 0, NumCodes - 1);
    TakeBindings(buttonmouse, r.buttonMouse, -1, NUMBUTTONS - 1);
    TakeBindings(buttonjoy, r.buttonJoy, -1, NUMBUTTONS - 1);
    mouseenabled = r.mouseEnabled != 0 && MousePresent;
    joystickenabled = r.joystickEnabled != 0 && IN_JoyPresent();
    mouseadjustment = Clamp(r.mouseAdjustment, 0, MAX_MOUSEADJUSTMENT);
    viewsize = Clamp(r.viewSize, MIN_VIEWSIZE, FULLSCREENVIEW);
}

void TakeDefaults() {
    mouseenabled = MousePresent;
    joystickenabled = IN_JoyPresent();
    viewsize = DEFAULT_VIEWSIZE;
    mouseadjustment = DEFAULT_MOUSEADJUSTMENT;
}

void SetModes(const Modes& modes) {
    SD_SetMusicMode(modes.music);
    SD_SetSoundMode(modes.sound);
    SD_SetDigiDevice(modes.digi);
}

} // namespace

std::vector<uint8_t> EncodeConfig(std::span<const uint8_t> tail) {
    ConfigRecord r = CurrentSettings();
    ByteWriter writer;
    Fields(writer, r);
    writer.Append(tail);
    return writer.Take();
}

void ApplyConfig(std::span<const uint8_t> bytes) {
    // What a short file lacks takes the default of a missing file: the scores and bindings keep
    // their built-in values, and the modes have none to keep.
    ConfigRecord r = CurrentSettings();
    r.soundMode = r.musicMode = r.digiMode = -1;
    r.mouseEnabled = MousePresent;
    r.joystickEnabled = IN_JoyPresent();
    r.viewSize = DEFAULT_VIEWSIZE;
    r.mouseAdjustment = DEFAULT_MOUSEADJUSTMENT;
    ShortFileReader reader(bytes.size() >= 2 ? bytes : std::span<const uint8_t>{});
    Fields(reader, r);
    if (bytes.size() < 2 || r.magic != CONFIG_MAGIC) {
        TakeDefaults();
        SetModes(HardwareDefaults());
        return;
    }
    TakeStoredSettings(r);
    SetModes(CorrectForHardware(StoredModes(r)));
}

void ReadConfig() {
    // The main menu opens on its first item, with the scores to be viewed.
    MainMenu[MAIN_VIEWSCORES].itemstate = 1;
    MainItems.cursorpos = 0;
    auto bytes = ReadWholeFile(ConfigName().c_str());
    ApplyConfig(bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>{});
}

void WriteConfig() {
    std::string name = ConfigName();
    auto old = ReadWholeFile(name.c_str());
    std::span<const uint8_t> tail;
    if (old && old->size() > CONFIG_BYTES)
        tail = std::span<const uint8_t>(*old).subspan(CONFIG_BYTES);
    if (!ReplaceWholeFile(name.c_str(), EncodeConfig(tail)))
        std::printf("Unable to write the settings to %s\n", name.c_str());
}
