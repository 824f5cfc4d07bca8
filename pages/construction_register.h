// Registers the pages of a pipe section's construction type and geometry, and the chimney head's
// page, with a page register.
#pragma once

class CSeitenRegister;

// The construction-type pages (484, 489) and the geometry pages (485, 506).
void RegistriereBauartSeiten(CSeitenRegister& reg);
// The chimney-head page (156).
void RegistriereSchornsteinkopfSeite(CSeitenRegister& reg);
