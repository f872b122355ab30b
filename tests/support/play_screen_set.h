// A data set and a screen on which whole frames of play can run: the small data set with the
// floor drawn as map 0, enough wall and sprite pages for the view, the latches loaded and the
// view set up at the full-screen size.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/data_set.h"

// Adds to `pages` enough walls for every wall and door texture the view may ask for, and enough
// sprites for every actor and the weapon in hand, each one empty column.
void WithEmptySprites(PageFileSource& pages);

// Writes and opens the set in the current folder (a TemporaryFolder of the caller), with
// `demo0` as demo 0 when given.
void OpenPlayScreenSet(std::initializer_list<std::string> floor, std::vector<uint8_t> demo0 = {});
