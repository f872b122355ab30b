// The sound numbers: each names an effect in the audio file (a PC-speaker and an AdLib version) and
// may also have a digitized recording. The two editions number some of their sounds differently,
// and a few exist in one edition only; those carry the edition in their comment.
#pragma once

#include "base/build_settings.h"
#include "engine/data/audio.h" // SOUNDCOUNT

using soundnames = int;

inline constexpr soundnames SND_NONE = -1; // plays nothing

// The player and the world.
inline constexpr soundnames SND_WALLBUMP = 0;     // runs into a wall; tick of setting screens
inline constexpr soundnames SND_REFUSED = 6;      // locked door, blocked push wall, refused choice
inline constexpr soundnames SND_PLAYERDEATH = 9;  // the player dies
inline constexpr soundnames SND_DOOROPEN = 18;    // positional
inline constexpr soundnames SND_DOORCLOSE = 19;   // positional
inline constexpr soundnames SND_NOTHINGTODO = 20; // use with nothing to use
inline constexpr soundnames SND_KNIFE = 23;
inline constexpr soundnames SND_RAPIDGUNSHOT = 11; // on reserved channel 0
inline constexpr soundnames SND_SIDEARMSHOT = 24;  // on reserved channel 0
inline constexpr soundnames SND_AUTOGUNSHOT = 26;  // on reserved channel 0
inline constexpr soundnames SND_ELEVATOR = 40;     // the floor's exit switch
inline constexpr soundnames SND_PUSHWALL = 46;

// Pick-ups.
inline constexpr soundnames SND_GETKEY = 12;
inline constexpr soundnames SND_GETAUTOGUN = 30;
inline constexpr soundnames SND_GETAMMO = 31;
inline constexpr soundnames SND_HEALSMALL = 33; // the 4 and 10 point healths
inline constexpr soundnames SND_HEALLARGE = 34; // the 25 point health
inline constexpr soundnames SND_TREASURE100 = 35;
inline constexpr soundnames SND_TREASURE500 = 36;
inline constexpr soundnames SND_TREASURE1000 = 37;
inline constexpr soundnames SND_GETRAPIDGUN = 38; // the status face grins while it plays
inline constexpr soundnames SND_EXTRALIFE = 44;
inline constexpr soundnames SND_TREASURE5000 = 45;
inline constexpr soundnames SND_SCRAPS = 61;    // also the slurp of two bosses' deaths
inline constexpr soundnames SND_GETAMMO25 = 64; // second edition

// Menus and screens.
inline constexpr soundnames SND_MENUMOVE = 4;
inline constexpr soundnames SND_MENUHALFSTEP = 5; // also slider and column steps
inline constexpr soundnames SND_BOUND = 28;       // a mouse or joystick button bound
inline constexpr soundnames SND_CHOSEN = 32;
inline constexpr soundnames SND_BACK = 39;
inline constexpr soundnames SND_TALLYTICK = 42;
inline constexpr soundnames SND_TALLYDONE = 43;
inline constexpr soundnames SND_TALLYZERO = 47;
inline constexpr soundnames SND_TALLYFULL = 48; // a ratio of 100 %

// Enemies: first sightings.
inline constexpr soundnames SND_GUARDALERT = 21;
inline constexpr soundnames SND_DOGALERT = 41;
inline constexpr soundnames SND_SSALERT = 51;
inline constexpr soundnames SND_OFFICERALERT = 66;
inline constexpr soundnames SND_SPECTREALERT = 3;   // second edition
inline constexpr soundnames SND_BOSSALERT = 55;     // first edition
inline constexpr soundnames SND_MECHAALERT = 53;    // first edition, also the varkul
inline constexpr soundnames SND_FAKEALERT = 62;     // first edition
inline constexpr soundnames SND_MORVIXALERT = 64;   // first edition
inline constexpr soundnames SND_TAZMERALERT = 80;   // first edition
inline constexpr soundnames SND_FATALERT = 81;      // first edition
inline constexpr soundnames SND_BRENWYTHALERT = 82; // first edition
inline constexpr soundnames SND_ANGELALERT = 65;    // second edition
inline constexpr soundnames SND_KORRIGALERT = 70;   // second edition
inline constexpr soundnames SND_DRAVOALERT = 72;    // second edition
inline constexpr soundnames SND_DEATHALERT = 75;    // second edition
inline constexpr soundnames SND_DRUNVALD = 79;      // second edition: into the hidden floor

// Enemies: attacks.
inline constexpr soundnames SND_ENEMYSHOT = 58;
inline constexpr soundnames SND_SSSHOT = 60;
inline constexpr soundnames SND_BOSSSHOT = 59;     // first edition: boss, mecha, varkul
inline constexpr soundnames SND_NEEDLE = 8;        // first edition: the morvix's syringe
inline constexpr soundnames SND_FLAME = 69;        // the fake's flame, the angel's spark
inline constexpr soundnames SND_ROCKETLAUNCH = 85; // first edition
inline constexpr soundnames SND_DRAVOLAUNCH = 8;   // second edition
inline constexpr soundnames SND_DEATHLAUNCH = 78;  // second edition
inline constexpr soundnames SND_ROCKETBLAST = ByEdition(86, 1);
inline constexpr soundnames SND_DOGBITE = 68;
inline constexpr soundnames SND_MECHASTEP = 70;   // first edition
inline constexpr soundnames SND_ANGELBREATH = 80; // second edition
inline constexpr soundnames SND_BRASKYELL = 72;   // first edition: the victory runner

// Enemies: deaths.
inline constexpr soundnames SND_DOGDEATH = 10;
inline constexpr soundnames SND_MUTANTDEATH = 52;
inline constexpr soundnames SND_SSDEATH = 56;
inline constexpr soundnames SND_OFFICERDEATH = 67;
inline constexpr soundnames SND_RARECRY = ByEdition(75, 57); // on the secret floors
inline constexpr soundnames SND_BOSSDEATH = 50;              // first edition
inline constexpr soundnames SND_VARKULDEATH = 54;            // first edition
inline constexpr soundnames SND_MECHADEATH = 57;             // first edition
inline constexpr soundnames SND_MORVIXDEATH = 63;            // first edition
inline constexpr soundnames SND_FAKEDEATH = 65;              // first edition
inline constexpr soundnames SND_TAZMERDEATH = 79;            // first edition
inline constexpr soundnames SND_BRENWYTHDEATH = 83;          // first edition
inline constexpr soundnames SND_FATDEATH = 84;               // first edition
inline constexpr soundnames SND_KORRIGDEATH = 71;            // second edition
inline constexpr soundnames SND_DRAVODEATH = 73;             // second edition
inline constexpr soundnames SND_UBERDEATH = 74;              // second edition
inline constexpr soundnames SND_DEATHDEATH = 76;             // second edition
inline constexpr soundnames SND_ANGELDEATH = 77;             // second edition

// A guard's death cry is one of these eight, chosen at random.
inline constexpr soundnames guardDeathCries[8] = {29,
                                                  22,
                                                  25,
                                                  ByEdition(73, 50),
                                                  ByEdition(74, 53),
                                                  ByEdition(76, 54),
                                                  ByEdition(77, 55),
                                                  ByEdition(78, 63)};
