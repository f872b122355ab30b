// The states of the second edition's own actors: the second rocket type, the bosses, the angel and
// its spark, and the spectre.
#include "world/actors/state_tables.h"

#include "world/actors/behaviours.h"
#include "world/actors/bosses.h"
#include "world/actors/damage.h"
#include "world/actors/finales.h"
#include "world/actors/projectiles.h"
#include "world/actors/sight.h"

// clang-format off
// Second rocket type, its smoke and explosion.
//                             view         sprite tics frame         exit     next
const statestruct s_hrocket = {VM_EIGHTWAY, 307,   3,   T_Projectile, A_Smoke, &s_hrocket};
// The rocket re-enters its own state every 3 tics and A_Smoke runs at each exit. A puff lasts 4 x
// 3 = 12 tics, so if each call leaves one puff, about four trail behind the rocket at a time.
const statestruct s_hsmoke1 = {VM_SINGLE,   315,   3,   nullptr,      nullptr, &s_hsmoke2};
const statestruct s_hsmoke2 = {VM_SINGLE,   316,   3,   nullptr,      nullptr, &s_hsmoke3};
const statestruct s_hsmoke3 = {VM_SINGLE,   317,   3,   nullptr,      nullptr, &s_hsmoke4};
// A null next means that the chain has no further state, in contrast to corpses, which point at
// themselves to stay. Pointing this entry at itself would keep the last puff for good.
const statestruct s_hsmoke4 = {VM_SINGLE,   318,   3,   nullptr,      nullptr, nullptr};
// The explosion runs for 18 tics and names no functions, so it is purely a picture sequence; any
// damage has to be dealt before this state is entered.
const statestruct s_hboom1  = {VM_SINGLE,   319,   6,   nullptr,      nullptr, &s_hboom2};
const statestruct s_hboom2  = {VM_SINGLE,   320,   6,   nullptr,      nullptr, &s_hboom3};
const statestruct s_hboom3  = {VM_SINGLE,   321,   6,   nullptr,      nullptr, nullptr};

// Korrig.
//                                   view       sprite tics frame    exit           next
const statestruct s_korrigstand   = {VM_SINGLE, 326,   0,   T_Stand, nullptr,       &s_korrigstand};
// The numbers overlap those of the first edition's table, where 326 is a flame. A sprite number
// therefore means something only together with its edition, and states cannot be copied between
// the two files without renumbering.
const statestruct s_korrigchase1  = {VM_SINGLE, 326,   10,  T_Chase, nullptr,       &s_korrigchase1s};
const statestruct s_korrigchase1s = {VM_SINGLE, 326,   3,   nullptr, nullptr,       &s_korrigchase2};
const statestruct s_korrigchase2  = {VM_SINGLE, 327,   8,   T_Chase, nullptr,       &s_korrigchase3};
const statestruct s_korrigchase3  = {VM_SINGLE, 328,   10,  T_Chase, nullptr,       &s_korrigchase3s};
const statestruct s_korrigchase3s = {VM_SINGLE, 328,   3,   nullptr, nullptr,       &s_korrigchase4};
const statestruct s_korrigchase4  = {VM_SINGLE, 329,   8,   T_Chase, nullptr,       &s_korrigchase1};
// This state exists to get the scream out after a single tic while the standing picture is still
// up. The fall then begins in s_korrigdie1.
const statestruct s_korrigdie0    = {VM_SINGLE, 326,   1,   nullptr, A_DeathScream, &s_korrigdie01};
// The writable pause is only 1 tic long by default, so the fall starts 2 tics after death.
// Removing the const from other entries is not needed to retime the chain; lengthening this one
// moves all the later pictures together.
statestruct       s_korrigdie01   = {VM_SINGLE, 326,   1,   nullptr, nullptr,       &s_korrigdie1};
const statestruct s_korrigdie1    = {VM_SINGLE, 334,   15,  nullptr, nullptr,       &s_korrigdie2};
const statestruct s_korrigdie2    = {VM_SINGLE, 335,   15,  nullptr, nullptr,       &s_korrigdie3};
const statestruct s_korrigdie3    = {VM_SINGLE, 336,   15,  nullptr, nullptr,       &s_korrigdie4};
// Sprite 333 is numbered before the falling pictures 334 to 336. The state is reached after 1 + 1
// + 45 = 47 tics and leads nowhere else.
const statestruct s_korrigdie4    = {VM_SINGLE, 333,   0,   nullptr, nullptr,       &s_korrigdie4};
const statestruct s_korrigshoot1  = {VM_SINGLE, 330,   30,  nullptr, nullptr,       &s_korrigshoot2};
// The six shots fall 40 to 90 tics into the attack, as for the first edition's boss, and
// s_korrigshoot8 adds 10 tics of lowering for a total of 100.
const statestruct s_korrigshoot2  = {VM_SINGLE, 331,   10,  nullptr, T_Shoot,       &s_korrigshoot3};
const statestruct s_korrigshoot3  = {VM_SINGLE, 332,   10,  nullptr, T_Shoot,       &s_korrigshoot4};
const statestruct s_korrigshoot4  = {VM_SINGLE, 331,   10,  nullptr, T_Shoot,       &s_korrigshoot5};
const statestruct s_korrigshoot5  = {VM_SINGLE, 332,   10,  nullptr, T_Shoot,       &s_korrigshoot6};
const statestruct s_korrigshoot6  = {VM_SINGLE, 331,   10,  nullptr, T_Shoot,       &s_korrigshoot7};
const statestruct s_korrigshoot7  = {VM_SINGLE, 332,   10,  nullptr, T_Shoot,       &s_korrigshoot8};
const statestruct s_korrigshoot8  = {VM_SINGLE, 330,   10,  nullptr, nullptr,       &s_korrigchase1};

// Uber boss.
//                                 view       sprite tics frame    exit           next
const statestruct s_uberstand   = {VM_SINGLE, 349,   0,   T_Stand, nullptr,       &s_uberstand};
const statestruct s_uberchase1  = {VM_SINGLE, 349,   10,  T_Chase, nullptr,       &s_uberchase1s};
// Both pauses keep the picture of the step before them, so each must be changed along with its
// partner if the sprites are renumbered.
const statestruct s_uberchase1s = {VM_SINGLE, 349,   3,   nullptr, nullptr,       &s_uberchase2};
const statestruct s_uberchase2  = {VM_SINGLE, 350,   8,   T_Chase, nullptr,       &s_uberchase3};
const statestruct s_uberchase3  = {VM_SINGLE, 351,   10,  T_Chase, nullptr,       &s_uberchase3s};
const statestruct s_uberchase3s = {VM_SINGLE, 351,   3,   nullptr, nullptr,       &s_uberchase4};
const statestruct s_uberchase4  = {VM_SINGLE, 352,   8,   T_Chase, nullptr,       &s_uberchase1};
const statestruct s_uberdie0    = {VM_SINGLE, 349,   1,   nullptr, A_DeathScream, &s_uberdie01};
// This is the adjustable entry of the chain. At its default of 1 tic the corpse is reached after 1
// + 1 + 4 x 15 = 62 tics.
statestruct       s_uberdie01   = {VM_SINGLE, 349,   1,   nullptr, nullptr,       &s_uberdie1};
const statestruct s_uberdie1    = {VM_SINGLE, 357,   15,  nullptr, nullptr,       &s_uberdie2};
const statestruct s_uberdie2    = {VM_SINGLE, 358,   15,  nullptr, nullptr,       &s_uberdie3};
const statestruct s_uberdie3    = {VM_SINGLE, 359,   15,  nullptr, nullptr,       &s_uberdie4};
const statestruct s_uberdie4    = {VM_SINGLE, 360,   15,  nullptr, nullptr,       &s_uberdie5};
// Here the corpse does follow the falling pictures, 361 after 357 to 360, unlike Korrig's.
const statestruct s_uberdie5    = {VM_SINGLE, 361,   0,   nullptr, nullptr,       &s_uberdie5};
const statestruct s_ubershoot1  = {VM_SINGLE, 353,   30,  nullptr, nullptr,       &s_ubershoot2};
// T_UShoot takes the place of T_Shoot and the states last 12 tics, so the five calls come at 42,
// 54, 66, 78 and 90 tics.
const statestruct s_ubershoot2  = {VM_SINGLE, 354,   12,  nullptr, T_UShoot,      &s_ubershoot3};
const statestruct s_ubershoot3  = {VM_SINGLE, 355,   12,  nullptr, T_UShoot,      &s_ubershoot4};
const statestruct s_ubershoot4  = {VM_SINGLE, 356,   12,  nullptr, T_UShoot,      &s_ubershoot5};
// From here the pictures run backwards, 355, 354 and 353, so the weapon returns to the aiming pose
// by the same steps.
const statestruct s_ubershoot5  = {VM_SINGLE, 355,   12,  nullptr, T_UShoot,      &s_ubershoot6};
const statestruct s_ubershoot6  = {VM_SINGLE, 354,   12,  nullptr, T_UShoot,      &s_ubershoot7};
// The closing pose does not fire and brings the attack to 102 tics.
const statestruct s_ubershoot7  = {VM_SINGLE, 353,   12,  nullptr, nullptr,       &s_uberchase1};

// Dravo.
//                                   view       sprite tics frame    exit           next
const statestruct s_dravostand    = {VM_SINGLE, 337,   0,   T_Stand, nullptr,       &s_dravostand};
// T_Dravo is also the frame function of the death boss and the angel below, so a change to how it
// chases or picks attacks affects all three.
const statestruct s_dravochase1   = {VM_SINGLE, 337,   10,  T_Dravo, nullptr,       &s_dravochase1s};
const statestruct s_dravochase1s  = {VM_SINGLE, 337,   3,   nullptr, nullptr,       &s_dravochase2};
const statestruct s_dravochase2   = {VM_SINGLE, 338,   8,   T_Dravo, nullptr,       &s_dravochase3};
const statestruct s_dravochase3   = {VM_SINGLE, 339,   10,  T_Dravo, nullptr,       &s_dravochase3s};
const statestruct s_dravochase3s  = {VM_SINGLE, 339,   3,   nullptr, nullptr,       &s_dravochase4};
const statestruct s_dravochase4   = {VM_SINGLE, 340,   8,   T_Dravo, nullptr,       &s_dravochase1};
// The state leads into the full death chain, but unlike in the first edition no state of this
// chain names A_StartDeathCam, so the camera has to be started from somewhere other than this
// table.
const statestruct s_dravodeathcam = {VM_SINGLE, 337,   1,   nullptr, nullptr,       &s_dravodie1};
const statestruct s_dravodie1     = {VM_SINGLE, 337,   1,   nullptr, A_DeathScream, &s_dravodie2};
// The default pause of 10 tics follows the scream, and it is this writable entry that sets how
// long Dravo stands before falling.
statestruct       s_dravodie2     = {VM_SINGLE, 337,   10,  nullptr, nullptr,       &s_dravodie3};
const statestruct s_dravodie3     = {VM_SINGLE, 345,   10,  nullptr, nullptr,       &s_dravodie4};
const statestruct s_dravodie4     = {VM_SINGLE, 346,   10,  nullptr, nullptr,       &s_dravodie5};
const statestruct s_dravodie5     = {VM_SINGLE, 347,   10,  nullptr, nullptr,       &s_dravodie6};
// The corpse has 20 tics instead of 0, but no functions and itself as next, so re-entering it
// changes nothing that can be seen.
const statestruct s_dravodie6     = {VM_SINGLE, 348,   20,  nullptr, nullptr,       &s_dravodie6};
const statestruct s_dravoshoot1   = {VM_SINGLE, 341,   30,  nullptr, nullptr,       &s_dravoshoot2};
// The rocket leaves first, at 40 tics, and four shots follow at 50 to 80 tics while the rocket is
// on its way.
const statestruct s_dravoshoot2   = {VM_SINGLE, 342,   10,  nullptr, T_Launch,      &s_dravoshoot3};
const statestruct s_dravoshoot3   = {VM_SINGLE, 343,   10,  nullptr, T_Shoot,       &s_dravoshoot4};
const statestruct s_dravoshoot4   = {VM_SINGLE, 344,   10,  nullptr, T_Shoot,       &s_dravoshoot5};
const statestruct s_dravoshoot5   = {VM_SINGLE, 343,   10,  nullptr, T_Shoot,       &s_dravoshoot6};
const statestruct s_dravoshoot6   = {VM_SINGLE, 344,   10,  nullptr, T_Shoot,       &s_dravochase1};

// Death boss.
//                                   view       sprite tics frame    exit           next
const statestruct s_deathstand    = {VM_SINGLE, 362,   0,   T_Stand, nullptr,       &s_deathstand};
const statestruct s_deathchase1   = {VM_SINGLE, 362,   10,  T_Dravo, nullptr,       &s_deathchase1s};
const statestruct s_deathchase1s  = {VM_SINGLE, 362,   3,   nullptr, nullptr,       &s_deathchase2};
const statestruct s_deathchase2   = {VM_SINGLE, 363,   8,   T_Dravo, nullptr,       &s_deathchase3};
const statestruct s_deathchase3   = {VM_SINGLE, 364,   10,  T_Dravo, nullptr,       &s_deathchase3s};
const statestruct s_deathchase3s  = {VM_SINGLE, 364,   3,   nullptr, nullptr,       &s_deathchase4};
const statestruct s_deathchase4   = {VM_SINGLE, 365,   8,   T_Dravo, nullptr,       &s_deathchase1};
// As with Dravo, this entry replays the death from the standing picture, one tic ahead of the
// scream state.
const statestruct s_deathdeathcam = {VM_SINGLE, 362,   1,   nullptr, nullptr,       &s_deathdie1};
const statestruct s_deathdie1     = {VM_SINGLE, 362,   1,   nullptr, A_DeathScream, &s_deathdie2};
// With the default 10 tics here the corpse in s_deathdie9 is reached 1 + 10 + 6 x 10 = 71 tics
// after s_deathdie1 begins.
statestruct       s_deathdie2     = {VM_SINGLE, 362,   10,  nullptr, nullptr,       &s_deathdie3};
const statestruct s_deathdie3     = {VM_SINGLE, 370,   10,  nullptr, nullptr,       &s_deathdie4};
const statestruct s_deathdie4     = {VM_SINGLE, 371,   10,  nullptr, nullptr,       &s_deathdie5};
const statestruct s_deathdie5     = {VM_SINGLE, 372,   10,  nullptr, nullptr,       &s_deathdie6};
const statestruct s_deathdie6     = {VM_SINGLE, 373,   10,  nullptr, nullptr,       &s_deathdie7};
const statestruct s_deathdie7     = {VM_SINGLE, 374,   10,  nullptr, nullptr,       &s_deathdie8};
const statestruct s_deathdie8     = {VM_SINGLE, 375,   10,  nullptr, nullptr,       &s_deathdie9};
const statestruct s_deathdie9     = {VM_SINGLE, 376,   0,   nullptr, nullptr,       &s_deathdie9};
const statestruct s_deathshoot1   = {VM_SINGLE, 366,   30,  nullptr, nullptr,       &s_deathshoot2};
// The two arms alternate: T_Launch at 40 and 60 tics, T_Shoot at 50 and 70.
const statestruct s_deathshoot2   = {VM_SINGLE, 367,   10,  nullptr, T_Launch,      &s_deathshoot3};
const statestruct s_deathshoot3   = {VM_SINGLE, 369,   10,  nullptr, T_Shoot,       &s_deathshoot4};
// The second launch uses sprite 368 where the first used 367, while both shots share 369. The
// sprite order is therefore 367, 369, 368, 369, which is why the numbers do not rise with the
// states.
const statestruct s_deathshoot4   = {VM_SINGLE, 368,   10,  nullptr, T_Launch,      &s_deathshoot5};
const statestruct s_deathshoot5   = {VM_SINGLE, 369,   10,  nullptr, T_Shoot,       &s_deathchase1};

// Angel (final boss).
//                                  view       sprite tics frame    exit           next
const statestruct s_angelstand   = {VM_SINGLE, 385,   0,   T_Stand, nullptr,       &s_angelstand};
const statestruct s_angelchase1  = {VM_SINGLE, 385,   10,  T_Dravo, nullptr,       &s_angelchase1s};
const statestruct s_angelchase1s = {VM_SINGLE, 385,   3,   nullptr, nullptr,       &s_angelchase2};
const statestruct s_angelchase2  = {VM_SINGLE, 386,   8,   T_Dravo, nullptr,       &s_angelchase3};
const statestruct s_angelchase3  = {VM_SINGLE, 387,   10,  T_Dravo, nullptr,       &s_angelchase3s};
const statestruct s_angelchase3s = {VM_SINGLE, 387,   3,   nullptr, nullptr,       &s_angelchase4};
const statestruct s_angelchase4  = {VM_SINGLE, 388,   8,   T_Dravo, nullptr,       &s_angelchase1};
const statestruct s_angeldie1    = {VM_SINGLE, 385,   1,   nullptr, A_DeathScream, &s_angeldie11};
// The short writable pause before the fall. A_Slurpie follows at the end of the next state, 1 + 1
// + 10 = 12 tics after the death begins, and moves later with any tics added here.
statestruct       s_angeldie11   = {VM_SINGLE, 385,   1,   nullptr, nullptr,       &s_angeldie2};
const statestruct s_angeldie2    = {VM_SINGLE, 393,   10,  nullptr, A_Slurpie,     &s_angeldie3};
const statestruct s_angeldie3    = {VM_SINGLE, 394,   10,  nullptr, nullptr,       &s_angeldie4};
const statestruct s_angeldie4    = {VM_SINGLE, 395,   10,  nullptr, nullptr,       &s_angeldie5};
const statestruct s_angeldie5    = {VM_SINGLE, 396,   10,  nullptr, nullptr,       &s_angeldie6};
const statestruct s_angeldie6    = {VM_SINGLE, 397,   10,  nullptr, nullptr,       &s_angeldie7};
const statestruct s_angeldie7    = {VM_SINGLE, 398,   10,  nullptr, nullptr,       &s_angeldie8};
const statestruct s_angeldie8    = {VM_SINGLE, 399,   10,  nullptr, nullptr,       &s_angeldie9};
// A_Victory waits for 130 tics on the last picture, 72 + 130 = 202 tics after the death begins. As
// the state leads back to itself, the call would repeat every 130 tics unless something ends the
// sequence first.
const statestruct s_angeldie9    = {VM_SINGLE, 400,   130, nullptr, A_Victory,     &s_angeldie9};
// A_StartAttack runs once, before the first launch. The loop below returns to s_angelshoot2 and
// not to this state, so whatever it sets up is not reset between the launches of one attack.
const statestruct s_angelshoot1  = {VM_SINGLE, 389,   10,  nullptr, A_StartAttack, &s_angelshoot2};
const statestruct s_angelshoot2  = {VM_SINGLE, 390,   20,  nullptr, T_Launch,      &s_angelshoot3};
// The next pointer goes back to the launch, so by the table alone the angel would fire every 20 +
// 10 = 30 tics for ever. A_Relaunch, which runs between launches, is the place where the loop can
// be broken by changing the state.
const statestruct s_angelshoot3  = {VM_SINGLE, 389,   10,  nullptr, A_Relaunch,    &s_angelshoot2};
// No next pointer leads here, so the rest has to be started by a function. It lasts 7 x 40 = 280
// tics without any frame function, during which the angel neither chases nor attacks of its own
// accord.
const statestruct s_angeltired   = {VM_SINGLE, 391,   40,  nullptr, A_Breathing,   &s_angeltired2};
const statestruct s_angeltired2  = {VM_SINGLE, 392,   40,  nullptr, nullptr,       &s_angeltired3};
const statestruct s_angeltired3  = {VM_SINGLE, 391,   40,  nullptr, A_Breathing,   &s_angeltired4};
const statestruct s_angeltired4  = {VM_SINGLE, 392,   40,  nullptr, nullptr,       &s_angeltired5};
const statestruct s_angeltired5  = {VM_SINGLE, 391,   40,  nullptr, A_Breathing,   &s_angeltired6};
const statestruct s_angeltired6  = {VM_SINGLE, 392,   40,  nullptr, nullptr,       &s_angeltired7};
// Breathing is heard at the end of the odd states only, four times in all, and after the last one
// the angel goes back to the chase.
const statestruct s_angeltired7  = {VM_SINGLE, 391,   40,  nullptr, A_Breathing,   &s_angelchase1};

// Spark (the angel's projectile).
//                            view       sprite tics frame         exit     next
const statestruct s_spark1 = {VM_SINGLE, 322,   6,   T_Projectile, nullptr, &s_spark2};
// The spark keeps T_Projectile in the frame column through all four pictures, so its flight does
// not depend on the 24 tic animation round.
const statestruct s_spark2 = {VM_SINGLE, 323,   6,   T_Projectile, nullptr, &s_spark3};
const statestruct s_spark3 = {VM_SINGLE, 324,   6,   T_Projectile, nullptr, &s_spark4};
const statestruct s_spark4 = {VM_SINGLE, 325,   6,   T_Projectile, nullptr, &s_spark1};

// Spectre.
//                                   view       sprite tics frame     exit       next
const statestruct s_spectrewait1  = {VM_SINGLE, 377,   10,  T_Stand,  nullptr,   &s_spectrewait2};
// All four waiting states carry T_Stand, since the spectre stays animated while it waits; the
// bosses do the same job with one still picture.
const statestruct s_spectrewait2  = {VM_SINGLE, 378,   10,  T_Stand,  nullptr,   &s_spectrewait3};
const statestruct s_spectrewait3  = {VM_SINGLE, 379,   10,  T_Stand,  nullptr,   &s_spectrewait4};
const statestruct s_spectrewait4  = {VM_SINGLE, 380,   10,  T_Stand,  nullptr,   &s_spectrewait1};
// The chase shows the same sprites, 377 to 380, as the wait, so the two differ only in the frame
// function. T_Ghosts is shared with the first edition's ghosts.
const statestruct s_spectrechase1 = {VM_SINGLE, 377,   10,  T_Ghosts, nullptr,   &s_spectrechase2};
const statestruct s_spectrechase2 = {VM_SINGLE, 378,   10,  T_Ghosts, nullptr,   &s_spectrechase3};
const statestruct s_spectrechase3 = {VM_SINGLE, 379,   10,  T_Ghosts, nullptr,   &s_spectrechase4};
const statestruct s_spectrechase4 = {VM_SINGLE, 380,   10,  T_Ghosts, nullptr,   &s_spectrechase1};
// The spectre's death has no scream in its exit column, and it is not final: the chain runs on
// into s_spectrewake.
const statestruct s_spectredie1   = {VM_SINGLE, 381,   10,  nullptr,  nullptr,   &s_spectredie2};
const statestruct s_spectredie2   = {VM_SINGLE, 382,   10,  nullptr,  nullptr,   &s_spectredie3};
const statestruct s_spectredie3   = {VM_SINGLE, 383,   10,  nullptr,  nullptr,   &s_spectredie4};
// The spectre lies still for 300 tics, so with the three pictures before it s_spectrewake is
// reached after 330 tics. This number sets how long the player is rid of it.
const statestruct s_spectredie4   = {VM_SINGLE, 384,   300, nullptr,  nullptr,   &s_spectrewake};
// A_Dormant first runs 340 tics after the death and then every 10 tics, because the state repeats
// itself. The wait ends only when something, such as that function, moves the spectre to another
// state, so a failed attempt to wake is simply tried again.
const statestruct s_spectrewake   = {VM_SINGLE, 384,   10,  nullptr,  A_Dormant, &s_spectrewake};
// clang-format on
