// Registers the single-resistance pages (442, 445) and the combustion-air duct page (507) with a
// page register.
#pragma once

class CSeitenRegister;

void RegistriereZetaSeiten(CSeitenRegister& reg);
