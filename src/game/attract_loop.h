// The attract loop: title, credits, high scores and the recorded demos in turn until a key opens
// the control panel, and the games started from there; or the one game asked for on the command
// line.
#pragma once

[[noreturn]] void DemoLoop();
