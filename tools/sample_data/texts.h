// The texts of the set: the first edition's help article and the six articles that close its
// episodes, in the article mark-up, and the four demos of each edition.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string HelpArticle();
std::string EndArticle(int episode);

// A demo on the given floor, whose player starts facing the first door: it walks up to the door,
// opens it, goes through and fights.
std::vector<uint8_t> BuildDemo(int map);
