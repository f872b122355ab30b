// Compiled once per edition: what each sound number and song is for, by the game's own names.
#include "audio.h"

#include "sound/music.h"
#include "sound/sound_names.h"

namespace {

// The template argument of the one MakeAudioRoles that this compile defines; as the two compiles
// pick different numbers, their functions can be linked into one program.
constexpr int thisEdition = isFirstEdition ? 1 : 2;

// A table row. The sound serves directly as an index into AudioRoles::sounds, so it must be below
// SOUNDCOUNT in an edition that applies the row.
struct Named {
    soundnames sound;
    SoundRole role;
};

// Sound numbers that one edition lacks are named in both; the other edition's use of the number
// is listed after, so that it wins where they share it.
constexpr Named shared[] = {
    {SND_WALLBUMP,     SoundRole::bump        },
    {SND_REFUSED,      SoundRole::refused     },
    {SND_PLAYERDEATH,  SoundRole::playerDeath },
    {SND_DOOROPEN,     SoundRole::door        },
    {SND_DOORCLOSE,    SoundRole::doorClose   },
    {SND_NOTHINGTODO,  SoundRole::nothing     },
    {SND_KNIFE,        SoundRole::knife       },
    {SND_RAPIDGUNSHOT, SoundRole::rapidGunshot},
    {SND_SIDEARMSHOT,  SoundRole::gunshot     },
    {SND_AUTOGUNSHOT,  SoundRole::heavyGunshot},
    {SND_ELEVATOR,     SoundRole::elevator    },
    {SND_PUSHWALL,     SoundRole::pushWall    },
    {SND_GETKEY,       SoundRole::key         },
    {SND_GETAUTOGUN,   SoundRole::weapon      },
    {SND_GETAMMO,      SoundRole::ammo        },
    {SND_HEALSMALL,    SoundRole::health      },
    {SND_HEALLARGE,    SoundRole::bigHealth   },
    {SND_TREASURE100,  SoundRole::treasure    },
    {SND_TREASURE500,  SoundRole::treasure    },
    {SND_TREASURE1000, SoundRole::treasure    },
    {SND_TREASURE5000, SoundRole::treasure    },
    {SND_GETRAPIDGUN,  SoundRole::weapon      },
    {SND_EXTRALIFE,    SoundRole::extraLife   },
    {SND_SCRAPS,       SoundRole::scraps      },
    {SND_MENUMOVE,     SoundRole::menuMove    },
    {SND_MENUHALFSTEP, SoundRole::menuStep    },
    {SND_BOUND,        SoundRole::bound       },
    {SND_CHOSEN,       SoundRole::menuChosen  },
    {SND_BACK,         SoundRole::menuBack    },
    {SND_TALLYTICK,    SoundRole::tallyTick   },
    {SND_TALLYDONE,    SoundRole::tallyDone   },
    {SND_TALLYZERO,    SoundRole::tallyZero   },
    {SND_TALLYFULL,    SoundRole::tallyFull   },
    {SND_GUARDALERT,   SoundRole::alert       },
    {SND_DOGALERT,     SoundRole::dogAlert    },
    {SND_SSALERT,      SoundRole::alert       },
    {SND_OFFICERALERT, SoundRole::alert       },
    {SND_ENEMYSHOT,    SoundRole::enemyShot   },
    {SND_SSSHOT,       SoundRole::enemyShot   },
    {SND_DOGBITE,      SoundRole::bite        },
    {SND_DOGDEATH,     SoundRole::dogDeath    },
    {SND_MUTANTDEATH,  SoundRole::death       },
    {SND_SSDEATH,      SoundRole::death       },
    {SND_OFFICERDEATH, SoundRole::death       },
    {SND_RARECRY,      SoundRole::yell        },
    {SND_FLAME,        SoundRole::flame       },
    {SND_ROCKETBLAST,  SoundRole::blast       },
};

// Applied after shared, and only in the first edition. The rows are compiled in the other edition
// as well, so each name must exist there too.
constexpr Named firstOnly[] = {
    {SND_BOSSALERT,     SoundRole::bossAlert},
    {SND_MECHAALERT,    SoundRole::bossAlert},
    {SND_FAKEALERT,     SoundRole::bossAlert},
    {SND_MORVIXALERT,   SoundRole::bossAlert},
    {SND_TAZMERALERT,   SoundRole::bossAlert},
    {SND_FATALERT,      SoundRole::bossAlert},
    {SND_BRENWYTHALERT, SoundRole::bossAlert},
    {SND_BOSSSHOT,      SoundRole::bossShot },
    {SND_NEEDLE,        SoundRole::needle   },
    {SND_ROCKETLAUNCH,  SoundRole::launch   },
    {SND_MECHASTEP,     SoundRole::step     },
    {SND_BRASKYELL,     SoundRole::yell     },
    {SND_BOSSDEATH,     SoundRole::bossDeath},
    {SND_VARKULDEATH,   SoundRole::bossDeath},
    {SND_MECHADEATH,    SoundRole::bossDeath},
    {SND_MORVIXDEATH,   SoundRole::bossDeath},
    {SND_FAKEDEATH,     SoundRole::bossDeath},
    {SND_TAZMERDEATH,   SoundRole::bossDeath},
    {SND_BRENWYTHDEATH, SoundRole::bossDeath},
    {SND_FATDEATH,      SoundRole::bossDeath},
};

// Applied after shared in the second edition, so a number that appears in both tables ends with
// the role given here.
constexpr Named secondOnly[] = {
    {SND_SPECTREALERT, SoundRole::alert    },
    {SND_ANGELALERT,   SoundRole::bossAlert},
    {SND_KORRIGALERT,  SoundRole::bossAlert},
    {SND_DRAVOALERT,   SoundRole::bossAlert},
    {SND_DEATHALERT,   SoundRole::bossAlert},
    {SND_DRUNVALD,     SoundRole::portal   },
    {SND_DRAVOLAUNCH,  SoundRole::launch   },
    {SND_DEATHLAUNCH,  SoundRole::launch   },
    {SND_ANGELBREATH,  SoundRole::breath   },
    {SND_KORRIGDEATH,  SoundRole::bossDeath},
    {SND_DRAVODEATH,   SoundRole::bossDeath},
    {SND_UBERDEATH,    SoundRole::bossDeath},
    {SND_DEATHDEATH,   SoundRole::bossDeath},
    {SND_ANGELDEATH,   SoundRole::bossDeath},
    {SND_GETAMMO25,    SoundRole::ammo     },
 // Kept by the digitized-sound map on the first edition's reserved channel of the boss gun.
    {SND_BOSSSHOT,     SoundRole::bossShot },
};

} // namespace

// Fills the two role lists in layers, each writing over the one before: a default for every
// number, then the exceptions. In the second edition SND_BOSSSHOT ends as bossShot whatever the
// earlier layers left at its number, because its row is the last one applied.
template <> AudioRoles MakeAudioRoles<thisEdition>() {
    AudioRoles roles;
    // Gives the list one entry per sound number, so that the writes below have a place, and leaves
    // voice on a sound that no later step names.
    roles.sounds.assign(SOUNDCOUNT, SoundRole::voice);
    // As the array is constexpr, the compiler checks the indexes: a guardDeathCries of fewer than
    // eight entries fails to build. A ninth cry would keep voice unless a table names it.
    constexpr soundnames cries[] = {guardDeathCries[0], guardDeathCries[1], guardDeathCries[2],
                                    guardDeathCries[3], guardDeathCries[4], guardDeathCries[5],
                                    guardDeathCries[6], guardDeathCries[7]};
    // Done before the tables, so that a table row wins if it shares a number with a cry.
    for (soundnames cry : cries)
        roles.sounds[cry] = SoundRole::death;
    for (const Named& n : shared)
        roles.sounds[n.sound] = n.role;
    // This function is a full specialization, not a template, so the branch not taken is still
    // checked and both tables must compile in both editions. Only its writes are left out, so a
    // number beyond this edition's range is not used as an index.
    if constexpr (isFirstEdition) {
        for (const Named& n : firstOnly)
            roles.sounds[n.sound] = n.role;
    } else {
        for (const Named& n : secondOnly)
            roles.sounds[n.sound] = n.role;
    }
    // A song not named below counts as floor music, so a song for a new screen needs its own line
    // here.
    roles.songs.assign(MUSICCOUNT, SongRole::floor);
    roles.songs[MUS_TITLELOOP] = SongRole::title;
    roles.songs[MUS_CONTROLPANEL] = SongRole::menu;
    roles.songs[MUS_TALLY] = SongRole::tally;
    roles.songs[MUS_SCORES] = SongRole::scores;
    roles.songs[MUS_VICTORY] = SongRole::victory;
    // In the first edition these two names need only exist; the guard keeps their numbers from
    // being used as indexes.
    if constexpr (isSecondEdition) {
        roles.songs[MUS_COLLAPSE] = SongRole::collapse;
        roles.songs[MUS_SECRETSCREEN] = SongRole::secret;
    }
    return roles;
}
