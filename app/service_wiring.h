// The services of the other areas that the program's application object uses (tag text,
// calculation, report export and printing, command-line imports and the partner run).
#pragma once

struct CAppDienste;

// Fills every service this build provides; the rest stays empty (then "not available").
void VerdrahteStandardDienste(CAppDienste& dienste);
