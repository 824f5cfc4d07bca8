// Drawings the calculation program puts into its reports itself: the room-air network sketch,
// the page footer and the diagram boxes. They draw on the report layer's canvas (0.1 mm units)
// so the GUI's preview and the report share them.
#pragma once

#include <string>

#include "platform/report/canvas.h"

class CLuftVerbund;

// Draws the room tree of the network (one framed box per room with small pictures of its door,
// appliance, openings and window) into `rect`, scaled down when it does not fit. Answers the height
// used [logical units]; 0 when the network has no rooms.
double ZeichneLuftVerbund(CLuftVerbund& verbund, plat::report::Canvas& canvas, const plat::report::Rect& rect);
// Height [logical units] the sketch needs at full size in a box `breite` wide.
double LuftVerbundHoehe(CLuftVerbund& verbund, double breite);
// The page footer: a rule along the top, "<links>" bottom-left, the page number bottom-right.
void ZeichneFusszeile(plat::report::Canvas& canvas, const plat::report::Rect& rect, const std::string& links,
                      int seite);
