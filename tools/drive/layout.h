// Whether the interface keeps out of the play and out of its own way: no element lies over a form, and
// none over another element shown with it or is cut by the screen's edge. The pad is an element too.
//
// An element is a child of a canvas, with all that it holds: its parts are laid out together, so only
// different elements are held apart. Of an element, what counts is each Image and Text whose ink can be
// seen: the letters of a text, the rectangle of an image, through every widget's opacity and mask. Light
// (an additive image) and ink fainter than a twentieth are not counted.
//
// A gesture acted out for the player (the pictures of a finger, and of the strokes and rings beside it)
// points at what it lies over, and is not an element; its words are. A picture that spans the screen's whole
// width or height is a band or a backdrop, not an element: it is meant to lie under elements and over the
// play, such as the dark band that buttons stand on. One that spans the whole screen and is at least half
// opaque is a curtain: what lies under it (a level under the pause menu's dimmer, a scene fading out) is out
// of play and is not checked.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace drive {

// Where a widget on a canvas stands on the screen, in logical pixels from the bottom left.
engine::Rect ScreenArea(const engine::Widget& widget);

// One line for each fault on the screen as it stands, naming what lies where.
std::vector<std::string> LayoutFaults();

}  // namespace drive
