// Writes a data file's bytes to disk whole, under a folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes `folder`/`name` (creating or truncating it); false on any failure.
bool WriteDataFile(const std::string& folder, const std::string& name,
                   std::span<const uint8_t> bytes);
