#include "sprites.h"

#include "art.h"
#include "random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace colours;

constexpr double PI = 3.14159265358979;

// How a figure looks: the garrison's ranks differ in colour, headgear, size and weapon.
struct Figure {
    Rgb tunic, trousers, trim;
    Rgb head = skin;
    double scale = 1;  // height against a guard's
    double girth = 1;  // width
    int helmet = 0;    // 0 cap, 1 helmet, 2 hood, 3 bare head, 4 crown
    int weapon = 0;    // 0 pistol, 1 carbine, 2 rotary gun, 3 launcher, 4 claws, 5 staff
    bool glow = false; // ghosts and spectres
};

enum class Pose { stand, walk, pain, die, dead, shoot, jump };

// A humanoid in a 64 x 64 cell, feet on the bottom row. `view` 0 faces the viewer and the views
// turn counter-clockwise; `frame` is the step of a walk, death or attack. What tells the poses
// apart at a glance: a walker's legs and arms swing in a four-step cycle and its body bobs; a
// shooter raises the gun to the line of its eyes; a hurt one reels back with a wound; and every
// view but the front and the back shows a nose, a brim, the toes and the gun pointing the way the
// figure faces.
void PaintFigure(Canvas& c, const Figure& f, Pose pose, int view, int frame) {
    double s = f.scale;
    double angle = view * PI / 4; // 0: facing us
    double facing = std::cos(angle), side = std::sin(angle);
    int cx = 32, ground = 63;
    if (pose == Pose::dead || (pose == Pose::die && frame >= 2)) {
        // Lying on the floor, or nearly so.
        int h = pose == Pose::dead ? 9 : 14;
        c.Disc(cx, ground - h / 2, 22 * s * f.girth, h / 2.0, f.tunic, 0.5);
        c.Disc(cx - 20 * s, ground - h / 2 - 1, 5 * s, 4, f.head, 0.5);
        c.Disc(cx + 6, ground - 2, 8, 2, {120, 10, 10}, 0.2);
        return;
    }
    // The way the figure faces across the picture: -1 left, 1 right, 0 toward or away from us.
    int dir = side > 0.3 ? -1 : side < -0.3 ? 1 : 0;
    bool profile = std::abs(side) > 0.9;
    bool walking = pose == Pose::walk;
    double lean = pose == Pose::die ? 0.35 * (frame + 1) : pose == Pose::pain ? 0.3 : 0;
    s = std::min(s, 1.15); // the bosses stand taller, and still fit the cell
    int legH = int(21 * s), bodyH = int(20 * s), headR = int(6.5 * s);
    int bodyW = int((11 + 6 * std::abs(facing)) * f.girth * s);
    // The walk: a long stride, the legs passing, the other stride, passing again.
    constexpr int strides[4] = {6, 1, -6, -1};
    int stride = walking ? int(strides[frame & 3] * s) : 0;
    int bob = walking && (frame & 1) ? 1 : 0; // up on the passing steps
    int hip = ground - legH - bob;
    // Legs: seen from the side they stride; from the front one knee lifts at a time. Shoes point
    // the way the figure faces.
    for (int leg : {-1, 1}) {
        int lx = cx + leg * bodyW / 4;
        int foot = lx + (dir ? leg * stride : 0);
        int lift = !dir && walking && stride != 0 && (leg > 0) == (stride > 0) ? 5 : 0;
        int length = legH + bob - lift;
        for (int y = 0; y < length; ++y) {
            int x = lx + (foot - lx) * y / legH;
            bool shoe = y > length - 4;
            Rgb tone = shoe ? Rgb{30, 26, 22} : Lit(f.trousers, leg < 0 ? 1.1 : 0.85);
            int w = int(6 * s), x0 = x - int(3 * s);
            if (shoe && dir) {
                w += 3;
                x0 -= dir < 0 ? 3 : 0;
            }
            c.Fill(x0, hip + y, w, 1, tone);
        }
    }
    // Body, leaning back when hurt, lit from the left.
    int shoulder = hip - bodyH;
    for (int y = 0; y < bodyH; ++y) {
        int x = cx - bodyW / 2 + int(lean * (bodyH - y));
        for (int i = 0; i < bodyW; ++i) {
            double u = double(i) / std::max(1, bodyW - 1);
            double light = i == 0 || i == bodyW - 1 ? 0.6 : 1.15 - 0.35 * u;
            c.Set(x + i, shoulder + y, Lit(f.tunic, light));
        }
    }
    c.Fill(cx - bodyW / 2 + 1, shoulder, bodyW - 2, 2, Lit(f.trim, 0.9)); // collar and shoulders
    c.Fill(cx - bodyW / 2, hip - 3, bodyW, 2, f.trim);                    // belt
    if (facing > 0.3)
        c.Fill(cx - 1 - 2 * dir, shoulder + 2, 2, bodyH - 6, Lit(f.tunic, 0.7)); // buttons line
    // Head: the eyes turn with the face; in profile one eye and the nose show.
    int hx = cx + int(lean * bodyH) + dir, hy = shoulder - headR;
    c.Disc(hx, hy, headR, headR + 1, f.head, 0.5);
    if (facing > -0.2 || profile) {
        uint8_t eye = uint8_t(0);
        if (profile) {
            c.Set(hx + dir * (headR - 3), hy - 1, eye);
            c.Fill(hx + (dir > 0 ? headR - 1 : -headR - 1), hy, 3, 2, Lit(f.head, 0.8)); // nose
        } else {
            int ex = 2 * dir;
            c.Set(hx - 2 + ex, hy - 1, eye);
            c.Set(hx + 2 + ex, hy - 1, eye);
        }
        if (pose == Pose::pain || pose == Pose::die)
            c.Fill(hx - 1 + 2 * dir, hy + 2, 3, 2, uint8_t(0)); // a cry
    }
    if (facing < -0.3 && f.helmet != 2) // seen from behind: the back of the head
        c.Disc(hx, hy - 1, headR, headR, {70, 50, 30}, 0.4);
    switch (f.helmet) {
    case 0: // a peaked cap: crown, band and a brim toward the way it faces
        c.Disc(hx, hy - headR + 1, headR + 1, headR * 0.55, f.trim, 0.6);
        c.Fill(hx - headR - 1, hy - headR + 2, 2 * headR + 3, 2, Lit(f.trim, 0.6));
        if (dir)
            c.Fill(hx + (dir > 0 ? headR : -headR - 4), hy - headR + 3, 5, 2, Lit(f.trim, 0.4));
        else if (facing > 0)
            c.Fill(hx - headR, hy - headR + 4, 2 * headR, 1, Lit(f.trim, 0.4));
        break;
    case 3: // cropped hair
        c.Disc(hx - dir, hy - headR / 2 - 1, headR, headR * 0.6, {70, 50, 30}, 0.5);
        if (facing > -0.2 && !profile)
            c.Disc(hx, hy + 1, headR - 1, headR - 2, f.head, 0.4);
        break;
    case 1: // a helmet with a rim that juts forward
        c.Disc(hx, hy - headR / 2, headR + 1, headR * 0.7, f.trim, 0.7);
        if (dir)
            c.Fill(hx + (dir > 0 ? headR - 1 : -headR - 3), hy - 1, 4, 2, Lit(f.trim, 0.5));
        break;
    case 2:
        c.Disc(hx, hy - 1, headR + 2, headR + 2, Lit(f.tunic, 0.7), 0.4);
        if (facing > 0 || profile)
            c.Disc(hx + 2 * dir, hy + 1, headR - 2, headR - 1, Lit(f.head, 0.5), 0.2);
        break;
    case 4:
        for (int i = -1; i <= 1; ++i)
            c.Fill(hx + i * 4 - 1, hy - headR - 4, 3, 4, gold);
        c.Fill(hx - headR, hy - headR - 1, 2 * headR + 1, 2, gold);
        break;
    default:
        break;
    }
    // Arms and weapon.
    bool aiming = pose == Pose::shoot;
    Rgb steel{60, 62, 70};
    int gw = f.weapon == 2 ? 14 : f.weapon == 3 ? 12 : 8;
    if (!aiming || f.weapon == 4) {
        // Hanging arms swing against the legs as the figure walks.
        for (int arm : {-1, 1}) {
            int ax = cx + arm * (bodyW / 2 + 2) + int(lean * bodyH / 2);
            int swing = dir ? -arm * stride / 2 : 0;
            int reach = int(14 * s) - (!dir && walking ? arm * stride / 3 : 0);
            for (int y = 0; y < reach; ++y)
                c.Fill(ax - 2 + swing * y / reach, shoulder + 2 + y, 4, 1, Lit(f.tunic, 0.85));
            c.Fill(ax - 2 + swing, shoulder + 2 + reach, 4, 3, f.head);
        }
    }
    if (f.weapon == 4) { // claws, spread wide when it strikes
        int spread = aiming ? 10 : 4;
        for (int arm : {-1, 1})
            for (int k = 0; k < 3; ++k)
                c.Line(cx + arm * (bodyW / 2 + 2), shoulder + int(17 * s) + k,
                       cx + arm * (bodyW / 2 + 2 + spread), shoulder + int(24 * s) + 2 * k,
                       uint8_t(15));
    } else if (aiming) {
        // The gun at the line of the eyes, both hands on it.
        int gy = hy + 3;
        if (!dir) {
            for (int arm : {-1, 1})
                c.Line(cx + arm * (bodyW / 2 + 1), shoulder + 3, cx + arm * 3, gy + 3,
                       Nearest(Lit(f.tunic, 0.85)));
            c.Fill(cx - gw / 2, gy, gw, int(7 * s), steel);
            c.Disc(cx, gy + 3, 2.5, 2.5, {15, 15, 15});
            c.Fill(cx - 3, gy + int(7 * s), 6, 2, f.head);
        } else {
            int from = cx + dir * (bodyW / 2 - 1);
            c.Fill(std::min(from, from + dir * 8), gy + 2, 9, 3, Lit(f.tunic, 0.85));
            int gun = from + dir * 8;
            c.Fill(std::min(gun, gun + dir * gw), gy, gw, 4, steel);
            c.Fill(gun - 1, gy + 2, 3, 3, f.head);
        }
        if (frame == 1) { // the muzzle flash
            int fx = !dir ? cx : cx + dir * (bodyW / 2 + 8 + gw + 3);
            int fy = !dir ? gy + 3 : gy + 2;
            c.Disc(fx, fy, 7, 6, {255, 230, 90}, 0.1);
            c.Disc(fx, fy, 3, 3, {255, 255, 220}, 0);
        }
    } else if (dir) {
        // Carried at the hip, the barrel forward.
        int from = cx + dir * (bodyW / 2 - 2);
        c.Fill(std::min(from, from + dir * (gw + 4)), shoulder + 11, gw + 4, 3, steel);
    } else if (facing > 0) {
        int gy = shoulder + 12;
        c.Fill(cx - gw / 2, gy, gw, int(6 * s), steel);
        c.Disc(cx, gy + 2, 2, 2, {20, 20, 20});
    } else {
        c.Fill(cx + bodyW / 2 - 3, shoulder - 2, 3, 12, steel); // slung over the shoulder
    }
    if (pose == Pose::pain || pose == Pose::die)
        c.Disc(cx + 2 + int(lean * bodyH / 2), shoulder + 8, 3 + frame, 3 + frame, {190, 10, 10},
               0.2);
}

// A hound: ginger with a dark saddle, so that it stands out on stone. From the side its legs
// stride and its muzzle and tail point the two ways; from the front the head and chest face us;
// from behind the tail stands up between the ears.
void PaintDog(Canvas& c, Pose pose, int view, int frame) {
    double angle = view * PI / 4, side = std::sin(angle), facing = std::cos(angle);
    Rgb fur{176, 112, 56}, saddle{92, 60, 34}, muzzle{220, 190, 150};
    int ground = 63;
    if (pose == Pose::dead || (pose == Pose::die && frame >= 2)) {
        c.Disc(32, ground - 4, 18, 4, fur, 0.4);
        c.Disc(30, ground - 6, 12, 2, saddle, 0.3);
        c.Disc(48, ground - 4, 5, 4, Lit(fur, 0.8), 0.4);
        c.Disc(30, ground - 1, 8, 2, {120, 10, 10}, 0.2);
        return;
    }
    int dir = side > 0.3 ? -1 : side < -0.3 ? 1 : 0; // which way the muzzle points
    double len = 6 + 14 * std::abs(side);
    int body = ground - 17 - (pose == Pose::jump ? 8 * (frame == 1) : 0);
    constexpr int steps[4] = {4, 1, -4, -1};
    int step = pose == Pose::walk ? steps[frame & 3] : 0;
    // Legs first, the body over their tops.
    for (int leg = 0; leg < 4; ++leg) {
        bool front = leg < 2;
        int lx, swing = (leg % 2 ? step : -step);
        if (dir)
            lx = 32 + int((front ? dir : -dir) * len * 0.7) + (leg % 2 ? 2 : -1);
        else
            lx = 32 + (leg % 2 ? 1 : -1) * (front ? 6 : 3);
        int top = body + 3, length = ground - top - (!dir && (leg < 2) != (facing > 0) ? 2 : 0);
        if (!dir && pose == Pose::walk && (leg % 2 ? step > 0 : step < 0))
            length -= 3; // a paw lifted
        Rgb tone = Lit(fur, front == (facing > 0) ? 0.9 : 0.65);
        for (int y = 0; y < length; ++y)
            c.Fill(lx - 1 + (dir ? swing * y / length : 0), top + y, 3, 1, tone);
    }
    c.Disc(32, body, len, 6, fur, 0.5);
    c.Disc(32 - dir * 2, body - 3, len * 0.7, 2.5, saddle, 0.3);
    // The tail, the other way from the head.
    if (dir)
        c.Line(32 - dir * int(len), body - 2, 32 - dir * int(len + 6), body - 8, Nearest(saddle));
    else if (facing < 0)
        c.Fill(31, body - 12, 3, 10, saddle);
    if (pose == Pose::die)
        c.Disc(32, body, 4, 4, {190, 10, 10}, 0.2);
    if (facing < -0.5 && !dir) { // from behind only the ears show over the back
        c.Fill(26, body - 10, 3, 5, Lit(fur, 0.6));
        c.Fill(36, body - 10, 3, 5, Lit(fur, 0.6));
        return;
    }
    int hx = 32 + int(dir * (len + 2)), hy = body - 7;
    c.Disc(hx, hy, 6, 5, Lit(fur, 1.0), 0.5);
    c.Fill(hx - 5, hy - 8, 3, 5, saddle); // ears
    c.Fill(hx + 3, hy - 8, 3, 5, saddle);
    if (dir) { // the muzzle juts forward, its nose black
        int mx = hx + dir * 7;
        c.Disc(mx, hy + 2, 4, 2.5, muzzle, 0.3);
        c.Fill(mx + dir * 3 - 1, hy + 1, 2, 2, uint8_t(0));
        c.Set(hx + dir * 2, hy - 2, uint8_t(0));
        if (pose == Pose::jump)
            c.Fill(std::min(mx, mx + dir * 4), hy + 4, 5, 2, Rgb{240, 240, 240});
    } else {
        c.Disc(hx, hy + 3, 3.5, 2.5, muzzle, 0.3);
        c.Fill(hx - 1, hy + 2, 3, 2, uint8_t(0));
        c.Set(hx - 3, hy - 2, uint8_t(0));
        c.Set(hx + 3, hy - 2, uint8_t(0));
        if (pose == Pose::jump) // teeth bared
            c.Fill(hx - 3, hy + 5, 7, 2, Rgb{240, 240, 240});
    }
}

// A wisp: a hooded shroud that tapers to a trailing point, a glowing core and two eye slits,
// swaying between its two frames.
void PaintGhost(Canvas& c, Rgb tone, int frame) {
    int cx = 32, top = 6;
    double sway = frame ? 3 : -3;
    for (int y = 0; y < 52; ++y) {
        double t = y / 52.0;
        double half = t < 0.25 ? 6 + 40 * t : 16 * (1 - t) / 0.75 + 2;
        int x0 = cx + int(sway * t * t);
        for (int x = -int(half); x <= int(half); ++x)
            c.Set(x0 + x, top + y,
                  Lit(tone, 0.55 + 0.5 * (1 - std::abs(x) / (half + 1)) - 0.2 * t));
    }
    c.Disc(cx, top + 12, 7, 8, Lit(tone, 0.25), 0.1); // the hood's opening
    c.Fill(cx - 5, top + 11, 3, 1, Rgb{255, 255, 200});
    c.Fill(cx + 3, top + 11, 3, 1, Rgb{255, 255, 200});
    c.Disc(cx + int(sway / 2), top + 30, 4, 5, Mix(tone, {255, 255, 255}, 0.7), 0.1);
}

// Projectiles, smoke, explosions, sparks.
void PaintMissile(Canvas& c, int kind, int frame, int view) {
    switch (kind) {
    case 0: { // rocket, eight views
        double a = view * PI / 4;
        int len = int(4 + 10 * std::abs(std::sin(a)));
        c.Fill(32 - len, 30, 2 * len, 5, Rgb{150, 150, 140});
        c.Disc(32 + (std::sin(a) > 0 ? -len : len), 32, 3, 3, {255, 160, 40}, 0.1);
        c.Fill(32 - 2, 29, 4, 7, Rgb{170, 40, 30});
        break;
    }
    case 1: // smoke puffs growing and thinning
        c.Disc(32, 32, 4 + frame * 3, 4 + frame * 3, Lit({150, 150, 150}, 1 - frame * 0.15), 0.6);
        break;
    case 2: // explosion
        c.Disc(32, 36, 8 + frame * 7, 8 + frame * 6, {255, 140, 20}, 0.3);
        c.Disc(32, 36, 4 + frame * 4, 4 + frame * 3, {255, 240, 120}, 0.1);
        break;
    case 3: // needle
        c.Line(24 + frame, 32, 40 - frame, 30, uint8_t(15));
        c.Disc(40 - frame, 30, 2, 2, {90, 220, 90}, 0);
        break;
    case 4: // fire ball
        c.Disc(32, 34, 7 + frame * 2, 8 + frame * 2, {250, 90, 20}, 0.2);
        c.Disc(32, 36, 4, 5, {255, 230, 100}, 0);
        break;
    default: // spark
        for (int i = 0; i < 8; ++i) {
            double a = i * PI / 4 + frame * 0.4;
            c.Line(32, 32, 32 + int(std::cos(a) * (6 + frame * 2)),
                   32 + int(std::sin(a) * (6 + frame * 2)), Nearest({140, 200, 255}));
        }
        c.Disc(32, 32, 3, 3, {230, 240, 255}, 0);
        break;
    }
}

// A shape that narrows upwards, lit on its left: barrels and bodies seen from behind.
void Taper(Canvas& c, double cx, int top, int bottom, double wTop, double wBottom, Rgb tone) {
    for (int y = top; y < bottom; ++y) {
        double t = double(y - top) / std::max(1, bottom - top);
        double w = wTop + (wBottom - wTop) * t;
        int x0 = int(cx - w / 2), x1 = int(cx + w / 2);
        for (int x = x0; x <= x1; ++x) {
            double u = (x - x0) / std::max(1.0, double(x1 - x0));
            c.Set(x, y, Lit(tone, 1.35 - 0.75 * u));
        }
    }
}

// A hand gripping from below: a fist with its finger lines, the wrist and the sleeve's cuff.
void Hand(Canvas& c, double cx, int top, double width) {
    Rgb sleeve{50, 110, 50};
    Taper(c, cx, top + 9, 64, width * 0.8, width * 1.25, sleeve);
    c.Fill(int(cx - width * 0.45), top + 8, int(width * 0.9), 2, Lit(sleeve, 0.6)); // the cuff
    for (int y = 0; y < 10; ++y) {
        double half = width / 2 - (y < 2 ? 2 - y : 0);
        for (int x = int(-half); x <= int(half); ++x)
            c.Set(int(cx) + x, top + y, Lit(skin, 1.15 - 0.5 * (x + half) / (2 * half)));
    }
    for (int f = 1; f < 4; ++f) // the gaps between the fingers
        c.Fill(int(cx - width / 2 + f * width / 4), top + 1, 1, 5, Lit(skin, 0.6));
}

void MuzzleFlash(Canvas& c, double cx, int y, double size) {
    for (int i = 0; i < 8; ++i) {
        double a = i * PI / 4 + 0.3;
        c.Line(int(cx), y, int(cx + std::cos(a) * size * 1.6), int(y + std::sin(a) * size * 1.2),
               Nearest({255, 200, 60}));
    }
    c.Disc(cx, y, size, size * 0.8, {255, 190, 50}, 0.1);
    c.Disc(cx, y, size / 2, size * 0.4, {255, 255, 220}, 0);
}

// The player's weapons as seen over the hand: frame 0 at rest, 1 to 4 the attack (the flash on
// frames 1 and 2, the kick on 2 and 3).
void PaintWeapon(Canvas& c, int weapon, int frame) {
    Rgb steel{96, 100, 116}, dark{46, 48, 58};
    int kick = frame == 2 ? 4 : frame == 3 ? 2 : 0;
    if (weapon == 0) { // knife: the blade thrusts up and forward on the attack
        int reach = frame == 0 ? 0 : frame == 1 ? 8 : frame == 2 ? 16 : frame == 3 ? 10 : 3;
        int base = 58 - reach;
        Taper(c, 38, base - 30, base - 8, 1, 9, {200, 204, 216});
        c.Fill(32, base - 9, 13, 3, Rgb{150, 120, 40});
        Taper(c, 38, base - 6, base + 6, 6, 7, wood);
        Hand(c, 38, base + 2, 16);
        return;
    }
    if (weapon == 1) { // sidearm: a short slide with its sights
        int top = 30 + kick;
        Taper(c, 32, top - 4, top + 18, 7, 11, steel);
        c.Fill(32 - 4, top - 4, 8, 2, Lit(steel, 1.4)); // the slide's top
        c.Fill(31, top - 7, 2, 3, dark);                // the front sight
        c.Fill(28, top + 15, 9, 3, dark);
        if (frame == 1 || frame == 2)
            MuzzleFlash(c, 32, top - 5, frame == 1 ? 5 : 8);
        Hand(c, 32, top + 18, 16);
        return;
    }
    if (weapon == 2) { // carbine: a long barrel, a front sight and a magazine
        int top = 18 + kick;
        Taper(c, 32, top, top + 30, 4, 10, steel);
        c.Fill(31, top - 3, 2, 4, dark);
        Taper(c, 32, top + 28, top + 38, 12, 16, Lit(steel, 0.8));
        c.Fill(33, top + 32, 6, 10, dark);
        if (frame == 1 || frame == 2)
            MuzzleFlash(c, 32, top - 6, frame == 1 ? 6 : 9);
        Hand(c, 24, top + 38, 14);
        Hand(c, 42, top + 40, 14);
        return;
    }
    // rotary gun: a cluster of barrels on a heavy body, held in both hands
    int top = 20 + kick;
    int spin = frame % 2;
    for (int b = 0; b < 3; ++b)
        Taper(c, 26 + b * 6 + spin, top, top + 26, 3, 6, Lit(steel, 1.0 - 0.1 * b));
    c.Fill(23, top + 4, 19, 2, dark);
    Taper(c, 32, top + 24, top + 40, 22, 28, Lit(steel, 0.75));
    if (frame >= 1 && frame <= 3)
        MuzzleFlash(c, 32, top - 6, frame == 2 ? 10 : 7);
    Hand(c, 20, top + 38, 14);
    Hand(c, 44, top + 38, 14);
}

// What the statics look like: decorations, obstacles, and pick-ups one can tell apart by colour
// and shape (health is green and white, ammunition brass, treasure gold, keys bright).
void PaintStatic(Canvas& c, int row, bool first) {
    Rgb brass{200, 160, 60}, leaf{50, 130, 50};
    int g = 63;
    auto barrel = [&](Rgb tone) {
        c.Disc(32, g - 12, 10, 12, tone, 0.6);
        c.Fill(22, g - 18, 21, 2, Lit(tone, 0.5));
        c.Fill(22, g - 7, 21, 2, Lit(tone, 0.5));
    };
    auto pot = [&](Rgb tone) {
        c.Fill(25, g - 12, 14, 12, tone);
        c.Fill(23, g - 14, 18, 3, Lit(tone, 0.8));
    };
    if (!first && (row == 40 || row == 44 || row >= 48)) {
        switch (row) {
        case 40: // vines
            for (int i = 0; i < 6; ++i)
                c.Line(20 + i * 5, 0, 22 + i * 4, 30 + (i % 3) * 6, Nearest(leaf));
            return;
        case 44: // a wooden post
            c.Fill(29, 10, 7, 54, wood);
            return;
        case 48:
            barrel({70, 90, 120});
            return;
        case 49: // a crate of cartridges
            c.Fill(20, g - 12, 24, 12, wood);
            for (int x = 22; x < 42; x += 4)
                c.Fill(x, g - 16, 3, 4, brass);
            return;
        case 50: // a stone urn
            c.Disc(32, g - 14, 10, 14, {130, 126, 120}, 0.6);
            return;
        case 51: // the goal item: a jewelled casket
            c.Fill(20, g - 16, 24, 16, gold);
            c.Fill(20, g - 18, 24, 3, Lit(gold, 0.7));
            c.Disc(32, g - 9, 3, 3, {40, 120, 255}, 0.2);
            c.Disc(25, g - 9, 2, 2, {230, 30, 40}, 0.2);
            c.Disc(39, g - 9, 2, 2, {40, 220, 60}, 0.2);
            return;
        default:
            break;
        }
    }
    switch (row) {
    case 0:
        c.Disc(32, g - 2, 14, 2, {60, 80, 120}, 0.2);
        break; // puddle
    case 1:
        barrel({60, 110, 60});
        break; // green barrel
    case 2:    // table with chairs
        c.Fill(16, g - 16, 32, 3, wood);
        c.Fill(18, g - 13, 3, 13, Lit(wood, 0.7));
        c.Fill(43, g - 13, 3, 13, Lit(wood, 0.7));
        c.Fill(8, g - 20, 3, 20, Lit(wood, 0.8));
        c.Fill(53, g - 20, 3, 20, Lit(wood, 0.8));
        break;
    case 3: // floor lamp
        c.Fill(31, 20, 3, 44, Rgb{60, 60, 60});
        c.Disc(32, 18, 8, 5, {255, 230, 140}, 0.3);
        break;
    case 4: // chandelier
        c.Fill(31, 0, 2, 8, Rgb{80, 70, 40});
        c.Fill(20, 8, 24, 3, gold);
        for (int x = 21; x < 44; x += 5)
            c.Disc(x, 6, 1.5, 2.5, {255, 240, 160}, 0);
        break;
    case 5:
        c.Disc(32, g - 14, 10, 14, {150, 110, 80}, 0.6);
        break; // urn
    case 6:    // a bowl of broth
        c.Disc(32, g - 3, 8, 3, {220, 220, 220}, 0.4);
        c.Disc(32, g - 5, 6, 1.5, {180, 110, 50}, 0.1);
        break;
    case 7: // an empty armour on a stand
        c.Disc(32, 16, 6, 7, {170, 176, 186}, 0.7);
        c.Fill(24, 24, 17, 22, Rgb{160, 166, 176});
        c.Fill(26, 46, 5, 17, Rgb{140, 146, 156});
        c.Fill(34, 46, 5, 17, Rgb{140, 146, 156});
        break;
    case 8: // potted tree
        pot({150, 80, 50});
        c.Fill(31, 20, 3, 32, wood);
        c.Disc(32, 18, 14, 12, leaf, 0.6);
        break;
    case 9: // bones
        for (int i = 0; i < 4; ++i)
            c.Line(20 + i * 6, g - 1 - i % 2 * 3, 30 + i * 5, g - 4 + i % 2 * 3, uint8_t(15));
        break;
    case 10: // basin
        c.Disc(32, g - 10, 14, 6, {140, 140, 150}, 0.5);
        c.Disc(32, g - 12, 10, 2, {60, 90, 160}, 0.1);
        c.Fill(28, g - 6, 9, 6, Rgb{120, 120, 130});
        break;
    case 11: // column
        c.Fill(24, 0, 17, 64, Rgb{150, 146, 138});
        c.Fill(24, 0, 3, 64, Rgb{190, 186, 178});
        c.Fill(38, 0, 3, 64, Rgb{100, 96, 90});
        break;
    case 12:
        pot({160, 90, 60});
        c.Disc(32, g - 22, 10, 10, leaf, 0.6);
        break; // plant
    case 13:   // crate
        c.Fill(18, g - 26, 28, 26, wood);
        c.Frame(18, g - 26, 28, 26, Nearest(Lit(wood, 0.5)));
        c.Line(18, g - 26, 45, g - 1, Nearest(Lit(wood, 0.6)));
        break;
    case 14: // floor grate
        c.Fill(18, g - 2, 28, 2, Rgb{40, 40, 44});
        break;
    case 15: // first: a hanging cage (decoration); second: a banner pole (obstacle)
        if (first) {
            c.Line(32, 0, 32, 10, uint8_t(8));
            for (int x = 22; x <= 42; x += 4)
                c.Line(x, 10, x, 34, Nearest({90, 90, 96}));
            c.Fill(22, 10, 21, 2, Rgb{90, 90, 96});
            c.Fill(22, 33, 21, 2, Rgb{90, 90, 96});
        } else {
            c.Fill(30, 4, 4, 60, wood);
            c.Fill(34, 6, 16, 22, banner);
        }
        break;
    case 16: // well
        c.Fill(16, g - 18, 33, 18, Rgb{120, 116, 110});
        c.Fill(18, g - 36, 3, 18, wood);
        c.Fill(44, g - 36, 3, 18, wood);
        c.Fill(16, g - 38, 33, 3, wood);
        break;
    case 17:
        barrel({130, 90, 50});
        break; // wooden barrel
    case 18:   // weapon rack
        c.Fill(14, g - 34, 36, 4, wood);
        for (int x = 18; x < 48; x += 7)
            c.Fill(x, g - 44, 2, 44, Rgb{90, 94, 104});
        break;
    case 19: // hanging lamp
        c.Line(32, 0, 32, 12, uint8_t(8));
        c.Disc(32, 16, 6, 5, {255, 220, 120}, 0.3);
        break;
    case 20:   // gold key
    case 21: { // silver key
        Rgb metal = row == 20 ? gold : silver;
        c.Disc(26, g - 8, 6, 6, metal, 0.6);
        c.Disc(26, g - 8, 2.5, 2.5, {10, 10, 10}, 0);
        c.Fill(31, g - 9, 14, 3, metal);
        c.Fill(40, g - 6, 2, 4, metal);
        c.Fill(44, g - 6, 2, 4, metal);
        break;
    }
    case 22: // bed
        c.Fill(10, g - 12, 44, 8, Rgb{220, 220, 230});
        c.Fill(10, g - 4, 44, 4, wood);
        c.Fill(10, g - 18, 4, 18, wood);
        break;
    case 23:
        pot({180, 140, 80});
        break; // basket
    case 24:   // a meal: bread and cheese
        c.Disc(32, g - 3, 12, 3, {220, 220, 220}, 0.3);
        c.Disc(28, g - 7, 6, 4, {200, 140, 60}, 0.5);
        c.Fill(34, g - 9, 7, 5, Rgb{240, 210, 80});
        break;
    case 25: // a healer's chest: white with a green heart
        c.Fill(20, g - 16, 24, 16, Rgb{240, 240, 240});
        c.Disc(29, g - 10, 3, 3, {30, 170, 60}, 0);
        c.Disc(35, g - 10, 3, 3, {30, 170, 60}, 0);
        for (int y = 0; y < 5; ++y)
            c.Fill(27 + y, g - 9 + y, 11 - 2 * y, 1, Rgb{30, 170, 60});
        break;
    case 26: // a box of cartridges
        c.Fill(24, g - 10, 16, 10, Rgb{90, 70, 30});
        for (int x = 25; x < 39; x += 3)
            c.Fill(x, g - 15, 2, 5, brass);
        break;
    case 27: // the carbine on the floor
        c.Fill(14, g - 8, 36, 4, Rgb{100, 104, 116});
        c.Fill(14, g - 4, 10, 4, wood);
        break;
    case 28: // the rotary gun on the floor
        for (int b = 0; b < 3; ++b)
            c.Fill(12, g - 12 + b * 3, 40, 2, Rgb{120, 124, 136});
        c.Fill(44, g - 14, 8, 14, Rgb{60, 62, 70});
        break;
    case 29: // cup
        c.Fill(28, g - 16, 9, 10, gold);
        c.Fill(31, g - 6, 3, 4, gold);
        c.Fill(27, g - 2, 11, 2, gold);
        break;
    case 30: // candlestick
        c.Fill(30, g - 24, 5, 22, gold);
        c.Fill(26, g - 2, 13, 2, gold);
        c.Disc(32, g - 27, 2, 3, {255, 240, 150}, 0);
        break;
    case 31: // chest of coins
        c.Fill(20, g - 14, 24, 14, wood);
        c.Disc(32, g - 14, 11, 4, gold, 0.5);
        break;
    case 32: // crown
        c.Fill(22, g - 10, 21, 10, gold);
        for (int i = 0; i < 4; ++i)
            c.Fill(22 + i * 6, g - 16, 3, 6, gold);
        c.Disc(32, g - 5, 2, 2, {230, 20, 40}, 0);
        break;
    case 33: // life orb: a glowing blue sphere
        c.Disc(32, g - 14, 11, 11, {80, 160, 255}, 0.9);
        c.Disc(29, g - 17, 3, 3, {230, 245, 255}, 0);
        break;
    case 34:
    case 38: // scraps: a bone with meat
        c.Fill(24, g - 4, 18, 3, Rgb{230, 230, 210});
        c.Disc(30, g - 4, 5, 3, {160, 60, 50}, 0.3);
        break;
    case 35: // stone well head
        c.Disc(32, g - 10, 14, 10, {110, 106, 100}, 0.5);
        break;
    case 36:
        barrel({110, 76, 40});
        c.Fill(31, g - 26, 3, 4, Rgb{80, 60, 30});
        break; // cask
    case 37:   // brazier
        c.Fill(24, g - 14, 17, 6, Rgb{70, 70, 74});
        c.Fill(27, g - 8, 3, 8, Rgb{70, 70, 74});
        c.Fill(35, g - 8, 3, 8, Rgb{70, 70, 74});
        c.Disc(32, g - 20, 7, 8, {255, 130, 30}, 0.2);
        break;
    case 39: // obelisk
        for (int y = 6; y < 64; ++y)
            c.Fill(32 - (y / 6), y, 2 * (y / 6) + 1, 1, Rgb{90, 90, 110});
        break;
    case 40: // basin on a pedestal
        c.Fill(28, g - 20, 9, 20, Rgb{140, 140, 150});
        c.Disc(32, g - 22, 12, 4, {150, 150, 160}, 0.4);
        break;
    case 41: // pots and pans hanging
        c.Fill(14, 4, 36, 2, Rgb{60, 60, 60});
        for (int x = 18; x < 48; x += 9)
            c.Disc(x, 14, 4, 4, {150, 110, 70}, 0.5);
        break;
    case 42:
        c.Disc(30, g - 1, 12, 2, {110, 20, 20}, 0.1);
        break; // stain
    case 43:   // cobwebs
        for (int i = 0; i < 6; ++i)
            c.Line(32, 0, 10 + i * 9, 20, Nearest({200, 200, 200}));
        break;
    case 44: // dry leaves
        for (int i = 0; i < 10; ++i)
            c.Disc(18 + i * 3, g - 1 - i % 2, 2, 1, {150, 110, 40}, 0);
        break;
    case 45: // bench
        c.Fill(12, g - 12, 40, 4, Rgb{170, 166, 160});
        c.Fill(14, g - 8, 4, 8, Rgb{140, 136, 130});
        c.Fill(46, g - 8, 4, 8, Rgb{140, 136, 130});
        break;
    case 46: // stack of crates
        c.Fill(16, g - 20, 20, 20, wood);
        c.Fill(30, g - 36, 18, 16, Lit(wood, 0.85));
        break;
    case 47: // hanging vines
        for (int i = 0; i < 5; ++i)
            c.Line(22 + i * 5, 0, 20 + i * 6, 22 + (i % 2) * 8, Nearest(leaf));
        break;
    default:
        break;
    }
}

// The kinds of figure, and the order of their frames in each edition's sprite numbers.
struct Segment {
    int first, count;
    int figure; // index into the figures below, or a negative special painter
    Pose pose;
    int frame0 = 0; // frame number of the first sprite of the segment
};

enum Special { DOG = -1, GHOST = -2, MISSILE = -3, WEAPON = -4, STATIC = -5, MARKER = -6 };

// The figures, in the order the sprite layout names them: guard, trooper, mutant, officer, the
// first edition's bosses and the victory runner, then the second edition's bosses and spectre.
Figure MakeFigure(Rgb tunic, Rgb trousers, Rgb trim, Rgb head, double scale, double girth,
                  int helmet, int weapon, bool glow = false) {
    return {tunic, trousers, trim, head, scale, girth, helmet, weapon, glow};
}

const std::vector<Figure> figures = {
    MakeFigure({130, 100, 50}, {90, 70, 40}, {70, 54, 30}, skin, 1.0, 1.0, 0, 0),
    MakeFigure({40, 56, 170}, {24, 30, 110}, {30, 30, 40}, skin, 1.02, 1.05, 1, 1),
    MakeFigure({96, 70, 110}, {70, 60, 50}, {40, 30, 40}, {130, 200, 110}, 1.0, 1.0, 3, 4),
    MakeFigure({200, 200, 190}, {90, 90, 96}, {30, 30, 34}, skin, 1.0, 0.95, 0, 0),
    MakeFigure({40, 110, 140}, {40, 60, 80}, {200, 170, 60}, skin, 1.25, 1.5, 1, 2),
    MakeFigure({230, 230, 230}, {200, 200, 200}, {60, 140, 60}, skin, 1.1, 1.0, 3, 3),
    MakeFigure({130, 40, 150}, {90, 30, 100}, {240, 120, 30}, skin, 1.15, 1.1, 4, 5),
    MakeFigure({140, 150, 160}, {100, 110, 120}, {220, 60, 40}, {140, 150, 160}, 1.3, 1.7, 1, 2),
    MakeFigure({150, 30, 40}, {90, 20, 24}, {230, 200, 60}, skin, 1.15, 1.1, 4, 2),
    MakeFigure({80, 60, 40}, {60, 46, 30}, {200, 160, 60}, skin, 1.2, 1.4, 1, 3),
    MakeFigure({60, 100, 60}, {40, 70, 40}, {200, 200, 200}, skin, 1.2, 1.35, 3, 2),
    MakeFigure({200, 180, 120}, {120, 100, 60}, {150, 40, 30}, skin, 1.15, 1.9, 3, 3),
    MakeFigure({50, 130, 50}, {70, 70, 60}, {40, 40, 40}, skin, 1.0, 1.0, 3, 0),
    MakeFigure({160, 80, 40}, {80, 50, 30}, {220, 200, 60}, skin, 1.2, 1.5, 1, 2),
    MakeFigure({80, 40, 120}, {50, 30, 70}, {230, 230, 230}, skin, 1.2, 1.3, 2, 3),
    MakeFigure({220, 220, 230}, {160, 160, 170}, {40, 40, 50}, {180, 190, 200}, 1.3, 1.5, 1, 3),
    MakeFigure({30, 30, 34}, {20, 20, 24}, {170, 20, 20}, {230, 230, 220}, 1.25, 1.2, 2, 5),
    MakeFigure({230, 220, 160}, {200, 190, 140}, {255, 240, 120}, {250, 230, 200}, 1.35, 1.3, 4, 5,
               true),
    MakeFigure({120, 160, 200}, {90, 120, 160}, {200, 230, 255}, {200, 220, 240}, 1.0, 1.0, 2, 4,
               true),
};

void StandardEnemy(std::vector<Segment>& s, int base, int figure, bool dog, bool mutant,
                   bool officer) {
    int f = dog ? DOG : figure;
    if (!dog)
        s.push_back({base, 8, f, Pose::stand});
    int walk = dog ? base : base + 8;
    for (int k = 0; k < 4; ++k)
        s.push_back({walk + 8 * k, 8, f, Pose::walk, k});
    int after = walk + 32;
    if (dog) {
        s.push_back({after, 3, f, Pose::die, 0});
        s.push_back({after + 3, 1, f, Pose::dead});
        s.push_back({after + 4, 3, f, Pose::jump, 0});
        return;
    }
    s.push_back({after, 1, f, Pose::pain, 0});
    s.push_back({after + 1, 3, f, Pose::die, 0});
    s.push_back({after + 4, 1, f, Pose::pain, 1});
    int shoot = after + 5;
    if (mutant || officer) {
        s.push_back({after + 5, 1, f, Pose::die, 2});
        s.push_back({after + 6, 1, f, Pose::dead});
        shoot = after + 7;
    } else {
        s.push_back({after + 5, 1, f, Pose::dead});
        shoot = after + 6;
    }
    s.push_back({shoot, mutant ? 4 : 3, f, Pose::shoot, 0});
}

// A boss: walking frames, attack frames and its death, laid out from `first` in the order given.
void Boss(std::vector<Segment>& s, int figure, std::initializer_list<std::pair<Pose, int>> parts,
          int first) {
    int at = first;
    for (auto [pose, count] : parts) {
        s.push_back({at, count, figure, pose, 0});
        at += count;
    }
}

std::vector<Segment> Layout(bool first) {
    std::vector<Segment> s;
    s.push_back({0, 2, MARKER, Pose::stand});
    int shift = first ? 0 : 4;
    s.push_back({2, first ? 48 : 52, STATIC, Pose::stand});
    StandardEnemy(s, 50 + shift, 0, false, false, false);
    StandardEnemy(s, 99 + shift, 0, true, false, false);
    StandardEnemy(s, 138 + shift, 1, false, false, false);
    StandardEnemy(s, 187 + shift, 2, false, true, false);
    StandardEnemy(s, 238 + shift, 3, false, false, true);
    using P = Pose;
    if (first) {
        for (int g = 0; g < 4; ++g)
            s.push_back({288 + 2 * g, 2, GHOST, P::walk, g * 10});
        Boss(s, 4,
             {
                 {P::walk,  4},
                 {P::shoot, 3},
                 {P::dead,  1},
                 {P::die,   3}
        },
             296);
        Boss(s, 5,
             {
                 {P::walk,  4},
                 {P::shoot, 2},
                 {P::die,   3},
                 {P::dead,  1}
        },
             307);
        s.push_back({317, 4, MISSILE, P::walk, 30});
        Boss(s, 6,
             {
                 {P::walk,  4},
                 {P::shoot, 1}
        },
             321);
        s.push_back({326, 2, MISSILE, P::walk, 40});
        Boss(s, 6,
             {
                 {P::die,  5},
                 {P::dead, 1}
        },
             328);
        Boss(s, 7,
             {
                 {P::walk,  4},
                 {P::shoot, 3},
                 {P::dead,  1},
                 {P::die,   3}
        },
             334);
        Boss(s, 8,
             {
                 {P::walk,  4},
                 {P::shoot, 3},
                 {P::dead,  1},
                 {P::die,   7}
        },
             345);
        Boss(s, 9,
             {
                 {P::walk,  4},
                 {P::shoot, 2},
                 {P::die,   3},
                 {P::dead,  1}
        },
             360);
        s.push_back({370, 8, MISSILE, P::stand, 0});
        s.push_back({378, 4, MISSILE, P::walk, 10});
        s.push_back({382, 3, MISSILE, P::walk, 20});
        Boss(s, 10,
             {
                 {P::walk,  4},
                 {P::shoot, 3},
                 {P::dead,  1},
                 {P::die,   3}
        },
             385);
        Boss(s, 11,
             {
                 {P::walk,  4},
                 {P::shoot, 4},
                 {P::die,   3},
                 {P::dead,  1}
        },
             396);
        Boss(s, 12,
             {
                 {P::walk, 4},
                 {P::jump, 4}
        },
             408);
        for (int w = 0; w < 4; ++w)
            s.push_back({416 + 5 * w, 5, WEAPON, P::stand, w * 10});
    } else {
        s.push_back({292, 8, MISSILE, P::stand, 0});
        s.push_back({300, 4, MISSILE, P::walk, 10});
        s.push_back({304, 3, MISSILE, P::walk, 20});
        s.push_back({307, 8, MISSILE, P::stand, 0});
        s.push_back({315, 4, MISSILE, P::walk, 10});
        s.push_back({319, 3, MISSILE, P::walk, 20});
        s.push_back({322, 4, MISSILE, P::walk, 50});
        Boss(s, 13,
             {
                 {P::walk,  4},
                 {P::shoot, 3},
                 {P::dead,  1},
                 {P::die,   3}
        },
             326);
        Boss(s, 14,
             {
                 {P::walk,  4},
                 {P::shoot, 4},
                 {P::die,   3},
                 {P::dead,  1}
        },
             337);
        Boss(s, 15,
             {
                 {P::walk,  4},
                 {P::shoot, 4},
                 {P::die,   4},
                 {P::dead,  1}
        },
             349);
        Boss(s, 16,
             {
                 {P::walk,  4},
                 {P::shoot, 4},
                 {P::die,   6},
                 {P::dead,  1}
        },
             362);
        Boss(s, 18,
             {
                 {P::walk, 4},
                 {P::die,  3},
                 {P::dead, 1}
        },
             377);
        Boss(s, 17,
             {
                 {P::walk,  4},
                 {P::shoot, 2},
                 {P::pain,  2},
                 {P::die,   7},
                 {P::dead,  1}
        },
             385);
        for (int w = 0; w < 4; ++w)
            s.push_back({401 + 5 * w, 5, WEAPON, P::stand, w * 10});
    }
    return s;
}

void Marker(Canvas& c, int n) {
    if (n == 0) {
        c.Fill(16, 2, 32, 11, uint8_t(0));
        c.Text(18, 4, "DEMO", Nearest({250, 220, 60}));
    } else {
        c.Disc(32, 8, 5, 5, {250, 40, 40}, 0.2);
    }
}

} // namespace

Canvas PaintHero(int frame) {
    Canvas c(64, 64, SPRITE_CLEAR);
    const Figure& hero = figures[12];
    if (frame == 0)
        PaintFigure(c, hero, Pose::stand, 0, 0);
    else if (frame == 1)
        PaintFigure(c, hero, Pose::shoot, 0, 1);
    else
        PaintFigure(c, hero, frame >= 5 ? Pose::dead : Pose::die, 0, frame - 2);
    return c;
}

int SpriteCount(bool firstEdition) {
    return firstEdition ? 436 : 421;
}

Canvas PaintSprite(bool first, int sprite) {
    Canvas c(64, 64, SPRITE_CLEAR);
    for (const Segment& seg : Layout(first)) {
        if (sprite < seg.first || sprite >= seg.first + seg.count)
            continue;
        int i = sprite - seg.first;
        switch (seg.figure) {
        case MARKER:
            Marker(c, i);
            break;
        case STATIC:
            PaintStatic(c, i, first);
            break;
        case DOG:
            PaintDog(c, seg.pose, seg.pose == Pose::walk ? i : 0,
                     seg.pose == Pose::walk ? seg.frame0 : seg.frame0 + i);
            break;
        case GHOST: {
            const Rgb tones[] = {
                {170, 60,  200},
                {60,  170, 110},
                {200, 110, 50 },
                {90,  120, 220}
            };
            PaintGhost(c, tones[seg.frame0 / 10], i);
            break;
        }
        case MISSILE: {
            int kind = seg.frame0 / 10;
            PaintMissile(c, kind, kind == 0 ? 0 : i, kind == 0 ? i : 0);
            break;
        }
        case WEAPON:
            PaintWeapon(c, seg.frame0 / 10, i);
            break;
        default: {
            const Figure& f = figures[seg.figure];
            bool eightWay = seg.count == 8 && (seg.pose == Pose::stand || seg.pose == Pose::walk);
            int view = eightWay ? i : 0;
            int frame = eightWay ? seg.frame0 : seg.frame0 + i;
            if (seg.pose == Pose::walk && !eightWay)
                frame = i;
            PaintFigure(c, f, seg.pose, view, frame);
            if (f.glow) // ghosts of the second edition shimmer
                for (int y = 0; y < 64; y += 3)
                    for (int x = 0; x < 64; ++x)
                        if (c.At(x, y) != SPRITE_CLEAR && (x + y) % 2)
                            c.Set(x, y, SPRITE_CLEAR);
            break;
        }
        }
        return c;
    }
    return c;
}
