// Placeholder until the view's own sources arrive; compiled per program with its effects.
#include "base/build_settings.h"
