// One floor, frame by frame, until something ends play; and the keys that act during play (pause,
// the control panel and its quick keys, the hidden chords).
#pragma once

void PlayLoop();

// One frame of the world in the play loop's order: the doors, the push wall, every actor, and the
// palette flashes.
void MoveTheWorld();
