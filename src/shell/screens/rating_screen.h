// The rating screen, shown once at start-up before the title.
#pragma once

// Seven seconds, or until a key or button.
void PG13();
