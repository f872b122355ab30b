// The states of the first edition's own actors: the ghosts, the bosses, the fake and the armoured
// final boss, the syringe and the flame, and the victory runner.
#include "world/actors/state_tables.h"

#include "world/actors/behaviours.h"
#include "world/actors/bosses.h"
#include "world/actors/damage.h"
#include "world/actors/finales.h"
#include "world/actors/projectiles.h"
#include "world/actors/sight.h"

// clang-format off
// Ghosts (first edition; each ghost alternates two frames).
//                                  view       sprite tics frame     exit     next
const statestruct s_vorrelchase1 = {VM_SINGLE, 288,   10,  T_Ghosts, nullptr, &s_vorrelchase2};
// The first line of each pair names a state that is defined below it. That compiles because only
// the address is taken and an included header has already declared the name, so a new state needs
// such a declaration too. The header's declaration also matters for linkage: a const object at
// namespace scope is otherwise private to its source file.
const statestruct s_vorrelchase2 = {VM_SINGLE, 289,   10,  T_Ghosts, nullptr, &s_vorrelchase1};
// Sprite numbers do not follow the order of the table: this pair uses 294 and 295, while the last
// pair uses 292 and 293. Look the number up for each ghost instead of counting on from the line
// above.
const statestruct s_zeffinchase1 = {VM_SINGLE, 294,   10,  T_Ghosts, nullptr, &s_zeffinchase2};
const statestruct s_zeffinchase2 = {VM_SINGLE, 295,   10,  T_Ghosts, nullptr, &s_zeffinchase1};
const statestruct s_quodlechase1 = {VM_SINGLE, 290,   10,  T_Ghosts, nullptr, &s_quodlechase2};
// By the next pointers alone a ghost never leaves its pair, which takes 10 + 10 = 20 tics a round.
// T_Ghosts sits in both halves because leaving it out of one would suspend the ghost's behaviour
// for 10 of every 20 tics.
const statestruct s_quodlechase2 = {VM_SINGLE, 291,   10,  T_Ghosts, nullptr, &s_quodlechase1};
const statestruct s_tusketchase1 = {VM_SINGLE, 292,   10,  T_Ghosts, nullptr, &s_tusketchase2};
const statestruct s_tusketchase2 = {VM_SINGLE, 293,   10,  T_Ghosts, nullptr, &s_tusketchase1};

// Boss (first edition).
//                                 view       sprite tics frame    exit           next
const statestruct s_bossstand   = {VM_SINGLE, 296,   0,   T_Stand, nullptr,       &s_bossstand};
// One round of the walk lasts 10 + 3 + 8 + 10 + 3 + 8 = 42 tics. The stand state points only at
// itself, so nothing in the table leads from standing to here; the change has to be made by a
// function such as the one in its frame column.
const statestruct s_bosschase1  = {VM_SINGLE, 296,   10,  T_Chase, nullptr,       &s_bosschase1s};
// The states ending in s hold the previous picture for 3 more tics with no frame function. T_Chase
// therefore runs during 36 of the 42 tics, which gives the walk a short hitch after each long
// step.
const statestruct s_bosschase1s = {VM_SINGLE, 296,   3,   nullptr, nullptr,       &s_bosschase2};
const statestruct s_bosschase2  = {VM_SINGLE, 297,   8,   T_Chase, nullptr,       &s_bosschase3};
const statestruct s_bosschase3  = {VM_SINGLE, 298,   10,  T_Chase, nullptr,       &s_bosschase3s};
const statestruct s_bosschase3s = {VM_SINGLE, 298,   3,   nullptr, nullptr,       &s_bosschase4};
const statestruct s_bosschase4  = {VM_SINGLE, 299,   8,   T_Chase, nullptr,       &s_bosschase1};
// The exit function runs when the state's time is up, not when it begins, so the scream comes 15
// tics into the fall. No next pointer leads here; dying is a state change made from outside the
// chain.
const statestruct s_bossdie1    = {VM_SINGLE, 304,   15,  nullptr, A_DeathScream, &s_bossdie2};
const statestruct s_bossdie2    = {VM_SINGLE, 305,   15,  nullptr, nullptr,       &s_bossdie3};
const statestruct s_bossdie3    = {VM_SINGLE, 306,   15,  nullptr, nullptr,       &s_bossdie4};
// The resting corpse has 0 tics, no functions and itself as next, so the chain has nowhere further
// to go. Its sprite, 303, lies before the falling pictures 304 to 306, so it cannot be found by
// counting on from them.
const statestruct s_bossdie4    = {VM_SINGLE, 303,   0,   nullptr, nullptr,       &s_bossdie4};
// The 30 tics of aiming do no harm yet and give the player time to react. The first shot follows
// at the end of the next state, 30 + 10 = 40 tics after the attack began.
const statestruct s_bossshoot1  = {VM_SINGLE, 300,   30,  nullptr, nullptr,       &s_bossshoot2};
// T_Shoot stands in the exit column so that it runs once per state; in the frame column it would
// run on every frame. Six such states give shots at 40, 50, 60, 70, 80 and 90 tics, with two
// pictures alternating.
const statestruct s_bossshoot2  = {VM_SINGLE, 301,   10,  nullptr, T_Shoot,       &s_bossshoot3};
const statestruct s_bossshoot3  = {VM_SINGLE, 302,   10,  nullptr, T_Shoot,       &s_bossshoot4};
const statestruct s_bossshoot4  = {VM_SINGLE, 301,   10,  nullptr, T_Shoot,       &s_bossshoot5};
const statestruct s_bossshoot5  = {VM_SINGLE, 302,   10,  nullptr, T_Shoot,       &s_bossshoot6};
const statestruct s_bossshoot6  = {VM_SINGLE, 301,   10,  nullptr, T_Shoot,       &s_bossshoot7};
const statestruct s_bossshoot7  = {VM_SINGLE, 302,   10,  nullptr, T_Shoot,       &s_bossshoot8};
// The weapon is lowered for 10 tics without a shot, which makes the whole attack 100 tics long
// before the chase starts again at its first step.
const statestruct s_bossshoot8  = {VM_SINGLE, 300,   10,  nullptr, nullptr,       &s_bosschase1};

// Brenwyth (first edition).
//                                     view       sprite tics frame    exit           next
const statestruct s_brenwythstand   = {VM_SINGLE, 385,   0,   T_Stand, nullptr,       &s_brenwythstand};
// This set copies the timing and functions of the boss above, with every sprite moved up by 89:
// 296 becomes 385 for standing, 300 becomes 389 for aiming and 303 becomes 392 for the corpse. A
// change to one set does not carry over to the other.
const statestruct s_brenwythchase1  = {VM_SINGLE, 385,   10,  T_Chase, nullptr,       &s_brenwythchase1s};
const statestruct s_brenwythchase1s = {VM_SINGLE, 385,   3,   nullptr, nullptr,       &s_brenwythchase2};
const statestruct s_brenwythchase2  = {VM_SINGLE, 386,   8,   T_Chase, nullptr,       &s_brenwythchase3};
const statestruct s_brenwythchase3  = {VM_SINGLE, 387,   10,  T_Chase, nullptr,       &s_brenwythchase3s};
const statestruct s_brenwythchase3s = {VM_SINGLE, 387,   3,   nullptr, nullptr,       &s_brenwythchase4};
const statestruct s_brenwythchase4  = {VM_SINGLE, 388,   8,   T_Chase, nullptr,       &s_brenwythchase1};
const statestruct s_brenwythdie1    = {VM_SINGLE, 393,   15,  nullptr, A_DeathScream, &s_brenwythdie2};
const statestruct s_brenwythdie2    = {VM_SINGLE, 394,   15,  nullptr, nullptr,       &s_brenwythdie3};
const statestruct s_brenwythdie3    = {VM_SINGLE, 395,   15,  nullptr, nullptr,       &s_brenwythdie4};
// As with the boss above, the corpse picture precedes the falling ones: 393, 394 and 395 play for
// 45 tics, then 392 stays.
const statestruct s_brenwythdie4    = {VM_SINGLE, 392,   0,   nullptr, nullptr,       &s_brenwythdie4};
const statestruct s_brenwythshoot1  = {VM_SINGLE, 389,   30,  nullptr, nullptr,       &s_brenwythshoot2};
// The burst matches the boss's, six shots 10 tics apart. Adding or removing a state here changes
// the damage an attack can do as well as its length.
const statestruct s_brenwythshoot2  = {VM_SINGLE, 390,   10,  nullptr, T_Shoot,       &s_brenwythshoot3};
const statestruct s_brenwythshoot3  = {VM_SINGLE, 391,   10,  nullptr, T_Shoot,       &s_brenwythshoot4};
const statestruct s_brenwythshoot4  = {VM_SINGLE, 390,   10,  nullptr, T_Shoot,       &s_brenwythshoot5};
const statestruct s_brenwythshoot5  = {VM_SINGLE, 391,   10,  nullptr, T_Shoot,       &s_brenwythshoot6};
const statestruct s_brenwythshoot6  = {VM_SINGLE, 390,   10,  nullptr, T_Shoot,       &s_brenwythshoot7};
const statestruct s_brenwythshoot7  = {VM_SINGLE, 391,   10,  nullptr, T_Shoot,       &s_brenwythshoot8};
const statestruct s_brenwythshoot8  = {VM_SINGLE, 389,   10,  nullptr, nullptr,       &s_brenwythchase1};

// Morvix and the syringe (first edition).
//                                    view       sprite tics frame         exit             next
const statestruct s_morvixstand    = {VM_SINGLE, 307,   0,   T_Stand,      nullptr,         &s_morvixstand};
// The walk has the usual 42 tic rhythm, but T_Morvix replaces T_Chase as the frame function, so
// this actor's decisions while chasing can differ without a change to the shared chase code.
const statestruct s_morvixchase1   = {VM_SINGLE, 307,   10,  T_Morvix,     nullptr,         &s_morvixchase1s};
const statestruct s_morvixchase1s  = {VM_SINGLE, 307,   3,   nullptr,      nullptr,         &s_morvixchase2};
const statestruct s_morvixchase2   = {VM_SINGLE, 308,   8,   T_Morvix,     nullptr,         &s_morvixchase3};
const statestruct s_morvixchase3   = {VM_SINGLE, 309,   10,  T_Morvix,     nullptr,         &s_morvixchase3s};
const statestruct s_morvixchase3s  = {VM_SINGLE, 309,   3,   nullptr,      nullptr,         &s_morvixchase4};
const statestruct s_morvixchase4   = {VM_SINGLE, 310,   8,   T_Morvix,     nullptr,         &s_morvixchase1};
// This is a second way into the death chain, one tic before its first state. The complete chain
// follows, so both the scream and A_StartDeathCam are reached again on this route, and those
// functions have to cope with an actor that has already been through them.
const statestruct s_morvixdeathcam = {VM_SINGLE, 307,   1,   nullptr,      nullptr,         &s_morvixdie1};
const statestruct s_morvixdie1     = {VM_SINGLE, 307,   10,  nullptr,      A_DeathScream,   &s_morvixdie2};
// This entry is not const, unlike its neighbours, so its fields can be changed at run time;
// writing to a const entry would be undefined behaviour. It holds the standing picture between the
// scream and the fall. Raising its 10 tics to 100, for example, would move A_StartDeathCam from 70
// to 160 tics after s_morvixdie1 begins.
statestruct       s_morvixdie2     = {VM_SINGLE, 307,   10,  nullptr,      nullptr,         &s_morvixdie3};
const statestruct s_morvixdie3     = {VM_SINGLE, 313,   10,  nullptr,      nullptr,         &s_morvixdie4};
const statestruct s_morvixdie4     = {VM_SINGLE, 314,   10,  nullptr,      nullptr,         &s_morvixdie5};
const statestruct s_morvixdie5     = {VM_SINGLE, 315,   10,  nullptr,      nullptr,         &s_morvixdie6};
// The last state keeps the corpse on view for 20 tics before A_StartDeathCam runs. Since next is
// the state itself, the call comes round again every 20 tics for as long as the actor is left
// here.
const statestruct s_morvixdie6     = {VM_SINGLE, 316,   20,  nullptr,      A_StartDeathCam, &s_morvixdie6};
const statestruct s_morvixshoot1   = {VM_SINGLE, 311,   30,  nullptr,      nullptr,         &s_morvixshoot2};
// The single throw happens as this state ends, 40 tics into the attack, and the chase resumes at
// once with no lowering pose.
const statestruct s_morvixshoot2   = {VM_SINGLE, 312,   10,  nullptr,      T_MorvixThrow,   &s_morvixchase1};
// The four pictures repeat every 24 tics. T_Projectile is a frame function in all of them; an
// entry without it would leave the needle unattended for its 6 tics.
const statestruct s_needle1        = {VM_SINGLE, 317,   6,   T_Projectile, nullptr,         &s_needle2};
const statestruct s_needle2        = {VM_SINGLE, 318,   6,   T_Projectile, nullptr,         &s_needle3};
const statestruct s_needle3        = {VM_SINGLE, 319,   6,   T_Projectile, nullptr,         &s_needle4};
const statestruct s_needle4        = {VM_SINGLE, 320,   6,   T_Projectile, nullptr,         &s_needle1};

// Tazmer (first edition).
//                                    view       sprite tics frame     exit             next
const statestruct s_tazmerstand    = {VM_SINGLE, 360,   0,   T_Stand,  nullptr,         &s_tazmerstand};
// T_Tazmer drives the chase here, while the walk's pictures and pauses follow the same 10, 3, 8
// pattern as the other bosses.
const statestruct s_tazmerchase1   = {VM_SINGLE, 360,   10,  T_Tazmer, nullptr,         &s_tazmerchase1s};
const statestruct s_tazmerchase1s  = {VM_SINGLE, 360,   3,   nullptr,  nullptr,         &s_tazmerchase2};
const statestruct s_tazmerchase2   = {VM_SINGLE, 361,   8,   T_Tazmer, nullptr,         &s_tazmerchase3};
const statestruct s_tazmerchase3   = {VM_SINGLE, 362,   10,  T_Tazmer, nullptr,         &s_tazmerchase3s};
const statestruct s_tazmerchase3s  = {VM_SINGLE, 362,   3,   nullptr,  nullptr,         &s_tazmerchase4};
const statestruct s_tazmerchase4   = {VM_SINGLE, 363,   8,   T_Tazmer, nullptr,         &s_tazmerchase1};
const statestruct s_tazmerdeathcam = {VM_SINGLE, 360,   1,   nullptr,  nullptr,         &s_tazmerdie1};
// Only 1 tic passes before the scream, against 10 for Morvix, so the chain from here to
// A_StartDeathCam takes 1 + 10 + 30 + 20 = 61 tics.
const statestruct s_tazmerdie1     = {VM_SINGLE, 360,   1,   nullptr,  A_DeathScream,   &s_tazmerdie2};
// This is the adjustable pause of the chain, left writable for that reason. The change applies to
// the shared table entry, so it affects every actor that passes through the state, not just one.
statestruct       s_tazmerdie2     = {VM_SINGLE, 360,   10,  nullptr,  nullptr,         &s_tazmerdie3};
const statestruct s_tazmerdie3     = {VM_SINGLE, 366,   10,  nullptr,  nullptr,         &s_tazmerdie4};
const statestruct s_tazmerdie4     = {VM_SINGLE, 367,   10,  nullptr,  nullptr,         &s_tazmerdie5};
const statestruct s_tazmerdie5     = {VM_SINGLE, 368,   10,  nullptr,  nullptr,         &s_tazmerdie6};
const statestruct s_tazmerdie6     = {VM_SINGLE, 369,   20,  nullptr,  A_StartDeathCam, &s_tazmerdie6};
const statestruct s_tazmershoot1   = {VM_SINGLE, 364,   30,  nullptr,  nullptr,         &s_tazmershoot2};
// The throw uses its own function, T_TazmerThrow, which the fat boss also names below; a change to
// that function reaches both actors.
const statestruct s_tazmershoot2   = {VM_SINGLE, 365,   10,  nullptr,  T_TazmerThrow,   &s_tazmerchase1};

// Fat boss (first edition).
//                                 view       sprite tics frame    exit             next
const statestruct s_fatstand    = {VM_SINGLE, 396,   0,   T_Stand, nullptr,         &s_fatstand};
const statestruct s_fatchase1   = {VM_SINGLE, 396,   10,  T_Fat,   nullptr,         &s_fatchase1s};
const statestruct s_fatchase1s  = {VM_SINGLE, 396,   3,   nullptr, nullptr,         &s_fatchase2};
const statestruct s_fatchase2   = {VM_SINGLE, 397,   8,   T_Fat,   nullptr,         &s_fatchase3};
const statestruct s_fatchase3   = {VM_SINGLE, 398,   10,  T_Fat,   nullptr,         &s_fatchase3s};
const statestruct s_fatchase3s  = {VM_SINGLE, 398,   3,   nullptr, nullptr,         &s_fatchase4};
const statestruct s_fatchase4   = {VM_SINGLE, 399,   8,   T_Fat,   nullptr,         &s_fatchase1};
// The extra tic on the standing picture leads into s_fatdie1, so a replay shows the death from its
// start and not from the corpse.
const statestruct s_fatdeathcam = {VM_SINGLE, 396,   1,   nullptr, nullptr,         &s_fatdie1};
const statestruct s_fatdie1     = {VM_SINGLE, 396,   1,   nullptr, A_DeathScream,   &s_fatdie2};
// The 10 tics here can be altered at run time, as in the two chains above; the four falling and
// lying pictures that follow keep their fixed times.
statestruct       s_fatdie2     = {VM_SINGLE, 396,   10,  nullptr, nullptr,         &s_fatdie3};
const statestruct s_fatdie3     = {VM_SINGLE, 404,   10,  nullptr, nullptr,         &s_fatdie4};
const statestruct s_fatdie4     = {VM_SINGLE, 405,   10,  nullptr, nullptr,         &s_fatdie5};
const statestruct s_fatdie5     = {VM_SINGLE, 406,   10,  nullptr, nullptr,         &s_fatdie6};
const statestruct s_fatdie6     = {VM_SINGLE, 407,   20,  nullptr, A_StartDeathCam, &s_fatdie6};
const statestruct s_fatshoot1   = {VM_SINGLE, 400,   30,  nullptr, nullptr,         &s_fatshoot2};
// The attack mixes two weapons. This state ends with a throw at 40 tics, and the next four end
// with T_Shoot at 50, 60, 70 and 80 tics.
const statestruct s_fatshoot2   = {VM_SINGLE, 401,   10,  nullptr, T_TazmerThrow,   &s_fatshoot3};
const statestruct s_fatshoot3   = {VM_SINGLE, 402,   10,  nullptr, T_Shoot,         &s_fatshoot4};
const statestruct s_fatshoot4   = {VM_SINGLE, 403,   10,  nullptr, T_Shoot,         &s_fatshoot5};
const statestruct s_fatshoot5   = {VM_SINGLE, 402,   10,  nullptr, T_Shoot,         &s_fatshoot6};
// The last shot leads straight back to the chase, so the attack ends on the shot itself, 80 tics
// after it began.
const statestruct s_fatshoot6   = {VM_SINGLE, 403,   10,  nullptr, T_Shoot,         &s_fatchase1};

// Fake final boss and the flame (first edition).
//                                 view       sprite tics frame    exit           next
const statestruct s_fakestand   = {VM_SINGLE, 321,   0,   T_Stand, nullptr,       &s_fakestand};
const statestruct s_fakechase1  = {VM_SINGLE, 321,   10,  T_Fake,  nullptr,       &s_fakechase1s};
const statestruct s_fakechase1s = {VM_SINGLE, 321,   3,   nullptr, nullptr,       &s_fakechase2};
const statestruct s_fakechase2  = {VM_SINGLE, 322,   8,   T_Fake,  nullptr,       &s_fakechase3};
const statestruct s_fakechase3  = {VM_SINGLE, 323,   10,  T_Fake,  nullptr,       &s_fakechase3s};
const statestruct s_fakechase3s = {VM_SINGLE, 323,   3,   nullptr, nullptr,       &s_fakechase4};
const statestruct s_fakechase4  = {VM_SINGLE, 324,   8,   T_Fake,  nullptr,       &s_fakechase1};
// This chain has no death camera state and no A_StartDeathCam, so this actor's death does not
// start the camera sequence that the other final bosses' chains do.
const statestruct s_fakedie1    = {VM_SINGLE, 328,   10,  nullptr, A_DeathScream, &s_fakedie2};
const statestruct s_fakedie2    = {VM_SINGLE, 329,   10,  nullptr, nullptr,       &s_fakedie3};
const statestruct s_fakedie3    = {VM_SINGLE, 330,   10,  nullptr, nullptr,       &s_fakedie4};
const statestruct s_fakedie4    = {VM_SINGLE, 331,   10,  nullptr, nullptr,       &s_fakedie5};
const statestruct s_fakedie5    = {VM_SINGLE, 332,   10,  nullptr, nullptr,       &s_fakedie6};
const statestruct s_fakedie6    = {VM_SINGLE, 333,   0,   nullptr, nullptr,       &s_fakedie6};
// There is no long aiming state: the first flame comes after 8 tics. Eight states with one
// unchanging picture release flames at 8, 16 and so on up to 64 tics, and the separate entries
// serve to count them.
const statestruct s_fakeshoot1  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot2};
const statestruct s_fakeshoot2  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot3};
const statestruct s_fakeshoot3  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot4};
const statestruct s_fakeshoot4  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot5};
const statestruct s_fakeshoot5  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot6};
const statestruct s_fakeshoot6  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot7};
const statestruct s_fakeshoot7  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot8};
const statestruct s_fakeshoot8  = {VM_SINGLE, 325,   8,   nullptr, T_FakeFire,    &s_fakeshoot9};
// The ninth state releases nothing and only holds the pose, bringing the attack to 72 tics.
const statestruct s_fakeshoot9  = {VM_SINGLE, 325,   8,   nullptr, nullptr,       &s_fakechase1};
// Here T_Projectile is in the exit column, so it runs once every 6 tics instead of on each frame
// as it does for the needle. The flame therefore advances in steps.
const statestruct s_fire1       = {VM_SINGLE, 326,   6,   nullptr, T_Projectile,  &s_fire2};
const statestruct s_fire2       = {VM_SINGLE, 327,   6,   nullptr, T_Projectile,  &s_fire1};

// Armoured final boss (first edition).
//                                  view       sprite tics frame    exit           next
const statestruct s_mechastand   = {VM_SINGLE, 334,   0,   T_Stand, nullptr,       &s_mechastand};
// A_MechaSound runs as this state and s_mechachase3 end, so the sound falls twice in each round of
// the walk, on the two long steps.
const statestruct s_mechachase1  = {VM_SINGLE, 334,   10,  T_Chase, A_MechaSound,  &s_mechachase1s};
// The pauses last 6 tics, not the usual 3, so a round takes 48 tics, and T_Chase is idle for 12 of
// them. The result is a heavier gait.
const statestruct s_mechachase1s = {VM_SINGLE, 334,   6,   nullptr, nullptr,       &s_mechachase2};
const statestruct s_mechachase2  = {VM_SINGLE, 335,   8,   T_Chase, nullptr,       &s_mechachase3};
const statestruct s_mechachase3  = {VM_SINGLE, 336,   10,  T_Chase, A_MechaSound,  &s_mechachase3s};
const statestruct s_mechachase3s = {VM_SINGLE, 336,   6,   nullptr, nullptr,       &s_mechachase4};
const statestruct s_mechachase4  = {VM_SINGLE, 337,   8,   T_Chase, nullptr,       &s_mechachase1};
const statestruct s_mechadie1    = {VM_SINGLE, 342,   10,  nullptr, A_DeathScream, &s_mechadie2};
const statestruct s_mechadie2    = {VM_SINGLE, 343,   10,  nullptr, nullptr,       &s_mechadie3};
// A_VarkulMorph runs 30 tics after the death begins, when the last falling picture ends. This is
// where the fight passes on to the Varkul states below, so a shorter or redirected chain must
// still pass through this exit.
const statestruct s_mechadie3    = {VM_SINGLE, 344,   10,  nullptr, A_VarkulMorph, &s_mechadie4};
// The empty armour stays behind as a corpse of its own, and this chain starts no death camera,
// because the fight is not over yet.
const statestruct s_mechadie4    = {VM_SINGLE, 341,   0,   nullptr, nullptr,       &s_mechadie4};
const statestruct s_mechashoot1  = {VM_SINGLE, 338,   30,  nullptr, nullptr,       &s_mechashoot2};
const statestruct s_mechashoot2  = {VM_SINGLE, 339,   10,  nullptr, T_Shoot,       &s_mechashoot3};
const statestruct s_mechashoot3  = {VM_SINGLE, 340,   10,  nullptr, T_Shoot,       &s_mechashoot4};
const statestruct s_mechashoot4  = {VM_SINGLE, 339,   10,  nullptr, T_Shoot,       &s_mechashoot5};
const statestruct s_mechashoot5  = {VM_SINGLE, 340,   10,  nullptr, T_Shoot,       &s_mechashoot6};
// Five shots are fired, at 40 to 80 tics, and the last one returns directly to the chase without a
// lowering pose.
const statestruct s_mechashoot6  = {VM_SINGLE, 339,   10,  nullptr, T_Shoot,       &s_mechachase1};

// Varkul, the final boss without armour (first edition).
//                                    view       sprite tics frame    exit             next
const statestruct s_varkulchase1   = {VM_SINGLE, 345,   6,   T_Chase, nullptr,         &s_varkulchase1s};
// Varkul has no stand state, so he has to be started in the chase. His round lasts only 6 + 4 + 2
// + 6 + 4 + 2 = 24 tics, half of the armoured boss's 48.
const statestruct s_varkulchase1s  = {VM_SINGLE, 345,   4,   nullptr, nullptr,         &s_varkulchase2};
const statestruct s_varkulchase2   = {VM_SINGLE, 346,   2,   T_Chase, nullptr,         &s_varkulchase3};
const statestruct s_varkulchase3   = {VM_SINGLE, 347,   6,   T_Chase, nullptr,         &s_varkulchase3s};
const statestruct s_varkulchase3s  = {VM_SINGLE, 347,   4,   nullptr, nullptr,         &s_varkulchase4};
const statestruct s_varkulchase4   = {VM_SINGLE, 348,   2,   T_Chase, nullptr,         &s_varkulchase1};
// The lead-in lasts 10 tics here, where the other death camera states last 1.
const statestruct s_varkuldeathcam = {VM_SINGLE, 345,   10,  nullptr, nullptr,         &s_varkuldie1};
const statestruct s_varkuldie1     = {VM_SINGLE, 345,   1,   nullptr, A_DeathScream,   &s_varkuldie2};
// The writable pause again holds the standing picture. Whatever is added here also delays
// A_Slurpie, which normally runs 1 + 10 + 10 = 21 tics after s_varkuldie1 begins.
statestruct       s_varkuldie2     = {VM_SINGLE, 345,   10,  nullptr, nullptr,         &s_varkuldie3};
const statestruct s_varkuldie3     = {VM_SINGLE, 353,   10,  nullptr, A_Slurpie,       &s_varkuldie4};
const statestruct s_varkuldie4     = {VM_SINGLE, 354,   10,  nullptr, nullptr,         &s_varkuldie5};
const statestruct s_varkuldie5     = {VM_SINGLE, 355,   10,  nullptr, nullptr,         &s_varkuldie6};
const statestruct s_varkuldie6     = {VM_SINGLE, 356,   10,  nullptr, nullptr,         &s_varkuldie7};
const statestruct s_varkuldie7     = {VM_SINGLE, 357,   10,  nullptr, nullptr,         &s_varkuldie8};
const statestruct s_varkuldie8     = {VM_SINGLE, 358,   10,  nullptr, nullptr,         &s_varkuldie9};
const statestruct s_varkuldie9     = {VM_SINGLE, 359,   10,  nullptr, nullptr,         &s_varkuldie10};
// With the seven falling pictures in between, the camera call comes 1 + 10 + 70 + 20 = 101 tics
// after s_varkuldie1 begins. The remains use sprite 352, which is numbered before the fall's 353
// to 359.
const statestruct s_varkuldie10    = {VM_SINGLE, 352,   20,  nullptr, A_StartDeathCam, &s_varkuldie10};
const statestruct s_varkulshoot1   = {VM_SINGLE, 349,   30,  nullptr, nullptr,         &s_varkulshoot2};
const statestruct s_varkulshoot2   = {VM_SINGLE, 350,   10,  nullptr, T_Shoot,         &s_varkulshoot3};
const statestruct s_varkulshoot3   = {VM_SINGLE, 351,   10,  nullptr, T_Shoot,         &s_varkulshoot4};
const statestruct s_varkulshoot4   = {VM_SINGLE, 350,   10,  nullptr, T_Shoot,         &s_varkulshoot5};
const statestruct s_varkulshoot5   = {VM_SINGLE, 351,   10,  nullptr, T_Shoot,         &s_varkulshoot6};
const statestruct s_varkulshoot6   = {VM_SINGLE, 350,   10,  nullptr, T_Shoot,         &s_varkulchase1};

// Victory runner (first edition).
//                                view       sprite tics frame        exit         next
const statestruct s_braskrun1  = {VM_SINGLE, 408,   12,  T_BraskRun,  nullptr,     &s_braskrun1s};
// The run keeps the walk's pauses but takes 12 + 3 + 8 + 12 + 3 + 8 = 46 tics a round. It loops
// until a state change from outside the chain starts the jump.
const statestruct s_braskrun1s = {VM_SINGLE, 408,   3,   nullptr,     nullptr,     &s_braskrun2};
const statestruct s_braskrun2  = {VM_SINGLE, 409,   8,   T_BraskRun,  nullptr,     &s_braskrun3};
const statestruct s_braskrun3  = {VM_SINGLE, 410,   12,  T_BraskRun,  nullptr,     &s_braskrun3s};
const statestruct s_braskrun3s = {VM_SINGLE, 410,   3,   nullptr,     nullptr,     &s_braskrun4};
const statestruct s_braskrun4  = {VM_SINGLE, 411,   8,   T_BraskRun,  nullptr,     &s_braskrun1};
const statestruct s_braskjump1 = {VM_SINGLE, 412,   14,  T_BraskJump, nullptr,     &s_braskjump2};
// The yell comes at the end of this state, 28 tics into the jump, so that it falls between the
// second and third pictures.
const statestruct s_braskjump2 = {VM_SINGLE, 413,   14,  T_BraskJump, T_BraskYell, &s_braskjump3};
const statestruct s_braskjump3 = {VM_SINGLE, 414,   14,  T_BraskJump, nullptr,     &s_braskjump4};
// T_BraskDone waits for the full 300 tics of this pose, 342 tics after the jump began. The pose
// has no frame function, so T_BraskJump no longer acts on the runner.
const statestruct s_braskjump4 = {VM_SINGLE, 415,   300, nullptr,     T_BraskDone, &s_braskjump4};
// clang-format on
