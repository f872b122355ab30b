// The first edition's articles: pages of text in the proportional font with embedded commands
// that place pictures, bars, colours and rows, shown on a framed page and paged back and forth by
// the player. Each episode ends with one.
//
// The mark-up, a caret and a letter in either case: ^P starts a page and ^E ends the article; ^;
// a comment line; ^> moves to the page's middle; ^By,x,w,h clears a bar; ^Cxx sets the text
// colour from two hexadecimal digits; ^Gy,x,picture places a picture that the text flows round;
// ^Ly,x moves to a row and column; ^Ty,x,picture,delay shows the page so far and then, after the
// delay in tics, a picture. Every command that takes numbers ends its line.
#pragma once

#include <cstdint>
#include <span>

// Shows the article from its first page until the player leaves with Escape or the second
// button. An article without its end mark in its first 30000 bytes, a page that does not start
// with its mark, a word of 80 characters or more, or a picture that is no picture or does not fit
// the page ends the program with a message.
void ShowArticle(std::span<const uint8_t> article);

// The current episode's closing article, after the victory screen.
void EndText();
