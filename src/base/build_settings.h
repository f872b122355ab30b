// The build settings, as constants. This is the one header in which the preprocessor sees them;
// everything else asks these constants, usually through ByEdition or `if constexpr`.
#pragma once

#define FIRST_EDITION 1
#define SECOND_EDITION 2

#if !defined(GAME_EDITION) || !defined(WITH_FLOOR_CEILING_TEXTURES)
#error "The build sets GAME_EDITION and WITH_FLOOR_CEILING_TEXTURES for every file."
#endif

inline constexpr bool isFirstEdition = GAME_EDITION == FIRST_EDITION;
inline constexpr bool isSecondEdition = GAME_EDITION == SECOND_EDITION;
static_assert(isFirstEdition != isSecondEdition, "GAME_EDITION names no edition");

inline constexpr bool withFloorCeilingTextures = WITH_FLOOR_CEILING_TEXTURES != 0;

// Picks the value of this build's edition: ByEdition(first, second).
template <class T> constexpr T ByEdition(T first, T second) {
    if constexpr (isFirstEdition)
        return first;
    else
        return second;
}

// The sky and the weather are chosen per program, so only the code compiled once for each program
// (the view and the entry point) may ask for them; elsewhere these names do not exist.
#ifdef VARNAPOR_PROGRAM_EFFECTS
inline constexpr bool withStarSky = WITH_STAR_SKY != 0;
inline constexpr bool withSnow = WITH_SNOW != 0;
inline constexpr bool withRain = WITH_RAIN != 0;
static_assert(!(withSnow && withRain), "a program has snow or rain, not both");
#endif
