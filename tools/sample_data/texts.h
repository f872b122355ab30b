// The texts of the set: the first edition's help article and the six articles that close its
// episodes, in the article mark-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string HelpArticle();
std::string EndArticle(int episode);
