// The configuration file, "config." plus the data extension: the high scores, the sound modes,
// the devices in use, the bindings, the view size and the mouse sensitivity, kept between runs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

inline constexpr int CONFIG_BYTES = 724;

// Reads the file once at start-up (after the sound and input services have looked for their
// hardware), corrects what the machine cannot do, and hands the sound modes to the sound service.
// Without a valid file the defaults for the hardware found apply.
void ReadConfig();

// Replaces the file with the settings in force, keeping anything stored beyond them. Called on a
// normal quit; a failure is reported in one line and changes nothing.
void WriteConfig();

// The stored bytes of the settings in force, with `tail` (whatever followed them before) appended.
std::vector<uint8_t> EncodeConfig(std::span<const uint8_t> tail);

// Takes the settings from stored bytes, as ReadConfig does with the file's content.
void ApplyConfig(std::span<const uint8_t> bytes);
