// The states of the actors that both editions share: the rocket with its smoke and explosion, the
// guard, the dog, the officer, the mutant and the SS. Only the sprite numbers differ by edition.
#include "world/actors/state_tables.h"

#include "base/build_settings.h"
#include "world/actors/behaviours.h"
#include "world/actors/bosses.h"
#include "world/actors/damage.h"
#include "world/actors/finales.h"
#include "world/actors/projectiles.h"
#include "world/actors/sight.h"

// clang-format off
// Shared actors: rocket, smoke and explosion.
//                            view         sprite               tics frame         exit     next
const statestruct s_rocket = {VM_EIGHTWAY, ByEdition(370, 292), 3,   T_Projectile, A_Smoke, &s_rocket};
// A puff runs s_smoke1 to s_smoke4 at 3 tics each, 12 tics in all. Its first sprite lies 8 above
// the rocket's (378 against 370, 300 against 292), because the eight-way rocket takes up eight
// sprites in a row. Like most rows, this one takes the address of a state defined further down, so
// each state has to be declared extern in a header before the table begins.
const statestruct s_smoke1 = {VM_SINGLE,   ByEdition(378, 300), 3,   nullptr,      nullptr, &s_smoke2};
const statestruct s_smoke2 = {VM_SINGLE,   ByEdition(379, 301), 3,   nullptr,      nullptr, &s_smoke3};
const statestruct s_smoke3 = {VM_SINGLE,   ByEdition(380, 302), 3,   nullptr,      nullptr, &s_smoke4};
// The null next ends the puff here. The corpse states of the actors below name themselves instead,
// which keeps them in place.
const statestruct s_smoke4 = {VM_SINGLE,   ByEdition(381, 303), 3,   nullptr,      nullptr, nullptr};
// s_rocket names only itself as next, so no row leads from flight to the explosion; the rocket has
// to be switched to s_boom1 directly. The three states then last 6 tics each, 18 in all, and end
// with a null next.
const statestruct s_boom1  = {VM_SINGLE,   ByEdition(382, 304), 6,   nullptr,      nullptr, &s_boom2};
const statestruct s_boom2  = {VM_SINGLE,   ByEdition(383, 305), 6,   nullptr,      nullptr, &s_boom3};
const statestruct s_boom3  = {VM_SINGLE,   ByEdition(384, 306), 6,   nullptr,      nullptr, nullptr};

// Guard.
//                                view         sprite              tics frame    exit           next
const statestruct s_grdstand   = {VM_EIGHTWAY, ByEdition(50, 54),  0,   T_Stand, nullptr,       &s_grdstand};
// The patrol loop takes 20 + 5 + 15 + 20 + 5 + 15 = 80 tics before it returns here. Its four
// walking poses start at sprites 58, 66, 74 and 82, eight apart, one sprite for each viewing
// direction; a new pose has to keep that spacing.
const statestruct s_grdpath1   = {VM_EIGHTWAY, ByEdition(58, 62),  20,  T_Path,  nullptr,       &s_grdpath1s};
// The "s" states hold the pose of the state before them for a few more tics but have no frame
// function, so T_Path is not called during these 5 tics. Giving them one would make the guard
// cover more ground per loop.
const statestruct s_grdpath1s  = {VM_EIGHTWAY, ByEdition(58, 62),  5,   nullptr, nullptr,       &s_grdpath2};
const statestruct s_grdpath2   = {VM_EIGHTWAY, ByEdition(66, 70),  15,  T_Path,  nullptr,       &s_grdpath3};
const statestruct s_grdpath3   = {VM_EIGHTWAY, ByEdition(74, 78),  20,  T_Path,  nullptr,       &s_grdpath3s};
const statestruct s_grdpath3s  = {VM_EIGHTWAY, ByEdition(74, 78),  5,   nullptr, nullptr,       &s_grdpath4};
const statestruct s_grdpath4   = {VM_EIGHTWAY, ByEdition(82, 86),  15,  T_Path,  nullptr,       &s_grdpath1};
// Both pain states lead to s_grdchase1, so a guard hurt while standing or patrolling gives chase
// afterwards instead of going back to what he did.
const statestruct s_grdpain    = {VM_PAIN,     ByEdition(90, 94),  10,  nullptr, nullptr,       &s_grdchase1};
// This differs from s_grdpain only in its sprite. The pain sprites 90 and 94 have the dying
// sprites 91 to 93 between them, so neither row can become VM_EIGHTWAY without showing sprites of
// other states.
const statestruct s_grdpain1   = {VM_PAIN,     ByEdition(94, 98),  10,  nullptr, nullptr,       &s_grdchase1};
// The attack takes 60 tics and returns to the chase. No row leads into it, so a chasing guard has
// to be switched here directly.
const statestruct s_grdshoot1  = {VM_SINGLE,   ByEdition(96, 100), 20,  nullptr, nullptr,       &s_grdshoot2};
// T_Shoot stands in the exit column, so the shot falls when this state ends, 20 + 20 = 40 tics
// into the attack. A guard moved to a pain or dying state before then has not fired. Putting it in
// the frame column would tie it to the frames of the state instead of to its end.
const statestruct s_grdshoot2  = {VM_SINGLE,   ByEdition(97, 101), 20,  nullptr, T_Shoot,       &s_grdshoot3};
const statestruct s_grdshoot3  = {VM_SINGLE,   ByEdition(98, 102), 20,  nullptr, nullptr,       &s_grdchase1};
// The chase reuses the patrol sprites with shorter times: 10 + 3 + 8 + 10 + 3 + 8 = 42 tics a loop
// against 80, so the legs move almost twice as fast.
const statestruct s_grdchase1  = {VM_EIGHTWAY, ByEdition(58, 62),  10,  T_Chase, nullptr,       &s_grdchase1s};
const statestruct s_grdchase1s = {VM_EIGHTWAY, ByEdition(58, 62),  3,   nullptr, nullptr,       &s_grdchase2};
const statestruct s_grdchase2  = {VM_EIGHTWAY, ByEdition(66, 70),  8,   T_Chase, nullptr,       &s_grdchase3};
const statestruct s_grdchase3  = {VM_EIGHTWAY, ByEdition(74, 78),  10,  T_Chase, nullptr,       &s_grdchase3s};
const statestruct s_grdchase3s = {VM_EIGHTWAY, ByEdition(74, 78),  3,   nullptr, nullptr,       &s_grdchase4};
const statestruct s_grdchase4  = {VM_EIGHTWAY, ByEdition(82, 86),  8,   T_Chase, nullptr,       &s_grdchase1};
// The scream is an exit action too, so it comes after the first 15 tics of the fall and not at the
// moment of death.
const statestruct s_grddie1    = {VM_SINGLE,   ByEdition(91, 95),  15,  nullptr, A_DeathScream, &s_grddie2};
const statestruct s_grddie2    = {VM_SINGLE,   ByEdition(92, 96),  15,  nullptr, nullptr,       &s_grddie3};
// The next sprite after 93 is skipped, since 94 is the second pain pose; the body on the floor is
// 95.
const statestruct s_grddie3    = {VM_SINGLE,   ByEdition(93, 97),  15,  nullptr, nullptr,       &s_grddie4};
// The corpse is reached after 45 tics and names itself as next, so the chain never leaves it.
const statestruct s_grddie4    = {VM_SINGLE,   ByEdition(95, 99),  0,   nullptr, nullptr,       &s_grddie4};

// Dog.
//                                view         sprite               tics frame       exit           next
const statestruct s_dogpath1   = {VM_EIGHTWAY, ByEdition(99, 103),  20,  T_Path,     nullptr,       &s_dogpath1s};
// The dog has the guard's patrol times, 80 tics a loop, but no standing, pain or shooting states.
// Code that handles actors alike must not expect a dog version of those.
const statestruct s_dogpath1s  = {VM_EIGHTWAY, ByEdition(99, 103),  5,   nullptr,    nullptr,       &s_dogpath2};
const statestruct s_dogpath2   = {VM_EIGHTWAY, ByEdition(107, 111), 15,  T_Path,     nullptr,       &s_dogpath3};
const statestruct s_dogpath3   = {VM_EIGHTWAY, ByEdition(115, 119), 20,  T_Path,     nullptr,       &s_dogpath3s};
const statestruct s_dogpath3s  = {VM_EIGHTWAY, ByEdition(115, 119), 5,   nullptr,    nullptr,       &s_dogpath4};
const statestruct s_dogpath4   = {VM_EIGHTWAY, ByEdition(123, 127), 15,  T_Path,     nullptr,       &s_dogpath1};
// The leap lasts five states of 10 tics, 50 in all, and then goes back to the chase.
const statestruct s_dogjump1   = {VM_SINGLE,   ByEdition(135, 139), 10,  nullptr,    nullptr,       &s_dogjump2};
// The bite comes as this state ends, 20 tics into the leap, which leaves 30 tics of landing before
// the dog can run again.
const statestruct s_dogjump2   = {VM_SINGLE,   ByEdition(136, 140), 10,  nullptr,    T_Bite,        &s_dogjump3};
const statestruct s_dogjump3   = {VM_SINGLE,   ByEdition(137, 141), 10,  nullptr,    nullptr,       &s_dogjump4};
// The landing shows the take-off sprite again, so the leap needs only three sprites of its own,
// 135 to 137.
const statestruct s_dogjump4   = {VM_SINGLE,   ByEdition(135, 139), 10,  nullptr,    nullptr,       &s_dogjump5};
// This borrows the first sprite of the first running pose, but as VM_SINGLE, so the same picture
// shows from every side until s_dogchase1 turns it to the viewer again.
const statestruct s_dogjump5   = {VM_SINGLE,   ByEdition(99, 103),  10,  nullptr,    nullptr,       &s_dogchase1};
// The loop has the same 42 tics as the guard's chase but runs T_DogChase, since a dog attacks by
// leaping and not by shooting.
const statestruct s_dogchase1  = {VM_EIGHTWAY, ByEdition(99, 103),  10,  T_DogChase, nullptr,       &s_dogchase1s};
const statestruct s_dogchase1s = {VM_EIGHTWAY, ByEdition(99, 103),  3,   nullptr,    nullptr,       &s_dogchase2};
const statestruct s_dogchase2  = {VM_EIGHTWAY, ByEdition(107, 111), 8,   T_DogChase, nullptr,       &s_dogchase3};
const statestruct s_dogchase3  = {VM_EIGHTWAY, ByEdition(115, 119), 10,  T_DogChase, nullptr,       &s_dogchase3s};
const statestruct s_dogchase3s = {VM_EIGHTWAY, ByEdition(115, 119), 3,   nullptr,    nullptr,       &s_dogchase4};
const statestruct s_dogchase4  = {VM_EIGHTWAY, ByEdition(123, 127), 8,   T_DogChase, nullptr,       &s_dogchase1};
// With no pain poses to step over, the dying sprites run on without a gap, 131 to 134.
const statestruct s_dogdie1    = {VM_SINGLE,   ByEdition(131, 135), 15,  nullptr,    A_DeathScream, &s_dogdie2};
const statestruct s_dogdie2    = {VM_SINGLE,   ByEdition(132, 136), 15,  nullptr,    nullptr,       &s_dogdie3};
const statestruct s_dogdie3    = {VM_SINGLE,   ByEdition(133, 137), 15,  nullptr,    nullptr,       &s_dogdead};
// Unlike the other corpses, this one has 15 tics instead of 0. It still names itself as next, so
// it is entered anew each time they run out, with no exit action to repeat.
const statestruct s_dogdead    = {VM_SINGLE,   ByEdition(134, 138), 15,  nullptr,    nullptr,       &s_dogdead};

// Officer.
//                                view         sprite               tics frame    exit           next
const statestruct s_ofcstand   = {VM_EIGHTWAY, ByEdition(238, 242), 0,   T_Stand, nullptr,       &s_ofcstand};
// Patrol and chase keep the guard's times; the officer differs from him in the attack and the
// fall.
const statestruct s_ofcpath1   = {VM_EIGHTWAY, ByEdition(246, 250), 20,  T_Path,  nullptr,       &s_ofcpath1s};
const statestruct s_ofcpath1s  = {VM_EIGHTWAY, ByEdition(246, 250), 5,   nullptr, nullptr,       &s_ofcpath2};
const statestruct s_ofcpath2   = {VM_EIGHTWAY, ByEdition(254, 258), 15,  T_Path,  nullptr,       &s_ofcpath3};
const statestruct s_ofcpath3   = {VM_EIGHTWAY, ByEdition(262, 266), 20,  T_Path,  nullptr,       &s_ofcpath3s};
const statestruct s_ofcpath3s  = {VM_EIGHTWAY, ByEdition(262, 266), 5,   nullptr, nullptr,       &s_ofcpath4};
const statestruct s_ofcpath4   = {VM_EIGHTWAY, ByEdition(270, 274), 15,  T_Path,  nullptr,       &s_ofcpath1};
// Either pain pose lasts 10 tics and leads to the chase, as for the guard.
const statestruct s_ofcpain    = {VM_PAIN,     ByEdition(278, 282), 10,  nullptr, nullptr,       &s_ofcchase1};
const statestruct s_ofcpain1   = {VM_PAIN,     ByEdition(282, 286), 10,  nullptr, nullptr,       &s_ofcchase1};
// The short aim of 6 tics makes the officer quick on the draw: his shot comes 6 + 20 = 26 tics
// into the attack, against 40 for the guard, and the whole attack takes 36 tics instead of 60.
const statestruct s_ofcshoot1  = {VM_SINGLE,   ByEdition(285, 289), 6,   nullptr, nullptr,       &s_ofcshoot2};
const statestruct s_ofcshoot2  = {VM_SINGLE,   ByEdition(286, 290), 20,  nullptr, T_Shoot,       &s_ofcshoot3};
const statestruct s_ofcshoot3  = {VM_SINGLE,   ByEdition(287, 291), 10,  nullptr, nullptr,       &s_ofcchase1};
const statestruct s_ofcchase1  = {VM_EIGHTWAY, ByEdition(246, 250), 10,  T_Chase, nullptr,       &s_ofcchase1s};
const statestruct s_ofcchase1s = {VM_EIGHTWAY, ByEdition(246, 250), 3,   nullptr, nullptr,       &s_ofcchase2};
const statestruct s_ofcchase2  = {VM_EIGHTWAY, ByEdition(254, 258), 8,   T_Chase, nullptr,       &s_ofcchase3};
const statestruct s_ofcchase3  = {VM_EIGHTWAY, ByEdition(262, 266), 10,  T_Chase, nullptr,       &s_ofcchase3s};
const statestruct s_ofcchase3s = {VM_EIGHTWAY, ByEdition(262, 266), 3,   nullptr, nullptr,       &s_ofcchase4};
const statestruct s_ofcchase4  = {VM_EIGHTWAY, ByEdition(270, 274), 8,   T_Chase, nullptr,       &s_ofcchase1};
// Four states of 11 tics bring the body to rest after 44 tics, with the scream after the first 11.
// Sprite 282 is left out of the run because it belongs to s_ofcpain1.
const statestruct s_ofcdie1    = {VM_SINGLE,   ByEdition(279, 283), 11,  nullptr, A_DeathScream, &s_ofcdie2};
const statestruct s_ofcdie2    = {VM_SINGLE,   ByEdition(280, 284), 11,  nullptr, nullptr,       &s_ofcdie3};
const statestruct s_ofcdie3    = {VM_SINGLE,   ByEdition(281, 285), 11,  nullptr, nullptr,       &s_ofcdie4};
const statestruct s_ofcdie4    = {VM_SINGLE,   ByEdition(283, 287), 11,  nullptr, nullptr,       &s_ofcdie5};
const statestruct s_ofcdie5    = {VM_SINGLE,   ByEdition(284, 288), 0,   nullptr, nullptr,       &s_ofcdie5};

// Mutant.
//                                view         sprite               tics frame    exit           next
const statestruct s_mutstand   = {VM_EIGHTWAY, ByEdition(187, 191), 0,   T_Stand, nullptr,       &s_mutstand};
// The sprite blocks adjoin: the guard ends at 98 and the dog starts at 99, then the SS takes 138
// to 186, the mutant 187 to 237 and the officer 238 to 287. An extra sprite in one block moves the
// numbers of those after it.
const statestruct s_mutpath1   = {VM_EIGHTWAY, ByEdition(195, 199), 20,  T_Path,  nullptr,       &s_mutpath1s};
const statestruct s_mutpath1s  = {VM_EIGHTWAY, ByEdition(195, 199), 5,   nullptr, nullptr,       &s_mutpath2};
const statestruct s_mutpath2   = {VM_EIGHTWAY, ByEdition(203, 207), 15,  T_Path,  nullptr,       &s_mutpath3};
const statestruct s_mutpath3   = {VM_EIGHTWAY, ByEdition(211, 215), 20,  T_Path,  nullptr,       &s_mutpath3s};
const statestruct s_mutpath3s  = {VM_EIGHTWAY, ByEdition(211, 215), 5,   nullptr, nullptr,       &s_mutpath4};
const statestruct s_mutpath4   = {VM_EIGHTWAY, ByEdition(219, 223), 15,  T_Path,  nullptr,       &s_mutpath1};
const statestruct s_mutpain    = {VM_PAIN,     ByEdition(227, 231), 10,  nullptr, nullptr,       &s_mutchase1};
const statestruct s_mutpain1   = {VM_PAIN,     ByEdition(231, 235), 10,  nullptr, nullptr,       &s_mutchase1};
// The mutant fires twice per attack. The first shot comes as this state ends, after only 6 tics,
// the earliest of the shooting actors here.
const statestruct s_mutshoot1  = {VM_SINGLE,   ByEdition(234, 238), 6,   nullptr, T_Shoot,       &s_mutshoot2};
const statestruct s_mutshoot2  = {VM_SINGLE,   ByEdition(235, 239), 20,  nullptr, nullptr,       &s_mutshoot3};
// The second shot comes at 6 + 20 + 10 = 36 tics; the attack ends at 56.
const statestruct s_mutshoot3  = {VM_SINGLE,   ByEdition(236, 240), 10,  nullptr, T_Shoot,       &s_mutshoot4};
const statestruct s_mutshoot4  = {VM_SINGLE,   ByEdition(237, 241), 20,  nullptr, nullptr,       &s_mutchase1};
const statestruct s_mutchase1  = {VM_EIGHTWAY, ByEdition(195, 199), 10,  T_Chase, nullptr,       &s_mutchase1s};
const statestruct s_mutchase1s = {VM_EIGHTWAY, ByEdition(195, 199), 3,   nullptr, nullptr,       &s_mutchase2};
const statestruct s_mutchase2  = {VM_EIGHTWAY, ByEdition(203, 207), 8,   T_Chase, nullptr,       &s_mutchase3};
const statestruct s_mutchase3  = {VM_EIGHTWAY, ByEdition(211, 215), 10,  T_Chase, nullptr,       &s_mutchase3s};
const statestruct s_mutchase3s = {VM_EIGHTWAY, ByEdition(211, 215), 3,   nullptr, nullptr,       &s_mutchase4};
const statestruct s_mutchase4  = {VM_EIGHTWAY, ByEdition(219, 223), 8,   T_Chase, nullptr,       &s_mutchase1};
// This is the fastest fall, four states of 7 tics, so the body lies still after 28 tics. Sprite
// 231 is skipped, being the second pain pose.
const statestruct s_mutdie1    = {VM_SINGLE,   ByEdition(228, 232), 7,   nullptr, A_DeathScream, &s_mutdie2};
const statestruct s_mutdie2    = {VM_SINGLE,   ByEdition(229, 233), 7,   nullptr, nullptr,       &s_mutdie3};
const statestruct s_mutdie3    = {VM_SINGLE,   ByEdition(230, 234), 7,   nullptr, nullptr,       &s_mutdie4};
const statestruct s_mutdie4    = {VM_SINGLE,   ByEdition(232, 236), 7,   nullptr, nullptr,       &s_mutdie5};
const statestruct s_mutdie5    = {VM_SINGLE,   ByEdition(233, 237), 0,   nullptr, nullptr,       &s_mutdie5};

// SS.
//                               view         sprite               tics frame    exit           next
const statestruct s_ssstand   = {VM_EIGHTWAY, ByEdition(138, 142), 0,   T_Stand, nullptr,       &s_ssstand};
// The same 80-tic patrol loop as the guard's, with T_Path called during 70 of those tics.
const statestruct s_sspath1   = {VM_EIGHTWAY, ByEdition(146, 150), 20,  T_Path,  nullptr,       &s_sspath1s};
const statestruct s_sspath1s  = {VM_EIGHTWAY, ByEdition(146, 150), 5,   nullptr, nullptr,       &s_sspath2};
const statestruct s_sspath2   = {VM_EIGHTWAY, ByEdition(154, 158), 15,  T_Path,  nullptr,       &s_sspath3};
const statestruct s_sspath3   = {VM_EIGHTWAY, ByEdition(162, 166), 20,  T_Path,  nullptr,       &s_sspath3s};
const statestruct s_sspath3s  = {VM_EIGHTWAY, ByEdition(162, 166), 5,   nullptr, nullptr,       &s_sspath4};
const statestruct s_sspath4   = {VM_EIGHTWAY, ByEdition(170, 174), 15,  T_Path,  nullptr,       &s_sspath1};
const statestruct s_sspain    = {VM_PAIN,     ByEdition(178, 182), 10,  nullptr, nullptr,       &s_sschase1};
const statestruct s_sspain1   = {VM_PAIN,     ByEdition(182, 186), 10,  nullptr, nullptr,       &s_sschase1};
// The SS fires a burst: after 20 tics of aim the chain switches between two sprites, and every
// even state ends in a shot. The shots fall at 40, 60, 80 and 100 tics, and the chase resumes at
// 110.
const statestruct s_ssshoot1  = {VM_SINGLE,   ByEdition(184, 188), 20,  nullptr, nullptr,       &s_ssshoot2};
const statestruct s_ssshoot2  = {VM_SINGLE,   ByEdition(185, 189), 20,  nullptr, T_Shoot,       &s_ssshoot3};
const statestruct s_ssshoot3  = {VM_SINGLE,   ByEdition(186, 190), 10,  nullptr, nullptr,       &s_ssshoot4};
// From here on the burst repeats sprites 185 and 186. Each pair of states adds one shot and 20
// tics, so the burst can be made longer or shorter by whole pairs, as long as the last one still
// leads to s_sschase1.
const statestruct s_ssshoot4  = {VM_SINGLE,   ByEdition(185, 189), 10,  nullptr, T_Shoot,       &s_ssshoot5};
const statestruct s_ssshoot5  = {VM_SINGLE,   ByEdition(186, 190), 10,  nullptr, nullptr,       &s_ssshoot6};
const statestruct s_ssshoot6  = {VM_SINGLE,   ByEdition(185, 189), 10,  nullptr, T_Shoot,       &s_ssshoot7};
const statestruct s_ssshoot7  = {VM_SINGLE,   ByEdition(186, 190), 10,  nullptr, nullptr,       &s_ssshoot8};
const statestruct s_ssshoot8  = {VM_SINGLE,   ByEdition(185, 189), 10,  nullptr, T_Shoot,       &s_ssshoot9};
const statestruct s_ssshoot9  = {VM_SINGLE,   ByEdition(186, 190), 10,  nullptr, nullptr,       &s_sschase1};
const statestruct s_sschase1  = {VM_EIGHTWAY, ByEdition(146, 150), 10,  T_Chase, nullptr,       &s_sschase1s};
const statestruct s_sschase1s = {VM_EIGHTWAY, ByEdition(146, 150), 3,   nullptr, nullptr,       &s_sschase2};
const statestruct s_sschase2  = {VM_EIGHTWAY, ByEdition(154, 158), 8,   T_Chase, nullptr,       &s_sschase3};
const statestruct s_sschase3  = {VM_EIGHTWAY, ByEdition(162, 166), 10,  T_Chase, nullptr,       &s_sschase3s};
const statestruct s_sschase3s = {VM_EIGHTWAY, ByEdition(162, 166), 3,   nullptr, nullptr,       &s_sschase4};
const statestruct s_sschase4  = {VM_EIGHTWAY, ByEdition(170, 174), 8,   T_Chase, nullptr,       &s_sschase1};
// The fall has the guard's timing, 45 tics to the corpse, and skips sprite 182, the second pain
// pose.
const statestruct s_ssdie1    = {VM_SINGLE,   ByEdition(179, 183), 15,  nullptr, A_DeathScream, &s_ssdie2};
const statestruct s_ssdie2    = {VM_SINGLE,   ByEdition(180, 184), 15,  nullptr, nullptr,       &s_ssdie3};
const statestruct s_ssdie3    = {VM_SINGLE,   ByEdition(181, 185), 15,  nullptr, nullptr,       &s_ssdie4};
const statestruct s_ssdie4    = {VM_SINGLE,   ByEdition(183, 187), 0,   nullptr, nullptr,       &s_ssdie4};
// clang-format on
