// Registers the outlet page (488) with a page register.
#pragma once

class CSeitenRegister;

void RegistriereMuendungsSeite(CSeitenRegister& reg);
