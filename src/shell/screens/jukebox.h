// The jukebox: a page of song titles on the control panel's menu parts; choosing one plays it.
// Start-up opens it when its key is held; without a music device it shows nothing.
#pragma once

void DoJukebox();
