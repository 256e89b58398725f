// Draws a typeset page (the client page) with cairo onto one sheet of the
// given size in points: proportional type, the bars as a chart with a line
// at 100 %, the limits as a chart of their own. A page too long for the
// sheet is drawn smaller as a whole, so it always stays one sheet.
#pragma once

#include <cairo.h>

#include "printing/typeset_page.h"

namespace tov2 {

void drawTypesetPage(cairo_t* cr, const TypesetPage& page, double width, double height);

}  // namespace tov2
