// Every state of every enemy, boss, projectile and special actor, for the routines that switch an
// actor into one; all constant but a few death frames. The states of both editions exist in both;
// only this edition's own are in its sequence (state_sequence.h) and ever entered.
#pragma once

#include "world/actors/actor.h"

// clang-format off
// Shared actors: rocket, smoke and explosion.
extern const statestruct s_rocket, s_smoke1, s_smoke2, s_smoke3, s_smoke4, s_boom1, s_boom2,
    s_boom3;
// Guard.
extern const statestruct s_grdstand, s_grdpath1, s_grdpath1s, s_grdpath2, s_grdpath3, s_grdpath3s,
    s_grdpath4, s_grdpain, s_grdpain1, s_grdshoot1, s_grdshoot2, s_grdshoot3, s_grdchase1,
    s_grdchase1s, s_grdchase2, s_grdchase3, s_grdchase3s, s_grdchase4, s_grddie1, s_grddie2,
    s_grddie3, s_grddie4;
// Dog.
extern const statestruct s_dogpath1, s_dogpath1s, s_dogpath2, s_dogpath3, s_dogpath3s, s_dogpath4,
    s_dogjump1, s_dogjump2, s_dogjump3, s_dogjump4, s_dogjump5, s_dogchase1, s_dogchase1s,
    s_dogchase2, s_dogchase3, s_dogchase3s, s_dogchase4, s_dogdie1, s_dogdie2, s_dogdie3, s_dogdead;
// Officer.
extern const statestruct s_ofcstand, s_ofcpath1, s_ofcpath1s, s_ofcpath2, s_ofcpath3, s_ofcpath3s,
    s_ofcpath4, s_ofcpain, s_ofcpain1, s_ofcshoot1, s_ofcshoot2, s_ofcshoot3, s_ofcchase1,
    s_ofcchase1s, s_ofcchase2, s_ofcchase3, s_ofcchase3s, s_ofcchase4, s_ofcdie1, s_ofcdie2,
    s_ofcdie3, s_ofcdie4, s_ofcdie5;
// Mutant.
extern const statestruct s_mutstand, s_mutpath1, s_mutpath1s, s_mutpath2, s_mutpath3, s_mutpath3s,
    s_mutpath4, s_mutpain, s_mutpain1, s_mutshoot1, s_mutshoot2, s_mutshoot3, s_mutshoot4,
    s_mutchase1, s_mutchase1s, s_mutchase2, s_mutchase3, s_mutchase3s, s_mutchase4, s_mutdie1,
    s_mutdie2, s_mutdie3, s_mutdie4, s_mutdie5;
// SS.
extern const statestruct s_ssstand, s_sspath1, s_sspath1s, s_sspath2, s_sspath3, s_sspath3s,
    s_sspath4, s_sspain, s_sspain1, s_ssshoot1, s_ssshoot2, s_ssshoot3, s_ssshoot4, s_ssshoot5,
    s_ssshoot6, s_ssshoot7, s_ssshoot8, s_ssshoot9, s_sschase1, s_sschase1s, s_sschase2, s_sschase3,
    s_sschase3s, s_sschase4, s_ssdie1, s_ssdie2, s_ssdie3, s_ssdie4;

// Ghosts (first edition; each ghost alternates two frames).
extern const statestruct s_vorrelchase1, s_vorrelchase2, s_zeffinchase1, s_zeffinchase2,
    s_quodlechase1, s_quodlechase2, s_tusketchase1, s_tusketchase2;
// Boss (first edition).
extern const statestruct s_bossstand, s_bosschase1, s_bosschase1s, s_bosschase2, s_bosschase3,
    s_bosschase3s, s_bosschase4, s_bossdie1, s_bossdie2, s_bossdie3, s_bossdie4, s_bossshoot1,
    s_bossshoot2, s_bossshoot3, s_bossshoot4, s_bossshoot5, s_bossshoot6, s_bossshoot7,
    s_bossshoot8;
// Brenwyth (first edition).
extern const statestruct s_brenwythstand, s_brenwythchase1, s_brenwythchase1s, s_brenwythchase2,
    s_brenwythchase3, s_brenwythchase3s, s_brenwythchase4, s_brenwythdie1, s_brenwythdie2,
    s_brenwythdie3, s_brenwythdie4, s_brenwythshoot1, s_brenwythshoot2, s_brenwythshoot3,
    s_brenwythshoot4, s_brenwythshoot5, s_brenwythshoot6, s_brenwythshoot7, s_brenwythshoot8;
// Morvix and the syringe (first edition).
extern const statestruct s_morvixstand, s_morvixchase1, s_morvixchase1s, s_morvixchase2,
    s_morvixchase3, s_morvixchase3s, s_morvixchase4, s_morvixdeathcam, s_morvixdie1, s_morvixdie3,
    s_morvixdie4, s_morvixdie5, s_morvixdie6, s_morvixshoot1, s_morvixshoot2, s_needle1, s_needle2,
    s_needle3, s_needle4;
// Tazmer (first edition).
extern const statestruct s_tazmerstand, s_tazmerchase1, s_tazmerchase1s, s_tazmerchase2,
    s_tazmerchase3, s_tazmerchase3s, s_tazmerchase4, s_tazmerdeathcam, s_tazmerdie1, s_tazmerdie3,
    s_tazmerdie4, s_tazmerdie5, s_tazmerdie6, s_tazmershoot1, s_tazmershoot2;
// Fat boss (first edition).
extern const statestruct s_fatstand, s_fatchase1, s_fatchase1s, s_fatchase2, s_fatchase3,
    s_fatchase3s, s_fatchase4, s_fatdeathcam, s_fatdie1, s_fatdie3, s_fatdie4, s_fatdie5, s_fatdie6,
    s_fatshoot1, s_fatshoot2, s_fatshoot3, s_fatshoot4, s_fatshoot5, s_fatshoot6;
// Fake final boss and the flame (first edition).
extern const statestruct s_fakestand, s_fakechase1, s_fakechase1s, s_fakechase2, s_fakechase3,
    s_fakechase3s, s_fakechase4, s_fakedie1, s_fakedie2, s_fakedie3, s_fakedie4, s_fakedie5,
    s_fakedie6, s_fakeshoot1, s_fakeshoot2, s_fakeshoot3, s_fakeshoot4, s_fakeshoot5, s_fakeshoot6,
    s_fakeshoot7, s_fakeshoot8, s_fakeshoot9, s_fire1, s_fire2;
// Armoured final boss (first edition).
extern const statestruct s_mechastand, s_mechachase1, s_mechachase1s, s_mechachase2, s_mechachase3,
    s_mechachase3s, s_mechachase4, s_mechadie1, s_mechadie2, s_mechadie3, s_mechadie4,
    s_mechashoot1, s_mechashoot2, s_mechashoot3, s_mechashoot4, s_mechashoot5, s_mechashoot6;
// Varkul, the final boss without armour (first edition).
extern const statestruct s_varkulchase1, s_varkulchase1s, s_varkulchase2, s_varkulchase3,
    s_varkulchase3s, s_varkulchase4, s_varkuldeathcam, s_varkuldie1, s_varkuldie3, s_varkuldie4,
    s_varkuldie5, s_varkuldie6, s_varkuldie7, s_varkuldie8, s_varkuldie9, s_varkuldie10,
    s_varkulshoot1, s_varkulshoot2, s_varkulshoot3, s_varkulshoot4, s_varkulshoot5, s_varkulshoot6;
// Victory runner (first edition).
extern const statestruct s_braskrun1, s_braskrun1s, s_braskrun2, s_braskrun3, s_braskrun3s,
    s_braskrun4, s_braskjump1, s_braskjump2, s_braskjump3, s_braskjump4;

// Second rocket type, its smoke and explosion.
extern const statestruct s_hrocket, s_hsmoke1, s_hsmoke2, s_hsmoke3, s_hsmoke4, s_hboom1, s_hboom2,
    s_hboom3;
// Korrig.
extern const statestruct s_korrigstand, s_korrigchase1, s_korrigchase1s, s_korrigchase2,
    s_korrigchase3, s_korrigchase3s, s_korrigchase4, s_korrigdie0, s_korrigdie1, s_korrigdie2,
    s_korrigdie3, s_korrigdie4, s_korrigshoot1, s_korrigshoot2, s_korrigshoot3, s_korrigshoot4,
    s_korrigshoot5, s_korrigshoot6, s_korrigshoot7, s_korrigshoot8;
// Uber boss.
extern const statestruct s_uberstand, s_uberchase1, s_uberchase1s, s_uberchase2, s_uberchase3,
    s_uberchase3s, s_uberchase4, s_uberdie0, s_uberdie1, s_uberdie2, s_uberdie3, s_uberdie4,
    s_uberdie5, s_ubershoot1, s_ubershoot2, s_ubershoot3, s_ubershoot4, s_ubershoot5, s_ubershoot6,
    s_ubershoot7;
// Dravo.
extern const statestruct s_dravostand, s_dravochase1, s_dravochase1s, s_dravochase2, s_dravochase3,
    s_dravochase3s, s_dravochase4, s_dravodeathcam, s_dravodie1, s_dravodie3, s_dravodie4,
    s_dravodie5, s_dravodie6, s_dravoshoot1, s_dravoshoot2, s_dravoshoot3, s_dravoshoot4,
    s_dravoshoot5, s_dravoshoot6;
// Death boss.
extern const statestruct s_deathstand, s_deathchase1, s_deathchase1s, s_deathchase2, s_deathchase3,
    s_deathchase3s, s_deathchase4, s_deathdeathcam, s_deathdie1, s_deathdie3, s_deathdie4,
    s_deathdie5, s_deathdie6, s_deathdie7, s_deathdie8, s_deathdie9, s_deathshoot1, s_deathshoot2,
    s_deathshoot3, s_deathshoot4, s_deathshoot5;
// Angel (final boss).
extern const statestruct s_angelstand, s_angelchase1, s_angelchase1s, s_angelchase2, s_angelchase3,
    s_angelchase3s, s_angelchase4, s_angeldie1, s_angeldie2, s_angeldie3, s_angeldie4, s_angeldie5,
    s_angeldie6, s_angeldie7, s_angeldie8, s_angeldie9, s_angelshoot1, s_angelshoot2, s_angelshoot3,
    s_angeltired, s_angeltired2, s_angeltired3, s_angeltired4, s_angeltired5, s_angeltired6,
    s_angeltired7;
// Spark (the angel's projectile).
extern const statestruct s_spark1, s_spark2, s_spark3, s_spark4;
// Spectre.
extern const statestruct s_spectrewait1, s_spectrewait2, s_spectrewait3, s_spectrewait4,
    s_spectrechase1, s_spectrechase2, s_spectrechase3, s_spectrechase4, s_spectredie1,
    s_spectredie2, s_spectredie3, s_spectredie4, s_spectrewake;

// The death frames that a boss's spawn lengthens to its digitized cry (spawning.h): the only states
// that change.
extern statestruct s_morvixdie2, s_tazmerdie2, s_fatdie2, s_varkuldie2, s_angeldie11, s_deathdie2,
    s_korrigdie01, s_dravodie2, s_uberdie01;
// clang-format on
